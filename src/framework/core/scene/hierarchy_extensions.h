#pragma once
// Walks over a transform hierarchy for framework components: apply to all, deep find, paths and
// depths between transforms, clearing children, and child creation by name.

#include <functional>
#include <optional>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Lumora::ObjectExtensions {

// Every node of the subtree, inactive ones included: pre-order with parentFirst, else post-order.
void DoDeep(Engine::Transform& aParent, const std::function<void(Engine::Transform&)>& action,
            bool parentFirst = true);
void SetLayer(Engine::SceneObject& go, int layer);
void ResetToIdentity(Engine::Transform& t, bool withScale = true);
// The direct look-up (a name or a path), else the first match below each child in turn.
Engine::Transform* FindDeep(Engine::Transform& aParent, const std::string& aName);
// From the last child to the first; at the frame's end unless immediate. asset is accepted for
// callers that name it: content here is never destroyed through these calls.
void ClearChildren(Engine::Transform& t, bool immediate = false, bool asset = false,
                   const std::function<bool(Engine::Transform&)>& predicate = nullptr);
template <class T>
void ClearChildrenOfType(Engine::Transform& t, bool immediate = false, bool asset = false) {
  (void)asset;
  std::vector<T*> found = t.Owner().GetComponentsInChildren<T>(true);
  for (auto it = found.rbegin(); it != found.rend(); ++it) {
    Engine::SceneObject* go = &(*it)->Owner();
    if (immediate)
      Engine::DestroyImmediate(go);
    else
      Engine::Destroy(go);
  }
}
// Names from the top down joined by "/"; none when child is not parent or under it.
std::optional<std::string> GetPathFrom(const Engine::Transform* child,
                                       const Engine::Transform* parent, bool includeRoot = false,
                                       bool includeChild = true);
// Parent steps from child up to parent; -1 when unrelated or either is gone.
int GetDepthFrom(const Engine::Transform* child, const Engine::Transform* parent);
Engine::Transform& GetOrCreateChildTransform(Engine::Transform& tParent, const std::string& name);
Engine::Transform& GetOrCreateChildTransform(Engine::Component& parent, const std::string& name);
Engine::OrderedDictionary<Engine::Transform*, std::string> GetChildPathDictionary(
    Engine::Transform& root, const std::string& separator = "/", bool appendRoot = true);

}  // namespace Lumora::ObjectExtensions
