/*
 * Maps an object's name to a humanoid part, answers questions about parts from constant tables,
 * and ties one ragdoll piece to its physics. Recognise compares the object's name with the texts
 * behind NameOf, and the part it picks then selects the group, the side and the mass share. The
 * joint, mass and kinematic methods act through the references that FindReferences fills, and pass
 * over an empty one. The start placement is taken separately, when the component is loaded.
 */
#include "framework/graphics/bodypart.h"

#include <algorithm>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/scene/object_lookups.h"
#include "framework/util/string_utils.h"

namespace Lumora::Doll {

using Engine::TypeBuilder;
using namespace ObjectExtensions;

namespace BodypartUtils {

const std::vector<std::pair<PartType, std::vector<PartName>>>& TypeDict() {
  using enum PartName;
  static const std::vector<std::pair<PartType, std::vector<PartName>>> dict = {
      {PartType::Body, {Hip, Spine, Spine1, Spine2}},
      {PartType::Head, {Neck, Head}},
      {PartType::Legs, {LeftLeg, LeftUpLeg, LeftFoot, RightLeg, RightUpLeg, RightFoot}},
      {PartType::Arms,
       {LeftShoulder, LeftArm, LeftForeArm, LeftHand, RightShoulder, RightArm, RightForeArm,
        RightHand}},
  };
  return dict;
}

const std::map<PartName, float>& Masses() {
  static const std::map<PartName, float> masses = [] {
    // The position is the part's enum number: entry 7, 0.5, is LeftUpLeg and entry 9, 0.07, is
    // LeftFoot. A part inserted into the enum needs its value here and its text in NameOf at the
    // same position, or later parts take a neighbour's entry.
    constexpr float values[kPartNameCount] = {0,    1,      0.5f,  0.5f, 0.5f,  0.2f,   0.25f,
                                              0.5f, 0.25f,  0.07f, 0.5f, 0.25f, 0.07f,  0.1f,
                                              0.1f, 0.075f, 0.02f, 0.1f, 0.1f,  0.075f, 0.02f};
    std::map<PartName, float> m;
    for (int i = 0; i < kPartNameCount; ++i) m[static_cast<PartName>(i)] = values[i];
    return m;
  }();
  return masses;
}

const char* NameOf(PartName name) {
  static constexpr const char* names[kPartNameCount] = {
      "None",      "Hip",          "Spine",    "Spine1",      "Spine2",     "Neck",
      "Head",      "LeftUpLeg",    "LeftLeg",  "LeftFoot",    "RightUpLeg", "RightLeg",
      "RightFoot", "LeftShoulder", "LeftArm",  "LeftForeArm", "LeftHand",   "RightShoulder",
      "RightArm",  "RightForeArm", "RightHand"};
  const int i = static_cast<int>(name);
  return i >= 0 && i < kPartNameCount ? names[i] : "";
}

bool Is(PartName name, std::span<const PartName> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

PartType Type(PartName name) {
  // None is in no group, so it falls through to PartType::None.
  for (const auto& [type, names] : TypeDict())
    if (Is(name, names)) return type;
  return PartType::None;
}

PartSide Side(PartName name) {
  // The side is read from the spelling in NameOf, so a renamed entry must keep its Left or Right.
  const std::string_view text = NameOf(name);
  if (text.find("Left") != std::string_view::npos) return PartSide::Left;
  if (text.find("Right") != std::string_view::npos) return PartSide::Right;
  return PartSide::None;
}

namespace {

std::map<PartName, float> Normalised(std::map<PartName, float> masses) {
  float sum = 0;
  for (const auto& [name, mass] : masses) sum += mass;
  // A sum of 0, from an empty list or None alone, gives zeros instead of a division by zero. Hip 1
  // with Spine 0.5 becomes 0.667 and 0.333.
  for (auto& [name, mass] : masses) mass = sum > 0 ? mass / sum : 0;
  return masses;
}

}  // namespace

std::map<PartName, float> GetNormalizedMasses() { return Normalised(Masses()); }

std::map<PartName, float> GetNormalizedMasses(std::span<const PartName> including) {
  std::map<PartName, float> picked;
  for (const auto& [name, mass] : Masses())
    if (Is(name, including)) picked[name] = mass;
  return Normalised(std::move(picked));
}

}  // namespace BodypartUtils

PartName Bodypart::Recognise(std::string_view objectName) {
  const std::size_t underscore = objectName.find('_');
  const std::string_view text =
      underscore == std::string_view::npos ? objectName : objectName.substr(underscore + 1);
  PartName best = PartName::None;
  int bestDistance = -1;
  for (int i = 0; i < kPartNameCount; ++i) {
    const auto name = static_cast<PartName>(i);
    // No distance is too large, so a name that resembles no part still gets the nearest one. None
    // wins only when its own text is at least as near as the others.
    const int d = StringUtils::LevenshteinDistance(BodypartUtils::NameOf(name), text);
    if (bestDistance < 0 || d < bestDistance) {  // the earlier name keeps a tie
      best = name;
      bestDistance = d;
    }
  }
  return best;
}

void Bodypart::FindReferences() {
  rb = Owner().GetComponent<Engine::Rigidbody>();
  joint = Owner().GetComponent<Engine::ConfigurableJoint>();
  Slot<Engine::Collider> collider;
  AutoGet(*this, collider, GetDir::Child);
  col = collider.Raw();
  // This overwrites partName on each call, so a part chosen by hand does not survive another
  // lookup.
  partName = Recognise(Owner().Name());
}

void Bodypart::OnReset() { FindReferences(); }

void Bodypart::OnLoaded() {
  // Doll::FollowPose hands the start rotation to the joint conversion, so it has to be taken
  // before a pose or the physics turns the piece.
  startPosition_ = GetTransform().localPosition();
  startRotation_ = GetTransform().localRotation();
}

void Bodypart::SetSlerpDrive(const CustomJointDrive& drive) {
  if (!joint) return;
  Engine::JointDrive d;
  d.positionSpring = drive.spring;
  d.positionDamper = drive.damp;
  d.maximumForce = drive.maxForce;
  joint->SetSlerpDrive(d);
}

float Bodypart::CalculateMass(bool includeSelf, bool includeChild) const {
  float total = 0;
  if (includeChild) {
    for (Bodypart* child : AutoGet<Bodypart>(*this, GetDir::Child)) {
      // Only joints attached to this very body are followed, so a piece below this object that
      // hangs from another body is not counted at this level.
      if (!child->joint || !rb || child->joint->connectedBody() != rb.Get()) continue;
      if (child->rb) total += child->rb->mass() * child->joint->massScale();
      // The child's own mass is already in, so it is left out here. A joint scales its own piece
      // only: a child of 2 scaled by 0.5, carrying a grandchild of 1 scaled by 1, adds 1 + 1 = 2.
      total += child->CalculateMass(false, true);
    }
  }
  if (includeSelf && rb) total += rb->mass();
  return total;
}

void Bodypart::Solidify(bool b) {
  // A kinematic body is not moved by forces or joints, so true holds the piece in place and false
  // returns it to the simulation.
  if (rb) rb->SetIsKinematic(b);
}

void Bodypart::CustomJointDrive::Describe(TypeBuilder<CustomJointDrive>& type) {
  type.Name("Lumora.Doll.Bodypart.CustomJointDrive")
      .Constructor<>()
      .Field("spring", &CustomJointDrive::spring)
      .Field("damp", &CustomJointDrive::damp)
      .Field("maxForce", &CustomJointDrive::maxForce);
}

void Bodypart::Describe(TypeBuilder<Bodypart>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("rb", &Bodypart::rb)
      .Field("joint", &Bodypart::joint)
      .Field("col", &Bodypart::col)
      .Field("partName", &Bodypart::partName)
      .Method("FindReferences", &Bodypart::FindReferences)
      .Method("SetSlerpDrive", &Bodypart::SetSlerpDrive)
      .Method("CalculateMass", &Bodypart::CalculateMass)
      .Method("Solidify", &Bodypart::Solidify);
}

}  // namespace Lumora::Doll
