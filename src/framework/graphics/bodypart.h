#pragma once
// The pieces of a humanoid ragdoll: the fixed list of body-part names with their groups, sides
// and relative masses, and the Bodypart component that marks one physical piece (body, joint,
// collider) and knows which part it is.

#include <map>
#include <span>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Collider;
class ConfigurableJoint;
class Rigidbody;
}  // namespace Engine

namespace Lumora::Doll {

enum class PartName {
  None = 0,
  Hip = 1,
  Spine = 2,
  Spine1 = 3,
  Spine2 = 4,
  Neck = 5,
  Head = 6,
  LeftUpLeg = 7,
  LeftLeg = 8,
  LeftFoot = 9,
  RightUpLeg = 10,
  RightLeg = 11,
  RightFoot = 12,
  LeftShoulder = 13,
  LeftArm = 14,
  LeftForeArm = 15,
  LeftHand = 16,
  RightShoulder = 17,
  RightArm = 18,
  RightForeArm = 19,
  RightHand = 20,
};
inline constexpr int kPartNameCount = 21;

enum class PartType { None = 0, Body = 1, Head = 2, Legs = 3, Arms = 4 };
enum class PartSide { None = 0, Left = 1, Right = 2 };

namespace BodypartUtils {

// The groups in the order Type searches them, each with its parts.
const std::vector<std::pair<PartType, std::vector<PartName>>>& TypeDict();
// Each part's share of a whole body (they add up to 5.18), None included with 0.
const std::map<PartName, float>& Masses();
const char* NameOf(PartName name);

bool Is(PartName name, std::span<const PartName> names);
PartType Type(PartName name);
PartSide Side(PartName name);
std::map<PartName, float> GetNormalizedMasses();
// Only the parts listed, each divided by their sum; a name listed twice counts once.
std::map<PartName, float> GetNormalizedMasses(std::span<const PartName> including);

}  // namespace BodypartUtils

class Bodypart : public Engine::Component {
 public:
  struct CustomJointDrive {
    float spring = 0;
    float damp = 0;
    float maxForce = 0;

    static void Describe(Engine::TypeBuilder<CustomJointDrive>& type);
  };

  Engine::Ref<Engine::Rigidbody> rb;
  Engine::Ref<Engine::ConfigurableJoint> joint;  // none on the root piece
  Engine::Ref<Engine::Collider> col;
  PartName partName = PartName::None;

  // The local placement the piece had when it was loaded.
  Engine::Vector3 startPosition() const { return startPosition_; }
  Engine::Quaternion startRotation() const { return startRotation_; }

  // Fills the references from this object (the collider also from its children) and
  // recognises the part from the object's name.
  void FindReferences();
  // The part whose name is nearest to the object's name after its first underscore.
  static PartName Recognise(std::string_view objectName);
  void SetSlerpDrive(const CustomJointDrive& drive);
  // The mass of the pieces whose joints hang from this one, scaled by their joints, down the
  // whole tree, and this piece's own when includeSelf.
  float CalculateMass(bool includeSelf, bool includeChild) const;
  void Solidify(bool b);

  static void Describe(Engine::TypeBuilder<Bodypart>& type);

 protected:
  void OnLoaded() override;
  void OnReset() override;

 private:
  Engine::Vector3 startPosition_;
  Engine::Quaternion startRotation_;
};

}  // namespace Lumora::Doll
