/*
 * Turns each object's place into sibling indices from the root and compares the lists, so {0, 2}
 * precedes both its child {0, 2, 1} and its sibling {0, 3}.
 */
#include "engine/ui/hierarchy_order.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine::HierarchyOrder {

std::vector<int> Path(const SceneObject& object) {
  std::vector<int> path;
  for (const Transform* t = &object.GetTransform(); t; t = t->parent())
    path.push_back(t->GetSiblingIndex());
  // The climb collects the object's own index first, but comparison must start at the root.
  std::reverse(path.begin(), path.end());
  return path;
}

bool Before(const SceneObject& a, const SceneObject& b) {
  std::vector<int> pa = Path(a), pb = Path(b);
  return std::lexicographical_compare(pa.begin(), pa.end(), pb.begin(), pb.end());
}

}  // namespace Engine::HierarchyOrder
