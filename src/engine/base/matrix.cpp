/*
 * Builds, combines, inverts and takes apart 4x4 matrices that act on column vectors, with the
 * translation in m03, m13 and m23. Elements lie column by column in memory, and the checked
 * accessors are the base for the column, row, product and comparison code. Inverse and determinant
 * go through glm, while the rest is worked out here. Builders that start from a default Matrix4x4
 * write just some cells and rely on it being the identity; the perspective ones start from zero.
 */
#include "engine/base/matrix.h"

#include <cmath>
#include <glm/glm.hpp>
#include <ostream>
#include <stdexcept>
#include <type_traits>

#include "engine/base/mathf.h"

namespace Engine {

// Data() and the indexed access read the sixteen fields as one array.
static_assert(std::is_standard_layout_v<Matrix4x4> && sizeof(Matrix4x4) == 16 * sizeof(float));

namespace {

// glm indexes by column first and then row, so the two indices swap places here and in FromGlm.
glm::mat4 ToGlm(const Matrix4x4& m) {
  glm::mat4 g;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) g[c][r] = m(r, c);
  return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
  Matrix4x4 m;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) m(r, c) = g[c][r];
  return m;
}

[[noreturn]] void BadIndex(const char* what, int index) {
  throw std::out_of_range(std::string("matrix ") + what + " " + std::to_string(index) +
                          " is out of range");
}

}  // namespace

Matrix4x4::Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
  SetColumn(0, c0);
  SetColumn(1, c1);
  SetColumn(2, c2);
  SetColumn(3, c3);
}

// Indices run down the columns: 1 is m10, 4 is m01 and 12 is m03. The pointer step from m00
// depends on the layout asserted above.
float Matrix4x4::operator[](int index) const {
  if (index < 0 || index > 15) BadIndex("index", index);
  return (&m00)[index];
}

float& Matrix4x4::operator[](int index) {
  if (index < 0 || index > 15) BadIndex("index", index);
  return (&m00)[index];
}

float Matrix4x4::operator()(int row, int column) const {
  // Row and column are tested apart, because row 4 of column 0 would otherwise quietly reach index
  // 4, the top of column 1.
  if (row < 0 || row > 3) BadIndex("row", row);
  if (column < 0 || column > 3) BadIndex("column", column);
  return (&m00)[row + column * 4];
}

float& Matrix4x4::operator()(int row, int column) {
  if (row < 0 || row > 3) BadIndex("row", row);
  if (column < 0 || column > 3) BadIndex("column", column);
  return (&m00)[row + column * 4];
}

Vector4 Matrix4x4::GetColumn(int i) const {
  return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)};
}

void Matrix4x4::SetColumn(int i, Vector4 c) {
  (*this)(0, i) = c.x, (*this)(1, i) = c.y, (*this)(2, i) = c.z, (*this)(3, i) = c.w;
}

Vector4 Matrix4x4::GetRow(int i) const {
  return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)};
}

void Matrix4x4::SetRow(int i, Vector4 r) {
  (*this)(i, 0) = r.x, (*this)(i, 1) = r.y, (*this)(i, 2) = r.z, (*this)(i, 3) = r.w;
}

// Scaling the columns of the rotation gives rotation times scale, so a point is scaled first, then
// turned, then moved. With scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0) lands
// on (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 m = Rotate(rotation);
  m.m00 *= scale.x, m.m10 *= scale.x, m.m20 *= scale.x;
  m.m01 *= scale.y, m.m11 *= scale.y, m.m21 *= scale.y;
  m.m02 *= scale.z, m.m12 *= scale.z, m.m22 *= scale.z;
  m.m03 = position.x, m.m13 = position.y, m.m23 = position.z;
  return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 m;
  m.m03 = v.x, m.m13 = v.y, m.m23 = v.z;
  return m;
}

// Expects a unit quaternion; another length would scale and skew the result. For a quarter turn
// about z, z and w are both about 0.7071, so m00 is 0 and m10 is 1: the x axis turns onto y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Matrix4x4 m;
  m.m00 = 1.0f - 2.0f * (y * y + z * z);
  m.m01 = 2.0f * (x * y - w * z);
  m.m02 = 2.0f * (x * z + w * y);
  m.m10 = 2.0f * (x * y + w * z);
  m.m11 = 1.0f - 2.0f * (x * x + z * z);
  m.m12 = 2.0f * (y * z - w * x);
  m.m20 = 2.0f * (x * z - w * y);
  m.m21 = 2.0f * (y * z + w * x);
  m.m22 = 1.0f - 2.0f * (x * x + y * y);
  return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 m;
  m.m00 = v.x, m.m11 = v.y, m.m22 = v.z;
  return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  // fov is the full vertical angle in degrees; 90 gives f = 1.
  const float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  Matrix4x4 m = zero;
  m.m00 = f / aspect;
  m.m11 = f;
  m.m22 = (zFar + zNear) / (zNear - zFar);
  m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
  // Puts -z into w, so the later divide shrinks distant things; the view looks down negative z.
  // With zNear 1 and zFar 3, m22 is -2 and m23 is -3: z = -1 maps to depth -1, and z = -3 to 3 / 3
  // = 1.
  m.m32 = -1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  // Starting from the identity keeps w at 1, so there is no perspective. With left 0 and right 10,
  // m00 is 0.2 and m03 is -1, which sends x = 0 to -1 and x = 10 to 1.
  Matrix4x4 m;
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  return m;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear,
                             float zFar) {
  Matrix4x4 m = zero;
  m.m00 = 2.0f * zNear / (right - left);
  // Shifts an off-centre view; this and m12 are zero when the sides are symmetric, which leaves
  // the same shape as Perspective.
  m.m02 = (right + left) / (right - left);
  m.m11 = 2.0f * zNear / (top - bottom);
  m.m12 = (top + bottom) / (top - bottom);
  m.m22 = -(zFar + zNear) / (zFar - zNear);
  m.m23 = -2.0f * zFar * zNear / (zFar - zNear);
  m.m32 = -1.0f;
  return m;
}

