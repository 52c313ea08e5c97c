/*
 * Takes scene objects and components out of the running scene in stages. Destroy only queues a
 * handle with a due time, which RunDestroyQueue later works off through DestroyNow;
 * DestroyImmediate goes there directly. Callbacks run first, then the targets are marked dead, and
 * their memory waits in the dead lists until ReleaseDestroyed. Because of that gap, code still
 * running inside a dying component keeps valid memory.
 */
#include "engine/scene/destroy.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scene_internals.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

// A destroyable target, checked the same way for both kinds of destruction.
Object* Checked(Object* object) {
  // Dead targets are dropped before the type checks, so a repeated request is quiet instead of
  // throwing.
  if (!object || !object->Alive()) return nullptr;
  if (dynamic_cast<Transform*>(object))
    throw std::invalid_argument("a transform goes with its object: destroy the object instead");
  if (!dynamic_cast<SceneObject*>(object) && !dynamic_cast<Component*>(object))
    throw std::invalid_argument("only scene objects and components are destroyed this way");
  return object;
}

void DisableAll(SceneObject& o) {
  // Walks by index and reads the size anew each time, since OnDisable may add components.
  for (std::size_t i = 0; i < o.Components().size(); ++i) {
    Component& c = *o.Components()[i];
    SceneInternals::Disable(c);
  }
}

}  // namespace

void Destroy(Object* object, float delay) {
  if (!Checked(object)) return;
  // A handle is queued instead of a pointer, so a target destroyed before its time simply reads as
  // null. A negative delay counts as 0.
  SceneInternals::State().destroyQueue.push_back(
      {Ref<Object>(object), Time::TimeSinceStart() + std::max(0.0f, delay)});
}

void DestroyImmediate(Object* object) {
  if (Object* target = Checked(object)) SceneInternals::DestroyNow(*target);
}

// Does nothing unless the component was enabled, so the destruction paths can call it repeatedly.
void SceneInternals::Disable(Component& c) {
  if (!c.enabledCalled_) return;
  // Cleared before the callback, so a nested Disable from OnDisable does not call it again.
  c.enabledCalled_ = false;
  Unregister(c);
  Call(c, "OnDisable", [&] { c.OnDisable(); });
}

void SceneInternals::DestroyNow(Object& object) {
  if (auto* o = dynamic_cast<SceneObject*>(&object))
    DestroyObjectNow(*o);
  else if (auto* c = dynamic_cast<Component*>(&object))
    DestroyComponentNow(*c);
}

void SceneInternals::DestroyComponentNow(Component& c) {
  if (!c.Alive() || c.destroying_) return;
  // Set before any callback, so destroying the component again from its own OnDisable or OnDestroy
  // returns at once.
  c.destroying_ = true;
  Disable(c);
  if (c.created_) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
  Unregister(c);  // in case OnDestroy enabled it again
  c.MarkDestroyed();
  State().deadComponents.push_back(&c);
}

void SceneInternals::DestroyObjectNow(SceneObject& root) {
  if (!root.Alive() || root.destroying_) return;
  SceneState& s = State();
  // Callbacks may add children to the dying objects; those join the next round.
  std::vector<SceneObject*> dying;
  // Each round takes the objects not yet marked as dying and runs their callbacks. If a callback
  // parents a new child under the root, the next round picks it up; the loop ends when a round
  // finds nothing new.
  for (;;) {
    std::vector<SceneObject*> all, fresh;
    Preorder(root, all);
    for (SceneObject* o : all)
      if (!o->destroying_) fresh.push_back(o);
    if (fresh.empty()) break;
    for (SceneObject* o : fresh) {
      o->destroying_ = true;
      o->activeInHierarchy_ = false;  // every object below is in `fresh` or dying already
    }
    for (SceneObject* o : fresh) DisableAll(*o);
    for (SceneObject* o : fresh) {
      for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component& c = *o->components_[i];
        // Skips components already being destroyed by DestroyComponentNow, which runs their
        // OnDestroy itself.
        if (c.destroying_) continue;
        c.destroying_ = true;
        // Catches components that were added or enabled after the DisableAll pass.
        Disable(c);
        if (c.created_) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
      }
    }
    dying.insert(dying.end(), fresh.begin(), fresh.end());
  }
  // Marked only after all callbacks have run, so handles between the dying objects still work
  // inside OnDestroy.
  for (SceneObject* o : dying) {
    for (const auto& c : o->components_) {
      Unregister(*c);
      c->MarkDestroyed();
    }
    o->MarkDestroyed();
  }
  // Cut each dying object loose from anything that lives on, then move its memory aside.
  for (SceneObject* o : dying) {
    Transform* parent = o->transform_->parent_;
    // False for an object under a dying parent: that link stays, as both go together. Siblings()
    // depends on parent_, so the erase has to come before parent_ is cleared.
    if (!parent || parent->Owner().Alive()) {
      auto& siblings = o->transform_->Siblings();
      siblings.erase(std::find(siblings.begin(), siblings.end(), o->transform_));
      if (parent) parent->Changed();
      o->transform_->parent_ = nullptr;
    }
    std::size_t index = o->storeIndex_;
    s.deadObjects.push_back(std::move(s.objects[index]));
    // Fills the gap with the last object instead of shifting: removing index 2 of 5 moves object 4
    // to slot 2 and updates its storeIndex_. Skipped for the last slot, whose pointer has just
    // been moved away.
    if (index + 1 != s.objects.size()) {
      s.objects[index] = std::move(s.objects.back());
      s.objects[index]->storeIndex_ = index;
    }
    s.objects.pop_back();
  }
}

void SceneInternals::RunDestroyQueue() {
  auto& queue = State().destroyQueue;
  double now = Time::TimeSinceStart();
  for (std::size_t i = 0; i < queue.size();) {
    if (queue[i].due > now) {
      ++i;
      continue;
    }
    Ref<Object> target = queue[i].target;
    // Removed before the callbacks run, since they may queue more and reallocate the vector. Such
    // additions are reached in this same pass if already due.
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
    if (Object* o = target.Get()) DestroyNow(*o);
  }
}

void SceneInternals::ReleaseDestroyed() {
  SceneState& s = State();
  // Components go before objects: the check below reads the owner, which may itself be waiting in
  // deadObjects.
  std::vector<Component*> components = std::move(s.deadComponents);
  s.deadComponents.clear();
  for (Component* c : components) {
    SceneObject* owner = c->owner_;
    if (!owner->Alive()) continue;  // goes with its object below
    std::erase_if(owner->components_, [c](const auto& owned) { return owned.get() == c; });
  }
  std::vector<std::unique_ptr<SceneObject>> objects = std::move(s.deadObjects);
  s.deadObjects.clear();
  objects.clear();
  std::vector<std::unique_ptr<Scene>> scenes = std::move(s.deadScenes);
  s.deadScenes.clear();
  scenes.clear();
}

}  // namespace Engine
