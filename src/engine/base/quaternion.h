#pragma once
// Rotations as unit quaternions. Euler angles are degrees applied z, then x, then y, in the
// engine's left-handed space: positive x pitches forward down, positive y turns forward right.

#include <iosfwd>

#include "engine/base/vector.h"

namespace Engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;  // a default quaternion is the identity, not the zero quaternion

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static const Quaternion identity;

  float operator[](int index) const;  // x, y, z, w; others throw std::out_of_range
  float& operator[](int index);
  void Set(float newX, float newY, float newZ, float newW) {
    x = newX, y = newY, z = newZ, w = newW;
  }

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler);
  // The Euler angles of this rotation, each in [0, 360).
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

  // Rotation by angle degrees about axis (normalised here); the identity for a zero axis.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  void ToAngleAxis(float& angle, Vector3& axis) const;
  // The rotation whose forward is forward and whose up is as close to upwards as it can be. A
  // zero forward gives the identity; an upwards parallel to forward picks a side.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
  void SetLookRotation(Vector3 view, Vector3 up = Vector3::up) { *this = LookRotation(view, up); }
  // The shortest rotation that turns the direction from into the direction to.
  static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
  void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

  static Quaternion Inverse(Quaternion rotation);
  static Quaternion Normalize(Quaternion q) { return q.normalized(); }
  // Unit length; the identity when the length is (nearly) zero.
  Quaternion normalized() const;
  void Normalize() { *this = normalized(); }

  // Both take the shorter way round; t clamped to [0, 1] unless Unclamped.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);  // normalised afterwards
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from toward to by at most maxDegreesDelta; a negative delta turns away.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  // The angle in degrees between two rotations, in [0, 180].
  static float Angle(Quaternion a, Quaternion b);
  static float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }

  bool Equals(const Quaternion& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

  // lhs * rhs applies rhs first, then lhs.
  friend Quaternion operator*(Quaternion lhs, Quaternion rhs);
  friend Vector3 operator*(Quaternion rotation, Vector3 point);
  // Equal when the rotations are the same within a tiny angle (q and -q are the same rotation).
  friend bool operator==(Quaternion a, Quaternion b);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

std::ostream& operator<<(std::ostream& out, const Quaternion& q);

}  // namespace Engine
