/*
 * Gives the whole program one set of pools, one for each template, behind spawn and despawn calls.
 * SpawnObject finds or makes the template's pool and prefers a waiting instance to a new clone;
 * Despawn finds the pool by the instance instead and hands the object back. All state is in one
 * registry: the root object that the pools hang under, and the pools in the order they were made.
 * Both are references to scene objects that may be destroyed from outside, so they are tested
 * before use.
 */
#include "framework/pooling/pooling.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_manager.h"
#include "framework/core/scene/object_bounds.h"
#include "framework/pooling/pool_debugger.h"

namespace Lumora::Pooling {
namespace {

struct Registry {
  Engine::Ref<Engine::Transform> root;
  std::vector<Engine::Ref<Pool>> pools;
};

// Built on the first call, so it can be used whatever the order of static initialisation.
Registry& registry() {
  static Registry r;
  return r;
}

// The object's name and kind, as the pool objects and the log lines name a template.
std::string TextForm(const Engine::Object* o) {
  if (!o) return "";
  if (auto* component = dynamic_cast<const Engine::Component*>(o)) return component->LogName();
  const Engine::Type* type = Engine::TypeRegistry::Instance().Find(typeid(*o));
  return o->Name() + " (" + (type ? type->Name() : std::string("Object")) + ")";
}

Engine::Transform& Root() {
  Registry& r = registry();
  // Also true after the root was destroyed, in which case a new one is made.
  if (!r.root) {
    Engine::SceneObject& root = Engine::SceneObject::Create("KX_Pools");
    root.SetActive(false);
    root.AddComponent<PoolDebugger>();
    // Keeps the pools and their waiting instances when another scene is loaded.
    Engine::SceneManager::DontDestroyOnLoad(root);
    r.root = &root.GetTransform();
  }
  return *r.root;
}

Pool& CreatePool(Engine::Object* templ) {
  Engine::SceneObject& object = Engine::SceneObject::Create("KX_Pool_" + TextForm(templ));
  object.GetTransform().SetParent(&Root(), true);
  Pool& pool = object.AddComponent<Pool>();
  pool.SetTemplate(templ);
  registry().pools.emplace_back(&pool);
  return pool;
}

}  // namespace

// Null until the first pool is made; asking does not create the root.
Engine::Transform* PoolsParent() { return registry().root.Get(); }

const std::vector<Engine::Ref<Pool>>& Pools() { return registry().pools; }

// Searches by template or by instance. Only the template search creates a pool; an instance that
// no pool made gives null.
Pool* GetOrCreatePool(Engine::Object* o, bool isTemplate) {
  if (o && !o->Alive()) o = nullptr;  // a destroyed object is as missing as none
  // A pool destroyed from outside is passed over: its template can no longer be asked for.
  for (const Engine::Ref<Pool>& pool : registry().pools) {
    if (!pool) continue;
    if (isTemplate ? pool->Template() == o : pool->IsInstance(o)) return pool.Get();
  }
  return isTemplate ? &CreatePool(o) : nullptr;
}

Engine::Object* SpawnObject(Engine::Object* templ, Engine::Transform* parent) {
  Pool* pool = GetOrCreatePool(templ, true);
  if (!pool) {
    Engine::Log::Error("Cannot find or create pool for " + TextForm(templ));
    return nullptr;
  }
  // Null means that nothing waits or that the latest entry was destroyed; either way a new clone
  // is made, even if older instances still wait.
  if (Engine::Object* reused = pool->UnpoolInstance<Engine::Object>(parent)) return reused;
  return pool->CreateInstance<Engine::Object>(parent);
}

bool Despawn(Engine::Object* instance) {
  if (!instance || !instance->Alive()) return false;
  // The pool that made it takes it back, even when another pool clones it as its template.
  Pool* pool = GetOrCreatePool(instance, false);
  // A clone may itself be the template of another pool. Its own pool is then found first and takes
  // it back; the scan over all pools runs only for an object that no pool made.
  const bool isTemplate =
      pool
          ? pool->Template() == instance
          : std::any_of(registry().pools.begin(), registry().pools.end(),
                        [&](const Engine::Ref<Pool>& p) { return p && p->Template() == instance; });
  if (isTemplate) {
    Engine::Log::Error("Cannot despawn " + TextForm(instance) + ": a template cannot be despawned",
                       instance);
    return false;
  }
  if (!pool) return false;
  pool->PoolInstance(instance);
  // Also true for an instance that was already waiting, which PoolInstance leaves alone.
  return true;
}

void DespawnOrDestroy(Engine::Object* instance) {
  if (Despawn(instance)) return;
  if (!instance || !instance->Alive()) return;
  // A component goes together with its whole scene object, as when a pool is cleared.
  Engine::SceneObject* object = ObjectUtils::GetSceneObject(instance);
  Engine::Destroy(object ? static_cast<Engine::Object*>(object) : instance);
}

bool ClearPool(Engine::Object* templ, bool includeInstanceds) {
  Pool* pool = GetOrCreatePool(templ, true);
  return pool && pool->Clear(includeInstanceds);
}

// Only forgets the references and destroys nothing itself. The next spawn builds a new root and
// pools, and Despawn no longer recognises instances made before.
void Reset() { registry() = Registry{}; }

}  // namespace Lumora::Pooling
