#pragma once
// The game's one way into object pooling: spawn an instance of a template from a named pool and
// get its component of the wanted type; give an instance back now or after a delay. A spawn from
// a pool that is not there throws; a despawn to one does nothing.

#include <string>

#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/scene/pool.h"
#include "engine/scene/pools.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Lumora::FactoryObject {

// Each returns the instance's component of type T, null when it has none.
template <class T>
T* Spawn(const std::string& poolName, Engine::Transform& templ) {
  return Engine::Pools::Get(poolName).Spawn(templ.Owner()).GetComponent<T>();
}
template <class T>
T* Spawn(const std::string& poolName, Engine::Transform& templ, Engine::Vector3 position,
         Engine::Quaternion rotation, Engine::Transform* parent = nullptr) {
  return Engine::Pools::Get(poolName)
      .Spawn(templ.Owner(), position, rotation, parent)
      .GetComponent<T>();
}
template <class T>
T* Spawn(const std::string& poolName, Engine::Transform& templ, Engine::Transform* parent) {
  return Engine::Pools::Get(poolName).Spawn(templ.Owner(), parent).GetComponent<T>();
}
template <class T>
T* Spawn(const std::string& poolName, const std::string& templateName,
         Engine::Transform* parent = nullptr) {
  return Engine::Pools::Spawn<T>(poolName, templateName, parent);
}
template <class T>
T* Spawn(const std::string& poolName, const std::string& templateName, Engine::Vector3 position,
         Engine::Quaternion rotation, Engine::Transform* parent = nullptr) {
  return Engine::Pools::Spawn<T>(poolName, templateName, position, rotation, parent);
}

void Despawn(const std::string& poolName, Engine::Transform& obj,
             Engine::Transform* parent = nullptr);
// After delay seconds of game time; an instance that is inactive at one of the frames before
// then stays where it is.
void Despawn(const std::string& poolName, Engine::Transform& obj, float delay,
             Engine::Transform* parent = nullptr);
// Back under the pool's own object, whatever the flag; nothing for a missing instance.
void Despawn(const std::string& poolName, Engine::Transform* obj, bool originalParent);

}  // namespace Lumora::FactoryObject
