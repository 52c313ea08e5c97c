/*
 * Turns a body into a pose and serves poses by name. Baking works on a temporary instance: the
 * clip is sampled onto it, the local placement of its allowed body parts is copied into a Pose,
 * and the instance is destroyed, so the source body is not moved. PoseHolder looks through manual
 * poses and templates and keeps what it bakes, so a template is baked once per holder.
 */
#include "framework/graphics/poses.h"

#include <cctype>

#include "engine/animation/animation_clip.h"
#include "engine/animation/avatar_mask.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "framework/core/scene/hierarchy_extensions.h"

namespace Lumora::Doll {

using Engine::TypeBuilder;

namespace {

bool IsBlank(const std::string& text) {
  // Read as unsigned char because std::isspace is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes. An empty text counts as blank.
  for (unsigned char c : text)
    if (!std::isspace(c)) return false;
  return true;
}

}  // namespace

std::shared_ptr<Pose> PoseTemplate::CreateFromAnimation(Engine::SceneObject& go) const {
  return Bake(Engine::Instantiate(go, go.GetTransform().parent()));
}

std::shared_ptr<Pose> PoseTemplate::CreateFromAnimation(const Engine::Template& body) const {
  return Bake(Engine::Instantiate(body));
}

// Takes over the instance and destroys it, so callers must pass a copy made for this purpose.
// Without a clip the pose is the body's placement as instantiated.
std::shared_ptr<Pose> PoseTemplate::Bake(Engine::SceneObject& instance) const {
  if (clip) {
    // A clip without length has only its first instant.
    const float at = !normalizedTime ? time : clip->length > 0 ? time / clip->length : 0;
    clip->SampleAnimation(instance, at);
  }
  // The pose has to be read after sampling and before the instance is destroyed; it holds plain
  // values and keeps no link to the instance.
  std::shared_ptr<Pose> pose = CreateFromInstant(instance);
  if (Engine::ContentFlags::IsPlaying())
    Engine::Destroy(&instance);
  else
    Engine::DestroyImmediate(&instance);
  return pose;
}

std::shared_ptr<Pose> PoseTemplate::CreateFromInstant(Engine::SceneObject& go) const {
  auto pose = std::make_shared<Pose>();
  pose->name = name;
  for (Bodypart* part : go.GetComponentsInChildren<Bodypart>()) {
    const Engine::Transform& t = part->GetTransform();
    if (!IsAllowed(go.GetTransform(), t)) continue;
    // The rotation is stored both as Euler angles and as a quaternion; changing one later does not
    // update the other.
    pose->parts.push_back(
        {part->partName, t.localPosition(), t.localEulerAngles(), t.localRotation()});
  }
  return pose;
}

// The mask can only take parts away: a part without a usable path, or one the mask does not list,
// is allowed. Paths are compared whole, so an inactive entry "Hips/Leg" drops that part but not
// "Hips/Leg/Foot", which needs its own entry. With duplicate entries the first decides.
bool PoseTemplate::IsAllowed(const Engine::Transform& root, const Engine::Transform& target) const {
  if (!mask) return true;
  const std::optional<std::string> path =
      ObjectExtensions::GetPathFrom(&target, &root, false, true);
  if (!path || IsBlank(*path)) return true;
  for (const Engine::AvatarMaskEntry& entry : mask->transforms)
    if (entry.path == *path) return entry.active;
  return true;
}

std::shared_ptr<Pose> PoseHolder::GetPose(const std::string& name, bool allowManual) {
  if (allowManual) {
    // The first match wins, so a manual pose hides a template of the same name when manual poses
    // are allowed.
    for (const Engine::Ref<ManualPose>& manual : manuals)
      if (manual && manual->pose && manual->pose->name == name) return manual->pose;
  }
  for (const std::shared_ptr<PoseTemplate>& t : templates)
    if (t && t->name == name) return GetPose(*t);
  return nullptr;
}

std::shared_ptr<Pose> PoseHolder::GetPose(const PoseTemplate& poseTemplate) {
  // The key is the template's address, not its name or content: edits made after the first bake do
  // not show, and a template must stay alive while its entry is in use. Callers share the cached
  // pose, so changing it changes it for all of them.
  if (auto it = cachedPose_.find(&poseTemplate); it != cachedPose_.end()) return it->second;
  // Nothing is cached here, so a request made after the body is assigned can still bake.
  if (!bodyTemplate) return nullptr;
  std::shared_ptr<Pose> pose = poseTemplate.CreateFromAnimation(*bodyTemplate);
  cachedPose_[&poseTemplate] = pose;
  return pose;
}

// Bakes the templates ahead of time, so that later requests find them in the cache instead of
// instantiating a body.
void PoseHolder::PreSetupPoses() {
  for (const std::shared_ptr<PoseTemplate>& t : templates)
    if (t) GetPose(*t);
}

void PosePart::Describe(TypeBuilder<PosePart>& type) {
  type.Constructor<>()
      .Field("part", &PosePart::part)
      .Field("localPos", &PosePart::localPos)
      .Field("localEul", &PosePart::localEul)
      .Field("localRot", &PosePart::localRot);
}

void Pose::Describe(TypeBuilder<Pose>& type) {
  type.Constructor<>()
      .Field("name", &Pose::name)
      .Field("isManual", &Pose::isManual)
      .Field("parts", &Pose::parts);
}

void ManualPose::Describe(TypeBuilder<ManualPose>& type) {
  type.Base<Engine::DataAsset>().Constructor<>().Field("pose", &ManualPose::pose);
}

void PoseTemplate::Describe(TypeBuilder<PoseTemplate>& type) {
  type.Constructor<>()
      .Field("name", &PoseTemplate::name)
      .Field("clip", &PoseTemplate::clip)
      .Field("mask", &PoseTemplate::mask)
      .Field("time", &PoseTemplate::time)
      .Field("normalizedTime", &PoseTemplate::normalizedTime);
}

void PoseHolder::Describe(TypeBuilder<PoseHolder>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("bodyTemplate", &PoseHolder::bodyTemplate)
      .Field("templates", &PoseHolder::templates)
      .Field("manuals", &PoseHolder::manuals)
      .Method("PreSetupPoses", &PoseHolder::PreSetupPoses);
}

}  // namespace Lumora::Doll
