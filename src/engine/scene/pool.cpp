/*
 * Hands out scene objects and takes them back for reuse. Each instance the pool makes has a record
 * in instances_, while free_ holds, by template key, those waiting to be used again. Every Spawn
 * goes through Take, which tries the free list before making a new object, and Despawn puts the
 * instance back under the key in its record. Both containers may hold references to objects
 * destroyed elsewhere, so they are checked for life when used.
 */
#include "engine/scene/pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// Counts the delay down in game time once per frame; the instance must stay active throughout.
Routine DespawnLater(Pool* pool, Ref<SceneObject> instance, float delay, Ref<Transform> parent,
                     bool hasParent) {
  // With a delay of 0.05 and frames of 0.02 seconds, the remainder goes 0.03, 0.01, then below
  // zero, so the instance goes back on the third frame.
  while (delay > 0) {
    co_await NextFrame{};
    if (!instance || !instance->ActiveInHierarchy()) co_return;
    delay -= Time::DeltaTime();
  }
  // A null Ref alone could mean that no parent was given or that it has been destroyed; hasParent
  // tells the two apart.
  if (hasParent && !parent) co_return;  // the place it was to go to is gone
  pool->Despawn(*instance, parent.Get());
}

}  // namespace

std::string Pool::ObjectKey(const SceneObject& templateObject) {
  // An id with index 12 and generation 3 gives a newline followed by #12.3. With the generation in
  // the key, ids that share an index get separate lists.
  return "\n#" + std::to_string(templateObject.Id().index) + "." +
         std::to_string(templateObject.Id().generation);
}

Pool::Pool(Factory factory, Cloner cloner)
    : factory_(std::move(factory)), cloner_(std::move(cloner)) {}

SceneObject& Pool::Spawn(const std::string& templateName, Transform* parent) {
  return Take(
      templateName, [&]() -> SceneObject& { return factory_(templateName); }, parent, nullptr,
      nullptr);
}

SceneObject& Pool::Spawn(const std::string& templateName, Vector3 position, Quaternion rotation,
                         Transform* parent) {
  return Take(
      templateName, [&]() -> SceneObject& { return factory_(templateName); }, parent, &position,
      &rotation);
}

SceneObject& Pool::Spawn(const SceneObject& templateObject, Transform* parent) {
  if (!cloner_) throw std::logic_error("pool " + Owner().Name() + " cannot clone objects");
  return Take(
      ObjectKey(templateObject), [&]() -> SceneObject& { return cloner_(templateObject); }, parent,
      nullptr, nullptr);
}

SceneObject& Pool::Spawn(const SceneObject& templateObject, Vector3 position, Quaternion rotation,
                         Transform* parent) {
  if (!cloner_) throw std::logic_error("pool " + Owner().Name() + " cannot clone objects");
  return Take(
      ObjectKey(templateObject), [&]() -> SceneObject& { return cloner_(templateObject); }, parent,
      &position, &rotation);
}

SceneObject& Pool::Take(const std::string& key, const std::function<SceneObject&()>& make,
                        Transform* parent, const Vector3* position, const Quaternion* rotation) {
  if (!parent) parent = defaultParent_.Get();
  std::vector<Ref<SceneObject>>& list = free_[key];
  while (!list.empty()) {
    Ref<SceneObject> reused = list.back();
    list.pop_back();
    if (!reused) continue;  // destroyed while it waited
    // Find cannot return null here: Prune removes only the records of dead objects, and this one
    // is alive.
    Find(*reused)->despawned = false;
    reused->GetTransform().SetParent(parent, true);
    // Placed before it is activated, so hooks that run on activation see the new position.
    if (position) reused->GetTransform().SetPositionAndRotation(*position, *rotation);
    reused->SetActive(true);
    return *reused;
  }
  SceneObject& made = make();
  // Stored with its key, which Despawn later uses to choose the free list.
  instances_.push_back(Instance{Ref<SceneObject>(&made), key, false});
  made.GetTransform().SetParent(parent, false);
  if (position) made.GetTransform().SetPositionAndRotation(*position, *rotation);
  return made;
}

void Pool::SetDefaultParent(Transform* parent) { defaultParent_ = Ref<Transform>(parent); }

void Pool::Despawn(SceneObject& instance, Transform* parent) {
  Instance* entry = Find(instance);
  if (!entry) {
    Log::Error(
        "cannot despawn " + instance.Name() + ": it is not an instance of pool " + Owner().Name(),
        &instance);
    return;
  }
  // Without this check a second despawn would list the object twice, and two spawns would then
  // share one instance.
  if (entry->despawned) return;
  entry->despawned = true;
  instance.SetActive(false);
  instance.GetTransform().SetParent(parent ? parent : &GetTransform(), true);
  free_[entry->templateName].push_back(Ref<SceneObject>(&instance));
}

void Pool::Despawn(SceneObject& instance, float delay, Transform* parent) {
  // A delay of zero or less despawns at once, with no routine.
  if (delay <= 0 || !Find(instance)) return Despawn(instance, parent);  // a stranger: say so now
  StartRoutine(*this, DespawnLater(this, Ref<SceneObject>(&instance), delay, Ref<Transform>(parent),
                                   parent != nullptr));
}

void Pool::Prewarm(const std::string& templateName, int count) {
  // Only the shortfall is made: with a count of 5 and 2 live ones waiting, 3 are added. If enough
  // are waiting, the loop does not run.
  for (int missing = count - DespawnedCount(templateName); missing > 0; --missing) {
    SceneObject& made = factory_(templateName);
    // The record has to exist before Despawn below, which looks the instance up and refuses
    // objects it does not find.
    instances_.push_back(Instance{Ref<SceneObject>(&made), templateName, false});
    made.GetTransform().SetParent(&GetTransform(), false);
    Despawn(made);
  }
}

bool Pool::IsInstance(const SceneObject& object) const { return Find(object) != nullptr; }

int Pool::InstanceCount() const {
  Prune();
  return static_cast<int>(instances_.size());
}

int Pool::SpawnedCount() const {
  Prune();
  return static_cast<int>(
      std::count_if(instances_.begin(), instances_.end(), [](auto& i) { return !i.despawned; }));
}

int Pool::DespawnedCount() const { return InstanceCount() - SpawnedCount(); }

int Pool::DespawnedCount(const std::string& templateName) const {
  // Uses find, not the index operator, so that asking about an unknown template adds no empty
  // list.
  auto it = free_.find(templateName);
  if (it == free_.end()) return 0;
  return static_cast<int>(
      std::count_if(it->second.begin(), it->second.end(), [](auto& r) { return bool(r); }));
}

Pool::Instance* Pool::Find(const SceneObject& object) {
  // The address alone is not enough, since a new object may occupy the memory of a destroyed one;
  // the record's own reference must be alive as well.
  for (Instance& i : instances_)
    if (i.object.Raw() == &object && i.object) return &i;
  return nullptr;
}

const Pool::Instance* Pool::Find(const SceneObject& object) const {
  return const_cast<Pool*>(this)->Find(object);
}

void Pool::Prune() const {
  // Erasing moves the later records, so a pointer obtained from Find must not be kept across a
  // call that prunes, such as the counts.
  std::erase_if(instances_, [](const Instance& i) { return !i.object; });
}

}  // namespace Engine
