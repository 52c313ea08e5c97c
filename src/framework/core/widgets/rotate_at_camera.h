#pragma once
// Turns an object about the vertical axis every late frame so that a label on it reads from the
// main camera's side.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class CameraComponent;
}

namespace Lumora {

class RotateAtCamera : public Engine::Component {
 public:
  Engine::Ref<Engine::CameraComponent> _camera;

  void OnCreate() override;
  void OnLateUpdate() override;

  static void Describe(Engine::TypeBuilder<RotateAtCamera>& type);
};

}  // namespace Lumora
