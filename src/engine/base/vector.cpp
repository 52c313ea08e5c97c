/*
 * Carries out the vector arithmetic that needs square roots, trigonometry, index checks or Mathf.
 * Work common to the float vectors sits in templates in the unnamed namespace, and the public
 * methods forward to them with their own type. The clamped interpolations limit t and hand over to
 * their unclamped twins. Slerp and RotateTowards split a vector into length and unit direction,
 * let TurnDirection rotate the direction, then multiply the length back in. Nothing is remembered
 * between calls: SmoothDamp's state is the velocity that the caller passes by reference.
 */
#include "engine/base/vector.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/base/field_index.h"
#include "engine/base/mathf.h"

namespace Engine {

namespace {

// Vectors closer than 1e-5 count as equal.
constexpr float kEqualSqr = 9.99999944e-11f;
// Vectors at most this long normalise to zero rather than to noise.
constexpr float kNormalizeMin = 1e-5f;

// The length is tested before dividing, so a zero vector gives exactly V() and never NaN.
// OrthoNormalize relies on that exact zero.
template <class V>
V Normalized(const V& v) {
  const float length = v.magnitude();
  return length > kNormalizeMin ? v / length : V();
}

template <class V>
float AngleBetween(const V& from, const V& to) {
  // One square root of the product replaces two separate lengths. For (1, 0) and (1, 1) it is
  // sqrt(1 * 2) = 1.414, the cosine is 0.707 and the angle 45 degrees.
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the quotient of parallel vectors slightly past 1, where acos would return
  // NaN; hence the clamp.
  const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

// Steps along the straight line: from (0, 0) toward (3, 4) by 2, the squared distance 25 exceeds
// 4, so the result is (0.6, 0.8) * 2 = (1.2, 1.6). A negative step moves away from the target.
template <class V>
V MoveTowardsImpl(V current, V target, float maxDistanceDelta) {
  const V toVector = target - current;
  const float sqrDistance = toVector.sqrMagnitude();
  // The zero test guards the division below. Squaring would lose the sign of a negative step, so
  // the sign is tested first; otherwise a step of -5 could land on the target.
  if (sqrDistance == 0.0f ||
      (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toVector / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V>
V ClampMagnitudeImpl(V vector, float maxLength) {
  // Compares squares, so a vector already short enough costs no square root. A zero vector is
  // never above the limit and so never reaches the division.
  const float sqr = vector.sqrMagnitude();
  if (sqr > maxLength * maxLength) return vector / std::sqrt(sqr) * maxLength;
  return vector;
}

// The vector form of Mathf::SmoothDamp: the spring acts along the line to the target.
template <class V>
V SmoothDampImpl(V current, V target, V& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // Written as a negation so that a NaN deltaTime also returns here, as zero and negative ones do,
  // with velocity left untouched.
  if (!(deltaTime > 0.0f)) return current;
  // The floor keeps the division for omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // Keeps the real target, because target is moved below when the distance is clamped.
  const V goal = target;
  // Limiting the distance to maxSpeed * smoothTime is what limits the speed; a far target is
  // treated as if it were only that far away.
  V change = ClampMagnitudeImpl(current - target, maxSpeed * smoothTime);
  target = current - change;
  const V temp = (velocity + change * omega) * deltaTime;
  // temp has to be computed from the old velocity, so velocity is replaced only after it.
  velocity = (velocity - temp * omega) * decay;
  V output = target + (change + temp) * decay;
  // A positive dot product means the output went past the goal. From 0 toward 10, an output of
  // 10.5 gives 10 * 0.5 = 5, so the result snaps to 10 and the velocity is cleared, or the
  // overshoot would continue in the next frame.
  if (V::Dot(goal - current, output - goal) > 0.0f) {
    output = goal;
    velocity = V();
  }
  return output;
}

// n must be the number of components of V, since v[i] goes through the checked index operator.
template <class V>
std::ostream& Print(std::ostream& out, const V& v, int n) {
  out << '(';
  for (int i = 0; i < n; ++i) out << (i ? ", " : "") << v[i];
  return out << ')';
}

}  // namespace

// Vector2

constexpr float Vector2::*kVector2Fields[] = {&Vector2::x, &Vector2::y};
// Both index operators look the member up in a table of member pointers, so nothing depends on how
// the fields lie in memory. The other vector types do the same with their own tables.
float Vector2::operator[](int index) const {
  return Detail::FieldAt(*this, kVector2Fields, index, "vector");
}
float& Vector2::operator[](int index) {
  return Detail::FieldAt(*this, kVector2Fields, index, "vector");
}
float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }
Vector2 Vector2::normalized() const { return Normalized(*this); }
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  return MoveTowardsImpl(current, target, maxDistanceDelta);
}
float Vector2::Angle(Vector2 from, Vector2 to) { return AngleBetween(from, to); }
// The sign comes from the z component of the cross product: from (1, 0) to (0, 1) it is 1 * 1 - 0
// * 0 = 1, giving +90.
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}
// inNormal must have unit length. (1, -1) off the normal (0, 1) has dot product -1, so the result
// is (1, -1) + (0, 2) = (1, 1).
Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
  return inDirection - inNormal * (2.0f * Dot(inNormal, inDirection));
}
// fmin and fmax return the other operand when one is NaN, so a NaN component does not spread.
Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
  return ClampMagnitudeImpl(vector, maxLength);
}
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return SmoothDampImpl(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}
// Compares the squared length of the difference, avoiding a square root. Closeness does not carry
// over: a may equal b and b equal c while a differs from c.
bool operator==(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < kEqualSqr; }

