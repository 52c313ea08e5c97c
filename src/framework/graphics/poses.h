#pragma once
// Ragdoll poses: each part's local placement, either made by hand or baked from one instant of an
// animation clip on a body template, and the library asset that serves them by name.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/data_asset.h"
#include "framework/graphics/bodypart.h"

namespace Engine {
class AnimationClip;
class AvatarMask;
class SceneObject;
class Template;
class Transform;
}  // namespace Engine

namespace Lumora::Doll {

struct PosePart {
  PartName part = PartName::None;
  Engine::Vector3 localPos;
  Engine::Vector3 localEul;  // degrees
  Engine::Quaternion localRot;

  static void Describe(Engine::TypeBuilder<PosePart>& type);
};

struct Pose {
  std::string name;
  bool isManual = false;
  std::vector<PosePart> parts;

  static void Describe(Engine::TypeBuilder<Pose>& type);
};

class ManualPose : public Engine::DataAsset {
 public:
  std::shared_ptr<Pose> pose;

  static void Describe(Engine::TypeBuilder<ManualPose>& type);
};

struct PoseTemplate {
  std::string name;
  Engine::Ref<Engine::AnimationClip> clip;
  Engine::Ref<Engine::AvatarMask> mask;  // optional
  float time = 0;
  bool normalizedTime = false;

  // Samples the clip onto a copy of `go` made under its parent and takes the copy's pose; the
  // copy goes at once outside play and at the frame's end in play.
  std::shared_ptr<Pose> CreateFromAnimation(Engine::SceneObject& go) const;
  // The same on an instance of a template, made as a root object.
  std::shared_ptr<Pose> CreateFromAnimation(const Engine::Template& body) const;
  // The pose of go's parts as they are now.
  std::shared_ptr<Pose> CreateFromInstant(Engine::SceneObject& go) const;
  bool IsAllowed(const Engine::Transform& root, const Engine::Transform& target) const;

  static void Describe(Engine::TypeBuilder<PoseTemplate>& type);

 private:
  std::shared_ptr<Pose> Bake(Engine::SceneObject& instance) const;
};

class PoseHolder : public Engine::DataAsset {
 public:
  Engine::Ref<Engine::Template> bodyTemplate;
  std::vector<std::shared_ptr<PoseTemplate>> templates;
  std::vector<Engine::Ref<ManualPose>> manuals;

  // Manual poses first when allowed, then the templates; null when nothing has that name.
  std::shared_ptr<Pose> GetPose(const std::string& name, bool allowManual);
  // Baked from the body template on the first request and kept; null without a template body.
  std::shared_ptr<Pose> GetPose(const PoseTemplate& poseTemplate);
  void PreSetupPoses();
  const std::map<const PoseTemplate*, std::shared_ptr<Pose>>& cachedPose() const {
    return cachedPose_;
  }

  static void Describe(Engine::TypeBuilder<PoseHolder>& type);

 private:
  std::map<const PoseTemplate*, std::shared_ptr<Pose>> cachedPose_;
};

}  // namespace Lumora::Doll
