#pragma once
// A scene object: a named node of the scene's hierarchy that carries a transform and components.
// The scene owns it; destroying it destroys its children and components with it.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;
class Transform;

// Flags that tools and the scene loader set on objects.
enum class ObjectFlags : unsigned {
  None = 0,
  DontSave = 1,           // made at run time, never written to content
  HideInHierarchy = 2,    // kept out of tool listings
  DontDestroyOnLoad = 4,  // survives a single scene load
};

class SceneObject : public Object {
 public:
  // Made in the active scene (or the given one), active, with a transform and no parent.
  static SceneObject& Create(std::string name, Scene* scene = nullptr);

  Transform& GetTransform() const { return *transform_; }
  Scene& GetScene() const { return *scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  // Activation calls OnEnable/OnDisable on the affected components at once, depth first.
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  unsigned Flags() const { return flags_; }
  void SetFlags(unsigned flags) { flags_ = flags; }

  // Components in the order they were added. T may be a component class or an interface.
  template <class T, class... A>
  T& AddComponent(A&&... args);
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Search this object and its descendants (depth first, in child order), or its ancestors.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  std::string LogName() const override { return Name(); }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;

  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;  // the first component, always present
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  int layer_ = 0;
  std::string tag_ = "Untagged";
  unsigned flags_ = 0;
};

template <class T, class... A>
T& SceneObject::AddComponent(A&&... args) {
  return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->Alive()) found.push_back(t);
  return found;
}

}  // namespace Engine