// Vector3

constexpr float Vector3::*kVector3Fields[] = {&Vector3::x, &Vector3::y, &Vector3::z};
float Vector3::operator[](int index) const {
  return Detail::FieldAt(*this, kVector3Fields, index, "vector");
}
float& Vector3::operator[](int index) {
  return Detail::FieldAt(*this, kVector3Fields, index, "vector");
}
float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }
Vector3 Vector3::normalized() const { return Normalized(*this); }
// Swapping a and b flips the sign of the result, and parallel vectors give zero. TurnDirection has
// to handle that zero.
Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

namespace {

// Any unit vector perpendicular to unit v.
Vector3 AnyPerpendicular(Vector3 v) {
  // Picks an axis that is not close to v. If |v.x| is 0.9 or more, |v.y| is at most about 0.44, so
  // up is well away from v and the cross product cannot vanish.
  const Vector3 other = std::fabs(v.x) < 0.9f ? Vector3::right : Vector3::up;
  return Vector3::Cross(v, other).normalized();
}

// Turns unit direction a toward unit direction b by the share t of the angle between them.
Vector3 TurnDirection(Vector3 a, Vector3 b, float t) {
  const float cosine = Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  // For nearly equal directions the cross product is too short to give a reliable axis, so a
  // straight blend, made unit length again, replaces the rotation.
  if (angle < 1e-6f) return Vector3::LerpUnclamped(a, b, t).normalized();
  Vector3 axis = Vector3::Cross(a, b);
  // Opposite directions also have a vanishing cross product, although the angle is 180 degrees.
  // Any perpendicular axis then gives a valid half turn.
  axis = axis.sqrMagnitude() < 1e-12f ? AnyPerpendicular(a) : axis.normalized();
  // a is perpendicular to axis, so the rotation about axis reduces to this.
  const float turn = angle * t;
  // For a = right, b = up and t = 0.5 the axis is forward and Cross(axis, a) is up, so the result
  // is (0.707, 0.707, 0).
  return a * std::cos(turn) + Vector3::Cross(axis, a) * std::sin(turn);
}

}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float ma = a.magnitude(), mb = b.magnitude();
  // A vector of almost no length has no direction to turn, so the blend is linear.
  if (ma <= kNormalizeMin || mb <= kNormalizeMin) return LerpUnclamped(a, b, t);
  // Length and direction are blended apart: (2, 0, 0) and (0, 4, 0) at t = 0.5 give length 3 at 45
  // degrees, about (2.12, 2.12, 0).
  const float length = ma + (mb - ma) * t;
  return TurnDirection(a / ma, b / mb, t) * length;
}
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  return MoveTowardsImpl(current, target, maxDistanceDelta);
}
Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float mc = current.magnitude(), mt = target.magnitude();
  const float length = Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
  // Without two directions there is no angle, so the vector moves in a straight line and
  // maxRadiansDelta is ignored.
  if (mc <= kNormalizeMin || mt <= kNormalizeMin) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  const Vector3 a = current / mc, b = target / mt;
  const float angle = std::acos(Mathf::Clamp(Dot(a, b), -1.0f, 1.0f));
  // Returns before the division by angle, which may be zero here.
  if (angle < 1e-6f) return b * length;
  // Turns the radian limit into a share of the angle: 0.5 out of 1.57 is t = 0.32. Capping at 1
  // stops the turn at the target.
  const float t = std::min(1.0f, maxRadiansDelta / angle);
  return TurnDirection(a, b, t) * length;
}
float Vector3::Angle(Vector3 from, Vector3 to) { return AngleBetween(from, to); }
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}
Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0,
  // 0) is 6 / 4 = 1.5 times it, or (3, 0, 0).
  const float sqr = onNormal.sqrMagnitude();
  if (sqr < Mathf::Epsilon) return zero;
  return onNormal * (Dot(vector, onNormal) / sqr);
}
Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
  return vector - Project(vector, planeNormal);
}
Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
  return inDirection - inNormal * (2.0f * Dot(inNormal, inDirection));
}
Vector3 Vector3::Min(Vector3 a, Vector3 b) {
  return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
  return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
}
Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
  return ClampMagnitudeImpl(vector, maxLength);
}
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  return SmoothDampImpl(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}
// The order matters: tangent is projected onto the plane of normal, so normal must already be
// final.
void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  normal = normal.normalized();
  // A normal too short to normalise is replaced by forward, so the outputs are still a
  // perpendicular unit pair.
  if (normal.sqrMagnitude() == 0.0f) normal = forward;
  tangent = ProjectOnPlane(tangent, normal).normalized();
  // A tangent that is zero or parallel to normal leaves nothing after the projection, so some
  // perpendicular is chosen instead.
  if (tangent.sqrMagnitude() == 0.0f) tangent = AnyPerpendicular(normal);
}
bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < kEqualSqr; }

