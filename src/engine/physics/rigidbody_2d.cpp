/*
 * Keeps a 2D body's settings and passes its motion on to Box2D. Each setting is a field that
 * survives without a Box2D body, and its setter hands the change over at once through Apply.
 * Velocity, forces and sleep go straight to the body in state_; without it, velocities read as
 * zero, poses come from the transform and the other calls do nothing. Angles are in degrees on
 * this side and in radians in Box2D.
 */
#include "engine/physics/rigidbody_2d.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/mathf.h"
#include "engine/physics/world_2d.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"

namespace Engine {

using PhysicsDetail::FromB2;
using PhysicsDetail::ToB2;
using PhysicsDetail::World2D;

Rigidbody2D::Rigidbody2D() = default;

// Does not copy state_, so the copy has no Box2D body, and so no velocity, until it is enabled
// itself.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType_(other.bodyType_),
      mass_(other.mass_),
      gravityScale_(other.gravityScale_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      simulated_(other.simulated_),
      constraints_(other.constraints_) {}

Rigidbody2D::~Rigidbody2D() {
  if (state_)
    if (World2D* world = World2D::IfAny()) world->RemoveBody(*this);
}

// Without state_ there is nothing to update yet; the stored fields are enough.
void Rigidbody2D::Apply() {
  if (state_) World2D::Get().ApplyBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
  bodyType_ = value;
  Apply();
}

void Rigidbody2D::SetMass(float value) {
  // Refuses zero, negatives, NaN and infinity before storing, so a bad value leaves the old mass
  // in place.
  if (!(value > 0) || !std::isfinite(value))
    throw std::invalid_argument("a body's mass must be above zero");
  mass_ = value;
  Apply();
}

void Rigidbody2D::SetGravityScale(float value) {
  gravityScale_ = value;
  Apply();
}

void Rigidbody2D::SetDrag(float value) {
  drag_ = value;
  Apply();
}

void Rigidbody2D::SetAngularDrag(float value) {
  angularDrag_ = value;
  Apply();
}

void Rigidbody2D::SetSimulated(bool value) {
  simulated_ = value;
  Apply();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
  constraints_ = value;
  Apply();
}

// Rotation in the plane has one axis, so one bit, 4, is enough where the 3D body needs three.
bool Rigidbody2D::freezeRotation() const { return (static_cast<unsigned>(constraints_) & 4u) != 0; }

void Rigidbody2D::SetFreezeRotation(bool value) {
  const unsigned c = static_cast<unsigned>(constraints_);
  // Changes that bit alone: 3 becomes 7 when turned on, and 7 goes back to 3 when turned off.
  SetConstraints(static_cast<RigidbodyConstraints2D>(value ? c | 4u : c & ~4u));
}

Vector2 Rigidbody2D::velocity() const {
  return state_ ? FromB2(state_->body->GetLinearVelocity()) : Vector2::zero;
}

void Rigidbody2D::SetVelocity(Vector2 value) {
  // Box2D wakes the body itself for a velocity other than zero, so there is no wake call here as
  // in the 3D body.
  if (state_) state_->body->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians per second: about 3.14 there reads as 180 here.
  return state_ ? state_->body->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f;
}

void Rigidbody2D::SetAngularVelocity(float value) {
  if (state_) state_->body->SetAngularVelocity(value * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
  if (!state_) return Vector2(GetTransform().position());
  // The body's origin, which in Box2D need not be its centre of mass.
  return FromB2(state_->body->GetPosition());
}

float Rigidbody2D::rotation() const {
  if (!state_) return GetTransform().eulerAngles().z;
  // Box2D does not wrap its angle, so two full turns read as 720.
  return state_->body->GetAngle() * Mathf::Rad2Deg;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!state_) return;
  // The mass has to be ready first: Box2D divides an impulse by it at once, so a later correction
  // would not change the velocity already given.
  World2D::Get().PrepareMass(*this);
  // An impulse changes the velocity now, while a force adds up until the next step. The `true`
  // wakes the body. Box2D ignores both on bodies that are not dynamic, so no test is needed here.
  if (mode == ForceMode2D::Impulse)
    state_->body->ApplyLinearImpulseToCenter(ToB2(force), true);
  else
    state_->body->ApplyForceToCenter(ToB2(force), true);
}

// `at` is a point in the world. Away from the centre of mass, the push also turns the body.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 at, ForceMode2D mode) {
  if (!state_) return;
  World2D::Get().PrepareMass(*this);
  if (mode == ForceMode2D::Impulse)
    state_->body->ApplyLinearImpulse(ToB2(force), ToB2(at), true);
  else
    state_->body->ApplyForce(ToB2(force), ToB2(at), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!state_) return;
  World2D::Get().PrepareMass(*this);
  if (mode == ForceMode2D::Impulse)
    state_->body->ApplyAngularImpulse(torque, true);
  else
    state_->body->ApplyTorque(torque, true);
}

// Leaves a target in state_ without moving the body here; the last call before it is taken up
// wins.
void Rigidbody2D::MovePosition(Vector2 value) {
  if (state_) state_->movePosition = value;
}

void Rigidbody2D::MoveRotation(float angle) {
  if (state_) state_->moveRotation = angle;
}

// A body that is not in the world counts as awake.
bool Rigidbody2D::IsSleeping() const { return state_ && !state_->body->IsAwake(); }

void Rigidbody2D::Sleep() {
  // Box2D also clears the velocities and pending forces when it puts a body to sleep, so they need
  // no reset here.
  if (state_) state_->body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
  if (state_) state_->body->SetAwake(true);
}

void Rigidbody2D::OnEnable() { World2D::Get().AddBody(*this); }

// Uses IfAny, not Get, so that disabling a body copes with a world that no longer exists.
void Rigidbody2D::OnDisable() {
  if (World2D* world = World2D::IfAny()) world->RemoveBody(*this);
}

// isKinematic has no setter here, so by name it can only be read; bodyType is the property to
// change. Each Transient mark belongs to the property just before it.
void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type) {
  // Motion is state of the running world: a copy starts still. freezeRotation repeats
  // constraints.
  type.Base<Component>()
      .Constructor<>()
      .Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType)
      .Property("isKinematic", &Rigidbody2D::isKinematic)
      .Property("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass)
      .Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
      .Property("drag", &Rigidbody2D::drag, &Rigidbody2D::SetDrag)
      .Property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag)
      .Property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated)
      .Property("constraints", &Rigidbody2D::constraints, &Rigidbody2D::SetConstraints)
      .Property("freezeRotation", &Rigidbody2D::freezeRotation, &Rigidbody2D::SetFreezeRotation)
      .Attr("Transient")
      .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::SetVelocity)
      .Attr("Transient")
      .Property("angularVelocity", &Rigidbody2D::angularVelocity, &Rigidbody2D::SetAngularVelocity)
      .Attr("Transient")
      .Method("AddForce", &Rigidbody2D::AddForce)
      .Method("AddTorque", &Rigidbody2D::AddTorque)
      .Method("MovePosition", &Rigidbody2D::MovePosition)
      .Method("MoveRotation", &Rigidbody2D::MoveRotation)
      .Method("Sleep", &Rigidbody2D::Sleep)
      .Method("WakeUp", &Rigidbody2D::WakeUp);
}

}  // namespace Engine
