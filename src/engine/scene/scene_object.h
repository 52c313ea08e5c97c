#pragma once
// A scene object: a named node of the scene's hierarchy that carries a transform and components.
// The scene owns it; destroying it destroys its children and components with it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;
class Transform;
struct SceneInternals;

// Flags that tools and the scene loader set on objects.
enum class ObjectFlags : unsigned {
  None = 0,
  DontSave = 1,           // made at run time, never written to content
  HideInHierarchy = 2,    // kept out of tool listings
  DontDestroyOnLoad = 4,  // survives a single scene load
  NotEditable = 8,        // tools show it but do not change it
  KeepWhenUnused = 16,    // never freed for want of references
  // An auxiliary object that nobody sees, edits or saves.
  HideAndDontSave = DontSave | HideInHierarchy | NotEditable | KeepWhenUnused,
};

class SceneObject : public Object {
 public:
  // Made in the active scene (or the given one), active, with a transform and no parent. With no
  // scene loaded, an empty scene is made and becomes the active one.
  static SceneObject& Create(std::string name, Scene* scene = nullptr);
  // The first active object with this name, over every loaded scene in hierarchy order. A name
  // with '/' is a path from a root object ("Canvas/Panel/Button").
  static SceneObject* Find(std::string_view nameOrPath);
  static SceneObject* FindWithTag(std::string_view tag);
  static std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

  ~SceneObject() override;

  Transform& GetTransform() const { return *transform_; }
  Scene& GetScene() const { return *scene_; }

  bool ActiveSelf() const { return activeSelf_; }
  // Active itself and every ancestor, and not being destroyed.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Activation calls OnCreate, OnEnable and OnDisable on the affected components at once, parent
  // before children and in component order.
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  unsigned Flags() const { return flags_; }
  void SetFlags(unsigned flags) { flags_ = flags; }
  bool HasFlag(ObjectFlags flag) const { return (flags_ & static_cast<unsigned>(flag)) != 0; }

  // Components in the order they were added. T may be a component class or an interface.
  template <class T, class... A>
  T& AddComponent(A&&... args);
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // The component of type T, added when the object has none.
  template <class T>
  T& GetOrAddComponent();
  // Search this object and its descendants, depth first in child order; inactive objects (and
  // everything under them) are skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Search this object, then its parent, up to the root, with the same rule for inactive ones.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
  // Every component, destroyed ones included until the frame's end; test Alive() to skip those.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  std::string LogName() const override { return Name(); }

  // Walks components for the searches above; the visitor returns true to stop the walk.
  using Visitor = bool (*)(Component& component, void* context);
  void VisitInChildren(bool includeInactive, Visitor visit, void* context) const;
  void VisitInParents(bool includeInactive, Visitor visit, void* context) const;

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  friend struct SceneInternals;

  SceneObject() = default;

  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;  // the first component, always present
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroying_ = false;  // its destruction has begun
  // ActiveInHierarchy, kept rather than walked to the root each time it is asked. It always equals
  // activeSelf_ && !destroying_ && the parent's flag: SetActive, SetParent and destruction, the
  // only writers of those, refresh it (SceneInternals::RefreshActive).
  bool activeInHierarchy_ = true;
  int layer_ = 0;
  std::string tag_ = "Untagged";
  unsigned flags_ = 0;
  std::size_t storeIndex_ = 0;  // place in the store that owns every live scene object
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

template <class T>
T& SceneObject::GetOrAddComponent() {
  if (T* existing = GetComponent<T>()) return *existing;
  return AddComponent<T>();
}

namespace SceneSearch {
template <class T>
bool First(Component& c, void* out) {
  if (auto* t = dynamic_cast<T*>(&c)) {
    *static_cast<T**>(out) = t;
    return true;
  }
  return false;
}
template <class T>
bool All(Component& c, void* out) {
  if (auto* t = dynamic_cast<T*>(&c)) static_cast<std::vector<T*>*>(out)->push_back(t);
  return false;
}
}  // namespace SceneSearch

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitInChildren(includeInactive, &SceneSearch::First<T>, &found);
  return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  VisitInChildren(includeInactive, &SceneSearch::All<T>, &found);
  return found;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  T* found = nullptr;
  VisitInParents(includeInactive, &SceneSearch::First<T>, &found);
  return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
  std::vector<T*> found;
  VisitInParents(includeInactive, &SceneSearch::All<T>, &found);
  return found;
}

}  // namespace Engine