// Places an object at from with its z axis toward to. This maps local space to world space, so a
// view matrix would need its inverse.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  Matrix4x4 m = Rotate(Quaternion::LookRotation(to - from, up));
  m.m03 = from.x, m.m13 = from.y, m.m23 = from.z;
  return m;
}

Matrix4x4 Matrix4x4::inverse() const {
  const glm::mat4 g = ToGlm(*this);
  const float det = glm::determinant(g);
  // A matrix that cannot be inverted gives zero rather than infinities or NaN, so callers can test
  // for that result. The comparison is exact: a tiny determinant still goes on to glm.
  if (det == 0.0f || !std::isfinite(det)) return zero;
  return FromGlm(glm::inverse(g));
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 t;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) t(c, r) = (*this)(r, c);
  return t;
}

float Matrix4x4::determinant() const { return glm::determinant(ToGlm(*this)); }

bool Matrix4x4::isIdentity() const { return Equals(identity); }

namespace {

// Determinant of the upper left 3x3 part, without translation; it is negative when the axes are
// mirrored.
float Det3(const Matrix4x4& m) {
  return m.m00 * (m.m11 * m.m22 - m.m12 * m.m21) - m.m01 * (m.m10 * m.m22 - m.m12 * m.m20) +
         m.m02 * (m.m10 * m.m21 - m.m11 * m.m20);
}

// The image of a local axis: the first three rows of its column.
Vector3 Axis(const Matrix4x4& m, int column) { return {m(0, column), m(1, column), m(2, column)}; }

}  // namespace

Quaternion Matrix4x4::rotation() const {
  // The forward and up axes fix the rotation; a mirrored x does not change them.
  return Quaternion::LookRotation(Axis(*this, 2), Axis(*this, 1));
}

Vector3 Matrix4x4::lossyScale() const {
  Vector3 s(Axis(*this, 0).magnitude(), Axis(*this, 1).magnitude(), Axis(*this, 2).magnitude());
  // Lengths lose their sign, and the determinant tells just whether an odd number of axes is
  // flipped. The flip is put on x, which rotation() does not read, so a scale of (1, -2, 3) comes
  // back as (-1, 2, 3).
  if (Det3(*this) < 0.0f) s.x = -s.x;
  return s;
}

bool Matrix4x4::ValidTRS() const {
  if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) return false;
  const Vector3 a = Axis(*this, 0), b = Axis(*this, 1), c = Axis(*this, 2);
  const float la = a.magnitude(), lb = b.magnitude(), lc = c.magnitude();
  // Rejects flattened axes before their lengths are used as divisors below.
  if (la < 1e-6f || lb < 1e-6f || lc < 1e-6f) return false;
  const float tolerance = 1e-4f;
  // Dividing by the lengths gives the cosine between two axes, so the tolerance does not depend on
  // scale. Axes (1, 0, 0) and (1, 1, 0) give about 0.71 and fail as sheared. Mirrored matrices can
  // pass, as no sign is tested.
  return std::fabs(Vector3::Dot(a, b)) / (la * lb) < tolerance &&
         std::fabs(Vector3::Dot(a, c)) / (la * lc) < tolerance &&
         std::fabs(Vector3::Dot(b, c)) / (lb * lc) < tolerance;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
  const float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
  const float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
  const float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  // The divide matters for projections; with a bottom row of 0, 0, 0, 1, w is 1 and changes
  // nothing.
  return {x / w, y / w, z / w};
}

// Leaves out the bottom row and the divide, so it matches MultiplyPoint just for matrices whose
// bottom row is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the translation column, as directions turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
          m20 * v.x + m21 * v.y + m22 * v.z};
}

// Exact, with no tolerance; a matrix holding a NaN does not even equal itself.
bool Matrix4x4::Equals(const Matrix4x4& o) const {
  for (int i = 0; i < 16; ++i)
    if ((*this)[i] != o[i]) return false;
  return true;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  // A separate result, so a and b may be the same matrix. Applied to a vector, a * b acts with b
  // first and then a.
  Matrix4x4 m;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      m(r, c) = a(r, 0) * b(0, c) + a(r, 1) * b(1, c) + a(r, 2) * b(2, c) + a(r, 3) * b(3, c);
    }
  }
  return m;
}

// No divide by w here: v.w = 1 takes the translation in, and v.w = 0 leaves it out.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
          m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
          m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Leaves the comparison to Vector4's own ==, unlike Equals, which compares the floats directly.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int c = 0; c < 4; ++c)
    if (!(a.GetColumn(c) == b.GetColumn(c))) return false;
  return true;
}

std::ostream& operator<<(std::ostream& out, const Matrix4x4& m) {
  for (int r = 0; r < 4; ++r) {
    out << (r ? "\n" : "");
    for (int c = 0; c < 4; ++c) out << (c ? "\t" : "") << m(r, c);
  }
  return out;
}

}  // namespace Engine
