/*
 * Clones a template, keeps track of the clones and moves them between use and waiting. Two lists
 * and a key set hold the state: instances and instanceKeys change together and cover every clone
 * until it is cleared away, while pooleds holds the ones that wait. Create adds to the first two,
 * PoolInstance appends to pooleds and Unpool takes from its end. Entries can outlive their
 * objects, so each use checks for that, and Clear removes the leftovers.
 */
#include "framework/pooling/pool.h"

#include <algorithm>
#include <typeinfo>

#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "framework/core/scene/object_bounds.h"
#include "framework/pooling/ipoolee.h"

namespace Lumora {
namespace {

// Does nothing for null or for an object that is not an IPoolee, so callers need not check.
void Tell(Engine::Object* o, void (IPoolee::*moment)()) {
  if (auto* poolee = dynamic_cast<IPoolee*>(o)) (poolee->*moment)();
}

// An instance goes as a whole: its scene object, or the object itself when it has none.
void DestroyNow(Engine::Object* o) {
  Engine::SceneObject* object = ObjectUtils::GetSceneObject(o);
  Engine::DestroyImmediate(object ? static_cast<Engine::Object*>(object) : o);
}

}  // namespace

// The index fills the upper 32 bits and the generation the lower: index 2, generation 5 gives
// 0x200000005. An index used again with another generation therefore gets another key.
std::uint64_t Pool::Key(Engine::ObjectId id) {
  return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}

Engine::Template* Pool::TemplateAsset() const {
  return dynamic_cast<Engine::Template*>(template_.Get());
}

// If the template is the second live component of its exact type, n is 1: the first match in the
// clone lowers it to 0 and the second is returned. The decrement comes last in the condition, so
// components of other types do not count.
Engine::Object* Pool::Counterpart(Engine::SceneObject& instance) const {
  Engine::Object* templ = template_.Get();
  auto* component = dynamic_cast<Engine::Component*>(templ);
  if (!component) return &instance;
  std::size_t n = 0;  // live components of its own kind before it
  for (const auto& c : component->Owner().Components()) {
    if (c.get() == component) break;
    if (c->Alive() && typeid(*c) == typeid(*component)) ++n;
  }
  for (const auto& c : instance.Components())
    if (c->Alive() && typeid(*c) == typeid(*component) && n-- == 0) return c.get();
  return nullptr;
}

bool Pool::IsInstance(const Engine::Object* obj) const {
  return obj && instanceKeys.contains(Key(obj->Id()));
}

bool Pool::IsPooled(const Engine::Object* obj) const {
  return obj &&
         std::any_of(pooleds.begin(), pooleds.end(), [&](const auto& p) { return p.Get() == obj; });
}

Engine::Object* Pool::Create(Engine::Transform* parent, bool typeMatches) {
  // The type is tested before cloning, so a mismatch leaves no stray object in the scene.
  if (!typeMatches) return nullptr;
  Engine::SceneObject* made = nullptr;
  if (Engine::Template* asset = TemplateAsset())
    made = &Engine::Instantiate(*asset);
  else if (Engine::SceneObject* templ = ObjectUtils::GetSceneObject(template_.Get()))
    made = &Engine::Instantiate(*templ);
  if (!made) return nullptr;
  made->GetTransform().SetParent(parent, false);  // the template's local placement
  Engine::Object* instance = Counterpart(*made);
  if (!instance) return nullptr;
  // Recorded before the callback, so that IsInstance is already true inside OnPoolInstantiated.
  instances.emplace_back(instance);
  instanceKeys.insert(Key(instance->Id()));
  Tell(instance, &IPoolee::OnPoolInstantiated);
  return instance;
}

Engine::Object* Pool::Unpool(Engine::Transform* parent, bool (*isT)(Engine::Object*)) {
  // A destroyed entry is taken all the same, and none is handed out for it.
  auto taken = std::find_if(pooleds.rbegin(), pooleds.rend(),
                            [&](const auto& p) { return !p || isT(p.Get()); });
  if (taken == pooleds.rend()) return nullptr;
  Engine::Object* reused = taken->Get();
  // A reverse iterator's base lies one element further on, so it is advanced first: for the last
  // of three entries this erases index 2. The entry leaves the list before OnUnpooled is called.
  pooleds.erase(std::next(taken).base());
  if (!reused) return nullptr;
  if (Engine::SceneObject* object = ObjectUtils::GetSceneObject(reused)) {
    object->GetTransform().SetParent(parent, true);
    object->SetActive(true);
  }
  Tell(reused, &IPoolee::OnUnpooled);
  return reused;
}

void Pool::PoolInstance(Engine::Object* o) {
  // Foreign, destroyed and already waiting objects are ignored without a message.
  if (!o || !o->Alive() || !IsInstance(o) || IsPooled(o)) return;
  if (Engine::SceneObject* object = ObjectUtils::GetSceneObject(o)) {
    object->SetActive(false);
    object->GetTransform().SetParent(&GetTransform(), true);
  }
  // Listed before the callback, so IsPooled is true inside OnPooled.
  pooleds.emplace_back(o);
  Tell(o, &IPoolee::OnPooled);
}

bool Pool::Clear(bool includeInstanceds) {
  bool destroyed = false;
  // Loops over a copy, so that a change to the list while an object is destroyed cannot invalidate
  // the iteration.
  for (const Engine::Ref<Engine::Object>& p : std::vector(pooleds)) {
    if (!p) continue;
    DestroyNow(p.Get());
    destroyed = true;
  }
  pooleds.clear();
  // Drops the clones just destroyed and any destroyed elsewhere, each with its key, so that
  // InstancedCount then counts only live ones.
  std::erase_if(instances, [&](const Engine::Ref<Engine::Object>& i) {
    if (i) return false;
    instanceKeys.erase(Key(i.Id()));
    return true;
  });
  if (!includeInstanceds) return destroyed;
  for (const Engine::Ref<Engine::Object>& i : std::vector(instances)) {
    if (!i) continue;
    DestroyNow(i.Get());
    destroyed = true;
  }
  instances.clear();
  instanceKeys.clear();
  return destroyed;
}

void Pool::Describe(Engine::TypeBuilder<Pool>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("template", &Pool::template_)
      .Property("Template", &Pool::Template, &Pool::SetTemplate)
      .Property("PooledCount", &Pool::PooledCount)
      .Property("InstancedCount", &Pool::InstancedCount)
      .Method("Clear", &Pool::Clear);
}

}  // namespace Lumora
