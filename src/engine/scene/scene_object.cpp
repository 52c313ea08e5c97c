/*
 * Makes scene objects, keeps their active state and components, and searches them. Creation stores
 * the object, links it to its scene and gives it a transform before the first Sync. A change of
 * active state keeps a fixed order too: the cached flags are refreshed first, then the subtree is
 * synced so that life moments see the new state. Searches read those flags, walking one object's
 * tree or ancestors through a visitor, or the loaded scenes in preorder.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/scene/object_search.h"
#include "engine/scene/scene_internals.h"
#include "engine/scene/transform.h"

namespace Engine {

SceneObject& SceneObject::Create(std::string name, Scene* scene) {
  if (scene && !scene->IsLoaded())
    throw std::invalid_argument("cannot make an object in a scene that is not loaded");
  return SceneInternals::NewObject(std::move(name),
                                   scene ? *scene : SceneInternals::ActiveOrDefault());
}

SceneObject& SceneInternals::NewObject(std::string name, Scene& scene) {
  SceneState& s = State();
  std::unique_ptr<SceneObject> owned(new SceneObject());
  SceneObject& object = *owned;
  object.SetName(std::move(name));
  object.scene_ = &scene;
  // Read before the push, so it equals the object's own index: with three objects stored, the
  // fourth gets 3.
  object.storeIndex_ = s.objects.size();
  s.objects.push_back(std::move(owned));
  auto transform = std::make_unique<Transform>();
  object.transform_ = transform.get();
  transform->owner_ = &object;
  transform->started_ = true;  // nothing to start: keeps every new object out of the start queue
  scene.roots_.push_back(transform.get());
  object.components_.push_back(std::move(transform));
  Sync(*object.transform_);
  return object;
}

SceneObject::~SceneObject() = default;

// Expects the parent's flag to be right already, as each level sets its own before its children
// read it. Switching off a parent clears a child whose activeSelf_ is true; a child already off
// returns at once and its subtree is not visited.
bool SceneInternals::RefreshActive(SceneObject& object) {
  const Transform* parent = object.transform_->parent_;
  const bool active = object.activeSelf_ && !object.destroying_ && object.Alive() &&
                      (!parent || parent->Owner().activeInHierarchy_);
  if (active == object.activeInHierarchy_) return false;  // nothing below changes either
  object.activeInHierarchy_ = active;
  for (Transform* child : object.transform_->children_) RefreshActive(child->Owner());
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || !Alive()) return;
  activeSelf_ = active;
  SceneInternals::RefreshActive(*this);
  Transform* parent = transform_->parent();
  // Under an inactive parent only activeSelf_ changes: the hierarchy flag was false and stays
  // false, so no moment is due.
  if (parent && !parent->Owner().ActiveInHierarchy()) return;  // nothing changes below
  SceneInternals::SyncSubtree(*this);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) throw std::invalid_argument("AddComponent needs a component");
  if (!Alive() || destroying_)
    throw DeadObjectError("cannot add a component to a destroyed object");
  if (dynamic_cast<Transform*>(component.get()))
    throw std::invalid_argument("an object has exactly one transform");
  // The reference stays valid when components_ grows, as the vector moves only the pointers. The
  // owner is set before Sync, which may run the component's moments.
  Component& added = *component;
  added.owner_ = this;
  components_.push_back(std::move(component));
  SceneInternals::Sync(added);
  return added;
}

namespace {

// Returns true once the visitor stops the walk, which ends the levels above as well. The child's
// own flag is enough to test, because the caller has checked the start and each level between was
// tested on the way down. A visitor must not add components to the object being visited, as that
// can invalidate the loop.
bool Walk(const SceneObject& o, bool includeInactive, SceneObject::Visitor visit, void* context) {
  for (const auto& c : o.Components())
    if (c->Alive() && visit(*c, context)) return true;
  for (int i = 0; i < o.GetTransform().childCount(); ++i) {
    const SceneObject& child = o.GetTransform().GetChild(i).Owner();
    if (!child.Alive() || (!includeInactive && !child.ActiveSelf())) continue;
    if (Walk(child, includeInactive, visit, context)) return true;
  }
  return false;
}

}  // namespace

void SceneObject::VisitInChildren(bool includeInactive, Visitor visit, void* context) const {
  if (!Alive() || (!includeInactive && !ActiveInHierarchy())) return;
  Walk(*this, includeInactive, visit, context);
}

void SceneObject::VisitInParents(bool includeInactive, Visitor visit, void* context) const {
  // An inactive or dead object is passed over but the climb goes on: from an inactive button under
  // an active panel, the panel's components are still visited.
  for (Transform* t = transform_; t; t = t->parent()) {
    const SceneObject& o = t->Owner();
    if (!o.Alive() || (!includeInactive && !o.ActiveInHierarchy())) continue;
    for (const auto& c : o.components_)
      if (c->Alive() && visit(*c, context)) return;
  }
}

namespace {

// Every object of every loaded scene, in hierarchy order, until `match` says stop.
template <class F>
void EachObject(F&& match) {
  for (SceneObject* root : AllRootObjects()) {
    std::vector<SceneObject*> objects;
    SceneInternals::Preorder(*root, objects);
    for (SceneObject* o : objects)
      if (o->Alive() && match(*o)) return;
  }
}

}  // namespace

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
  while (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
  std::size_t slash = nameOrPath.find('/');
  SceneObject* found = nullptr;
  if (slash == std::string_view::npos) {
    EachObject([&](SceneObject& o) {
      if (o.Name() != nameOrPath || !o.ActiveInHierarchy()) return false;
      found = &o;
      return true;
    });
    return found;
  }
  // "Canvas/Panel/Button" splits into "Canvas" and "Panel/Button". Roots may share a name, so when
  // the path fails under one, or ends at an inactive object, the next root is tried.
  std::string_view rootName = nameOrPath.substr(0, slash), rest = nameOrPath.substr(slash + 1);
  for (SceneObject* root : AllRootObjects()) {
    if (root->Name() != rootName) continue;
    Transform* t = root->GetTransform().Find(rest);
    if (t && t->Owner().ActiveInHierarchy()) return &t->Owner();
  }
  return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  SceneObject* found = nullptr;
  EachObject([&](SceneObject& o) {
    if (o.tag_ != tag || !o.ActiveInHierarchy()) return false;
    found = &o;
    return true;
  });
  return found;
}

std::vector<SceneObject*> SceneObject::FindObjectsWithTag(std::string_view tag) {
  std::vector<SceneObject*> found;
  EachObject([&](SceneObject& o) {
    if (o.tag_ == tag && o.ActiveInHierarchy()) found.push_back(&o);
    return false;
  });
  return found;
}

}  // namespace Engine
