#pragma once
// 4x4 float matrices for transforms and projections. Field mRC is row R, column C; points are
// columns, so M * v transforms v, and A * B applies B first. The fields are laid out column by
// column, so Data() can go to GL as it is.

#include <iosfwd>

#include "engine/base/quaternion.h"
#include "engine/base/vector.h"

namespace Engine {

struct Matrix4x4 {
  // Column-major order: do not reorder.
  float m00 = 1.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
  float m01 = 0.0f, m11 = 1.0f, m21 = 0.0f, m31 = 0.0f;
  float m02 = 0.0f, m12 = 0.0f, m22 = 1.0f, m32 = 0.0f;
  float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 1.0f;

  // A default matrix is the identity.
  constexpr Matrix4x4() = default;
  // From four columns.
  Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3);

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  // Index in column-major order, 0 to 15; others throw std::out_of_range.
  float operator[](int index) const;
  float& operator[](int index);
  float operator()(int row, int column) const;  // out of range throws std::out_of_range
  float& operator()(int row, int column);
  // The 16 floats column by column, for GL upload.
  const float* Data() const { return &m00; }

  Vector4 GetColumn(int index) const;
  void SetColumn(int index, Vector4 column);
  Vector4 GetRow(int index) const;
  void SetRow(int index, Vector4 row);
  Vector3 GetPosition() const { return {m03, m13, m23}; }

  // Translation, then rotation, then scale, read right to left: T * R * S.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    *this = TRS(position, rotation, scale);
  }
  static Matrix4x4 Translate(Vector3 vector);
  static Matrix4x4 Rotate(Quaternion rotation);
  static Matrix4x4 Scale(Vector3 vector);
  // A GL projection (clip depth -1 to 1) for a view space that looks down -z: a camera's
  // world-to-view matrix is Scale(1, 1, -1) * cameraLocalToWorld.inverse(). fov is vertical,
  // in degrees.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear,
                           float zFar);
  // The local-to-world matrix of an object at from whose forward (+z) faces to, with up as
  // close to up as it can be (not a view matrix: invert it for one).
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  // The zero matrix when this one cannot be inverted.
  Matrix4x4 inverse() const;
  static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
  Matrix4x4 transpose() const;
  static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
  float determinant() const;
  static float Determinant(const Matrix4x4& m) { return m.determinant(); }
  bool isIdentity() const;
  // The rotation of the upper 3x3 part, scale removed.
  Quaternion rotation() const;
  // The lengths of the first three columns' xyz; x is negated when the 3x3 part mirrors.
  Vector3 lossyScale() const;
  // True when the upper 3x3 part is a rotation times a scale with no zero axis.
  bool ValidTRS() const;

  // The full transform with the division by w (for projections).
  Vector3 MultiplyPoint(Vector3 point) const;
  // The affine transform: rotation, scale and translation, ignoring the last row.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // The 3x3 part only: directions, no translation.
  Vector3 MultiplyVector(Vector3 vector) const;

  bool Equals(const Matrix4x4& o) const;  // exact

  friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
  friend Vector4 operator*(const Matrix4x4& lhs, Vector4 vector);
  // Column by column with the vectors' tolerance.
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero = [] {
  Matrix4x4 m;
  m.m00 = m.m11 = m.m22 = m.m33 = 0.0f;
  return m;
}();

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m);

}  // namespace Engine
