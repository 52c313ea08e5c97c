// Life moments: bringing each component's calls in line with its state, the loading scope that
// holds them back, the per-frame lists and the start queue.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene_internals.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace Engine {

SceneState& SceneInternals::State() {
  static SceneState state;
  return state;
}

void SceneInternals::ReportException(const LogContext& context, const char* moment,
                                     const char* what) {
  Log::Exception(std::string(moment) + " threw: " + what, &context);
}

// Compares the component's flags with its current state and makes the calls that are due, in the
// order OnLoaded, OnCreate, then OnEnable or OnDisable. Each flag is set before its call, so a
// hook that leads back here does not get the same call twice. A hook may also destroy the
// component, hence the Alive checks between steps.
void SceneInternals::Sync(Component& c) {
  if (!c.Alive() || !c.owner_ || c.destroying_) return;
  SceneState& s = State();
  if (s.loadingDepth > 0) {
    // However often a component is synced within a scope, held_ lets it into the list once.
    if (!c.held_) {
      c.held_ = true;
      s.loadingHeld.emplace_back(&c);
    }
    return;
  }
  if (!c.loaded_) {
    c.loaded_ = true;
    Call(c, "OnLoaded", [&] { c.OnLoaded(); });
    if (!c.Alive()) return;
  }
  // A component on an inactive object stops after OnLoaded. OnCreate waits for the first sync that
  // finds the object active in the hierarchy.
  if (!c.created_ && c.owner_->ActiveInHierarchy()) {
    c.created_ = true;
    Call(c, "OnCreate", [&] { c.OnCreate(); });
    if (!c.Alive()) return;
  }
  bool wanted = c.created_ && c.IsActiveAndEnabled();
  if (wanted && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    Register(c);
    // A component disabled and enabled again before the queue runs still has startQueued_ set, so
    // it keeps its one entry and gets one OnStart.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      s.startQueue.emplace_back(&c);
    }
    Call(c, "OnEnable", [&] { c.OnEnable(); });
  } else if (!wanted && c.enabledCalled_) {
    c.enabledCalled_ = false;
    Unregister(c);
    Call(c, "OnDisable", [&] { c.OnDisable(); });
  }
}

namespace {

// The lists of one subtree walk. Objects are shown and hidden all the time, so the lists are
// kept for the next walk: one pair for each level of nesting, since an OnEnable may show
// another object while its own walk is under way.
struct SyncLists {
  std::vector<SceneObject*> objects;
  std::vector<Ref<Component>> components;
};
// Held by pointer, so when a nested walk grows this vector, the lists an outer walk refers to stay
// where they are.
std::vector<std::unique_ptr<SyncLists>> syncLists;
std::size_t syncDepth = 0;

}  // namespace

void SceneInternals::SyncSubtree(SceneObject& root) {
  if (syncLists.size() == syncDepth) syncLists.push_back(std::make_unique<SyncLists>());
  SyncLists& lists = *syncLists[syncDepth];
  struct Nesting {
    SyncLists& lists;
    explicit Nesting(SyncLists& l) : lists(l) { ++syncDepth; }
    ~Nesting() {
      lists.objects.clear();
      lists.components.clear();
      --syncDepth;
    }
  } nesting(lists);
  // The whole subtree is listed before the first Sync, because hooks may add, move or destroy
  // objects. The Refs let the loop pass over components that died on the way.
  Preorder(root, lists.objects);
  for (SceneObject* o : lists.objects)
    for (const auto& c : o->components_) lists.components.emplace_back(c.get());
  for (const Ref<Component>& c : lists.components)
    if (Component* live = c.Get()) Sync(*live);
}

void SceneInternals::Preorder(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform_->children_) Preorder(child->Owner(), out);
}

LoadingScope::LoadingScope() { ++SceneInternals::State().loadingDepth; }

LoadingScope::~LoadingScope() {
  SceneState& s = SceneInternals::State();
  // Closing an inner scope only lowers the depth; the outermost one releases what was held.
  if (--s.loadingDepth == 0) SceneInternals::CloseLoadingScope();
}

void SceneInternals::CloseLoadingScope() {
  SceneState& s = State();
  // Moved to a local list, since the hooks below may open a scope themselves and fill loadingHeld
  // anew.
  std::vector<Ref<Component>> held = std::move(s.loadingHeld);
  s.loadingHeld.clear();
  // Every component made in the scope hears OnLoaded before any of them is created.
  for (const Ref<Component>& ref : held) {
    Component* c = ref.Get();
    if (!c || c->loaded_) continue;
    c->loaded_ = true;
    Call(*c, "OnLoaded", [&] { c->OnLoaded(); });
  }
  for (const Ref<Component>& ref : held) {
    if (Component* c = ref.Get()) {
      // Cleared before Sync, so that a scope opened later can hold this component again.
      c->held_ = false;
      Sync(*c);
    }
  }
}

