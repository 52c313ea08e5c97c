/*
 * Implements the two components that prepare content by hand: one wraps listed models under new
 * parents, the other holds an editable path. Both work on public fields that Describe also
 * registers, so values may be set from outside before a method runs.
 */
#include "framework/core/scene/editor_tools.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Lumora {

void ObjectGenerator::SetObject() {
  for (const Engine::Ref<Engine::SceneObject>& ref : sceneObjects) {
    Engine::SceneObject* model = ref.Get();
    if (!model) continue;
    // Every call makes a new parent, even for a model that an earlier call has already wrapped.
    Engine::SceneObject& parent = Engine::SceneObject::Create(model->Name());
    parent.GetTransform().SetPosition(Engine::Vector3::zero);
    model->GetTransform().SetPosition(Engine::Vector3::zero);
    if (auto* animator = model->GetComponent<Engine::Animator>())
      animator->SetController(runtimeAnimator.Get());
    model->GetTransform().SetParent(&parent.GetTransform());
  }
}

void ObjectGenerator::Describe(Engine::TypeBuilder<ObjectGenerator>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("sceneObjects", &ObjectGenerator::sceneObjects)
      .Field("runtimeAnimator", &ObjectGenerator::runtimeAnimator)
      .Method("SetObject", &ObjectGenerator::SetObject)
      .Method("ResetPosition", &ObjectGenerator::ResetPosition);
}

// Replaces the whole path without telling updatePosition; isLoop and the view settings stay as
// they were.
void PathTool::SetPoints(const std::vector<Engine::Vector3>& newPoints, Engine::Vector3 newRoot) {
  root = newRoot;
  points = newPoints;
}

void PathTool::UpdatePoint(int index, Engine::Vector3 position, bool invokeAction) {
  if (index < 0 || static_cast<std::size_t>(index) >= points.size())
    throw std::out_of_range("PathTool has no point " + std::to_string(index));
  // The callback runs before the write, so it can still read the old position from points while it
  // receives the new one. It must leave index within points, as the line below uses it without a
  // second check.
  if (invokeAction && updatePosition) updatePosition(index, position);
  points[static_cast<std::size_t>(index)] = position;
}

void PathTool::Describe(Engine::TypeBuilder<PathTool>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("points", &PathTool::points)
      .Field("root", &PathTool::root)
      .Field("isLoop", &PathTool::isLoop)
      .Field("editView", &PathTool::editView)
      .Field("anchorHandleSize", &PathTool::anchorHandleSize)
      .Method("SetPoints", &PathTool::SetPoints)
      .Method("UpdatePoint", &PathTool::UpdatePoint);
}

}  // namespace Lumora
