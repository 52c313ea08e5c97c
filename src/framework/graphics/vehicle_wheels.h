#pragma once
// Vehicle wheels without physics: a back axle that trails a turning root at a fixed hitch
// length, and wheels that spin by the distance their object moves along the vehicle's forward
// axis.

#include <optional>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/runtime/updater.h"
#include "framework/util/axis.h"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Lumora {

class VehicleTurning : public Engine::Component, public IUpdatee {
 public:
  // Objects stand for their transforms.
  Engine::Ref<Engine::SceneObject> customTurnRoot;
  Engine::Ref<Engine::SceneObject> backWheel;
  Engine::Ref<Engine::SceneObject> customWheelParent;
  float mixWithCurrent = 3;

  Engine::Transform& TurnRoot();
  Engine::Transform* BackWheel();
  Engine::Transform* BackWheelParent();
  bool ShouldDestroyBackWheel() const { return shouldDestroyBackWheel_; }
  float Distance() const { return distance_; }

  void DoUpdate(float dt, UpdateType updateType, bool realtime) override;
  // Puts the back wheel straight behind the root.
  void ResetWheel();

  static void Describe(Engine::TypeBuilder<VehicleTurning>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool shouldDestroyBackWheel_ = false;
  float distance_ = 0;
};

class VehicleWheel : public Engine::Component {
 public:
  float radius = 1;
  float mult = 1;
  Axis axes = Axis::Z;
  Axis fwAxes = Axis::X;
  bool Spinning = true;

  Engine::Vector3 lastDiff;
  float lastSpin = 0;
  std::optional<Engine::Vector3> lastPos;

  static void Describe(Engine::TypeBuilder<VehicleWheel>& type);

 protected:
  void OnLoaded() override;
  void OnLateUpdate() override;
  void OnDisable() override { lastPos.reset(); }
  void OnDrawGizmos() override;

 private:
  Engine::Vector3 axesDir, fwAxesDir;
};

}  // namespace Lumora
