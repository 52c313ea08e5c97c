#pragma once
// A joint that holds its object's body to another body (or to the world) at an anchor, leaves it
// free to turn, and can drive its rotation towards a target with a spring. Ragdolls are chains of
// these. The physics library has no per-joint mass scales: the link itself weighs each body by
// its own mass, and only the drive turns each side as if its inertia were scaled.

#include <cfloat>
#include <memory>

#include "engine/base/object.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {

class Rigidbody;

namespace PhysicsDetail {
struct JointState;
class World3D;
}  // namespace PhysicsDetail

// A spring that turns the body towards the target: torque = spring × angle (radians) − damper ×
// relative angular velocity, no stronger than maximumForce.
struct JointDrive {
  float positionSpring = 0;
  float positionDamper = 0;
  float maximumForce = FLT_MAX;

  static void Describe(TypeBuilder<JointDrive>& type);
};

class ConfigurableJoint final : public Component {
 public:
  ConfigurableJoint();
  ConfigurableJoint(const ConfigurableJoint& other);
  ~ConfigurableJoint() override;

  // The body on this joint's object, or null.
  Rigidbody* body() const;
  // Null links the body to the world. When the connected body is destroyed the link goes with
  // it and the body hangs free until another is given.
  Rigidbody* connectedBody() const;
  void SetConnectedBody(Rigidbody* value);
  // The pivot, in this object's local space.
  Vector3 anchor() const { return anchor_; }
  void SetAnchor(Vector3 value);
  float massScale() const { return massScale_; }
  void SetMassScale(float value) { massScale_ = value; }
  float connectedMassScale() const { return connectedMassScale_; }
  void SetConnectedMassScale(float value) { connectedMassScale_ = value; }

  const JointDrive& slerpDrive() const { return slerpDrive_; }
  void SetSlerpDrive(const JointDrive& value) { slerpDrive_ = value; }
  // The rotation the drive turns the body to, relative to the pose it had against the connected
  // body (or the world) when the joint was first made: identity holds that rest pose.
  Quaternion targetRotation() const { return targetRotation_; }
  void SetTargetRotation(Quaternion value) { targetRotation_ = value; }
  // Whether the link is in the physics world now.
  bool IsLinked() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<ConfigurableJoint>& type);

 private:
  friend class PhysicsDetail::World3D;
  void Changed();

  Ref<Rigidbody> connected_;
  Vector3 anchor_;
  float massScale_ = 1;
  float connectedMassScale_ = 1;
  JointDrive slerpDrive_;
  Quaternion targetRotation_ = Quaternion::identity;
  std::unique_ptr<PhysicsDetail::JointState> state_;
};

}  // namespace Engine
