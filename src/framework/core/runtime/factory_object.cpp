#include "framework/core/runtime/factory_object.h"

namespace Lumora::FactoryObject {

void Despawn(const std::string& poolName, Engine::Transform& obj, Engine::Transform* parent) {
  Engine::Pools::Despawn(poolName, obj.Owner(), parent);
}

void Despawn(const std::string& poolName, Engine::Transform& obj, float delay,
             Engine::Transform* parent) {
  Engine::Pools::Despawn(poolName, obj.Owner(), delay, parent);
}

void Despawn(const std::string& poolName, Engine::Transform* obj, bool) {
  if (obj) Engine::Pools::Despawn(poolName, obj->Owner());
}

}  // namespace Lumora::FactoryObject