void SceneInternals::Register(Component& c) {
  if (c.asleep_) return;
  SceneState& s = State();
  for (int kind = 0; kind < 3; ++kind) {
    // A slot of 0 or more means the component is already listed, so registering twice adds
    // nothing. Bit number kind of skips_ rules a list out: kind 2 is tested with mask 4.
    if (c.skips_ & (1u << kind) || c.listSlots_[kind] >= 0) continue;
    c.listSlots_[kind] = static_cast<int>(s.lists[kind].items.size());
    s.lists[kind].items.push_back(&c);
  }
}

void SceneInternals::Unregister(Component& c) {
  SceneState& s = State();
  for (int kind = 0; kind < 3; ++kind) {
    int& slot = c.listSlots_[kind];
    if (slot < 0) continue;
    // The entry is blanked, not erased. Erasing would shift later components away from their
    // recorded slots and upset a RunList pass under way.
    s.lists[kind].items[slot] = nullptr;
    s.lists[kind].holes = true;
    slot = -1;
  }
}

namespace {

// Closes the gaps in place and keeps the order. From [A, null, B], A keeps slot 0, B moves to slot
// 1 and the size becomes 2. Writing never overtakes reading, since kept grows no faster than the
// loop advances.
void Compact(CallList& list, int kind) {
  std::size_t kept = 0;
  for (Component* c : list.items) {
    if (!c) continue;
    SceneInternals::SetSlot(*c, kind, static_cast<int>(kept));
    list.items[kept++] = c;
  }
  list.items.resize(kept);
  list.holes = false;
}

}  // namespace

void SceneInternals::SetSlot(Component& c, int kind, int slot) { c.listSlots_[kind] = slot; }

void SceneInternals::RunList(CallListKind kind) {
  CallList& list = State().lists[kind];
  if (list.holes) Compact(list, kind);
  static const char* const names[] = {"OnUpdate", "OnLateUpdate", "OnFixedUpdate"};
  // Components that join during the pass wait for the next one.
  std::size_t count = list.items.size();
  // Goes by index because a hook may register components and make the vector reallocate, which
  // would break iterators.
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = list.items[i];
    if (!c || !c->started_) continue;
    Call(*c, names[kind], [&] {
      switch (kind) {
        case kUpdateList:
          c->OnUpdate();
          break;
        case kLateList:
          c->OnLateUpdate();
          break;
        case kFixedList:
          c->OnFixedUpdate();
          break;
      }
    });
    // The base hook marks a call the component does not override: drop it from the list.
    if (list.items[i] == c && (c->skips_ & (1u << kind))) {
      // Reached only if the slot still holds c; one that left and rejoined during its call has
      // another slot. The bit in skips_ stays set, so Register will not list it here again.
      list.items[i] = nullptr;
      c->listSlots_[kind] = -1;
      list.holes = true;
    }
  }
}

void SceneInternals::RunStartQueue() {
  SceneState& s = State();
  // Repeats until nothing is queued, so components enabled by an OnStart get their own OnStart in
  // the same run.
  while (!s.startQueue.empty()) {
    std::vector<Ref<Component>> queue = std::move(s.startQueue);
    s.startQueue.clear();
    for (const Ref<Component>& ref : queue) {
      Component* c = ref.Get();
      if (!c) continue;
      // Cleared even if the component is now disabled: it loses its place here, and the next
      // enable can queue it again.
      c->startQueued_ = false;
      if (c->started_ || !c->enabledCalled_) continue;
      c->started_ = true;
      Call(*c, "OnStart", [&] { c->OnStart(); });
    }
  }
}

// Collects the enabled components of all scenes first, then calls them. The flag is tested again
// before each call, as an earlier call may have disabled or destroyed a later target.
void SceneInternals::Broadcast(const std::function<void(Component&)>& call, const char* moment) {
  std::vector<Ref<Component>> targets;
  for (Scene* scene : AllScenes()) {
    for (Transform* root : scene->roots_) {
      std::vector<SceneObject*> objects;
      Preorder(root->Owner(), objects);
      for (SceneObject* o : objects)
        for (const auto& c : o->components_)
          if (c->enabledCalled_) targets.emplace_back(c.get());
    }
  }
  for (const Ref<Component>& ref : targets) {
    Component* c = ref.Get();
    if (c && c->enabledCalled_) Call(*c, moment, [&] { call(*c); });
  }
}

}  // namespace Engine
