/*
 * Grows and shrinks a list of template instances to match a requested count. Spawn and SpawnMore
 * create through DoSpawn and record the result themselves; Spawn, Despawn and DoDespawnAll remove
 * through DoDespawn after taking the entry off the list. DoSpawn and DoDespawn never touch the
 * list, so whoever calls them directly must do the bookkeeping. Listeners run in the middle of
 * these operations and may call back in, which is why entries leave the list before their removal
 * is announced.
 */
#include "framework/components/spawning/simple_spawner.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "framework/core/scene/hierarchy_extensions.h"
#include "framework/core/scene/object_bounds.h"
#include "framework/pooling/pooling.h"

namespace Lumora {
namespace {

bool Live(const Engine::Object* o) { return o && o->Alive(); }

// A fresh copy of a template asset, a scene object, or a component (its object is copied and
// the copy's counterpart given); none for any other kind of object.
Engine::Object* MakeInstance(Engine::Object& templ, Engine::Transform& parent) {
  // The casts pick the matching Instantiate overload, as the static type Object says nothing about
  // the kind.
  if (auto* asset = dynamic_cast<Engine::Template*>(&templ))
    return &Engine::Instantiate(*asset, &parent);
  if (auto* object = dynamic_cast<Engine::SceneObject*>(&templ))
    return &Engine::Instantiate(*object, &parent);
  if (auto* component = dynamic_cast<Engine::Component*>(&templ))
    return &Engine::Instantiate(*component, &parent);
  Engine::Log::Error("A spawner cannot copy " + templ.LogName());
  return nullptr;
}

}  // namespace

// Looked up on each call, so a custom root that dies later is replaced by the spawner's own
// transform from then on.
Engine::Transform& SimpleSpawner::SpawnRoot() const {
  Engine::Transform* custom = customSpawnRoot.Get();
  return Live(custom) ? *custom : const_cast<Engine::Transform&>(GetTransform());
}

void SimpleSpawner::Spawn(int count) {
  if (config.despawnBeforeSpawn) DoDespawnAll();
  if (!Live(Template())) return;
  // With 2 held, Spawn(5) adds three; with 5 held, Spawn(3) removes the fifth and then the fourth.
  // A negative count becomes 0 and empties the list.
  count = std::max(count, 0);
  while (static_cast<int>(_spawneds.size()) < count) _spawneds.emplace_back(DoSpawn(Template()));
  // Newest first. Each leaves the list before its removal is told, so that a listener that
  // spawns or despawns meanwhile never meets it there again.
  while (static_cast<int>(_spawneds.size()) > count) {
    const Engine::Ref<Engine::Object> last = _spawneds.back();
    _spawneds.pop_back();
    DoDespawn(last.Get());
  }
}

Engine::LazySequence<Engine::Object*> SimpleSpawner::SpawnMore(int count) {
  // The walk is handed a Ref and a plain int, both taken by value, so the coroutine keeps its own
  // copies after this call has returned.
  return Engine::LazySequence<Engine::Object*>::Of(&WalkSpawnMore, Engine::Ref<SimpleSpawner>(this),
                                                   count);
}

Engine::Generator<Engine::Object*> SimpleSpawner::WalkSpawnMore(Engine::Ref<SimpleSpawner> self,
                                                                int count) {
  if (count < 0 || !Live(self->Template())) co_return;
  for (int i = 0; i < count; ++i) {
    // The template is read again at each step, so a change made between steps applies to the next
    // instance.
    Engine::Object* made = self->DoSpawn(self->Template());
    self->_spawneds.emplace_back(made);
    co_yield made;
  }
}

void SimpleSpawner::Despawn(Engine::Object* inst) {
  // Compares Raw() with the pointer and makes no liveness test, leaving that to DoDespawn.
  const auto found = std::find_if(_spawneds.begin(), _spawneds.end(),
                                  [inst](const auto& ref) { return ref.Raw() == inst; });
  if (found != _spawneds.end()) _spawneds.erase(found);
  DoDespawn(inst);
}

Engine::Object* SimpleSpawner::DoSpawn(Engine::Object* templ) {
  if (!Live(templ)) return nullptr;
  Engine::Transform& root = SpawnRoot();
  // The pool comes first; if it gives nothing live, a direct copy is made under the same root.
  Engine::Object* instance = config.usePooling ? Pooling::SpawnObject(templ, &root) : nullptr;
  if (!Live(instance)) instance = MakeInstance(*templ, root);
  if (config.spawnResetTransform && instance) {
    if (Engine::SceneObject* object = ObjectUtils::GetSceneObject(instance))
      ObjectExtensions::ResetToIdentity(object->GetTransform(), config.spawnResetScale);
  }
  // Raised after the transform reset, so listeners see the final placement, but before the caller
  // adds the instance to the list, so Spawneds does not contain it yet.
  events.onSpawned.Invoke(instance);
  return instance;
}

void SimpleSpawner::DoDespawn(Engine::Object* instance) {
  if (!Live(instance)) return;
  // Destroying is the fallback, both with pooling off and when the pool does not accept the
  // instance.
  if (!config.usePooling || !Pooling::Despawn(instance)) {
    // For a component the whole object goes, since copying a component copied its object too;
    // destroying the component alone would leave the rest behind.
    Engine::SceneObject* object = ObjectUtils::GetSceneObject(instance);
    Engine::Destroy(object ? static_cast<Engine::Object*>(object) : instance);
  }
  events.onDespawned.Invoke(instance);
}

void SimpleSpawner::DoDespawnAll() {
  // Taken first, for the same reason as in Spawn.
  std::vector<Engine::Ref<Engine::Object>> all;
  // The member list is empty while listeners run, so anything they spawn goes into a new list and
  // survives this removal. Removal here runs oldest first, unlike in Spawn.
  all.swap(_spawneds);
  for (const auto& inst : all) DoDespawn(inst.Get());
}

void SimpleSpawner::OnCreate() {
  // Without a live custom root, this clears the spawner's own children.
  if (config.clearRootOnAwake) ObjectExtensions::ClearChildren(SpawnRoot());
}

void SimpleSpawner::OnDisable() {
  if (!config.despawnOnDisable) return;
  // The message does not stop the removal; DoDespawnAll follows in either case.
  if (&SpawnRoot() == &GetTransform()) {
    Engine::Log::Error(
        "A spawner cannot remove instances from its own object while that is being disabled: "
        "give it a separate child as its spawn root",
        this);
  }
  DoDespawnAll();
}

void SimpleSpawner::ConfigBase::Describe(Engine::TypeBuilder<ConfigBase>& type) {
  type.Name("Lumora.SimpleSpawner.ConfigBase")
      .Constructor<>()
      .Field("clearRootOnAwake", &ConfigBase::clearRootOnAwake)
      .Field("usePooling", &ConfigBase::usePooling)
      .Field("despawnBeforeSpawn", &ConfigBase::despawnBeforeSpawn)
      .Field("despawnOnDisable", &ConfigBase::despawnOnDisable)
      .Field("spawnResetTransform", &ConfigBase::spawnResetTransform)
      .Field("spawnResetScale", &ConfigBase::spawnResetScale);
}

void SimpleSpawner::ConfigEvents::Describe(Engine::TypeBuilder<ConfigEvents>& type) {
  type.Name("Lumora.SimpleSpawner.ConfigEvents")
      .Constructor<>()
      .Field("onSpawned", &ConfigEvents::onSpawned)
      .Field("onDespawned", &ConfigEvents::onDespawned);
}

void SimpleSpawner::Describe(Engine::TypeBuilder<SimpleSpawner>& type) {
  // The field is called "template" while the member has an underscore, because template is a C++
  // keyword. The Template property goes through the virtual getter, so a derived spawner's own
  // choice shows there and not in the field.
  type.Name("Lumora.SimpleSpawner")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("customSpawnRoot", &SimpleSpawner::customSpawnRoot)
      .Field("template", &SimpleSpawner::_template)
      .Field("config", &SimpleSpawner::config)
      .Field("events", &SimpleSpawner::events)
      .Property("Template", &SimpleSpawner::Template)
      .Property("Config", &SimpleSpawner::Config)
      .Property("Events", &SimpleSpawner::Events)
      .Property("Spawneds", &SimpleSpawner::Spawneds)
      .Method("Spawn", &SimpleSpawner::Spawn)
      .Method("Despawn", &SimpleSpawner::Despawn)
      .Method("SetTemplate", &SimpleSpawner::SetTemplate)
      .Method("DoSpawn", &SimpleSpawner::DoSpawn)
      .Method("DoDespawn", &SimpleSpawner::DoDespawn)
      .Method("DoDespawnAll", &SimpleSpawner::DoDespawnAll);
}

}  // namespace Lumora
