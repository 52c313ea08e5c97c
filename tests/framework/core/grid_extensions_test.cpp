/*
 * Pins down the grid arithmetic: positions to cells and back, path durations, covering arcs, angle
 * wrapping, hexagon rounding and directions. The tests pass literal numbers to free functions and
 * need no fixture. Cells lie on the ground plane, so x and z of a position become x and y of a
 * cell.
 */
#include "framework/core/scene/grid_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Lumora::PathFinding::Direction;
namespace Dir = Lumora::PathFinding::DirectionExtension;

Vector2 AtAngle(float degrees) {
  const float rad = degrees / 57.29578f;
  return {std::cos(rad), std::sin(rad)};
}

TEST(GridExtensionsTest, CellsAndPositions) {
  // Rounds toward zero: -1.5 gives -1, where flooring would give -2. The height of 5 is ignored.
  EXPECT_EQ(VectorExtension::ToCoord({2.9f, 5, -1.5f}, {1, 1, 1}), (Vector2Int{2, -1}));
  EXPECT_EQ(VectorExtension::ToPosition(Vector2Int{2, 3}, {2, 9, 3}), (Vector3{4, 0, 9}));
  std::vector<Vector3> path{{0, 0, 0}, {3, 0, 4}, {3, 0, 0}};
  // The legs are 5 and 4 long, so 9 at speed 2 takes 4.5. Starting from (0, 0, -1) adds a leg of
  // 1, giving 10 at speed 1.
  EXPECT_FLOAT_EQ(VectorExtension::GetDuration(path, 2), 4.5f);
  EXPECT_FLOAT_EQ(VectorExtension::GetDuration(path, Vector3{0, 0, -1}, 1), 10);
  EXPECT_EQ(VectorExtension::GetDuration(std::vector<Vector3>{}, Vector3{}, 1), 0);
  auto loop = VectorExtension::GetTransformPath(path, Vector3{1, 0, 0}, true);
  ASSERT_EQ(loop.size(), 4u);
  EXPECT_EQ(loop.back(), (Vector3{1, 0, 0}));
}

// A cell or hexagon that no int can name is a caller's error, not a wrapped number.
TEST(GridExtensionsTest, CoordinatesOutsideTheIntRangeThrow) {
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  // 2e9 is still below the int limit of 2147483647 and is exact as a float.
  EXPECT_EQ(VectorExtension::ToCoord({2e9f, 0, -2e9f}, {1, 1, 1}),
            (Vector2Int{2000000000, -2000000000}));
  EXPECT_EQ(GridExtension::HexRound(-2e9f, 2e9f), (Vector2Int{-2000000000, 2000000000}));
  const std::function<void()> calls[] = {
      [] {
        VectorExtension::ToCoord({nan, 0, 0}, {1, 1, 1});
      },
      [] {
        VectorExtension::ToCoord({0, 0, 3e9f}, {1, 1, 1});
      },
      [] {
        // The quotient is about 1e37, finite as a float but far outside int.
        VectorExtension::ToCoord({1e-3f, 0, 0}, {1e-40f, 1, 1});
      },
      [] {
        VectorExtension::ToCoord({1, 0, 1}, {0, 1, 1});
      },  // a cell size of 0
      [] { GridExtension::HexRound(nan, 0); },
      [] { GridExtension::HexRound(0, nan); },
      [] { GridExtension::HexRound(3e9f, 0); },
      [] { GridExtension::HexRound(0, -3e9f); },
  };
  for (std::size_t i = 0; i < std::size(calls); ++i)
    EXPECT_THROW(calls[i](), std::out_of_range) << "call " << i;
}

TEST(GridExtensionsTest, RangeAngleFindsTheSmallestCoveringArc) {
  struct Case {
    std::vector<float> degrees;
    float start, end;
  };
  // The arc leaves out the widest gap between neighbouring angles. For 150, 270 and 0 the gaps are
  // 120, 90 and 150, so it runs from 150 to 0, given as 360. For 10, 20 and 350 it crosses zero
  // and starts at -10. A single point yields the full circle.
  for (const Case& c : std::vector<Case>{{{10, 20, 350}, -10, 20},
                                         {{0, 180}, 0, 180},
                                         {{150, 270, 0}, 150, 360},
                                         {{45}, 0, 360}}) {
    std::vector<Vector2> points;
    for (float d : c.degrees) points.push_back(Vector2{1, 1} + AtAngle(d) * 2);
    auto [start, end] = VectorExtension::GetRangeAngle({1, 1}, points);
    EXPECT_NEAR(start, c.start, 1e-3) << c.degrees.size();
    EXPECT_NEAR(end, c.end, 1e-3) << c.degrees.size();
  }
}

TEST(GridExtensionsTest, AnglesAndHexagons) {
  EXPECT_EQ(VectorExtension::LimitAngleTo360(-400), 320);
  // Full turns do not all give the same result: -360 and 360 give 360, but 720 gives 0.
  EXPECT_EQ(VectorExtension::LimitAngleTo360(-360), 360);
  EXPECT_EQ(VectorExtension::LimitAngleTo360(360), 360);
  EXPECT_EQ(VectorExtension::LimitAngleTo360(400), 40);
  EXPECT_EQ(VectorExtension::LimitAngleTo360(720), 0);
  // The third hexagon coordinate is -1, and the three must sum to 0. Rounding both halves alike
  // would give (0, 0) or (1, 1) and break that; (0, 1) keeps it.
  EXPECT_EQ(GridExtension::HexRound(0.5f, 0.5f), (Vector2Int{0, 1}));
  EXPECT_EQ(GridExtension::HexRound(1.5f, 0), (Vector2Int{2, 0}));
}

TEST(GridExtensionsTest, Directions) {
  EXPECT_EQ(Dir::ToDirection({3, 0}), Direction::Right);
  EXPECT_EQ(Dir::ToDirection({1, 1}), Direction::None);
  EXPECT_EQ(Dir::ToDirection({0, -2}), Direction::Down);
  // Large components whose product leaves the integer range are still a diagonal.
  EXPECT_EQ(Dir::ToDirection({65536, 65536}), Direction::None);
  // 65536 times 65536 is 2 to the power 32, which cut to 32 bits is 0, the same product that a
  // direction along an axis gives.
  EXPECT_EQ(Dir::ToDirection({-65536, 65536}), Direction::None);
  EXPECT_EQ(Dir::TurnBack(Direction::None), Direction::None);
  EXPECT_EQ(Dir::TurnBack(Direction::Left), Direction::Right);
  EXPECT_EQ(EnumExtension::DirectToVector3(Direction::Up), (Vector3{0, 0, 1}));
  EXPECT_EQ(EnumExtension::DirectToEuler(Direction::Left), (Vector3{0, -90, 0}));
  EXPECT_EQ(EnumExtension::DirectToAngleValue(Direction::Down), 90);
  EXPECT_EQ(EnumExtension::DirectToVector2Int(Direction(7)), (Vector2Int{0, 0}));
}

}  // namespace
