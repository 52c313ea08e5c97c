/*
 * Converts between sides and direction vectors and turns sides, for the square, the cube and the
 * eight grid steps. The square and the cube use switches over named sides, while the eight steps
 * rely on their clockwise numbering, so turns are modular arithmetic and Dir is a table lookup.
 * The exact and angular searches go through Dir, which ties them to the same directions.
 */
#include "framework/util/sides.h"

#include <cmath>

#include "framework/util/axis.h"

using Engine::Vector2Int;
using Engine::Vector3Int;

namespace Lumora {

namespace SideUtils {
Vector2Int Dir(Side side) {
  switch (side) {
    case Side::Top:
      return {0, 1};
    case Side::Right:
      return {1, 0};
    case Side::Bottom:
      return {0, -1};
    case Side::Left:
      return {-1, 0};
    default:
      return {0, 0};
  }
}

// Both comparisons are strict, so a perfect diagonal such as (1, 1), a zero vector or a NaN
// component falls through to None.
Side FromDir(Engine::Vector2 dir) {
  const float ax = std::fabs(dir.x), ay = std::fabs(dir.y);
  if (ax > ay) return dir.x > 0 ? Side::Right : Side::Left;
  if (ay > ax) return dir.y > 0 ? Side::Top : Side::Bottom;
  return Side::None;
}

Side CW(Side s) {
  switch (s) {
    case Side::Top:
      return Side::Right;
    case Side::Right:
      return Side::Bottom;
    case Side::Bottom:
      return Side::Left;
    case Side::Left:
      return Side::Top;
    default:
      return Side::None;
  }
}

// A clockwise turn and a half turn make a counterclockwise quarter: Top goes to Right, then Left.
// None stays None through both.
Side CCW(Side s) { return Flip(CW(s)); }

Side Flip(Side s) {
  switch (s) {
    case Side::Top:
      return Side::Bottom;
    case Side::Bottom:
      return Side::Top;
    case Side::Right:
      return Side::Left;
    case Side::Left:
      return Side::Right;
    default:
      return Side::None;
  }
}
}  // namespace SideUtils

namespace Side3DUtils {
Vector3Int Dir(Side3D side) {
  switch (side) {
    case Side3D::Top:
      return {0, 1, 0};
    case Side3D::Right:
      return {1, 0, 0};
    case Side3D::Front:
      return {0, 0, 1};
    case Side3D::Bottom:
      return {0, -1, 0};
    case Side3D::Left:
      return {-1, 0, 0};
    case Side3D::Back:
      return {0, 0, -1};
    default:
      return {0, 0, 0};
  }
}

Axis GetAxis(Side3D side) {
  switch (side) {
    case Side3D::Top:
    case Side3D::Bottom:
      return Axis::Y;
    case Side3D::Right:
    case Side3D::Left:
      return Axis::X;
    case Side3D::Front:
    case Side3D::Back:
      return Axis::Z;
    default:
      return Axis(0);
  }
}

Axis GetAxisExact(Side3D side) {
  switch (side) {
    case Side3D::Top:
      return Axis::Y;
    case Side3D::Right:
      return Axis::X;
    case Side3D::Front:
      return Axis::Z;
    default:
      return Axis(0);
  }
}

Side3D FromDir(Engine::Vector3 dir) {
  const float ax = std::fabs(dir.x), ay = std::fabs(dir.y), az = std::fabs(dir.z);
  if (ax > ay && ax > az) return dir.x > 0 ? Side3D::Right : Side3D::Left;
  if (ay > ax && ay > az) return dir.y > 0 ? Side3D::Top : Side3D::Bottom;
  if (az > ax && az > ay) return dir.z > 0 ? Side3D::Front : Side3D::Back;
  return Side3D::None;
}

// Matches whole unit steps only: (0, 1, 0) gives Top, but (0, 2, 0) gives None, where FromDir
// would give Top.
Side3D FromDirExact(Vector3Int dir) {
  for (Side3D s : AllSides) {
    if (Dir(s) == dir) return s;
  }
  return Side3D::None;
}

// The angle is in degrees and the limit itself counts as inside. At the default of 45 a direction
// midway between two sides can pass for both, whereas FromDir gives None on such a tie.
bool IsDir(Side3D side, Engine::Vector3 dir, float angle) {
  return Engine::Vector3::Angle(Engine::Vector3(Dir(side)), dir) <= angle;
}

Side3D Flip(Side3D s) {
  switch (s) {
    case Side3D::Top:
      return Side3D::Bottom;
    case Side3D::Bottom:
      return Side3D::Top;
    case Side3D::Right:
      return Side3D::Left;
    case Side3D::Left:
      return Side3D::Right;
    case Side3D::Front:
      return Side3D::Back;
    case Side3D::Back:
      return Side3D::Front;
    default:
      return Side3D::None;
  }
}

Side3D XZCW(Side3D s) {
  switch (s) {
    case Side3D::Front:
      return Side3D::Right;
    case Side3D::Right:
      return Side3D::Back;
    case Side3D::Back:
      return Side3D::Left;
    case Side3D::Left:
      return Side3D::Front;
    default:
      // Besides Top and Bottom this passes None and unknown numbers through unchanged, unlike
      // Flip, which turns unknown numbers into None.
      return s;
  }
}
}  // namespace Side3DUtils

namespace Side8Utils {
Vector2Int Dir(Side8 side) {
  // Indexed by the side's number, with the zero step first for None. Diagonals have length 1.41,
  // not 1.
  static constexpr Vector2Int dirs[] = {{0, 0},  {0, 1},   {1, 1},  {1, 0}, {1, -1},
                                        {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  const int i = int(side);
  return i >= 1 && i <= 8 ? dirs[i] : dirs[0];
}

Side8 FromDir(Vector2Int dir) {
  for (Side8 s : AllSides) {
    // For (2, 1), about 26.6 degrees above the x axis, Top is 63.4 degrees away and fails, then
    // TopRight is 18.4 away and is returned.
    if (Engine::Vector2::Angle(Engine::Vector2(Dir(s)), Engine::Vector2(dir)) <= 22.5f) return s;
  }
  return Side8::None;
}

Side8 CW(Side8 s) {
  const int i = int(s);
  if (i < 1 || i > 8) return Side8::None;
  // TopLeft wraps round: 8 % 8 + 1 = 1, which is Top.
  return Side8(i % 8 + 1);
}

Side8 CCW(Side8 s) {
  const int i = int(s);
  if (i < 1 || i > 8) return Side8::None;
  // Adding 6 is one step back on numbers from 1, without a negative remainder: Top gives 7 % 8 + 1
  // = 8, TopLeft.
  return Side8((i + 6) % 8 + 1);
}
}  // namespace Side8Utils

}  // namespace Lumora
