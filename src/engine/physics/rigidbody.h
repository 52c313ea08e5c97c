#pragma once
// A 3D rigid body: gives its object mass and motion in the physics world. The colliders on its
// object and on children without a body of their own make its shape. A dynamic body writes its
// pose back to the transform after each physics step; a kinematic one follows its transform or
// MovePosition and pushes dynamic bodies out of its way.

#include <memory>

#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {

namespace PhysicsDetail {
struct BodyState;
class World3D;
}  // namespace PhysicsDetail

enum class ForceMode {
  Force = 0,           // newtons, over the step: mass matters
  Impulse = 1,         // an instant push: mass matters
  VelocityChange = 2,  // an instant change of velocity
  Acceleration = 5,    // over the step, whatever the mass
};

enum class RigidbodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

enum class CollisionDetectionMode {
  Discrete = 0,
  Continuous = 1,
  ContinuousDynamic = 2,
  ContinuousSpeculative = 3,
};

class Rigidbody final : public Component {
 public:
  Rigidbody();
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  // Throws std::invalid_argument for a mass that is not above zero.
  void SetMass(float value);
  // Linear and angular drag: the velocity loses drag × the step of itself each step.
  float drag() const { return drag_; }
  void SetDrag(float value);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float value);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool value);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool value);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints value);
  // The three rotation constraints together.
  bool freezeRotation() const;
  void SetFreezeRotation(bool value);
  CollisionDetectionMode collisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode value);

  // World units per second, and radians per second about each world axis.
  Vector3 velocity() const;
  void SetVelocity(Vector3 value);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 value);
  // The body's pose in the physics world (the transform's until the body is in the world).
  Vector3 position() const;
  Quaternion rotation() const;

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  // Kinematic bodies travel there during the next step; dynamic ones are put there at once.
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Rigidbody>& type);

 private:
  friend class PhysicsDetail::World3D;
  void Changed();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  std::unique_ptr<PhysicsDetail::BodyState> state_;
};

}  // namespace Engine
