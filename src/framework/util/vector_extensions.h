#pragma once
// Component-wise helpers on the engine's vectors and matrices: arithmetic, rounding to integer
// vectors, axis-selected writes and rotation. Rectangles and boxes are in rect_extensions.h and
// box_extensions.h, in the same namespace.

#include "engine/base/lazy_sequence.h"
#include "engine/base/matrix.h"
#include "engine/base/vector.h"
#include "framework/util/axis.h"
#include "framework/util/to_int_type.h"

namespace Lumora::MathExtensions {

using Engine::Matrix4x4;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;

// The translation column (m03, m13, m23).
Vector3 Position(const Matrix4x4& m);
// The lengths of the first three columns, all four components of each.
Vector3 Scale(const Matrix4x4& m);

float Average(Vector3 v);
bool IsZero(Vector3 v);  // squared length below 9.9999994e-11
Vector3 Abs(Vector3 v);
Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max);
Vector3 Flat(Vector3 v);  // (x, 0, z)
Vector3 Set(Vector3 v, Axis axis, float val);
Vector3 Mult(Vector3 v, float x, float y, float z);
Vector3 Mult(Vector3 v, Vector3 other);
// v times the reciprocal of other, per component.
Vector3 Divide(Vector3 v, Vector3 other);
// Half-to-even, floor and ceiling per component; out of the int range throws std::out_of_range.
Vector3Int Rounded(Vector3 v);
Vector3Int Floored(Vector3 v);
Vector3Int Ceiled(Vector3 v);
Vector3Int ToInt(Vector3 v, ToIntType type);  // Rounded for any type but Floor and Ceil
float ManhattanLength(Vector3 v);
// x, y, z.
Engine::LazySequence<float> Dimensions(Vector3 v);

// Counter-clockwise by degrees.
Vector2 Rotate(Vector2 v, float degrees);
float Average(Vector2 v);
bool IsZero(Vector2 v);
Vector2 Set(Vector2 v, Axis axis, float val);
Vector2 Abs(Vector2 v);
Vector2 Clamp(Vector2 v, Vector2 min, Vector2 max);
Vector2 Mult(Vector2 v, float x, float y);
Vector2 Mult(Vector2 v, Vector2 other);
Vector2 Divide(Vector2 v, float x, float y);  // true division, unlike the 3D form
Vector2 Divide(Vector2 v, Vector2 other);
Vector2Int Rounded(Vector2 v);
Vector2Int Floored(Vector2 v);
Vector2Int Ceiled(Vector2 v);
Vector2Int ToInt(Vector2 v, ToIntType type);
Vector2 ToVector(Vector2Int v);

}  // namespace Lumora::MathExtensions
