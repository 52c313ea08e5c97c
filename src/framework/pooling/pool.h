#pragma once
// The pool of one template object: a scene object, one component of it, or a template asset,
// copied on demand and reused last-given-back first. The scene-object side (parking an instance
// inactive under the pool, handing it out under a new parent) is the engine's pool on the same
// object; this one keys it by the template itself, hands out the template's counterpart component
// and tells an IPoolee of its life.

#include <type_traits>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Template;
}

namespace Lumora {

class Pool : public Engine::Component {
 public:
  // The template is only referred to and cloned: the pool never moves, lists or destroys it.
  Engine::Object* Template() const { return template_.Get(); }
  void SetTemplate(Engine::Object* value) { template_ = value; }

  int PooledCount() const;
  int InstancedCount() const;

  // True for an object this pool made (the clone's counterpart of the template), in use or not.
  bool IsInstance(const Engine::Object* obj) const;
  bool IsPooled(const Engine::Object* obj) const;

  // A new clone under `parent` (a scene root when null), placed as the template is locally; null
  // when the template is not a T.
  template <class T>
  T* CreateInstance(Engine::Transform* parent) {
    return dynamic_cast<T*>(Create(parent, TemplateIs<T>()));
  }
  // The instance given back last, active under `parent` with its world placement kept; null
  // when none waits.
  template <class T>
  T* UnpoolInstance(Engine::Transform* parent) {
    return dynamic_cast<T*>(Unpool(parent, TemplateIs<T>()));
  }
  // Takes an instance back, inactive under this pool's object. An instance already back is left
  // as it is, so that it can never be handed out twice.
  void PoolInstance(Engine::Object* o);

  // Destroys at once the instances that wait, and with includeInstanceds those in use too.
  // True when anything was destroyed.
  bool Clear(bool includeInstanceds);

  static void Describe(Engine::TypeBuilder<Pool>& type);

 private:
  // An asset's instances are scene objects.
  template <class T>
  bool TemplateIs() const {
    if (TemplateAsset()) return std::is_base_of_v<T, Engine::SceneObject>;
    return dynamic_cast<const T*>(template_.Get()) != nullptr;
  }
  Engine::Template* TemplateAsset() const;
  Engine::Object* Create(Engine::Transform* parent, bool typeMatches);
  Engine::Object* Unpool(Engine::Transform* parent, bool typeMatches);
  Engine::Pool& Objects() const;
  Engine::SceneObject* TemplateObject() const;
  // The instance object's copy of the template: the object itself, or the component that holds
  // the template component's place among the components of its kind.
  Engine::Object* Counterpart(Engine::SceneObject& instance) const;

  Engine::Ref<Engine::Object> template_;
};

}  // namespace Lumora
