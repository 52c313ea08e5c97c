#include "engine/base/quaternion.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/base/field_index.h"
#include "engine/base/mathf.h"

namespace Engine {

namespace {

// Rotations whose dot product is this close to 1 are the same within about 0.16 degrees.
constexpr float kSameDot = 1.0f - 1e-6f;

// Degrees into [0, 360), with -0 and a rounding up to 360 both giving 0.
float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  if (wrapped >= 360.0f || wrapped == 0.0f) wrapped = 0.0f;
  return wrapped;
}

// The quaternion of an orthonormal basis given as the columns of a rotation matrix.
Quaternion FromBasis(Vector3 c0, Vector3 c1, Vector3 c2) {
  const float m00 = c0.x, m10 = c0.y, m20 = c0.z;
  const float m01 = c1.x, m11 = c1.y, m21 = c1.z;
  const float m02 = c2.x, m12 = c2.y, m22 = c2.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Work from the largest of w, x, y, z to keep the division well conditioned.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace

constexpr float Quaternion::*kQuaternionFields[] = {&Quaternion::x, &Quaternion::y, &Quaternion::z,
                                                    &Quaternion::w};
float Quaternion::operator[](int index) const {
  return Detail::FieldAt(*this, kQuaternionFields, index, "quaternion");
}

float& Quaternion::operator[](int index) {
  return Detail::FieldAt(*this, kQuaternionFields, index, "quaternion");
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
  // z first, then x, then y: the product reads right to left.
  return AngleAxis(ey, Vector3::up) * AngleAxis(ex, Vector3::right) *
         AngleAxis(ez, Vector3::forward);
}

Quaternion Quaternion::Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }

Vector3 Quaternion::eulerAngles() const {
  const Quaternion q = normalized();
  // The rotation matrix entries that R = Ry * Rx * Rz exposes: r12 = -sin(x),
  // (r02, r22) = cos(x) (sin y, cos y), (r10, r11) = cos(x) (sin z, cos z).
  const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
  const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
  const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
  const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
  const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
  const float sinX = Mathf::Clamp(-r12, -1.0f, 1.0f);
  // cos(x) from the other two entries of its column keeps the pitch exact near +-90 degrees,
  // where asin loses precision.
  const float cosX = std::sqrt(r02 * r02 + r22 * r22);
  float ex, ey, ez;
  if (cosX > 1e-5f) {
    ex = std::atan2(sinX, cosX);
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  } else {
    // Looking straight up or down: y and z turn about the same axis, so z is taken as 0.
    const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
    ex = sinX > 0.0f ? Mathf::PI / 2.0f : -Mathf::PI / 2.0f;
    ey = std::atan2(-r20, r00);
    ez = 0.0f;
  }
  return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
          WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity;
  const float half = angle * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = normalized();
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};  // the angle in [0, 180]
  const float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
  angle = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  if (s < 1e-6f) {
    axis = Vector3::right;
    angle = 0.0f;
  } else {
    axis = Vector3(q.x / s, q.y / s, q.z / s);
  }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity;
  Vector3 r = Vector3::Cross(upwards, f);
  // With upwards along forward, fall back to the world's up, and for a view straight up or down
  // keep the world's right.
  if (r.sqrMagnitude() < 1e-12f) r = Vector3::Cross(Vector3::up, f);
  r = r.sqrMagnitude() < 1e-12f ? Vector3::right : r.normalized();
  const Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
  const Vector3 a = fromDirection.normalized(), b = toDirection.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
  const float d = Vector3::Dot(a, b);
  if (d < -kSameDot) {
    // Opposite: any axis perpendicular to a does the half turn.
    Vector3 axis = Vector3::Cross(Vector3::right, a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float n = Dot(q, q);
  if (n == 0.0f) return q;
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  if (length < Mathf::Epsilon) return identity;
  return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  a = a.normalized();
  b = b.normalized();
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  float wa, wb;
  if (cosine > 0.9995f) {
    // Nearly the same: the arc is straight to float precision.
    wa = 1.0f - t;
    wb = t;
  } else {
    const float theta = std::acos(cosine);
    const float s = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / s;
    wb = std::sin(t * theta) / s;
  }
  return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                    a.w * wa + b.w * wb)
      .normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t)
      .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
  return d > kSameDot ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion operator*(Quaternion l, Quaternion r) {
  return {
      l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
      l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
  // v + w t + u x t with u the vector part and t = 2 u x v: the sandwich product q v q*.
  const Vector3 u(q.x, q.y, q.z);
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

bool operator==(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > kSameDot; }

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
  return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace Engine
