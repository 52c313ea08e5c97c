/*
 * Converts between grid cells, directions, ground-plane points and angles, and measures or copies
 * paths. All functions are pure: they return new values and keep no state. The duration functions
 * share PathLength, and the path copies share MapPath, so a change to either helper reaches all of
 * its callers. Direction values outside the enum fall into the default branches and act like None.
 */
#include "framework/core/scene/grid_extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"

namespace Lumora::PathFinding::DirectionExtension {

Direction ToDirection(Engine::Vector2Int v) {
  // A diagonal; the signs are tested, as the product of two large components can overflow.
  if (v.x != 0 && v.y != 0) return Direction::None;
  if (v.y != 0) return v.y < 0 ? Direction::Down : Direction::Up;
  if (v.x < 0) return Direction::Left;
  return v.x > 0 ? Direction::Right : Direction::None;
}

Engine::Vector2Int ToVector(Direction d) {
  switch (d) {
    case Direction::Up:
      return {0, 1};
    case Direction::Right:
      return {1, 0};
    case Direction::Down:
      return {0, -1};
    case Direction::Left:
      return {-1, 0};
    default:
      return {0, 0};
  }
}

Direction TurnBack(Direction d) {
  switch (d) {
    case Direction::Up:
      return Direction::Down;
    case Direction::Right:
      return Direction::Left;
    case Direction::Down:
      return Direction::Up;
    case Direction::Left:
      return Direction::Right;
    default:
      return Direction::None;
  }
}

}  // namespace Lumora::PathFinding::DirectionExtension

namespace VectorExtension {
namespace {

// Starting at 1 makes paths of no points or one point measure 0, without computing size() - 1 on
// an empty span.
float PathLength(std::span<const Engine::Vector3> points) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i)
    length += Engine::Vector3::Distance(points[i - 1], points[i]);
  return length;
}

template <class F>
std::vector<Engine::Vector3> MapPath(std::span<const Engine::Vector3> points, bool isLoop, F f) {
  std::vector<Engine::Vector3> out;
  for (const Engine::Vector3& p : points) out.push_back(f(p));
  // The closing point copies the first mapped result, so f runs once per point. An empty looped
  // path still yields one point, the zero vector.
  if (isLoop) out.push_back(out.empty() ? Engine::Vector3::zero : out.front());
  return out;
}

}  // namespace

Engine::Vector3 ToPosition(Engine::Vector2Int v) {
  return {static_cast<float>(v.x), 0, static_cast<float>(v.y)};
}
Engine::Vector3 ToPosition(Engine::Vector2Int v, Engine::Vector3 s) {
  return {static_cast<float>(v.x) * s.x, 0, static_cast<float>(v.y) * s.z};
}
Engine::Vector3 ToPosition(Engine::Vector2 v) { return {v.x, 0, v.y}; }
Engine::Vector3 ToPosition(Engine::Vector2 v, Engine::Vector3 s) {
  return {v.x * s.x, 0, v.y * s.z};
}
Engine::Vector3 ToPosition(Engine::Vector3 v, Engine::Vector3 s) {
  return {v.x * s.x, v.y * s.y, v.z * s.z};
}

// Height is ignored on both arguments. With a cell size of 2, x = 3 gives 1 and x = -1 gives 0, so
// the cells on either side of zero share a coordinate. A cell size of 0 gives infinity or NaN,
// which the checked conversion rejects.
Engine::Vector2Int ToCoord(Engine::Vector3 v, Engine::Vector3 s) {
  return {Engine::Mathf::ToIntChecked(v.x / s.x), Engine::Mathf::ToIntChecked(v.z / s.z)};
}

float GetDuration(std::span<const Engine::Vector3> points, float speed) {
  return PathLength(points) / speed;
}

float GetDuration(std::span<const Engine::Vector3> points, Engine::Vector3 start, float speed) {
  // Must come before front(), which is undefined on an empty span. From the origin through (3, 0,
  // 0) and (3, 0, 4) at speed 2, the result is (3 + 4) / 2 = 3.5.
  if (points.empty()) return 0;
  return (Engine::Vector3::Distance(start, points.front()) + PathLength(points)) / speed;
}

std::vector<Engine::Vector3> GetPointPath(std::span<const Engine::Vector3> points,
                                          Engine::Vector3 p, bool isLoop) {
  // Subtracts p, making points relative to it, whereas the offset overload of GetTransformPath
  // adds.
  return MapPath(points, isLoop, [&](Engine::Vector3 v) { return v - p; });
}

