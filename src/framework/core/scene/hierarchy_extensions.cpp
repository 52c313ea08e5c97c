/*
 * Walks, searches and edits transform trees by recursion or by climbing parent links. DoDeep is
 * the shared traversal behind SetLayer and GetChildPathDictionary, and the latter depends on its
 * parent-first order. Look-ups check Alive as well as null, so a destroyed transform counts as
 * absent.
 */
#include "framework/core/scene/hierarchy_extensions.h"

#include <vector>

namespace Lumora::ObjectExtensions {

void DoDeep(Engine::Transform& aParent, const std::function<void(Engine::Transform&)>& action,
            bool parentFirst) {
  if (!action) return;
  if (parentFirst) action(aParent);
  // childCount is read anew at each step, so children that action appends are visited too. An
  // action that removes or reorders siblings shifts the indices and can make the walk miss nodes.
  for (int i = 0; i < aParent.childCount(); ++i) DoDeep(aParent.GetChild(i), action, parentFirst);
  if (!parentFirst) action(aParent);
}

void SetLayer(Engine::SceneObject& go, int layer) {
  DoDeep(go.GetTransform(), [layer](Engine::Transform& t) { t.Owner().SetLayer(layer); });
}

void ResetToIdentity(Engine::Transform& t, bool withScale) {
  t.SetLocalPosition(Engine::Vector3::zero);
  t.SetLocalEulerAngles(Engine::Vector3::zero);
  if (withScale) t.SetLocalScale(Engine::Vector3::one);
}

Engine::Transform* FindDeep(Engine::Transform& aParent, const std::string& aName) {
  // Tried at each level before going deeper, so a direct child wins over a deeper match under an
  // earlier sibling. aParent itself is not tested.
  if (Engine::Transform* direct = aParent.Find(aName); direct && direct->Alive()) return direct;
  for (int i = 0; i < aParent.childCount(); ++i)
    if (Engine::Transform* found = FindDeep(aParent.GetChild(i), aName)) return found;
  return nullptr;
}

void ClearChildren(Engine::Transform& t, bool immediate, bool,
                   const std::function<bool(Engine::Transform&)>& predicate) {
  // Counting down keeps the remaining indices valid when an immediate destroy shortens the child
  // list.
  for (int i = t.childCount() - 1; i >= 0; --i) {
    Engine::Transform& child = t.GetChild(i);
    if (predicate && !predicate(child)) continue;
    if (immediate)
      Engine::DestroyImmediate(&child.Owner());
    else
      Engine::Destroy(&child.Owner());
  }
}

std::optional<std::string> GetPathFrom(const Engine::Transform* child,
                                       const Engine::Transform* parent, bool includeRoot,
                                       bool includeChild) {
  // The IsChildOf test guarantees that the climb below meets parent before it runs out of
  // ancestors.
  if (!child || !parent || !child->Alive() || !parent->Alive() || !child->IsChildOf(*parent))
    return std::nullopt;
  std::vector<std::string> names;  // bottom up
  // Stops short of parent. For A, B, C from the top, the defaults give "B/C", includeRoot gives
  // "A/B/C", and without the child it is "B". When child is parent, only includeRoot adds a name.
  for (const Engine::Transform* t = child; t != parent; t = t->parent())
    if (t != child || includeChild) names.push_back(t->Owner().Name());
  if (includeRoot) names.push_back(parent->Owner().Name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    // The position is tested too, so an empty first name still gets its separator.
    if (!path.empty() || it != names.rbegin()) path += "/";
    path += *it;
  }
  return path;
}

int GetDepthFrom(const Engine::Transform* child, const Engine::Transform* parent) {
  if (!child || !parent || !child->Alive() || !parent->Alive()) return -1;
  int depth = 0;
  for (const Engine::Transform* t = child; t; t = t->parent(), ++depth)
    if (t == parent) return depth;
  return -1;
}

Engine::Transform& GetOrCreateChildTransform(Engine::Transform& tParent, const std::string& name) {
  if (Engine::Transform* found = tParent.Find(name); found && found->Alive()) return *found;
  Engine::SceneObject& go = Engine::SceneObject::Create(name, &tParent.Owner().GetScene());
  go.GetTransform().SetParent(&tParent, false);
  // Clears any local offset, so a new child sits exactly on its parent; a found one keeps its
  // placement.
  ResetToIdentity(go.GetTransform(), true);
  return go.GetTransform();
}

Engine::Transform& GetOrCreateChildTransform(Engine::Component& parent, const std::string& name) {
  return GetOrCreateChildTransform(parent.GetTransform(), name);
}

Engine::OrderedDictionary<Engine::Transform*, std::string> GetChildPathDictionary(
    Engine::Transform& root, const std::string& separator, bool appendRoot) {
  Engine::OrderedDictionary<Engine::Transform*, std::string> paths;
  paths.Set(&root, appendRoot ? root.Owner().Name() : std::string());
  DoDeep(root, [&](Engine::Transform& t) {
    // The root already has its entry, and its own parent has none to build on.
    if (&t == &root) return;
    const std::string& above = paths[t.parent()];  // parents are visited first
    // An empty path above means no leading separator: without appendRoot, A, B, C map to "", "B"
    // and "B/C".
    paths.Set(&t, above.empty() ? t.Owner().Name() : above + separator + t.Owner().Name());
  });
  return paths;
}

}  // namespace Lumora::ObjectExtensions
