#pragma once
// The pool of one template object: a scene object, one component of it, or a template asset,
// copied on demand and reused last-given-back first. An instance given back waits inactive under
// the pool's object; handed out again, it goes under its new parent with its world placement
// kept. An instance that is an IPoolee hears of each step.

#include <cstdint>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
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

  // The instances given back and not handed out again, those destroyed since included.
  int PooledCount() const { return static_cast<int>(pooleds.size()); }
  // Every instance made and not cleared away, in use or given back.
  int InstancedCount() const { return static_cast<int>(instances.size()); }

  // True for an object this pool made (the clone's counterpart of the template), in use or not.
  bool IsInstance(const Engine::Object* obj) const;
  bool IsPooled(const Engine::Object* obj) const;

  // A new clone under `parent` (a scene root when null), placed as the template is locally; null
  // when the template is not a T.
  template <class T>
  T* CreateInstance(Engine::Transform* parent) {
    return dynamic_cast<T*>(Create(parent, TemplateIs<T>()));
  }
  // The T given back last, active under `parent` with its world placement kept; null when none
  // waits, or when the one given back last was destroyed since.
  template <class T>
  T* UnpoolInstance(Engine::Transform* parent) {
    return dynamic_cast<T*>(Unpool(parent, [](Engine::Object* o) { return IsA<T>(o); }));
  }
  // Takes an instance back, inactive under this pool's object. An instance already back is left
  // as it is, so that it can never be handed out twice.
  void PoolInstance(Engine::Object* o);

  // Destroys at once the instances that wait, and with includeInstanceds those in use too.
  // True when anything was destroyed.
  bool Clear(bool includeInstanceds);

  static void Describe(Engine::TypeBuilder<Pool>& type);

 private:
  template <class T>
  static bool IsA(Engine::Object* o) {
    return dynamic_cast<T*>(o) != nullptr;
  }
  // An asset's instances are scene objects.
  template <class T>
  bool TemplateIs() const {
    if (TemplateAsset()) return std::is_base_of_v<T, Engine::SceneObject>;
    return dynamic_cast<const T*>(template_.Get()) != nullptr;
  }
  Engine::Template* TemplateAsset() const;
  Engine::Object* Create(Engine::Transform* parent, bool typeMatches);
  Engine::Object* Unpool(Engine::Transform* parent, bool (*isT)(Engine::Object*));
  // The instance object's copy of the template: the object itself, or the component that holds
  // the template component's place among the components of its kind.
  Engine::Object* Counterpart(Engine::SceneObject& instance) const;
  static std::uint64_t Key(Engine::ObjectId id);

  Engine::Ref<Engine::Object> template_;
  std::vector<Engine::Ref<Engine::Object>> pooleds;    // given back, the latest last
  std::vector<Engine::Ref<Engine::Object>> instances;  // in the order they were made
  std::unordered_set<std::uint64_t> instanceKeys;      // their ids, to tell them
};

}  // namespace Lumora
