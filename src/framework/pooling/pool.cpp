#include "framework/pooling/pool.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/template.h"
#include "framework/core/scene/object_bounds.h"
#include "framework/pooling/ipoolee.h"

namespace Lumora {
namespace {

void Tell(Engine::Object* o, void (IPoolee::*moment)()) {
  if (auto* poolee = dynamic_cast<IPoolee*>(o)) (poolee->*moment)();
}

}  // namespace

// The engine's pool on this object does the parking and handing out; a pool set up from content
// gets it on first use.
Engine::Pool& Pool::Objects() const {
  Engine::SceneObject& owner = const_cast<Engine::SceneObject&>(Owner());
  if (auto* objects = owner.GetComponent<Engine::Pool>()) return *objects;
  return owner.AddComponent<Engine::Pool>(
      [](const std::string& name) -> Engine::SceneObject& {
        return Engine::InstantiateTemplate(name);
      },
      [](const Engine::SceneObject& source) -> Engine::SceneObject& {
        return Engine::Instantiate(source);
      });
}

Engine::Template* Pool::TemplateAsset() const {
  return dynamic_cast<Engine::Template*>(template_.Get());
}

Engine::SceneObject* Pool::TemplateObject() const {
  return ObjectUtils::GetSceneObject(template_.Get());
}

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

int Pool::PooledCount() const { return Objects().DespawnedCount(); }

int Pool::InstancedCount() const { return Objects().InstanceCount(); }

bool Pool::IsInstance(const Engine::Object* obj) const {
  Engine::SceneObject* object = ObjectUtils::GetSceneObject(const_cast<Engine::Object*>(obj));
  return object && Objects().IsInstance(*object) && Counterpart(*object) == obj;
}

bool Pool::IsPooled(const Engine::Object* obj) const {
  return IsInstance(obj) &&
         Objects().IsDespawned(*ObjectUtils::GetSceneObject(const_cast<Engine::Object*>(obj)));
}

Engine::Object* Pool::Create(Engine::Transform* parent, bool typeMatches) {
  if (Engine::Template* asset = TemplateAsset(); asset && typeMatches) {
    Engine::Object* made = &Objects().Create(asset->TemplateName(), parent);
    Tell(made, &IPoolee::OnPoolInstantiated);
    return made;
  }
  Engine::SceneObject* templ = TemplateObject();
  if (!typeMatches || !templ) return nullptr;
  Engine::Object* made = Counterpart(Objects().Create(*templ, parent));
  Tell(made, &IPoolee::OnPoolInstantiated);
  return made;
}

Engine::Object* Pool::Unpool(Engine::Transform* parent, bool typeMatches) {
  if (Engine::Template* asset = TemplateAsset(); asset && typeMatches) {
    if (Objects().DespawnedCount() == 0) return nullptr;
    Engine::Object* reused = &Objects().Spawn(asset->TemplateName(), parent);
    Tell(reused, &IPoolee::OnUnpooled);
    return reused;
  }
  Engine::SceneObject* templ = TemplateObject();
  if (!typeMatches || !templ || Objects().DespawnedCount() == 0) return nullptr;
  Engine::Object* reused = Counterpart(Objects().Spawn(*templ, parent));
  Tell(reused, &IPoolee::OnUnpooled);
  return reused;
}

void Pool::PoolInstance(Engine::Object* o) {
  if (!IsInstance(o) || IsPooled(o)) return;
  Objects().Despawn(*ObjectUtils::GetSceneObject(o));
  Tell(o, &IPoolee::OnPooled);
}

bool Pool::Clear(bool includeInstanceds) {
  bool destroyed = false;
  for (Engine::SceneObject* instance : Objects().Instances()) {
    if (!includeInstanceds && !Objects().IsDespawned(*instance)) continue;
    Engine::DestroyImmediate(instance);
    destroyed = true;
  }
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