std::vector<Engine::Vector3> GetTransformPath(std::span<const Engine::Vector3> points,
                                              const Engine::Transform& transform, bool isLoop) {
  return MapPath(points, isLoop, [&](Engine::Vector3 v) { return transform.TransformPoint(v); });
}

std::vector<Engine::Vector3> GetTransformPath(std::span<const Engine::Vector3> points,
                                              Engine::Vector3 offset, bool isLoop) {
  return MapPath(points, isLoop, [&](Engine::Vector3 v) { return v + offset; });
}

// Finds the widest empty gap between neighbouring angles and returns the rest of the circle. For
// angles 170 and -170 the gap across the wrap is 20 and the inner one 340, so the arc is (170,
// 190). The end may therefore pass 180 or even 360.
std::pair<float, float> GetRangeAngle(Engine::Vector2 centre,
                                      std::span<const Engine::Vector2> positions) {
  if (positions.size() < 2) return {0.0f, 360.0f};
  std::vector<float> angles;
  for (const Engine::Vector2& p : positions) {
    const Engine::Vector2 d = p - centre;
    const float lengths = d.magnitude();  // times |(1, 0)|
    float angle = 0;
    // The clamp keeps a ratio rounded just past 1 from turning acos into NaN. A position on the
    // centre counts as angle 0. As acos covers only 0 to 180 degrees, the sign of d.y picks the
    // lower half below.
    if (lengths >= 1e-15f) angle = std::acos(std::clamp(d.x / lengths, -1.0f, 1.0f)) * 57.29578f;
    angles.push_back(d.y < 0 ? -angle : angle);
  }
  std::stable_sort(angles.begin(), angles.end());
  float largest = angles.front() + 360 - angles.back();
  std::size_t start = 0;
  // The gaps add up to 360, so once one reaches 180 no other can be larger and the search may
  // stop.
  for (std::size_t i = 1; i < angles.size() && largest < 180; ++i) {
    const float gap = angles[i] - angles[i - 1];
    if (gap > largest) {
      largest = gap;
      start = i;
    }
  }
  return {angles[start], angles[start] + 360 - largest};
}

float LimitAngleTo360(float angle) {
  if (angle >= 0 && angle <= 360) return angle;
  if (angle > 360) return angle - std::trunc(angle / 360) * 360;
  // The extra turn lifts the result above zero: -90 becomes 270. An exact -360 becomes 360, while
  // 720 above becomes 0.
  return angle + (std::trunc(-angle / 360) + 1) * 360;
}

}  // namespace VectorExtension

namespace GridExtension {

// Cube coordinates must sum to 0, which separate rounding can break, so the one with the largest
// error is rebuilt from the other two. For (0.4, 0.4), s is -0.8 and the rounded values are 0, 0
// and -1; r is rebuilt as 1, giving (0, 1). When s is the worst, nothing is rebuilt, as it is not
// returned.
Engine::Vector2Int HexRound(float q, float r) {
  const float s = -q - r;
  double rq = Engine::Mathf::RoundHalfEven(q);
  double rr = Engine::Mathf::RoundHalfEven(r);
  const double rs = Engine::Mathf::RoundHalfEven(s);
  const double dq = std::abs(rq - q), dr = std::abs(rr - r), ds = std::abs(rs - s);
  if (dq > dr && dq > ds)
    rq = -rr - rs;
  else if (dr > ds)
    rr = -rq - rs;
  return {Engine::Mathf::ToIntChecked(rq), Engine::Mathf::ToIntChecked(rr)};
}

}  // namespace GridExtension

namespace EnumExtension {

using Lumora::PathFinding::Direction;

Engine::Vector2Int DirectToVector2Int(Direction d) {
  return Lumora::PathFinding::DirectionExtension::ToVector(d);
}

Engine::Vector3 DirectToVector3(Direction d) {
  return VectorExtension::ToPosition(DirectToVector2Int(d));
}

// Turns about the vertical axis, counted from Up.
Engine::Vector3 DirectToEuler(Direction d) {
  switch (d) {
    case Direction::Right:
      return {0, 90, 0};
    case Direction::Down:
      return {0, 180, 0};
    case Direction::Left:
      return {0, -90, 0};
    default:
      return {0, 0, 0};
  }
}

// Counted from Right and growing clockwise, unlike DirectToEuler, so the two are not
// interchangeable.
float DirectToAngleValue(Direction d) {
  switch (d) {
    case Direction::Up:
      return -90;
    case Direction::Down:
      return 90;
    case Direction::Left:
      return 180;
    default:
      return 0;
  }
}

}  // namespace EnumExtension
