// Parent-space conversions of transforms, and which field kind a reflected type fits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/util/field_type.h"
#include "framework/util/transform_extensions.h"

namespace {

using namespace Lumora;
using Engine::Vector3;

// With the parent at x = 10 and scale 2, a point takes both offset and scale (10 + 2 x 1 = 12), a
// vector only the scale (2), and a direction neither (1). The inverse forms undo the same steps.
// The child serves only to reach its parent; its own placement does not enter the expected
// numbers.
TEST(TransformExtensions, ConvertThroughTheParentOrNotAtAll) {
  // Scenes are shared by the whole process, so they are cleared before the test and again after
  // it.
  Engine::Scenes::ResetAll();
  Engine::SceneObject& parent = Engine::SceneObject::Create("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  Engine::Transform& child = Engine::SceneObject::Create("child").GetTransform();
  child.SetParent(&parent.GetTransform(), false);
  using namespace TransformExtensions;
  EXPECT_EQ(ParentTransformPoint(child, {1, 0, 0}), Vector3(12, 0, 0));
  EXPECT_EQ(ParentTransformVector(child, {1, 0, 0}), Vector3(2, 0, 0));
  EXPECT_EQ(ParentTransformDirection(child, {1, 0, 0}), Vector3(1, 0, 0));
  EXPECT_EQ(ParentInverseTransformPoint(child, {12, 0, 0}), Vector3(1, 0, 0));
  EXPECT_EQ(ParentInverseTransformVector(child, {2, 0, 0}), Vector3(1, 0, 0));
  EXPECT_EQ(ParentInverseTransformDirection(child, {0, 1, 0}), Vector3(0, 1, 0));

  // The parent has no parent itself, so each conversion must hand the input back unchanged instead
  // of following a null parent.
  const Engine::Transform& root = parent.GetTransform();
  const Vector3 p(3, 4, 5);
  for (auto f :
       {ParentTransformPoint, ParentInverseTransformPoint, ParentTransformVector,
        ParentInverseTransformVector, ParentTransformDirection, ParentInverseTransformDirection}) {
    EXPECT_EQ(f(root, p), p);
  }
  Engine::Scenes::ResetAll();
}

// A type that is no field kind itself but declares a conversion to double, which is what lets it
// match FieldType::Double.
struct Meters {
  float value = 0;
  operator double() const { return value; }
  static void Describe(Engine::TypeBuilder<Meters>& type) {
    type.Name("FieldTesting.Meters").ConvertTo<double>();
  }
};
// The counterpart without a declared conversion, which must end as None.
struct Plain {
  static void Describe(Engine::TypeBuilder<Plain>& type) { type.Name("FieldTesting.Plain"); }
};

TEST(FieldTypeExt, MatchesByAssignmentThenConversion) {
  using Engine::TypeOf;
  struct Case {
    const Engine::Type* type;
    FieldType kind;
  };
  // Direct matches must win over conversions: int stays Int although it would also convert to a
  // long or a double. Vector2Int falls under the Vector2 kind, a scene object under EngineObject,
  // and a null type gives None instead of being dereferenced.
  const Case cases[] = {
      {&TypeOf<bool>(), FieldType::Bool},
      {&TypeOf<int>(), FieldType::Int},
      {&TypeOf<std::int64_t>(), FieldType::Long},
      {&TypeOf<double>(), FieldType::Double},
      {&TypeOf<Engine::Color>(), FieldType::Color},
      {&TypeOf<Engine::Vector2Int>(), FieldType::Vector2},
      {&TypeOf<Vector3>(), FieldType::Vector3},
      {&TypeOf<std::string>(), FieldType::String},
      {&TypeOf<Engine::SceneObject>(), FieldType::EngineObject},
      {&TypeOf<std::vector<int>>(), FieldType::Array},
      {&TypeOf<Meters>(), FieldType::Double},
      {&TypeOf<Plain>(), FieldType::None},
      {nullptr, FieldType::None},
  };
  for (const Case& c : cases) {
    // The table holds a null type, so the failure message has to test the pointer before asking
    // for a name.
    EXPECT_EQ(FieldTypeExt::GetMatchingFieldType(c.type), c.kind)
        << (c.type ? c.type->FullName() : "null");
  }
  EXPECT_TRUE(FieldTypeExt::Matches(FieldType::String, &TypeOf<std::string>()));
  // A string is a sequence of characters, yet it must not count as an array.
  EXPECT_FALSE(FieldTypeExt::Matches(FieldType::Array, &TypeOf<std::string>()));
}

}  // namespace
