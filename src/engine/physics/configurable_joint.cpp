/*
 * Holds a joint's settings and its place in the 3D physics world. OnEnable and OnDisable add and
 * remove it, and the constraint itself lives in state_, which the world manages. Changing the
 * anchor or the connected body goes through Changed, which invalidates the world. The mass scales,
 * drive and target rotation are plain stores that leave the link and its rest pose alone.
 */
#include "engine/physics/configurable_joint.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/world_3d.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {

using PhysicsDetail::World3D;

ConfigurableJoint::ConfigurableJoint() = default;

// The copy links to the same connected body but gets no state_, so it does not inherit the rest
// pose and must be enabled to join the world.
ConfigurableJoint::ConfigurableJoint(const ConfigurableJoint& other)
    : Component(other),
      connected_(other.connected_),
      anchor_(other.anchor_),
      massScale_(other.massScale_),
      connectedMassScale_(other.connectedMassScale_),
      slerpDrive_(other.slerpDrive_),
      targetRotation_(other.targetRotation_) {}

ConfigurableJoint::~ConfigurableJoint() {
  if (state_)
    if (World3D* world = World3D::IfAny()) world->RemoveJoint(*this);
}

// Looked up on each call, so it follows a body added to or removed from the object.
Rigidbody* ConfigurableJoint::body() const { return Owner().GetComponent<Rigidbody>(); }

Rigidbody* ConfigurableJoint::connectedBody() const { return connected_.Get(); }

// Forgetting the rest pose matters because targetRotation is measured from it: an identity target
// will hold the pose found at the next link, not the earlier one. Before the joint has state_
// there is nothing to forget.
void ConfigurableJoint::Changed() {
  if (!state_) return;
  state_->hasRest = false;  // the rest pose is taken again against the new link
  World3D::Get().Invalidate();
}

// The value is not compared with the old one, so setting the same body again also resets the rest
// pose.
void ConfigurableJoint::SetConnectedBody(Rigidbody* value) {
  connected_ = Ref<Rigidbody>(value);
  Changed();
}

void ConfigurableJoint::SetAnchor(Vector3 value) {
  anchor_ = value;
  Changed();
}

// Being enabled is not enough: the joint can hold state_ while no constraint exists.
bool ConfigurableJoint::IsLinked() const { return state_ && state_->constraint; }

void ConfigurableJoint::OnEnable() { World3D::Get().AddJoint(*this); }

void ConfigurableJoint::OnDisable() {
  if (World3D* world = World3D::IfAny()) world->RemoveJoint(*this);
}

void JointDrive::Describe(TypeBuilder<JointDrive>& type) {
  type.Constructor<>()
      .Field("positionSpring", &JointDrive::positionSpring)
      .Field("positionDamper", &JointDrive::positionDamper)
      .Field("maximumForce", &JointDrive::maximumForce);
}

void ConfigurableJoint::Describe(TypeBuilder<ConfigurableJoint>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Property("connectedBody", &ConfigurableJoint::connectedBody,
                &ConfigurableJoint::SetConnectedBody)
      .Property("anchor", &ConfigurableJoint::anchor, &ConfigurableJoint::SetAnchor)
      .Property("massScale", &ConfigurableJoint::massScale, &ConfigurableJoint::SetMassScale)
      .Property("connectedMassScale", &ConfigurableJoint::connectedMassScale,
                &ConfigurableJoint::SetConnectedMassScale)
      .Property("slerpDrive", &ConfigurableJoint::slerpDrive, &ConfigurableJoint::SetSlerpDrive)
      .Property("targetRotation", &ConfigurableJoint::targetRotation,
                &ConfigurableJoint::SetTargetRotation)
      .Method("IsLinked", &ConfigurableJoint::IsLinked);
}

}  // namespace Engine
