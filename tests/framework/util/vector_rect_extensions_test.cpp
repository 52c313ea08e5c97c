/*
 * Checks the vector, matrix and rectangle helpers against small results worked out by hand. The
 * vector tests cover component-wise arithmetic, axis masks and conversion to integers; the
 * rectangle tests cover edges, growth, interpolation inside a rectangle and splitting into cells.
 * Most rectangle cases start from the same one, which spans x 1 to 5 and y 2 to 4. Exact equality
 * is used where floats represent the result exactly, and a tolerance where trigonometry is
 * involved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/matrix.h"
#include "engine/base/quaternion.h"
#include "engine/base/random.h"
#include "framework/util/rect_extensions.h"
#include "framework/util/vector_extensions.h"

namespace {

namespace ME = Lumora::MathExtensions;
using Engine::Rect;
using Engine::RectInt;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;
using Lumora::Axis;
using Lumora::ToIntType;

TEST(VectorExtensions, MatricesAndComponentWiseOperations) {
  const auto m = Engine::Matrix4x4::TRS({1, 2, 3}, Engine::Quaternion::Euler(0, 90, 0), {2, 3, 4});
  EXPECT_EQ(ME::Position(m), Vector3(1, 2, 3));
  // The quarter turn about y moves the x and z scales off the matrix diagonal, so the scale has to
  // come from the lengths of the axes.
  EXPECT_EQ(ME::Scale(m), Vector3(2, 3, 4));

  const Vector3 v(-1, 2, -4);
  EXPECT_FLOAT_EQ(ME::Average(v), -1);
  EXPECT_EQ(ME::Abs(v), Vector3(1, 2, 4));
  EXPECT_EQ(ME::Clamp(v, {0, 0, 0}, {1, 1, 1}), Vector3(0, 1, 0));
  EXPECT_EQ(ME::Flat(v), Vector3(-1, 0, -4));
  EXPECT_EQ(ME::Set(v, Axis::X | Axis::Z, 7), Vector3(7, 2, 7));
  // -1 has every bit set, so all three axis flags are found and the whole vector is replaced.
  EXPECT_EQ(ME::Set(v, Axis(-1), 0), Vector3::zero);
  EXPECT_EQ(ME::Mult(v, 2, 3, 4), Vector3(-2, 6, -16));
  EXPECT_EQ(ME::Divide(v, {2, 4, 8}), Vector3(-0.5f, 0.5f, -0.5f));
  // Division by a zero component follows float rules and yields an infinity, not an exception.
  EXPECT_TRUE(std::isinf(ME::Divide(v, {0, 1, 1}).x));
  EXPECT_FLOAT_EQ(ME::ManhattanLength(v), 7);
  EXPECT_EQ(ME::Dimensions(v).ToVector(), (std::vector<float>{-1, 2, -4}));
  // The tolerance for zero lies somewhere between these two lengths.
  EXPECT_TRUE(ME::IsZero(Vector3(3e-6f, 0, 0)));
  EXPECT_FALSE(ME::IsZero(Vector3(2e-5f, 0, 0)));

  // Ties go to the even integer: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
  EXPECT_EQ(ME::Rounded(Vector3(0.5f, 1.5f, -2.5f)), Vector3Int(0, 2, -2));
  EXPECT_EQ(ME::Floored(Vector2(-0.5f, 0.5f)), Vector2Int(-1, 0));
  EXPECT_EQ(ME::Ceiled(Vector2(-0.5f, 0.5f)), Vector2Int(0, 1));
  EXPECT_EQ(ME::ToInt(Vector3(1.5f, 1.5f, 1.5f), ToIntType(9)), Vector3Int(2, 2, 2));
  EXPECT_EQ(ME::ToInt(Vector2(1.5f, -1.5f), ToIntType::Floor), Vector2Int(1, -2));
  // 3e9 is beyond the largest int, 2,147,483,647, so the conversion must throw rather than
  // overflow.
  EXPECT_THROW(ME::Rounded(Vector2(3e9f, 0)), std::out_of_range);
}

TEST(VectorExtensions, TwoDimensional) {
  // Angles are in degrees and turn counter-clockwise; the cosine of 90 degrees is not exactly zero
  // in floats, hence the tolerance.
  const Vector2 r = ME::Rotate({1, 0}, 90);
  EXPECT_NEAR(r.x, 0, 1e-6);
  EXPECT_NEAR(r.y, 1, 1e-6);
  EXPECT_EQ(ME::Set(Vector2(1, 2), Axis::Y, 5), Vector2(1, 5));
  // A two-dimensional vector has no z, so that flag is ignored.
  EXPECT_EQ(ME::Set(Vector2(1, 2), Axis::Z, 5), Vector2(1, 2));
  EXPECT_EQ(ME::Divide(Vector2(3, 3), 2, 4), Vector2(1.5f, 0.75f));
  EXPECT_EQ(ME::Mult(Vector2(3, 3), {2, -1}), Vector2(6, -3));
  EXPECT_FLOAT_EQ(ME::Average(Vector2(1, 2)), 1.5f);
  EXPECT_EQ(ME::ToVector(Vector2Int(3, -4)), Vector2(3, -4));
}

TEST(RectExtensions, IntegerRectangles) {
  // The two squares share only the edge x = 2, and the last argument decides whether touching
  // counts.
  EXPECT_TRUE(ME::Overlaps({0, 0, 2, 2}, {2, 0, 2, 2}, true));
  EXPECT_FALSE(ME::Overlaps({0, 0, 2, 2}, {2, 0, 2, 2}, false));
  // A width of -2 from x = 3 covers 1 to 3, which overlaps 0 to 2 once the ends are sorted.
  EXPECT_TRUE(ME::Overlaps({0, 0, 2, 2}, {3, 1, -2, 2}, false)) << "ends read in order";
  EXPECT_EQ(ME::Encapsulate(RectInt(0, 0, 2, 2), 5, -1), RectInt(0, -1, 5, 3));
  EXPECT_EQ(ME::Encapsulate(RectInt(0, 0, 2, 2), RectInt(-1, 1, 4, 4)), RectInt(-1, 0, 4, 5));
}

TEST(RectExtensions, FloatRectangles) {
  const Rect r(1, 2, 4, 2);
  EXPECT_EQ(ME::GetCorners(r), (std::vector<Vector2>{{1, 2}, {1, 4}, {5, 4}, {5, 2}}));
  // The first mode applies to the position and the second to the size: 0.5 and 1.5 round to 0 and
  // 2, while 2.5 and 2.4 are raised to 3.
  EXPECT_EQ(ME::ToRectInt(Rect(0.5f, 1.5f, 2.5f, 2.4f), ToIntType::Round, ToIntType::Ceil),
            RectInt(0, 2, 3, 3));
  // A rectangle does not contain itself, yet the next one, sharing only the lower edge y = 2, is
  // contained.
  EXPECT_FALSE(ME::Contains(r, r));
  EXPECT_TRUE(ME::Contains(r, Rect(2, 2, 1, 1)));
  EXPECT_EQ(ME::Encapsulate(r, Vector2(0, 7)), Rect(0, 2, 5, 5));
  EXPECT_EQ(ME::Encapsulate(r, Rect(6, 0, 1, 1)), Rect(1, 0, 6, 4));
  EXPECT_EQ(ME::Clamp(r, {9, 3}), Vector2(5, 3));
  // Fractions are not clamped: y is 2 + 2 x 2 = 6, above the rectangle. The inverse below does
  // clamp, turning (9 - 2) / 2 = 3.5 into 1, and answers 0 along a side of zero length.
  EXPECT_EQ(ME::InnerLerp(r, Vector2(0.5f, 2)), Vector2(3, 6));
  EXPECT_EQ(ME::InnerLerp(r, 0, 0, 0.5f, 0.5f), Rect(1, 2, 2, 1));
  EXPECT_EQ(ME::InnerInverseLerp(r, 3, 9), Vector2(0.5f, 1));
  EXPECT_EQ(ME::InnerInverseLerp(Rect(1, 1, 0, 2), {5, 2}), Vector2(0, 0.5f));
  EXPECT_EQ(ME::FromCenter(Rect(), {1, 1}, {4, 2}), Rect(-1, 0, 4, 2));
  EXPECT_EQ(ME::Union(r, Rect(0, 3, 1, 5)), Rect(0, 2, 5, 6));
  EXPECT_EQ(ME::ToPositive(Rect(4, 4, -3, -1)), Rect(1, 3, 3, 1));
  EXPECT_EQ(ME::Offset(r, 1, -1), Rect(2, 1, 4, 2));
  // Scaling keeps the centre (3, 3) in place and halves the size around it.
  EXPECT_EQ(ME::Scale(r, 0.5f), Rect(2, 2.5f, 2, 1));
  EXPECT_EQ(ME::Normalized(r, 2, 2), Rect(0.5f, 1, 2, 1));
  EXPECT_EQ(ME::Grown(r, 1), Rect(0, 1, 6, 4));
  EXPECT_EQ(ME::Grown(r, Vector2(1, 0)), Rect(0, 2, 6, 2));
  // The amounts go to left, right, high y and low y in that order: the width is 4 + 1 + 2 = 7, the
  // height 2 + 3 + 4 = 9, and y drops by 4 to -2.
  EXPECT_EQ(ME::Grown(r, 1, 2, 3, 4), Rect(0, -2, 7, 9));

  Engine::Random::InitState(3);
  for (int i = 0; i < 50; ++i) {
    const Vector2 p = ME::RandomPosition(r);
    ASSERT_TRUE(p.x >= 1 && p.x <= 5 && p.y >= 2 && p.y <= 4) << p;
  }
}

TEST(RectExtensions, SplitIntoCells) {
  // A column count of 0 is treated as 1, so the split still yields two full-width rows.
  EXPECT_EQ(ME::Split(Rect(0, 0, 10, 4), 0, 2),
            (std::vector<Rect>{Rect(0, 0, 10, 2), Rect(0, 2, 10, 2)}));
  const auto cells = ME::Split(Rect(1, 1, 4, 2), 2, 2);
  EXPECT_EQ(cells[1], Rect(3, 1, 2, 1));  // col 1, row 0
  EXPECT_EQ(cells[2], Rect(1, 2, 2, 1));  // col 0, row 1
  // The grid is indexed by column and then row, and must hold the same cells as the flat list,
  // which runs row by row.
  const auto grid = ME::Split2D(Rect(1, 1, 4, 2), 2, 2);
  EXPECT_EQ(grid(1, 0), cells[1]);
  EXPECT_EQ(grid(0, 1), cells[2]);
}

}  // namespace
