#include "framework/core/runtime/factory_object.h"

#include "engine/scene/routine_scheduler.h"
#include "engine/scene/time.h"
#include "engine/scene/wait.h"

namespace FactoryObject {
namespace {

// Checks every frame, so an instance taken out of play meanwhile is never given back by it.
Engine::Routine DespawnLater(Engine::Ref<Engine::Pool> pool, Engine::Ref<Engine::SceneObject> obj,
                             float delay, Engine::Ref<Engine::Transform> parent, bool toParent) {
  while (delay > 0) {
    co_await Engine::NextFrame{};
    if (!obj || !obj->ActiveInHierarchy()) co_return;
    delay -= Engine::Time::DeltaTime();
  }
  if (pool && obj) pool->Despawn(*obj, toParent ? parent.Get() : nullptr);
}

}  // namespace

void Despawn(const std::string& poolName, Engine::Transform& obj, Engine::Transform* parent) {
  if (Engine::Pool* pool = Engine::Pools::TryGet(poolName)) pool->Despawn(obj.Owner(), parent);
}

void Despawn(const std::string& poolName, Engine::Transform& obj, float delay,
             Engine::Transform* parent) {
  if (Engine::Pool* pool = Engine::Pools::TryGet(poolName))
    Engine::StartRoutine(*pool, DespawnLater(pool, &obj.Owner(), delay, parent, parent != nullptr));
}

void Despawn(const std::string& poolName, Engine::Transform* obj, bool) {
  if (!obj) return;
  if (Engine::Pool* pool = Engine::Pools::TryGet(poolName)) pool->Despawn(obj->Owner());
}

}  // namespace FactoryObject
