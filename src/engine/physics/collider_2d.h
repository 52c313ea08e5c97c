#pragma once
// The base of every 2D collider. 2D physics works in the x/y plane of each object's world
// transform (z is ignored) and scales shapes with the transform. A collider belongs to the
// nearest Rigidbody2D at or above its object; without one it is static and follows its
// transform. Switching a collider off takes it out of the world at once, and on puts it back.

#include <memory>

#include "engine/base/bounds.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {

class Rigidbody2D;
namespace PhysicsDetail {
struct Collider2DState;
class ShapeBuild2D;
class World2D;
}  // namespace PhysicsDetail

class Collider2D : public Component {
 public:
  Collider2D();
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  // The shape's place in the object's local space.
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 value);
  // Used for the body's centre of mass and inertia; the body's mass is its own setting.
  float density() const { return density_; }
  void SetDensity(float value);
  // The collider marks the area of an effector on its object (a liquid, say).
  bool usedByEffector() const { return usedByEffector_; }
  void SetUsedByEffector(bool value);

  // The box around the shape in world space, z of zero size; empty while not in the world.
  Bounds bounds() const;
  Rigidbody2D* attachedRigidbody() const;
  // Whether the world point lies inside the shape.
  bool OverlapPoint(Vector2 point) const;
  int layer() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Collider2D>& type);

 protected:
  // Adds the collider's shapes, given in the object's local space (offset included).
  virtual void BuildShapes(PhysicsDetail::ShapeBuild2D& build) const = 0;
  void ShapeChanged();

 private:
  friend class PhysicsDetail::World2D;
  bool isTrigger_ = false;
  bool usedByEffector_ = false;
  Vector2 offset_;
  float density_ = 1.0f;
  std::unique_ptr<PhysicsDetail::Collider2DState> state_;
};

}  // namespace Engine
