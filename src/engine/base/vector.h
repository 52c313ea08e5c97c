/*
 * Defines the vector value types used for positions, directions, sizes and grid cells, with their
 * constants, conversions, operators and hashes. Simple arithmetic is inline here, while methods
 * needing roots, trigonometry or index checks are only declared. Float vectors convert implicitly
 * between sizes, filling with zeros or dropping components, and integer vectors convert implicitly
 * to the float vector of their size. The way back to integers goes through FloorToInt, CeilToInt
 * or RoundToInt. The order of the definitions matters: conversions between types and the constants
 * come after the types they need are complete.
 */
#pragma once
// Vector values of 2, 3 and 4 floats and of 2 and 3 ints, in the engine's left-handed space
// (x right, y up, z forward). Float vectors compare equal within a small tolerance (their
// difference shorter than 1e-5); Equals compares exactly. Angles are in degrees.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <limits>

namespace Engine {

namespace Detail {
// Placed ahead of the types for the infinity constants at the end of the header.
inline constexpr float kInf = std::numeric_limits<float>::infinity();
}  // namespace Detail

// Vector2 and Vector2Int name these types in constructors before they are defined; a reference to
// an incomplete type is enough for a declaration.
struct Vector3;
struct Vector4;
struct Vector2Int;
struct Vector3Int;

// A plain pair of floats, passed by value and zero by default. Since x and y are public there is
// no invariant to keep: a vector may hold NaN or infinity, and a direction is unit length only if
// the caller made it so.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  // Only declared here, because a class is incomplete inside its own body and cannot yet hold a
  // constexpr object of its own type. The definitions are at the end of the header.
  static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

  // Index 0 is x, 1 is y; any other index throws std::out_of_range.
  float operator[](int index) const;
  // The reference points into this vector and is valid only as long as the vector lives.
  float& operator[](int index);
  void Set(float newX, float newY) { x = newX, y = newY; }

  float magnitude() const;
  // Needs no square root, so it suits comparisons: test sqrMagnitude() < r * r rather than
  // magnitude() < r.
  float sqrMagnitude() const { return x * x + y * y; }
  // The unit vector in the same direction; the zero vector when the length is 1e-5 or less.
  Vector2 normalized() const;
  // Works in place. A vector of length 1e-5 or less becomes zero, so the result is not always of
  // unit length.
  void Normalize() { *this = normalized(); }
  // Being exact, this treats equal infinities as equal. The tolerant == subtracts first, and
  // infinity minus infinity is NaN, which never passes its test.
  bool Equals(const Vector2& other) const { return x == other.x && y == other.y; }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to [0, 1]
  // Values of t outside [0, 1] extrapolate: between 0 and 10, t = 1.5 gives 15 and t = -0.5 gives
  // -5.
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
  // Returns target itself once it is within reach, so repeated calls end exactly on it. A negative
  // maxDistanceDelta moves away from target.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  // The unsigned angle in degrees, 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to);
  // The angle in degrees, positive when to lies counter-clockwise of from.
  static float SignedAngle(Vector2 from, Vector2 to);
  // inNormal is used as given and must be a unit vector, or the result is scaled wrongly along it.
  static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
  // The vector turned 90 degrees counter-clockwise: (-y, x).
  static Vector2 Perpendicular(Vector2 inDirection) { return {-inDirection.y, inDirection.x}; }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(Vector2 a, Vector2 b);
  static Vector2 Max(Vector2 a, Vector2 b);
  // Shortens a vector longer than maxLength and keeps its direction; a shorter one is returned
  // unchanged.
  static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
  // See Mathf::SmoothDamp; velocity is the caller's state between frames.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  // Drops z, w.
  constexpr Vector2(const Vector3& v);
  // Defined below Vector4, whose members the body reads.
  constexpr Vector2(const Vector4& v);

  // The comma expression updates the components in turn and finally yields *this, so assignments
  // can be chained. The operand is a copy, so v += v is well behaved.
  Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
  Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
  Vector2& operator*=(float d) { return x *= d, y *= d, *this; }
  // Dividing by zero does not throw: components become infinite or NaN, as usual for floats. The
  // integer vectors throw instead.
  Vector2& operator/=(float d) { return x /= d, y /= d, *this; }

  // The operators are hidden friends, so that a Vector3 never slips into a Vector2 overload.
  // Vector2 also multiplies and divides component-wise, as 2D code often does.
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  // This is a product per component, the same as Scale, and not a dot product: (2, 3) * (4, 5) is
  // (8, 15), while Dot gives 23.
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  // The language also derives != from this operator, so != uses the same tolerance.
  friend bool operator==(Vector2 a, Vector2 b);  // within the tolerance above
};

