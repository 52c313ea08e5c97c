// Flag sets and their helpers: which classes test all bits or any bit, splitting sets, sides and
// turns, directions and the logic fold.

#include <gtest/gtest.h>

#include <vector>

#include "framework/util/axis_utils.h"
#include "framework/util/canvas_group_feature.h"
#include "framework/util/rect_pivot.h"
#include "framework/util/small_flags.h"
#include "framework/util/to_int_type_ext.h"
#include "framework/util/update_type.h"

namespace {

using namespace Lumora;
using Engine::Vector2Int;
using Engine::Vector3Int;

// Two rules run through these helpers. Some accept a set only when all the asked bits are there,
// others are content with a single one. The expectations pin which class uses which, so a change
// that makes them uniform fails here.
TEST(Flags, AllAndContainsDifferByClass) {
  EXPECT_FALSE(AxisUtils::IsAll(Axis::X | Axis::Y));
  EXPECT_TRUE(AxisUtils::IsAll(Axis(7)));
  // Both 7 and -1 count as all three axes. The extra high bits of -1 must not spoil the answer, so
  // a plain comparison with the value 7 would not do.
  EXPECT_TRUE(AxisUtils::IsAll(Axis(-1)));
  // One bit is enough here, while the three-axis version above refuses two of three.
  EXPECT_TRUE(Axis2DUtils::IsAll(Axis2D::X));
  EXPECT_FALSE(UpdateTypeExt::IsAll(UpdateType(0)));
  EXPECT_TRUE(UpdateTypeExt::IsAll(UpdateType::Late));
  EXPECT_FALSE(TransformPropertyExt::IsAll(TransformProperty::Position));
  EXPECT_TRUE(LifecycleStageUtils::IsAll(LifecycleStage::Destroyed));
  EXPECT_FALSE(LifecycleStageUtils::IsAll(LifecycleStage::None));

  // The first set lacks Z, so sharing X is not enough; each asked bit has to be present.
  EXPECT_FALSE(AxisUtils::Contains(Axis::X | Axis::Y, Axis::X | Axis::Z));
  EXPECT_TRUE(AxisUtils::Contains(Axis::X | Axis::Y, Axis::X));
  // Late is shared and Fixed is missing from the first set, yet the answer is true: one common bit
  // satisfies this class.
  EXPECT_TRUE(UpdateTypeExt::Contains(UpdateType::Normal | UpdateType::Late,
                                      UpdateType::Late | UpdateType::Fixed));
  EXPECT_FALSE(UpdateTypeExt::Contains(UpdateType::Normal, UpdateType::Fixed));
  EXPECT_TRUE(UpdateTypeExt::Contains(UpdateType(-1), UpdateType::Fixed));
  // Position is common to both sides, but Scale is not in the first set, so this class follows the
  // all-bits rule.
  EXPECT_FALSE(TransformPropertyExt::Contains(
      TransformProperty::Position, TransformProperty::Position | TransformProperty::Scale));
  EXPECT_TRUE(MeshPropExt::Contains(MeshProp::Verts | MeshProp::UV8s, MeshProp::UV8s));
  EXPECT_TRUE(SideUtils::Contains(Side::Top, Side::Bottom));  // 1 and 3 share a bit

  EXPECT_EQ(UpdateTypeExt::GetTweenUpdateType(UpdateType::Fixed), Engine::UpdateStep::Fixed);
  EXPECT_EQ(UpdateTypeExt::GetTweenUpdateType(UpdateType::Late), Engine::UpdateStep::Late);
  // A combination equals neither Late nor Fixed, so it falls through to the normal step instead of
  // picking one of its parts.
  EXPECT_EQ(UpdateTypeExt::GetTweenUpdateType(UpdateType::Late | UpdateType::Fixed),
            Engine::UpdateStep::Normal);
}

TEST(Flags, SeparateYieldsSingleFlagsInOrderOnEveryPass) {
  const auto zx = AxisUtils::Separate(Axis::Z | Axis::X);
  // The set was written as Z then X, but the result follows the order of the axes.
  EXPECT_EQ(zx.ToVector(), (std::vector<Axis>{Axis::X, Axis::Z}));
  EXPECT_EQ(zx.ToVector(), (std::vector<Axis>{Axis::X, Axis::Z}));
  // Of all the bits in -1, just the three that stand for axes are yielded.
  EXPECT_EQ(AxisUtils::Separate(Axis(-1)).Count(), 3u);
  EXPECT_EQ(AxisUtils::Separate(Axis(0)).Count(), 0u);
  EXPECT_EQ(Axis2DUtils::Separate(Axis2D(-1)).Count(), 2u);
}

TEST(Flags, AxisValuesAndDirections) {
  Engine::Vector3 v(1, 2, 3);
  EXPECT_EQ(AxisUtils::GetValue(Axis::Y, v), 2.0f);
  // Reading needs exactly one axis. A combination has no single component to return and gives 0,
  // whereas the write below reaches both components it names and leaves y at 2.
  EXPECT_EQ(AxisUtils::GetValue(Axis::X | Axis::Y, v), 0.0f);
  AxisUtils::SetValue(Axis::X | Axis::Z, v, 5);
  EXPECT_EQ(v, Engine::Vector3(5, 2, 5));
  Engine::Vector3 to(0, 0, 0);
  // Copies y alone; x and z of the target keep their zeros.
  AxisUtils::TransferValue(Axis::Y, v, to);
  EXPECT_EQ(to, Engine::Vector3(0, 2, 0));
  EXPECT_EQ(AxisUtils::Dir(Axis::Z), Vector3Int(0, 0, 1));
  // The two unit vectors are not added up: a combination has no direction.
  EXPECT_EQ(AxisUtils::Dir(Axis::X | Axis::Y), Vector3Int(0, 0, 0));
  EXPECT_EQ(Axis2DUtils::Dir(Axis2D::Y), Vector2Int(0, 1));
  Engine::Vector2 w(1, 2);
  Axis2DUtils::SetValue(Axis2D(-1), w, 7);
  EXPECT_EQ(w, Engine::Vector2(7, 7));
}

TEST(Flags, SidesTurnFlipAndComeFromDirections) {
  EXPECT_EQ(SideUtils::CW(Side::Left), Side::Top);
  EXPECT_EQ(SideUtils::CCW(Side::Top), Side::Left);
  EXPECT_EQ(SideUtils::CCW(Side::None), Side::None);
  // Equal components favour neither axis, so the result is None.
  EXPECT_EQ(SideUtils::FromDir({1, 1}), Side::None);
  // The component with the larger magnitude decides: 2 beats 0.5, and its negative sign selects
  // Bottom.
  EXPECT_EQ(SideUtils::FromDir({0.5f, -2}), Side::Bottom);
  EXPECT_EQ(Side8Utils::CW(Side8::TopLeft), Side8::Top);
  EXPECT_EQ(Side8Utils::CCW(Side8::Top), Side8::TopLeft);
  EXPECT_EQ(Side8Utils::CW(Side8::None), Side8::None);
  // A corner does not need equal components; {2, 1} already counts as TopRight.
  EXPECT_EQ(Side8Utils::FromDir({2, 1}), Side8::TopRight);
  // A zero direction gives Top, not None, so a caller that must tell it from an upward direction
  // has to check for zero first.
  EXPECT_EQ(Side8Utils::FromDir({0, 0}), Side8::Top);
  EXPECT_EQ(Side8Utils::FromDir({-3, 0}), Side8::Left);

  // The tie rule of the flat version holds in three dimensions too: x and y are both 1, so no side
  // wins.
  EXPECT_EQ(Side3DUtils::FromDir({1, 1, 0}), Side3D::None);
  EXPECT_EQ(Side3DUtils::FromDir({0, -2, 1}), Side3D::Bottom);
  EXPECT_EQ(Side3DUtils::FromDirExact({0, 0, -1}), Side3D::Back);
  // The exact variant matches unit directions; a length of 2 along the same axis is already
  // refused.
  EXPECT_EQ(Side3DUtils::FromDirExact({0, 0, 2}), Side3D::None);
  EXPECT_EQ(Side3DUtils::GetAxis(Side3D::Left), Axis::X);
  // Left lies on the negative half of x. GetAxis above ignores the sign, while the exact variant
  // yields no axis for it.
  EXPECT_EQ(Side3DUtils::GetAxisExact(Side3D::Left), Axis(0));
  EXPECT_EQ(Side3DUtils::Flip(Side3D::Front), Side3D::Back);
  EXPECT_EQ(Side3DUtils::XZCW(Side3D::Left), Side3D::Front);
  // The turn is about the vertical axis, so a side on that axis stays where it is.
  EXPECT_EQ(Side3DUtils::XZCW(Side3D::Top), Side3D::Top);
  // The side's own component has to exceed the others: 1.01 against 1 passes here, and the swapped
  // values fail on the next line.
  EXPECT_TRUE(Side3DUtils::IsDir(Side3D::Top, {1, 1.01f, 0}));
  EXPECT_FALSE(Side3DUtils::IsDir(Side3D::Top, {1.01f, 1, 0}));
  // None accepts a direction that clearly belongs to another side.
  EXPECT_TRUE(Side3DUtils::IsDir(Side3D::None, {1, 0, 0}));
}

TEST(Flags, RectPivotsPlacePointsOnARectangle) {
  // The far corner is the origin plus the size: 10 + 100 and 20 + 50, with y growing towards the
  // top.
  EXPECT_EQ(RectPivotsExt::RectPosition(RectPivot::TopRight, Engine::Rect(10, 20, 100, 50)),
            Engine::Vector2(110, 70));
  EXPECT_EQ(RectPivotsExt::NormalizedPosition(RectPivot::TopLeft), Engine::Vector2(0, 1));
  EXPECT_EQ(RectPivotsExt::NormalizedPosition(RectPivot::BotRight), Engine::Vector2(1, 0));
  // A value that names no pivot falls back to the centre.
  EXPECT_EQ(RectPivotsExt::NormalizedPosition(RectPivot(0)), Engine::Vector2(0.5f, 0.5f));
  // Position runs from -1 to 1 around the centre, unlike the 0 to 1 of NormalizedPosition, where
  // the same pivot would be (0.5, 0).
  EXPECT_EQ(RectPivotsExt::Position(RectPivot::BotMid), Engine::Vector2(0, -1));
  EXPECT_EQ(RectPivotsExt::GetSide8(RectPivot::MidLeft), Side8::Left);
  EXPECT_EQ(RectPivotsExt::GetSide8(RectPivot::Center), Side8::None);
}

TEST(Flags, LogicFoldStartsFromTheFirstValue) {
  // Folded from the left: true with true gives false, and false with the third true gives true.
  EXPECT_TRUE(LogicOperatorTypeUtils::Combine(LogicOperatorType::XOR, {true, true, true}));
  // With no first value to start from, the result is false whatever the operator would prefer.
  EXPECT_FALSE(LogicOperatorTypeUtils::Combine(LogicOperatorType::OR, {}));
  // Two operators at once match no case and give false, although OR alone would be true for these
  // values.
  EXPECT_FALSE(LogicOperatorTypeUtils::Combine(LogicOperatorType::AND | LogicOperatorType::OR,
                                               {false, true}));
  EXPECT_FALSE(LogicOperatorTypeUtils::Combine(LogicOperatorType::AND, {true, false, true}));
  const std::vector<bool> values = {false, false, true};
  const auto seq = Engine::LazySequence<bool>::From(values);
  // The sequence overload has to follow the same rules as the list one, the empty case included.
  EXPECT_TRUE(LogicOperatorTypeUtils::Combine(LogicOperatorType::OR, seq));
  EXPECT_FALSE(
      LogicOperatorTypeUtils::Combine(LogicOperatorType::OR, Engine::LazySequence<bool>()));
}

TEST(Flags, ToIntRoundsHalfToEvenAndTruncatesUnknownTypes) {
  EXPECT_EQ(ToIntTypeExt::ToInt(ToIntType::Round, 2.5f), 2);
  EXPECT_EQ(ToIntTypeExt::ToInt(ToIntType::Round, -2.5f), -2);
  EXPECT_EQ(ToIntTypeExt::ToInt(ToIntType::Floor, -0.5f), -1);
  // Truncation goes towards zero, so -1.7 becomes -1, where Floor would give -2.
  EXPECT_EQ(ToIntTypeExt::ToInt(ToIntType(9), -1.7f), -1);
  EXPECT_EQ(ToIntTypeExt::ToInt(ToIntType::Ceil, Engine::Vector2(0.1f, -0.1f)), Vector2Int(1, 0));
  // The argument is exact in a double but not in a float, and the result exceeds 32 bits, so a
  // narrower type anywhere on the way would change it. The tie again goes to the even neighbour.
  EXPECT_EQ(ToIntTypeExt::ToLong(ToIntType::Round, 5e12 + 0.5), 5'000'000'000'000);
}

// The helpers are templates that reach the members by name, so a plain struct with these four
// fields is enough to exercise them.
struct Group {
  float alpha = 1;
  bool interactable = true, blocksRaycasts = true, ignoreParentGroups = false;
};

TEST(Flags, CanvasGroupFeaturesReadAndWriteAGroup) {
  Group g;
  // The number is stored as it is in alpha but turned into a bool for the switches. Without an
  // explicit threshold 0.5 reads as false.
  CanvasGroupFeatureExt::SetValues(CanvasGroupFeature::Alpha | CanvasGroupFeature::Interactable, &g,
                                   0.5f);
  EXPECT_EQ(g.alpha, 0.5f);
  EXPECT_FALSE(g.interactable);
  // The last argument is the threshold, and reaching it exactly is enough: 0.5 against 0.5
  // switches on.
  CanvasGroupFeatureExt::SetValues(CanvasGroupFeature::Interactable, &g, 0.5f, 0.5f);
  EXPECT_TRUE(g.interactable);
  EXPECT_EQ(CanvasGroupFeatureExt::GetValue(CanvasGroupFeature::BlockRaycasts, &g), 1.0f);
  // The value 3 is not a single feature. The answer -1 lies outside the 0 and 1 that a switch
  // reads as, so callers can tell it apart; a null group below gives the same.
  EXPECT_EQ(CanvasGroupFeatureExt::GetValue(CanvasGroupFeature(3), &g), -1.0f);
  // The type must be spelled out because nullptr gives the template nothing to deduce it from.
  EXPECT_EQ(CanvasGroupFeatureExt::GetValue<Group>(CanvasGroupFeature::Alpha, nullptr), -1.0f);
  CanvasGroupFeatureExt::SetValue(CanvasGroupFeature::IgnoreParentGroups, &g, 1.0f);
  EXPECT_TRUE(g.ignoreParentGroups);
  EXPECT_TRUE(CanvasGroupFeatureExt::IsAll(CanvasGroupFeature::Alpha));

  // A group with a setter for its interactivity is switched through it.
  struct Told : Group {
    // Records each call of the setter, in order. A direct write to the field would leave it empty.
    std::vector<bool> told;
    void SetInteractable(bool value) {
      told.push_back(value);
      interactable = value;
    }
  } told;
  CanvasGroupFeatureExt::SetValues(CanvasGroupFeatureExt::AllFeature, &told, 0);
  CanvasGroupFeatureExt::SetValue(CanvasGroupFeature::Interactable, &told, 1);
  // One entry per write: false from the 0 given to all features, then true from the single one. A
  // missing or doubled call changes the list.
  EXPECT_EQ(told.told, (std::vector<bool>{false, true}));
}

}  // namespace
