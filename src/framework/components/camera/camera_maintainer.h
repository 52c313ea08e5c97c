#pragma once
// Fits a camera's orthographic size or field of view to the screen's aspect from a target
// framing, so that a scene framed for one phone shape shows the same on others; it can also take
// another maintainer's framing, at once or animated.

#include <functional>

#include "engine/base/vector.h"
#include "engine/graphics/camera_component.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/core/scene/object_lookups.h"

namespace Lumora {

class CameraMaintainer : public Engine::Component {
 public:
  // Horizontal and vertical extents to fit, in orthographic size units.
  Engine::Vector2 orthoSize = Engine::Vector2(9, 16);
  // A horizontal and a vertical field of view, in degrees.
  Engine::Vector2 perspFOV = Engine::Vector2(40, 60);
  // Takes the smaller of the two candidates (the one that fits the other extent) when set, the
  // larger one (that shows both extents whole) otherwise.
  bool isMax = false;

  float Scale() const { return _scale; }
  void SetScale(float value);
  // The camera on this object or an active one below it.
  Engine::CameraComponent* Cam();

  void MaintainCamera();
  // Takes cm's framing over `time` seconds (at once for 0 or less) and, with `apply`, fits the
  // camera after each step between the two callbacks; gives the animation, none when at once.
  Engine::Tween CopyAnother(CameraMaintainer* cm, float time, bool apply,
                            std::function<void()> preMaintain = nullptr,
                            std::function<void()> postMaintain = nullptr);

  void OnCreate() override { MaintainCamera(); }
  void OnEnable() override { MaintainCamera(); }
  // Follows the aspect only while the scene is not playing; in play the callers re-fit it.
  void OnUpdate() override;

  static void Describe(Engine::TypeBuilder<CameraMaintainer>& type);

 private:
  void Apply(const std::function<void()>& pre, const std::function<void()>& post);

  float _scale = 1;
  ObjectExtensions::Slot<Engine::CameraComponent> _cam;
};

}  // namespace Lumora