// Three floats for points and directions. Implicit conversions from Vector2 and Vector4 let the
// smaller and larger types be passed where a Vector3 is expected, with z = 0 or w dropped.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  // The default z makes Vector3(x, y) a point in the z = 0 plane.
  constexpr Vector3(float x, float y, float z = 0.0f) : x(x), y(y), z(z) {}
  // Adds z = 0.
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
  // Drops w.
  constexpr Vector3(const Vector4& v);

  static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity,
      negativeInfinity;

  float operator[](int index) const;  // 0, 1, 2; others throw std::out_of_range
  // Writes straight into the component, so v[2] = 5 sets z.
  float& operator[](int index);
  void Set(float newX, float newY, float newZ) { x = newX, y = newY, z = newZ; }

  float magnitude() const;
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const;  // zero when the length is 1e-5 or less
  void Normalize() { *this = normalized(); }
  bool Equals(const Vector3& other) const { return x == other.x && y == other.y && z == other.z; }

  // For unit vectors this is the cosine of the angle: 1 for the same direction, 0 for
  // perpendicular, -1 for opposite.
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // In left-handed space Cross(right, up) is forward.
  static Vector3 Cross(Vector3 a, Vector3 b);
  static float Distance(Vector3 a, Vector3 b);
  static float Magnitude(Vector3 v) { return v.magnitude(); }
  static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
  // Returns a normalised copy and leaves its argument alone, unlike the member Normalize() without
  // arguments, which changes the vector.
  static Vector3 Normalize(Vector3 v) { return v.normalized(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
  // As for Vector2, t outside [0, 1] extrapolates along the line through a and b.
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  // Turns a toward b by angle and blends the lengths linearly; t clamped to [0, 1].
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  // Past 1 the turn goes on beyond b: with 45 degrees between a and b, t = 2 ends 90 degrees from
  // a. If either vector is (nearly) zero, the result is that of LerpUnclamped.
  static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // Turns current toward target by at most maxRadiansDelta and changes its length by at most
  // maxMagnitudeDelta.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta);
  static float Angle(Vector3 from, Vector3 to);  // degrees in [0, 180]; 0 for a zero vector
  // Angle's sign follows the side of axis that Cross(from, to) points to.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // The part of vector along onNormal; zero when onNormal is (nearly) zero.
  static Vector3 Project(Vector3 vector, Vector3 onNormal);
  // What remains after Project is subtracted. planeNormal need not be of unit length, and a
  // (nearly) zero one returns vector unchanged.
  static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
  // inNormal must be a unit vector here, unlike the normals of Project and ProjectOnPlane.
  static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
  // Vector3 has no operator for a product per component, so this is the way to write one.
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);
  static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
  // Pass the same currentVelocity variable on each call for one moving value; it is read and then
  // overwritten. Sharing it between two values would mix their motion.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);
  // Normalises normal and makes tangent a unit vector perpendicular to it.
  static void OrthoNormalize(Vector3& normal, Vector3& tangent);

  Vector3& operator+=(Vector3 o) { return x += o.x, y += o.y, z += o.z, *this; }
  Vector3& operator-=(Vector3 o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
  Vector3& operator*=(float d) { return x *= d, y *= d, z *= d, *this; }
  // Division by zero follows float rules, as for Vector2.
  Vector3& operator/=(float d) { return x /= d, y /= d, z /= d, *this; }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  // Both orders of vector and factor are provided, so 2.0f * v and v * 2.0f give the same result.
  friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
  // Compares the length of the whole difference, so small differences in several components add
  // up.
  friend bool operator==(Vector3 a, Vector3 b);
};

// Four floats. The conversions from smaller vectors leave w at 0, so code that needs another w
// must set it.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  // z must be given, while w may be left out and is then 0.
  constexpr Vector4(float x, float y, float z, float w = 0.0f) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}          // z = w = 0
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // w = 0

  static const Vector4 zero, one, positiveInfinity, negativeInfinity;

  float operator[](int index) const;  // 0 to 3; others throw std::out_of_range
  float& operator[](int index);
  void Set(float newX, float newY, float newZ, float newW) {
    x = newX, y = newY, z = newZ, w = newW;
  }

  float magnitude() const;
  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 normalized() const;  // zero when the length is 1e-5 or less
  void Normalize() { *this = normalized(); }
  bool Equals(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

  // Includes w. For vectors converted from Vector3 that term is 0 and the result equals the
  // Vector3 dot product.
  static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b);
  // t is limited to [0, 1], so the result stays between a and b.
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);
  static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
  // The part of a along b. b may have any length, and a (nearly) zero b gives zero instead of a
  // division by zero.
  static Vector4 Project(Vector4 a, Vector4 b);
  // As with Vector3, the product per component is spelled as a call, not as an operator.
  static Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static Vector4 Min(Vector4 a, Vector4 b);
  static Vector4 Max(Vector4 a, Vector4 b);

  Vector4& operator+=(Vector4 o) { return x += o.x, y += o.y, z += o.z, w += o.w, *this; }
  Vector4& operator-=(Vector4 o) { return x -= o.x, y -= o.y, z -= o.z, w -= o.w, *this; }
  Vector4& operator*=(float d) { return x *= d, y *= d, z *= d, w *= d, *this; }
  Vector4& operator/=(float d) { return x /= d, y /= d, z /= d, w /= d, *this; }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator*(float d, Vector4 a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
  }
  friend bool operator==(Vector4 a, Vector4 b);
};

