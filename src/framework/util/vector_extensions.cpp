/*
 * Does small sums on 2D and 3D vectors one component at a time, and reads position and scale out
 * of a matrix. Vectors come in by value, so Set and the others work on a copy and the caller must
 * use the result. Rounding to integers goes through three private helpers whose checked cast
 * throws instead of wrapping, and ToInt picks among them by a setting.
 */
#include "framework/util/vector_extensions.h"

#include <cmath>

#include "engine/base/mathf.h"

namespace Lumora::MathExtensions {

namespace {
// Compared with a squared length, so the limit on the length itself is about 0.00001: (0.000005,
// 0, 0) counts as zero, (0.00002, 0, 0) does not.
constexpr float kZeroSqr = 9.9999994e-11f;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundedInt(float f) { return Engine::Mathf::ToIntChecked(Engine::Mathf::RoundHalfEven(f)); }
int FlooredInt(float f) { return Engine::Mathf::ToIntChecked(std::floor(f)); }
int CeiledInt(float f) { return Engine::Mathf::ToIntChecked(std::ceil(f)); }
// NaN fails both tests and comes back as it is.
float ClampOne(float v, float min, float max) { return v < min ? min : v > max ? max : v; }
float Length(Engine::Vector4 c) { return c.magnitude(); }

// A coroutine that runs only as its values are asked for. It takes v by value so that its frame
// holds its own copy and does not depend on the caller's vector.
Engine::Generator<float> Components(Vector3 v) {
  co_yield v.x;
  co_yield v.y;
  co_yield v.z;
}
}  // namespace

Vector3 Position(const Matrix4x4& m) { return {m.m03, m.m13, m.m23}; }

// A length has no sign, so a mirrored axis reads as positive: the column (-2, 0, 0, 0) gives 2.
Vector3 Scale(const Matrix4x4& m) {
  return {Length(m.GetColumn(0)), Length(m.GetColumn(1)), Length(m.GetColumn(2))};
}

float Average(Vector3 v) { return (v.x + v.y + v.z) / 3.0f; }
bool IsZero(Vector3 v) { return v.sqrMagnitude() < kZeroSqr; }
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max) {
  return {ClampOne(v.x, min.x, max.x), ClampOne(v.y, min.y, max.y), ClampOne(v.z, min.z, max.z)};
}

Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

// Each axis is tested on its own, so one call can write val to several components; the others keep
// their value.
Vector3 Set(Vector3 v, Axis axis, float val) {
  if (AxisUtils::Contains(axis, Axis::X)) v.x = val;
  if (AxisUtils::Contains(axis, Axis::Y)) v.y = val;
  if (AxisUtils::Contains(axis, Axis::Z)) v.z = val;
  return v;
}

Vector3 Mult(Vector3 v, float x, float y, float z) { return {v.x * x, v.y * y, v.z * z}; }
Vector3 Mult(Vector3 v, Vector3 other) { return Mult(v, other.x, other.y, other.z); }

// A zero in other makes the reciprocal infinite, so that component becomes an infinity, or NaN
// where v is zero too.
Vector3 Divide(Vector3 v, Vector3 other) {
  return {v.x * (1.0f / other.x), v.y * (1.0f / other.y), v.z * (1.0f / other.z)};
}

Vector3Int Rounded(Vector3 v) { return {RoundedInt(v.x), RoundedInt(v.y), RoundedInt(v.z)}; }
Vector3Int Floored(Vector3 v) { return {FlooredInt(v.x), FlooredInt(v.y), FlooredInt(v.z)}; }
Vector3Int Ceiled(Vector3 v) { return {CeiledInt(v.x), CeiledInt(v.y), CeiledInt(v.z)}; }

// A type value outside the enum is rounded here, whereas ToIntTypeExt::ToInt truncates it.
Vector3Int ToInt(Vector3 v, ToIntType type) {
  if (type == ToIntType::Floor) return Floored(v);
  if (type == ToIntType::Ceil) return Ceiled(v);
  return Rounded(v);
}

// Signs are dropped before adding: (1, -2, 3) gives 6.
float ManhattanLength(Vector3 v) { return std::fabs(v.z) + (std::fabs(v.x) + std::fabs(v.y)); }

Engine::LazySequence<float> Dimensions(Vector3 v) {
  return Engine::LazySequence<float>::Of(&Components, v);
}

// The factor is pi / 180, for the radians that cos and sin take. (1, 0) turned by 90 gives about
// (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
  const float a = degrees * 0.017453292f;
  const float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Average(Vector2 v) { return (v.x + v.y) / 2.0f; }
bool IsZero(Vector2 v) { return v.sqrMagnitude() < kZeroSqr; }

// An axis containing neither X nor Y leaves v as it was.
Vector2 Set(Vector2 v, Axis axis, float val) {
  if (AxisUtils::Contains(axis, Axis::X)) v.x = val;
  if (AxisUtils::Contains(axis, Axis::Y)) v.y = val;
  return v;
}

Vector2 Abs(Vector2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }

Vector2 Clamp(Vector2 v, Vector2 min, Vector2 max) {
  return {ClampOne(v.x, min.x, max.x), ClampOne(v.y, min.y, max.y)};
}

Vector2 Mult(Vector2 v, float x, float y) { return {v.x * x, v.y * y}; }
Vector2 Mult(Vector2 v, Vector2 other) { return Mult(v, other.x, other.y); }
Vector2 Divide(Vector2 v, float x, float y) { return {v.x / x, v.y / y}; }
Vector2 Divide(Vector2 v, Vector2 other) { return Divide(v, other.x, other.y); }

Vector2Int Rounded(Vector2 v) { return {RoundedInt(v.x), RoundedInt(v.y)}; }
Vector2Int Floored(Vector2 v) { return {FlooredInt(v.x), FlooredInt(v.y)}; }
Vector2Int Ceiled(Vector2 v) { return {CeiledInt(v.x), CeiledInt(v.y)}; }

Vector2Int ToInt(Vector2 v, ToIntType type) {
  if (type == ToIntType::Floor) return Floored(v);
  if (type == ToIntType::Ceil) return Ceiled(v);
  return Rounded(v);
}

// Above 2^24 a float cannot hold every integer: 16'777'217 becomes 16'777'216.
Vector2 ToVector(Vector2Int v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

}  // namespace Lumora::MathExtensions
