#pragma once
// The base of every 3D collider: a shape on a scene object that rays and other shapes meet, and
// that a rigid body on the same object or above it carries along. Without a body the collider
// is static and follows its transform. A new kind of collider (a mesh, say) derives from this
// class and builds its shape in its own .cpp. Contact notices are in contacts.h.

#include <memory>

#include "engine/base/bounds.h"
#include "engine/base/ray.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {

class Rigidbody;
class Collider;
namespace PhysicsDetail {
struct ColliderState;
struct ShapeBuild;
class World3D;
}  // namespace PhysicsDetail

// What a ray or a sphere met. A hit that met nothing has an empty collider.
struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Ref<Rigidbody> rigidbody;  // the body the collider is attached to, if any

  Transform* transform() const;
};

class Collider : public Component {
 public:
  Collider();
  Collider(const Collider& other);
  ~Collider() override;

  // A trigger is found by queries that ask for triggers, and never pushes bodies.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  // The box around the collider in world space; empty (zero) while it is not in the world.
  Bounds bounds() const;
  // The body that carries this collider, null for a static one.
  Rigidbody* attachedRigidbody() const;
  // The ray against this collider alone, up to maxDistance.
  bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const;
  int layer() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(TypeBuilder<Collider>& type);

 protected:
  // Builds the shape at the given world scale; called again whenever the collider's settings or
  // its scale change.
  virtual void BuildShape(PhysicsDetail::ShapeBuild& build, Vector3 scale) const = 0;
  // Derived classes call this after a setting of the shape changed.
  void ShapeChanged();

 private:
  friend class PhysicsDetail::World3D;
  bool isTrigger_ = false;
  std::unique_ptr<PhysicsDetail::ColliderState> state_;
};

}  // namespace Engine