// These conversions stand here because their bodies need the complete source types.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
constexpr Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}
constexpr Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

// A pair of ints such as a grid cell or a size in cells. Comparison is exact, so equality agrees
// with the hash at the end of the header and the type can be a key.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x, int y) : x(x), y(y) {}
  // Drops z; explicit because it loses information.
  explicit constexpr Vector2Int(const Vector3Int& v);

  static const Vector2Int zero, one, up, down, left, right;

  int operator[](int index) const;  // 0, 1; others throw std::out_of_range
  int& operator[](int index);
  void Set(int newX, int newY) { x = newX, y = newY; }

  float magnitude() const;
  // Computed in int, so the sum must fit: components up to 32767 in magnitude do, since 2 * 32767
  // * 32767 is 2147352578. magnitude() and Distance() go through this and share the limit.
  int sqrMagnitude() const { return x * x + y * y; }
  bool Equals(const Vector2Int& o) const { return x == o.x && y == o.y; }
  // Clamps each component into [min, max] of that component.
  void Clamp(Vector2Int min, Vector2Int max);

  static float Distance(Vector2Int a, Vector2Int b);
  static Vector2Int Min(Vector2Int a, Vector2Int b);
  static Vector2Int Max(Vector2Int a, Vector2Int b);
  static Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  // Per component; half-to-even for RoundToInt. Throws std::out_of_range on NaN or overflow.
  static Vector2Int FloorToInt(Vector2 v);
  // As with FloorToInt, a component that does not fit an int is an error and not a wrapped value.
  static Vector2Int CeilToInt(Vector2 v);
  static Vector2Int RoundToInt(Vector2 v);

  // Implicit, so a cell can be passed where a Vector2 is expected. Floats hold whole numbers
  // exactly only up to 16777216 (2 to the 24th); larger components may be rounded.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  Vector2Int& operator+=(Vector2Int o) { return x += o.x, y += o.y, *this; }
  Vector2Int& operator-=(Vector2Int o) { return x -= o.x, y -= o.y, *this; }
  // The factor is an int, so a float argument is truncated first: v *= 1.5f multiplies by 1. Write
  // v * 1.5f for a Vector2 result.
  Vector2Int& operator*=(int d) { return x *= d, y *= d, *this; }
  bool operator==(const Vector2Int&) const = default;

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
  }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
  }
  friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
  friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
  // With two integer vectors the product stays an integer vector, per component like Scale.
  friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
    return {a.x * b.x, a.y * b.y};
  }
  // Scaling by a float gives a float vector rather than truncating the factor.
  friend constexpr Vector2 operator*(Vector2Int a, float d) { return Vector2(a) * d; }
  // (1, 3) scaled by 0.5f is the Vector2 (0.5, 1.5). Choosing the type of the factor thus chooses
  // the type of the result.
  friend constexpr Vector2 operator*(float d, Vector2Int a) { return Vector2(a) * d; }
  // Integer division truncates toward zero; dividing by 0 throws std::domain_error.
  friend Vector2Int operator/(Vector2Int a, int d);
};

