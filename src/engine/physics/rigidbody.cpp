/*
 * Keeps a body's settings and passes forces, velocities and sleep to its Bullet body. Settings are
 * fields of the component, while motion lives in state_; without it, velocities read as zero and
 * changes to motion are ignored. Most setters call Changed, which marks the world for a rebuild,
 * and forces and torques have that rebuild done first so that they act on the current settings.
 * OnEnable adds the body to the world, and OnDisable or the destructor takes it out.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>
#include <stdexcept>

#include "engine/physics/world_3d.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"

namespace Engine {

using PhysicsDetail::FromBt;
using PhysicsDetail::ToBt;
using PhysicsDetail::World3D;

Rigidbody::Rigidbody() = default;

// Leaves state_ empty: two components must not share one Bullet body. The copy joins the world
// through its own OnEnable.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      detection_(other.detection_) {}

// IfAny can give null, so a body that outlives the world is still destroyed without trouble.
Rigidbody::~Rigidbody() {
  if (state_)
    if (World3D* world = World3D::IfAny()) world->RemoveBody(*this);
}

// Only marks the world. The rebuild waits for RebuildIfDirty, so setting several values in a row
// need not cost a rebuild each.
void Rigidbody::Changed() {
  if (state_) World3D::Get().Invalidate();
}

void Rigidbody::SetMass(float value) {
  // The negated test also catches NaN, and isfinite catches infinity. Throwing comes before
  // storing, so the old mass stays.
  if (!(value > 0) || !std::isfinite(value))
    throw std::invalid_argument("a body's mass must be above zero");
  mass_ = value;
  Changed();
}

// The drags are only stored: unlike the other settings, they do not mark the world for a rebuild.
void Rigidbody::SetDrag(float value) { drag_ = value; }
void Rigidbody::SetAngularDrag(float value) { angularDrag_ = value; }

void Rigidbody::SetUseGravity(bool value) {
  useGravity_ = value;
  Changed();
}

void Rigidbody::SetIsKinematic(bool value) {
  isKinematic_ = value;
  Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
  constraints_ = value;
  Changed();
}

bool Rigidbody::freezeRotation() const {
  // 112 is 16 + 32 + 64, the three rotation bits, and all must be set: 48 gives false, 126 gives
  // true.
  return (static_cast<unsigned>(constraints_) & 112u) == 112u;
}

void Rigidbody::SetFreezeRotation(bool value) {
  const unsigned c = static_cast<unsigned>(constraints_);
  // Leaves the position bits alone: 14 becomes 126 when turned on, and 126 goes back to 14 when
  // turned off.
  SetConstraints(static_cast<RigidbodyConstraints>(value ? c | 112u : c & ~112u));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode value) {
  detection_ = value;
  Changed();
}

Vector3 Rigidbody::velocity() const {
  return state_ ? FromBt(state_->body->getLinearVelocity()) : Vector3::zero;
}

void Rigidbody::SetVelocity(Vector3 value) {
  if (!state_) return;
  state_->body->setLinearVelocity(ToBt(value));
  // Bullet does not wake a body when its velocity is set, so a sleeping one would stay put.
  // Setting zero leaves it asleep.
  if (!value.Equals(Vector3::zero)) state_->body->activate();
}

Vector3 Rigidbody::angularVelocity() const {
  return state_ ? FromBt(state_->body->getAngularVelocity()) : Vector3::zero;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
  if (!state_) return;
  state_->body->setAngularVelocity(ToBt(value));
  if (!value.Equals(Vector3::zero)) state_->body->activate();
}

Vector3 Rigidbody::position() const {
  if (!state_) return GetTransform().position();
  return FromBt(state_->body->getWorldTransform().getOrigin());
}

Quaternion Rigidbody::rotation() const {
  if (!state_) return GetTransform().rotation();
  return FromBt(state_->body->getWorldTransform().getRotation());
}

// Pushes at the body's own origin, which Bullet takes as its centre of mass, so the force brings
// no spin.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  AddForceAtPosition(force, position(), mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 at, ForceMode mode) {
  if (!state_ || isKinematic_) return;
  // Comes before the body is used, so that a mass set just before this call already counts.
  World3D::Get().RebuildIfDirty();
  btRigidBody& body = *state_->body;
  // Bullet wants the point relative to the centre of mass, in world axes.
  const btVector3 arm = ToBt(at) - body.getCenterOfMassPosition();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force:
      body.applyForce(f, arm);
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass, so multiplying first cancels it: an acceleration of 3 on mass
      // 2 is a force of 6, which gives 3 again.
      body.applyForce(f * mass_, arm);
      break;
    case ForceMode::Impulse:
      body.applyImpulse(f, arm);
      break;
    case ForceMode::VelocityChange:
      body.applyImpulse(f * mass_, arm);
      break;
  }
  // Applying a force does not wake a sleeping body in Bullet.
  body.activate();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!state_ || isKinematic_) return;
  World3D::Get().RebuildIfDirty();
  btRigidBody& body = *state_->body;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force:
      body.applyTorque(t);
      break;
    case ForceMode::Impulse:
      body.applyTorqueImpulse(t);
      break;
    // Without mass: the change is the torque through the inverse inertia, made whole again.
    case ForceMode::Acceleration:
      body.applyTorque(body.getInvInertiaTensorWorld().inverse() * t);
      break;
    case ForceMode::VelocityChange:
      // setAngularVelocity does not apply the angular factor as the torque calls do, so it is
      // applied here to keep locked axes from turning.
      body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
      break;
  }
  body.activate();
}

// Only leaves a target in state_; a second call before it is taken up replaces the first.
void Rigidbody::MovePosition(Vector3 value) {
  if (state_) state_->movePosition = value;
}

void Rigidbody::MoveRotation(Quaternion value) {
  if (state_) state_->moveRotation = value;
}

bool Rigidbody::IsSleeping() const {
  return state_ && state_->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
  if (!state_ || isKinematic_) return;
  // The velocities are cleared first, or the body would carry on with its old motion on waking.
  state_->body->setLinearVelocity(btVector3(0, 0, 0));
  state_->body->setAngularVelocity(btVector3(0, 0, 0));
  state_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  // Forced, because a plain activate() does nothing to static and kinematic bodies.
  if (state_) state_->body->activate(true);
}

void Rigidbody::OnEnable() { World3D::Get().AddBody(*this); }

void Rigidbody::OnDisable() {
  if (World3D* world = World3D::IfAny()) world->RemoveBody(*this);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
  // Motion is state of the running world: a copy starts still. freezeRotation repeats
  // constraints.
  type.Base<Component>()
      .Constructor<>()
      .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
      .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
      .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
      .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
      .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
      .Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints)
      .Property("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::SetFreezeRotation)
      .Attr("Transient")
      .Property("collisionDetectionMode", &Rigidbody::collisionDetectionMode,
                &Rigidbody::SetCollisionDetectionMode)
      .Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
      .Attr("Transient")
      .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity)
      .Attr("Transient")
      .Method("AddForce", &Rigidbody::AddForce)
      .Method("AddTorque", &Rigidbody::AddTorque)
      .Method("MovePosition", &Rigidbody::MovePosition)
      .Method("MoveRotation", &Rigidbody::MoveRotation)
      .Method("Sleep", &Rigidbody::Sleep)
      .Method("WakeUp", &Rigidbody::WakeUp);
}

}  // namespace Engine
