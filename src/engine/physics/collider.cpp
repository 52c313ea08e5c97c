/*
 * Connects 3D colliders to the shared physics world. Enabling adds a collider, and disabling or
 * destroying it takes it out. While it holds state_, a changed setting invalidates the world, and
 * the queries here call Sync before they read the body or the shape's pose.
 */
#include "engine/physics/collider.h"

#include "engine/physics/world_3d.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

using PhysicsDetail::World3D;

Transform* RaycastHit::transform() const {
  Collider* c = collider.Get();
  return c ? &c->GetTransform() : nullptr;
}

Collider::Collider() = default;
// state_ is not copied, so the copy is outside the world until its own OnEnable.
Collider::Collider(const Collider& other) : Component(other), isTrigger_(other.isTrigger_) {}
Collider::~Collider() {
  if (state_)
    if (World3D* world = World3D::IfAny()) world->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (state_) World3D::Get().Invalidate();
}

int Collider::layer() const { return Owner().Layer(); }

Rigidbody* Collider::attachedRigidbody() const {
  if (!state_) return nullptr;
  World3D::Get().Sync();
  // state_ is tested again after Sync, so a collider left without state there yields null.
  return state_ ? state_->body : nullptr;
}

// Bullet computes the box from the shape at its synced pose.
Bounds Collider::bounds() const {
  if (!state_) return Bounds();
  World3D::Get().Sync();
  const btTransform pose = World3D::ShapePose(*state_);
  btVector3 min, max;
  state_->shape->getAabb(pose, min, max);
  Bounds b;
  b.SetMinMax(PhysicsDetail::FromBt(min), PhysicsDetail::FromBt(max));
  return b;
}

void Collider::OnEnable() { World3D::Get().AddCollider(*this); }

void Collider::OnDisable() {
  if (World3D* world = World3D::IfAny()) world->RemoveCollider(*this);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Base<Component>()
      .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
      .Property("bounds", &Collider::bounds)
      .Property("attachedRigidbody", &Collider::attachedRigidbody);
}

}  // namespace Engine
