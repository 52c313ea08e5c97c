/*
 * Gathers the Bodypart components under one object into a list and handles the ragdoll by walking
 * that list. FindBodyparts reads each piece's partName, so the pieces must be recognised before it
 * can find the hip. Poses come by name from the holder and are matched to pieces by part.
 * SetToPose and TweenToPose work on the transforms, while FollowPose sets joint targets and
 * remembers the pose in followingPose.
 */
#include "framework/graphics/doll.h"

#include <cmath>

#include "engine/physics/configurable_joint.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "framework/core/scene/asset_utils.h"
#include "framework/core/scene/object_lookups.h"
#include "framework/graphics/joint_extensions.h"

namespace Lumora::Doll {

using Engine::TypeBuilder;
using namespace ObjectExtensions;

void Doll::OnReset() { FindBodyparts(); }

void Doll::FindBodyparts() {
  // Starting from an empty list keeps a second run from adding pieces twice and drops those that
  // are gone.
  bodyparts.clear();
  hip = nullptr;
  for (Bodypart* part : AutoGet<Bodypart>(*this, GetDir::Child)) {
    bodyparts.emplace_back(part);
    if (!hip && part->partName == PartName::Hip) hip = part;
  }
  AssetUtils::SetDirty(this);
}

void Doll::DistributeMass() {
  float total = 0;
  std::vector<PartName> names;
  for (const Engine::Ref<Bodypart>& part : bodyparts) {
    if (!part) continue;
    names.push_back(part->partName);
    if (part->rb) total += part->rb->mass();
  }
  // The shares cover only the parts present and add up to 1: with a total of 12 and just Hip (1)
  // and Spine (0.5), Hip gets 8 and Spine 4.
  const std::map<PartName, float> shares = BodypartUtils::GetNormalizedMasses(names);
  for (const Engine::Ref<Bodypart>& part : bodyparts) {
    if (!part || !part->rb) continue;
    const auto it = shares.find(part->partName);
    if (it == shares.end()) continue;
    // A body keeps its mass where the share would leave none (a part without a name, or no
    // mass to share out).
    const float mass = total * it->second;
    if (mass > 0 && std::isfinite(mass)) part->rb->SetMass(mass);
  }
  AssetUtils::SetDirty(this);
}

void Doll::CorrectMassScales() {
  for (const Engine::Ref<Bodypart>& part : bodyparts) {
    if (!part || !part->joint) continue;
    Engine::ConfigurableJoint& joint = *part->joint;
    Engine::Rigidbody* connected = joint.connectedBody();
    joint.SetMassScale(1);
    // This comes to own mass over connected mass: a hand of 0.5 on a forearm of 2 gives 1 / (2 /
    // 0.5) = 0.25. A joint with no connected body stays at 1.
    if (connected && part->rb)
      joint.SetConnectedMassScale(1 / (connected->mass() / part->rb->mass()));
    else
      joint.SetConnectedMassScale(1);
  }
  AssetUtils::SetDirty(this);
}

// The followed pose is not forgotten here, so ClearFollowingPose has to come before FollowPose can
// stiffen the joints into that same pose again.
void Doll::Loosen() {
  for (const Engine::Ref<Bodypart>& part : bodyparts)
    if (part) part->SetSlerpDrive(loosenDrive);
}

void Doll::Solidify(bool b) {
  for (const Engine::Ref<Bodypart>& part : bodyparts)
    if (part) part->Solidify(b);
}

void Doll::AddForce(Engine::Vector3 force, Engine::ForceMode mode,
                    std::optional<Engine::Vector3> position) {
  // Each piece receives the full force and not a share of it, so the push on the whole body grows
  // with the number of pieces.
  for (const Engine::Ref<Bodypart>& part : bodyparts) {
    if (!part || !part->rb) continue;
    if (position)
      part->rb->AddForceAtPosition(force, *position, mode);
    else
      part->rb->AddForce(force, mode);
  }
}

// Spin is left as it is; ClearVelocity stops both.
void Doll::SetVelocity(Engine::Vector3 velo) {
  for (const Engine::Ref<Bodypart>& part : bodyparts)
    if (part && part->rb) part->rb->SetVelocity(velo);
}

void Doll::ClearVelocity() {
  for (const Engine::Ref<Bodypart>& part : bodyparts) {
    if (!part || !part->rb) continue;
    part->rb->SetAngularVelocity(Engine::Vector3::zero);
    part->rb->SetVelocity(Engine::Vector3::zero);
  }
}

Bodypart* Doll::Find(PartName name) const {
  // The first match wins, so of two pieces with the same part only the earlier one takes a pose.
  for (const Engine::Ref<Bodypart>& part : bodyparts)
    if (part && part->partName == name) return part.Get();
  return nullptr;
}

std::shared_ptr<Pose> Doll::Lookup(const std::string& poseName, bool allowManual) const {
  // A missing holder counts as a missing pose. Only FollowPose allows manual poses, since it can
  // give their rotations straight to the joints; the methods that write transforms pass false.
  return poseHolder ? poseHolder->GetPose(poseName, allowManual) : nullptr;
}

std::shared_ptr<Pose> Doll::SetToPose(const std::string& poseName) {
  std::shared_ptr<Pose> pose = Lookup(poseName, false);
  if (!pose) return nullptr;
  for (const PosePart& p : pose->parts) {
    Bodypart* part = Find(p.part);
    // Parts of the pose that the doll lacks are skipped, and pieces the pose does not mention keep
    // their placement.
    if (!part) continue;
    part->GetTransform().SetLocalPosition(p.localPos);
    part->GetTransform().SetLocalEulerAngles(p.localEul);
  }
  return pose;
}

std::shared_ptr<Pose> Doll::FollowPose(const std::string& poseName,
                                       std::optional<Bodypart::CustomJointDrive> overrideDrive) {
  std::shared_ptr<Pose> pose = Lookup(poseName, true);
  // The pose object is compared, not its name. Asking again for the pose being followed leaves the
  // drives alone, so a new overrideDrive takes effect only after ClearFollowingPose or a change of
  // pose.
  if (!pose || pose == followingPose) return pose;
  for (const PosePart& p : pose->parts) {
    Bodypart* part = Find(p.part);
    if (!part) continue;
    part->SetSlerpDrive(overrideDrive ? *overrideDrive : defaultDrive);
    if (!part->joint) continue;
    // A manual pose holds the joint's target as it stands; another pose holds a local rotation,
    // which needs the piece's start rotation to become a target.
    if (pose->isManual)
      part->joint->SetTargetRotation(p.localRot);
    else
      JointExtensions::SetTargetRotation(*part->joint, p.localRot, part->startRotation());
  }
  followingPose = pose;
  return pose;
}

std::shared_ptr<Pose> Doll::TweenToPose(const std::string& poseName, float duration) {
  std::shared_ptr<Pose> pose = Lookup(poseName, false);
  if (!pose) return nullptr;
  // The tweens are only started here, and the pose is returned without waiting for the pieces to
  // arrive.
  for (const PosePart& p : pose->parts) {
    Bodypart* part = Find(p.part);
    if (!part) continue;
    Engine::Tweens::LocalMove(part->GetTransform(), p.localPos, duration);
    Engine::Tweens::LocalRotate(part->GetTransform(), p.localEul, duration,
                                Engine::Tweens::RotateMode::Shortest);
  }
  return pose;
}

void Doll::Describe(TypeBuilder<Doll>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("hip", &Doll::hip)
      .Field("bodyparts", &Doll::bodyparts)
      .Field("poseHolder", &Doll::poseHolder)
      .Field("defaultDrive", &Doll::defaultDrive)
      .Field("loosenDrive", &Doll::loosenDrive)
      .Method("FindBodyparts", &Doll::FindBodyparts)
      .Method("DistributeMass", &Doll::DistributeMass)
      .Method("CorrectMassScales", &Doll::CorrectMassScales)
      .Method("Loosen", &Doll::Loosen)
      .Method("Solidify", &Doll::Solidify)
      .Method("SetVelocity", &Doll::SetVelocity)
      .Method("ClearVelocity", &Doll::ClearVelocity)
      .Method("ClearFollowingPose", &Doll::ClearFollowingPose)
      .Method("SetToPose", &Doll::SetToPose)
      .Method("TweenToPose", &Doll::TweenToPose);
}

}  // namespace Lumora::Doll
