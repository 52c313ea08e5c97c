/*
 * Keeps 2D colliders in step with the shared Box2D world. OnEnable and OnDisable add and remove
 * them, and setters that affect the fixtures report through ShapeChanged. Queries first check
 * state_, then call Sync, then read the live fixtures, so that they answer for the current scene.
 * Without state_ they return an empty result.
 */
#include "engine/physics/collider_2d.h"

#include "engine/physics/world_2d.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {

using PhysicsDetail::World2D;

Collider2D::Collider2D() = default;

// Copies settings only; state_ stays null, so the copy shares no fixtures with the original and
// enters the world through its own OnEnable.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other),
      isTrigger_(other.isTrigger_),
      usedByEffector_(other.usedByEffector_),
      offset_(other.offset_),
      density_(other.density_) {}

Collider2D::~Collider2D() {
  if (state_)
    if (World2D* world = World2D::IfAny()) world->RemoveCollider(*this);
}

// Does nothing outside the world, so settings can be changed freely before the collider is
// enabled.
void Collider2D::ShapeChanged() {
  if (state_) World2D::Get().ColliderChanged(*this);
}

void Collider2D::SetIsTrigger(bool value) {
  isTrigger_ = value;
  ShapeChanged();
}

void Collider2D::SetOffset(Vector2 value) {
  offset_ = value;
  ShapeChanged();
}

void Collider2D::SetDensity(float value) {
  density_ = value;
  ShapeChanged();
}

// Needs no ShapeChanged: the fixtures stay the same, and ApplyEffectors reads the flag anew on
// each run.
void Collider2D::SetUsedByEffector(bool value) { usedByEffector_ = value; }

int Collider2D::layer() const { return Owner().Layer(); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (!state_) return nullptr;
  World2D::Get().Sync();
  return World2D::BodyOf(*this);
}

Bounds Collider2D::bounds() const {
  if (!state_) return Bounds();
  World2D::Get().Sync();
  const std::vector<const b2Fixture*> fixtures = World2D::LiveFixtures(*this);
  // front() below needs at least one fixture.
  if (fixtures.empty()) return Bounds();
  // Starts from a real box, since a default one at the origin would stretch the result. Fixtures
  // covering x 0 to 1 and 2 to 3 give 0 to 3.
  b2AABB box = fixtures.front()->GetAABB(0);
  for (const b2Fixture* f : fixtures)
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) box.Combine(f->GetAABB(i));
  Bounds b;
  b.SetMinMax(Vector3(box.lowerBound.x, box.lowerBound.y, 0),
              Vector3(box.upperBound.x, box.upperBound.y, 0));
  return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (!state_) return false;
  World2D::Get().Sync();
  // One fixture containing the point is enough. Box2D edges contain no points, so a collider made
  // of edges answers false.
  for (const b2Fixture* f : World2D::LiveFixtures(*this))
    if (f->TestPoint(PhysicsDetail::ToB2(point))) return true;
  return false;
}

void Collider2D::OnEnable() { World2D::Get().AddCollider(*this); }

void Collider2D::OnDisable() {
  if (World2D* world = World2D::IfAny()) world->RemoveCollider(*this);
}

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
  type.Base<Component>()
      .Property("isTrigger", &Collider2D::isTrigger, &Collider2D::SetIsTrigger)
      .Property("offset", &Collider2D::offset, &Collider2D::SetOffset)
      .Property("density", &Collider2D::density, &Collider2D::SetDensity)
      .Property("usedByEffector", &Collider2D::usedByEffector, &Collider2D::SetUsedByEffector)
      .Property("bounds", &Collider2D::bounds)
      .Property("attachedRigidbody", &Collider2D::attachedRigidbody);
}

}  // namespace Engine
