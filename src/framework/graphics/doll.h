#pragma once
// The root of a physical ragdoll: collects its body parts, spreads a total mass over them by the
// humanoid proportions, and drives the body: loosening or stiffening the joints, switching
// physics on and off, pushing it, and bringing it into a named pose from its library by a jump,
// by joint drives or by tweening the transforms.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/graphics/bodypart.h"
#include "framework/graphics/poses.h"

namespace Lumora::Doll {

class Doll : public Engine::Component {
 public:
  Engine::Ref<Bodypart> hip;
  std::vector<Engine::Ref<Bodypart>> bodyparts;
  Engine::Ref<PoseHolder> poseHolder;
  Bodypart::CustomJointDrive defaultDrive{100, 5, 9999};
  Bodypart::CustomJointDrive loosenDrive{0.25f, 0.25f, 9999};
  // The pose the joints pull towards now, if any.
  std::shared_ptr<Pose> followingPose;

  void FindBodyparts();
  // Keeps the parts' total mass and shares it out by their names' proportions.
  void DistributeMass();
  // Weighs each joint's connected body against its own: the physics world keeps these values
  // but has no use for them.
  void CorrectMassScales();

  void Loosen();
  void Solidify(bool b);
  void AddForce(Engine::Vector3 force, Engine::ForceMode mode,
                std::optional<Engine::Vector3> position = std::nullopt);
  void SetVelocity(Engine::Vector3 velo);
  void ClearVelocity();
  void ClearFollowingPose() { followingPose.reset(); }

  // Each gives the pose used, or null when the library has none of that name.
  std::shared_ptr<Pose> SetToPose(const std::string& poseName);
  std::shared_ptr<Pose> FollowPose(const std::string& poseName,
                                   std::optional<Bodypart::CustomJointDrive> overrideDrive = {});
  std::shared_ptr<Pose> TweenToPose(const std::string& poseName, float duration);

  static void Describe(Engine::TypeBuilder<Doll>& type);

 protected:
  void OnReset() override;

 private:
  Bodypart* Find(PartName name) const;
  std::shared_ptr<Pose> Lookup(const std::string& poseName, bool allowManual) const;
};

}  // namespace Lumora::Doll