// The integer counterpart of Vector3, with exact comparison and the same rules for overflow and
// division as Vector2Int.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
  // Implicit, because adding z loses nothing; the conversion back to Vector2Int has to be written
  // out.
  constexpr Vector3Int(const Vector2Int& v) : x(v.x), y(v.y) {}  // z = 0

  static const Vector3Int zero, one, up, down, left, right, forward, back;

  int operator[](int index) const;  // 0, 1, 2; others throw std::out_of_range
  int& operator[](int index);
  void Set(int newX, int newY, int newZ) { x = newX, y = newY, z = newZ; }

  float magnitude() const;
  // With three terms in an int, components up to 26754 in magnitude fit.
  int sqrMagnitude() const { return x * x + y * y + z * z; }
  bool Equals(const Vector3Int& o) const { return x == o.x && y == o.y && z == o.z; }
  // Each component is limited on its own, with both ends included. Should min exceed max on an
  // axis, min is the result there.
  void Clamp(Vector3Int min, Vector3Int max);

  static float Distance(Vector3Int a, Vector3Int b);
  static Vector3Int Min(Vector3Int a, Vector3Int b);
  static Vector3Int Max(Vector3Int a, Vector3Int b);
  static Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3Int FloorToInt(Vector3 v);
  static Vector3Int CeilToInt(Vector3 v);
  static Vector3Int RoundToInt(Vector3 v);

  // Gives integer vectors access to the float operations, for example Vector3::Angle(cellA,
  // cellB).
  constexpr operator Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  Vector3Int& operator+=(Vector3Int o) { return x += o.x, y += o.y, z += o.z, *this; }
  Vector3Int& operator-=(Vector3Int o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
  Vector3Int& operator*=(int d) { return x *= d, y *= d, z *= d, *this; }
  bool operator==(const Vector3Int&) const = default;

  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  friend constexpr Vector3 operator*(Vector3Int a, float d) { return Vector3(a) * d; }
  friend constexpr Vector3 operator*(float d, Vector3Int a) { return Vector3(a) * d; }
  // Truncates toward zero like the Vector2Int form, so (-7, 7, 1) / 2 is (-3, 3, 0). For cells
  // with negative coordinates this is not rounding down.
  friend Vector3Int operator/(Vector3Int a, int d);
};

// Follows Vector3Int because it reads that type's members.
constexpr Vector2Int::Vector2Int(const Vector3Int& v) : x(v.x), y(v.y) {}

// For test messages and logs: "(1, 2.5, -3)".
std::ostream& operator<<(std::ostream& out, const Vector2& v);
std::ostream& operator<<(std::ostream& out, const Vector3& v);
std::ostream& operator<<(std::ostream& out, const Vector4& v);
std::ostream& operator<<(std::ostream& out, const Vector2Int& v);
std::ostream& operator<<(std::ostream& out, const Vector3Int& v);

// Inline lets several source files include these definitions and share one object. Being
// constexpr, the values exist before any run-time initialisation, so other static objects may use
// them while starting up.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
// Useful as the start value of a running minimum, as negativeInfinity is for a maximum.
// Normalising either divides infinity by infinity and gives NaN.
inline constexpr Vector2 Vector2::positiveInfinity{Detail::kInf, Detail::kInf};
inline constexpr Vector2 Vector2::negativeInfinity{-Detail::kInf, -Detail::kInf};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
// The engine's forward is +z, which makes back the -z direction.
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Detail::kInf, Detail::kInf, Detail::kInf};
inline constexpr Vector3 Vector3::negativeInfinity{-Detail::kInf, -Detail::kInf, -Detail::kInf};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Detail::kInf, Detail::kInf, Detail::kInf,
                                                   Detail::kInf};
inline constexpr Vector4 Vector4::negativeInfinity{-Detail::kInf, -Detail::kInf, -Detail::kInf,
                                                   -Detail::kInf};

// Integer constants step by one cell: cell + Vector2Int::up is the neighbour with y one greater.
inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

}  // namespace Engine

// Integer vectors key grids and sets.
template <>
struct std::hash<Engine::Vector2Int> {
  std::size_t operator()(const Engine::Vector2Int& v) const noexcept {
    // x fills the upper 32 bits and y the lower ones, so distinct vectors give distinct numbers.
    // The cast to unsigned stops a negative y from spreading its sign into x's half: (1, -1)
    // becomes 0x1FFFFFFFF.
    return std::hash<long long>()((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
  }
};

template <>
struct std::hash<Engine::Vector3Int> {
  std::size_t operator()(const Engine::Vector3Int& v) const noexcept {
    std::size_t h = std::hash<int>()(v.x);
    // Multiplying before mixing in the next component makes the order count, so (1, 2, 3) and (3,
    // 2, 1) are not bound to collide as with a plain XOR. The arithmetic is unsigned and may wrap.
    h = h * 1000003u ^ std::hash<int>()(v.y);
    return h * 1000003u ^ std::hash<int>()(v.z);
  }
};
