#include "framework/core/widgets/rotate_at_camera.h"

#include "engine/base/quaternion.h"
#include "engine/graphics/camera_component.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"

using namespace Engine;

namespace Lumora {

void RotateAtCamera::OnCreate() { _camera = CameraComponent::Main(); }

void RotateAtCamera::OnLateUpdate() {
  if (!_camera) return;
  Vector3 from = GetTransform().position();
  Vector3 to = _camera->GetTransform().position();
  Vector3 flat(to.x - from.x, 0, to.z - from.z);
  // The half turn points the forward axis away from the camera, so that text faces it.
  GetTransform().SetRotation(Quaternion::LookRotation(flat) * Quaternion::Euler(0, 180, 0));
}

void RotateAtCamera::Describe(TypeBuilder<RotateAtCamera>& type) {
  type.Name("RotateAtCamera")
      .Base<Component>()
      .Constructor<>()
      .Field("_camera", &RotateAtCamera::_camera);
}

}  // namespace Lumora
