/*
 * Keeps a list of named pools for the whole process, each a component on its own object under one
 * shared root. Create adds to the list, and the lookups by name and both despawns go through
 * TryGet. A pool can be destroyed while its entry stays, so the lookups pass over entries whose
 * Ref reads false.
 */
#include "engine/scene/pools.h"

#include <stdexcept>

#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

namespace Engine::Pools {
namespace {

struct Registry {
  Ref<SceneObject> root;
  std::vector<std::pair<std::string, Ref<Pool>>> pools;  // in creation order
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

SceneObject& Root() {
  Registry& r = registry();
  // Tested on every call, so a root that was destroyed is made again.
  if (!r.root) {
    SceneObject& root = SceneObject::Create("Pools");
    SceneManager::DontDestroyOnLoad(root);
    r.root = Ref<SceneObject>(&root);
  }
  return *r.root;
}

Pool& Create(const std::string& name, Pool::Factory factory, Pool::Cloner cloner) {
  if (Has(name)) throw std::invalid_argument("a pool named " + name + " exists already");
  SceneObject& object = SceneObject::Create(name);
  object.GetTransform().SetParent(&Root().GetTransform(), false);
  Pool& pool = object.AddComponent<Pool>(std::move(factory), std::move(cloner));
  // An entry left by a destroyed pool passes the check above, so its name can be used again;
  // sweeping such entries here keeps the list from growing with each reuse.
  std::erase_if(registry().pools, [](const auto& entry) { return !entry.second; });
  registry().pools.emplace_back(name, Ref<Pool>(&pool));
  return pool;
}

Pool* TryGet(std::string_view name) {
  for (auto& [poolName, pool] : registry().pools)
    if (poolName == name && pool) return pool.Get();
  return nullptr;
}

Pool& Get(std::string_view name) {
  if (Pool* pool = TryGet(name)) return *pool;
  throw std::out_of_range("no pool named " + std::string(name));
}

bool Has(std::string_view name) { return TryGet(name) != nullptr; }

std::vector<Pool*> All() {
  std::vector<Pool*> live;
  for (auto& entry : registry().pools)
    if (entry.second) live.push_back(entry.second.Get());
  return live;
}

void Despawn(std::string_view poolName, SceneObject& instance, Transform* parent) {
  if (Pool* pool = TryGet(poolName)) pool->Despawn(instance, parent);
}

void Despawn(std::string_view poolName, SceneObject& instance, float delay, Transform* parent) {
  if (Pool* pool = TryGet(poolName)) pool->Despawn(instance, delay, parent);
}

void Reset() { registry() = Registry{}; }

}  // namespace Engine::Pools
