#pragma once
// Pools by template object: Spawn hands out a given-back instance of the template or a new one,
// Despawn takes it back. The pools live on objects under one hidden root, "KX_Pools", made on
// first use and kept across scene loads; being inactive, nothing under it runs or shows.

#include <vector>

#include "engine/base/object.h"
#include "engine/scene/transform.h"
#include "framework/pooling/pool.h"

namespace Lumora::Pooling {

// The root's transform, null before the first pool.
Engine::Transform* PoolsParent();
// Every pool made, in creation order; entries are never removed.
const std::vector<Engine::Ref<Pool>>& Pools();

// With isTemplate, the pool of the template `o`, made when there is none; without it, the pool
// that made the instance `o`, or null.
Pool* GetOrCreatePool(Engine::Object* o, bool isTemplate);

Engine::Object* SpawnObject(Engine::Object* templ, Engine::Transform* parent);

// An instance of the template under `parent` (a scene root when null); null when the template
// is null or when no pool could be made.
template <class T>
T* Spawn(T* templ, Engine::Transform* parent = nullptr) {
  return dynamic_cast<T*>(SpawnObject(templ, parent));
}

// True when the instance went back to the pool that made it. An object no pool made gives false
// without a word; a template that no pool made gives false and an error.
bool Despawn(Engine::Object* instance);
// Despawns, or destroys at the frame's end what no pool takes.
void DespawnOrDestroy(Engine::Object* instance);
// Clears the template's pool (making it when there is none); true when anything was destroyed.
bool ClearPool(Engine::Object* templ, bool includeInstanceds);

// Forgets the pools and the root (their objects go with the scene's reset); for tests.
void Reset();

}  // namespace Lumora::Pooling
