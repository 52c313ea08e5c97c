#pragma once
// The pools by name, under one persistent root object, and the calls that spawn from and
// despawn to a pool named by the caller. A spawn from a pool that does not exist is the caller's
// error and throws; a despawn to one does nothing, as the instance's pool may be gone already.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/pool.h"

namespace Engine::Pools {

// Makes the pool on a new object of that name under the root. Throws std::invalid_argument when
// a live pool has the name already.
Pool& Create(const std::string& name, Pool::Factory factory, Pool::Cloner cloner = nullptr);
// Throws std::out_of_range naming the pool when there is no live pool of that name.
Pool& Get(std::string_view name);
Pool* TryGet(std::string_view name);
bool Has(std::string_view name);
// Live pools in the order they were made.
std::vector<Pool*> All();

// "Pools": made on first use, kept across scene loads, active so that delayed despawns run.
SceneObject& Root();

template <class T>
T* Spawn(std::string_view poolName, const std::string& templateName, Transform* parent = nullptr) {
  return Get(poolName).Spawn(templateName, parent).GetComponent<T>();
}
template <class T>
T* Spawn(std::string_view poolName, const std::string& templateName, Vector3 position,
         Quaternion rotation, Transform* parent = nullptr) {
  return Get(poolName).Spawn(templateName, position, rotation, parent).GetComponent<T>();
}

void Despawn(std::string_view poolName, SceneObject& instance, Transform* parent = nullptr);
void Despawn(std::string_view poolName, SceneObject& instance, float delay,
             Transform* parent = nullptr);

// Forgets every pool (their objects go with the scene's reset); for tests.
void Reset();

}  // namespace Engine::Pools
