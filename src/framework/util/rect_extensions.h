#pragma once
// Layout helpers on float and integer rectangles: overlap, growing to take in points, corners,
// interpolation inside, scaling, splitting into a grid of cells.

#include <vector>

#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "framework/util/array_2d.h"
#include "framework/util/to_int_type.h"

namespace Lumora::MathExtensions {

using Engine::Rect;
using Engine::RectInt;
using Engine::Vector2;
using Engine::Vector2Int;

// With includeTouch rectangles that share only an edge overlap; without, they do not.
bool Overlaps(RectInt r1, RectInt r2, bool includeTouch);
// Grows r to reach the point: it lands on the max edge.
RectInt Encapsulate(RectInt r, int x, int y);
RectInt Encapsulate(RectInt r, Vector2Int v);
RectInt Encapsulate(RectInt r, RectInt r2);  // r2's min, then its max

// (xMin, yMin), (xMin, yMax), (xMax, yMax), (xMax, yMin): clockwise with y up.
std::vector<Vector2> GetCorners(Rect r);
RectInt ToRectInt(Rect r, ToIntType posType, ToIntType sizeType);
// smaller's min and max both inside by the half-open point test, so not r itself.
bool Contains(Rect r, Rect smaller);
Rect Encapsulate(Rect r, Vector2 v);
Rect Encapsulate(Rect r, Rect r2);
Vector2 Clamp(Rect r, Vector2 v);
// The point at relative coordinates, not clamped.
Vector2 InnerLerp(Rect r, Vector2 rv);
Vector2 InnerLerp(Rect r, float rx, float ry);
Rect InnerLerp(Rect r, float xMin, float yMin, float xMax, float yMax);
// Relative coordinates clamped to [0, 1]; 0 on an axis of no size.
Vector2 InnerInverseLerp(Rect r, Vector2 v);
Vector2 InnerInverseLerp(Rect r, float x, float y);
Vector2 RandomPosition(Rect r);  // x drawn before y
// A rectangle of the given size centred on center; r only picks the overload.
Rect FromCenter(Rect r, Vector2 center, Vector2 size);
Rect Union(Rect r, Rect other);
// The same span with a non-negative size.
Rect ToPositive(Rect r);
Rect Offset(Rect r, Vector2 v);
Rect Offset(Rect r, float vx, float vy);
// The size multiplied about the centre.
Rect Scale(Rect r, float f);
Rect Scale(Rect r, float fx, float fy);
Rect Normalized(Rect r, float fx, float fy);
Rect Grown(Rect r, float f);
Rect Grown(Rect r, Vector2 half);
Rect Grown(Rect r, float x, float y);
Rect Grown(Rect r, float left, float right, float top, float bottom);
// Equal cells row by row (element row * cols + col), cols and rows at least 1; row 0 at yMin.
std::vector<Rect> Split(Rect rect, int cols, int rows);
Array2D<Rect> Split2D(Rect rect, int cols, int rows);

}  // namespace Lumora::MathExtensions
