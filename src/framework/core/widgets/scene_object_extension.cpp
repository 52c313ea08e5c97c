/*
 * Empties a scene object of its children in one backward loop.
 */
#include "framework/core/widgets/scene_object_extension.h"

#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Lumora::SceneObjectExtension {

void DestroyAllChildren(Engine::SceneObject& object) {
  Engine::Transform& t = object.GetTransform();
  // Immediate destruction shortens the child list during the loop; going down keeps the indices
  // still to be visited valid.
  for (int i = t.childCount() - 1; i >= 0; --i) Engine::DestroyImmediate(&t.GetChild(i).Owner());
}

}  // namespace Lumora::SceneObjectExtension
