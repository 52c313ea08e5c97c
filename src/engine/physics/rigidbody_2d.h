#pragma once
// A 2D rigid body: mass and motion in the x/y plane for the colliders on its object and on
// children without a body of their own. Dynamic bodies write their pose back to the transform
// after each physics step; kinematic ones move by MovePosition or their transform; static ones
// only by their transform.

#include <memory>

#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {

namespace PhysicsDetail {
struct Body2DState;
class World2D;
}  // namespace PhysicsDetail

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodyConstraints2D : unsigned {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezeRotation = 4,
  FreezePosition = 3,
  FreezeAll = 7,
};

class Rigidbody2D final : public Component {
 public:
  Rigidbody2D();
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D value);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  // Throws std::invalid_argument for a mass that is not above zero.
  float mass() const { return mass_; }
  void SetMass(float value);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float value);
  // Linear and angular drag: each step the speed is divided by 1 + drag × step.
  float drag() const { return drag_; }
  void SetDrag(float value);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float value);
  // A body that is not simulated, and its colliders, take no part in the world.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool value);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D value);
  bool freezeRotation() const;
  void SetFreezeRotation(bool value);

  // Units per second; degrees per second, counter-clockwise.
  Vector2 velocity() const;
  void SetVelocity(Vector2 value);
  float angularVelocity() const;
  void SetAngularVelocity(float value);
  // The body's pose in the world, in degrees for the rotation.
  Vector2 position() const;
  float rotation() const;

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  // Kinematic bodies travel there during the next step; others are put there at once.
  void MovePosition(Vector2 position);
  void MoveRotation(float angle);

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Rigidbody2D>& type);

 private:
  friend class PhysicsDetail::World2D;
  void Apply();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool simulated_ = true;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  std::unique_ptr<PhysicsDetail::Body2DState> state_;
};

}  // namespace Engine
