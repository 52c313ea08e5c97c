#pragma once
// Compares scene objects by their place in the hierarchy (depth first, in child order), the
// order in which the interface draws them.

#include <vector>

namespace Engine {

class SceneObject;

namespace HierarchyOrder {

// Sibling indices from the root down to the object.
std::vector<int> Path(const SceneObject& object);
// True when a comes before b; a parent comes before its children.
bool Before(const SceneObject& a, const SceneObject& b);

}  // namespace HierarchyOrder
}  // namespace Engine
