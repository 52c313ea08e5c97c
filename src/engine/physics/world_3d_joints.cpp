// Joints in the 3D world: their links are made after the bodies at each rebuild and taken out
// before any body goes, so no link outlives a body it holds.

#include <algorithm>
#include <cmath>

#include "engine/physics/configurable_joint.h"
#include "engine/physics/world_3d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine::PhysicsDetail {
namespace {

// A mass scale the drive can divide by; any other counts as 1.
btScalar Usable(float scale) { return scale > 0 && std::isfinite(scale) ? scale : 1; }

}  // namespace

btRigidBody* World3D::LiveBody(Rigidbody* body) {
  return body && body->state_ && body->state_->inWorld ? body->state_->body.get() : nullptr;
}

void World3D::AddJoint(ConfigurableJoint& joint) {
  joint.state_ = std::make_unique<JointState>();
  joints_.push_back(&joint);
  dirty_ = true;
}

void World3D::RemoveJoint(ConfigurableJoint& joint) {
  if (!joint.state_) return;
  if (joint.state_->constraint) world_->removeConstraint(joint.state_->constraint.get());
  std::erase(joints_, &joint);
  joint.state_.reset();
  dirty_ = true;
  if (colliders_.empty() && bodies_.empty() && joints_.empty()) Drop();
}

void World3D::DropConstraints() {
  for (ConfigurableJoint* j : joints_) {
    JointState& s = *j->state_;
    if (s.constraint) world_->removeConstraint(s.constraint.get());
    s.constraint.reset();
    s.own = s.other = nullptr;
  }
}

void World3D::BuildConstraints() {
  for (ConfigurableJoint* j : joints_) {
    JointState& s = *j->state_;
    if (!j->Enabled()) continue;
    Rigidbody* ownBody = j->body();
    btRigidBody* own = LiveBody(ownBody);
    if (!own) continue;
    // A link whose body was destroyed is gone; only a joint never given one holds to the world.
    if (j->connected_.Id() != ObjectId{} && !j->connected_) continue;
    Rigidbody* otherBody = j->connected_.Get();
    if (otherBody == ownBody) continue;
    btRigidBody* other = otherBody ? LiveBody(otherBody) : nullptr;
    if (otherBody && !other) continue;

    const btTransform ownPose = own->getWorldTransform();
    const btVector3 pivot = ToBt(Vector3::Scale(j->anchor_, j->GetTransform().lossyScale()));
    const btVector3 worldPivot = ownPose * pivot;
    const btQuaternion otherRot =
        other ? other->getWorldTransform().getRotation() : btQuaternion::getIdentity();
    if (!s.hasRest) {
      s.rest = FromBt(otherRot.inverse() * ownPose.getRotation());
      s.hasRest = true;
    }
    if (other) {
      s.constraint = std::make_unique<btPoint2PointConstraint>(
          *own, *other, pivot, other->getWorldTransform().inverse() * worldPivot);
    } else {
      s.constraint = std::make_unique<btPoint2PointConstraint>(*own, pivot);
    }
    // Linked bodies overlap at their pivots; they do not push each other apart.
    world_->addConstraint(s.constraint.get(), other != nullptr);
    s.own = own;
    s.other = other;
  }
}

void World3D::DriveJoints(float dt) {
  for (ConfigurableJoint* j : joints_) {
    JointState& s = *j->state_;
    const JointDrive& drive = j->slerpDrive_;
    if (!s.constraint || (drive.positionSpring == 0 && drive.positionDamper == 0)) continue;
    const btQuaternion otherRot =
        s.other ? s.other->getWorldTransform().getRotation() : btQuaternion::getIdentity();
    const btQuaternion wanted = otherRot * ToBt(s.rest * j->targetRotation_);
    btQuaternion error = wanted * s.own->getWorldTransform().getRotation().inverse();
    if (error.w() < 0) error = -error;  // the short way round
    error.normalize();
    const btScalar angle = error.getAngle();
    const btVector3 axis = angle > 1e-6 ? error.getAxis() : btVector3(0, 0, 0);
    const btVector3 relative = s.own->getAngularVelocity() -
                               (s.other ? s.other->getAngularVelocity() : btVector3(0, 0, 0));
    btVector3 torque = axis * (angle * drive.positionSpring) - relative * drive.positionDamper;
    // The solver knows no mass scales, so the drive at least honours them: each side turns as if
    // its inertia were scaled by its own factor.
    const btScalar ownScale = Usable(j->massScale_);
    const btScalar otherScale = Usable(j->connectedMassScale_);
    // Taken implicitly over the step, so that stiff springs on light parts settle rather than
    // overshoot: the push shrinks by how far the step itself would carry the body.
    if (!torque.fuzzyZero()) {
      const btVector3 dir = torque.normalized();
      btScalar inverse = dir.dot(s.own->getInvInertiaTensorWorld() * dir) / ownScale;
      if (s.other) inverse += dir.dot(s.other->getInvInertiaTensorWorld() * dir) / otherScale;
      torque /= 1 + (drive.positionDamper * dt + drive.positionSpring * dt * dt) * inverse;
    }
    const btScalar size = torque.length();
    if (size > drive.maximumForce && size > 0) torque *= drive.maximumForce / size;
    if (torque.fuzzyZero()) continue;
    s.own->applyTorque(torque / ownScale);
    s.own->activate();
    if (s.other) {
      s.other->applyTorque(-torque / otherScale);
      s.other->activate();
    }
  }
}

}  // namespace Engine::PhysicsDetail
