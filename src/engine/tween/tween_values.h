#pragma once
// Tween arithmetic for the engine's value types: vectors and colours blend per component,
// rotations turn along the shortest arc, and speeds are in units (or degrees) a second.

#include <cmath>

#include "engine/base/color.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"
#include "engine/tween/tweener.h"

namespace Engine {

namespace detail {

// The general blend, with a straight-line distance for speed-based tweens.
template <class T>
struct ComponentTweenMath : LinearTweenMath<T> {
  static float Distance(const T& a, const T& b) { return std::sqrt(Squared(b - a)); }

 private:
  static float Squared(const Vector2& v) { return v.x * v.x + v.y * v.y; }
  static float Squared(const Vector3& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
  static float Squared(const Vector4& v) { return v.x * v.x + v.y * v.y + v.z * v.z + v.w * v.w; }
  static float Squared(const Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a; }
};

}  // namespace detail

template <>
struct TweenMath<Vector2> : detail::ComponentTweenMath<Vector2> {};
template <>
struct TweenMath<Vector3> : detail::ComponentTweenMath<Vector3> {};
template <>
struct TweenMath<Vector4> : detail::ComponentTweenMath<Vector4> {};
template <>
struct TweenMath<Color> : detail::ComponentTweenMath<Color> {};

// Rotations: a relative end turns further by `by` about the start's own axes; each incremental
// pass turns once more by the change of one pass.
template <>
struct TweenMath<Quaternion> {
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
  }
  static Quaternion Add(const Quaternion& start, const Quaternion& by) { return start * by; }
  static Quaternion Repeat(const Quaternion& value, const Quaternion& start, const Quaternion& end,
                           int times) {
    const Quaternion change = Quaternion::Inverse(start) * end;
    Quaternion turned = value;
    for (int i = 0; i < std::abs(times); ++i)
      turned = turned * (times > 0 ? change : Quaternion::Inverse(change));
    return turned;
  }
  // Degrees between the two.
  static float Distance(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Angle(a, b);
  }
};

}  // namespace Engine