// Vector4

constexpr float Vector4::*kVector4Fields[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};
float Vector4::operator[](int index) const {
  return Detail::FieldAt(*this, kVector4Fields, index, "vector");
}
float& Vector4::operator[](int index) {
  return Detail::FieldAt(*this, kVector4Fields, index, "vector");
}
float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }
Vector4 Vector4::normalized() const { return Normalized(*this); }
float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  return MoveTowardsImpl(current, target, maxDistanceDelta);
}
Vector4 Vector4::Project(Vector4 a, Vector4 b) {
  const float sqr = b.sqrMagnitude();
  if (sqr < Mathf::Epsilon) return zero;
  return b * (Dot(a, b) / sqr);
}
Vector4 Vector4::Min(Vector4 a, Vector4 b) {
  return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
}
Vector4 Vector4::Max(Vector4 a, Vector4 b) {
  return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
}
bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < kEqualSqr; }

// Vector2Int

constexpr int Vector2Int::*kVector2IntFields[] = {&Vector2Int::x, &Vector2Int::y};
int Vector2Int::operator[](int index) const {
  return Detail::FieldAt(*this, kVector2IntFields, index, "vector");
}
int& Vector2Int::operator[](int index) {
  return Detail::FieldAt(*this, kVector2IntFields, index, "vector");
}
float Vector2Int::magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
// The lower bound is applied last, so min wins if it is greater than max.
void Vector2Int::Clamp(Vector2Int min, Vector2Int max) {
  x = std::max(min.x, std::min(max.x, x));
  y = std::max(min.y, std::min(max.y, y));
}
float Vector2Int::Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
Vector2Int Vector2Int::Min(Vector2Int a, Vector2Int b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
Vector2Int Vector2Int::Max(Vector2Int a, Vector2Int b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
Vector2Int Vector2Int::FloorToInt(Vector2 v) {
  return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}
Vector2Int Vector2Int::CeilToInt(Vector2 v) {
  return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}
Vector2Int Vector2Int::RoundToInt(Vector2 v) {
  return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}
Vector2Int operator/(Vector2Int a, int d) {
  // Integer division by zero is undefined behaviour in C++, unlike the float operators, so it is
  // caught first.
  if (d == 0) throw std::domain_error("integer vector divided by zero");
  return {a.x / d, a.y / d};
}

// Vector3Int

constexpr int Vector3Int::*kVector3IntFields[] = {&Vector3Int::x, &Vector3Int::y, &Vector3Int::z};
int Vector3Int::operator[](int index) const {
  return Detail::FieldAt(*this, kVector3IntFields, index, "vector");
}
int& Vector3Int::operator[](int index) {
  return Detail::FieldAt(*this, kVector3IntFields, index, "vector");
}
float Vector3Int::magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }
void Vector3Int::Clamp(Vector3Int min, Vector3Int max) {
  x = std::max(min.x, std::min(max.x, x));
  y = std::max(min.y, std::min(max.y, y));
  z = std::max(min.z, std::min(max.z, z));
}
float Vector3Int::Distance(Vector3Int a, Vector3Int b) { return (a - b).magnitude(); }
Vector3Int Vector3Int::Min(Vector3Int a, Vector3Int b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
Vector3Int Vector3Int::Max(Vector3Int a, Vector3Int b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
Vector3Int Vector3Int::FloorToInt(Vector3 v) {
  return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}
Vector3Int Vector3Int::CeilToInt(Vector3 v) {
  return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}
Vector3Int Vector3Int::RoundToInt(Vector3 v) {
  return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}
Vector3Int operator/(Vector3Int a, int d) {
  if (d == 0) throw std::domain_error("integer vector divided by zero");
  return {a.x / d, a.y / d, a.z / d};
}

std::ostream& operator<<(std::ostream& out, const Vector2& v) { return Print(out, v, 2); }
std::ostream& operator<<(std::ostream& out, const Vector3& v) { return Print(out, v, 3); }
std::ostream& operator<<(std::ostream& out, const Vector4& v) { return Print(out, v, 4); }
std::ostream& operator<<(std::ostream& out, const Vector2Int& v) { return Print(out, v, 2); }
std::ostream& operator<<(std::ostream& out, const Vector3Int& v) { return Print(out, v, 3); }

}  // namespace Engine
