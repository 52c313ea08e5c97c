/*
 * Edits and tests axis-aligned rectangles stored as a corner and a size, in float and integer
 * form. The containment tests count the min edge as inside and the max edge as outside, so of two
 * rectangles side by side only one holds a point on the shared edge. A Rect may have a negative
 * size, which the allowInverse forms take into account.
 */
#include "engine/base/rect.h"

#include <algorithm>
#include <ostream>

#include "engine/base/mathf.h"

namespace Engine {

namespace {

// The same span with a non-negative size.
Rect Ordered(const Rect& r) {
  // A rect with x 5 and width -3 runs from 5 to 2 and comes back as 2 to 5.
  return Rect::MinMaxRect(std::min(r.xMin(), r.xMax()), std::min(r.yMin(), r.yMax()),
                          std::max(r.xMin(), r.xMax()), std::max(r.yMin(), r.yMax()));
}

}  // namespace

void Rect::SetXMin(float value) {
  // Read before x changes, because the max edge is derived from x. With x 2 and width 3,
  // SetXMin(4) keeps the edge at 5 and leaves width 1; SetXMin(6) leaves -1.
  const float oldMax = xMax();
  x = value;
  width = oldMax - x;
}

void Rect::SetYMin(float value) {
  const float oldMax = yMax();
  y = value;
  height = oldMax - y;
}

bool Rect::Contains(Vector2 p) const {
  return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
}

bool Rect::Contains(Vector3 point, bool allowInverse) const {
  if (!allowInverse) return Contains(point);
  // Each axis is judged by its own sign. An inverted span still includes xMin and excludes xMax: x
  // 5 with width -3 holds 5 down to just above 2.
  const bool inX =
      width < 0.0f ? point.x <= xMin() && point.x > xMax() : point.x >= xMin() && point.x < xMax();
  const bool inY =
      height < 0.0f ? point.y <= yMin() && point.y > yMax() : point.y >= yMin() && point.y < yMax();
  return inX && inY;
}

bool Rect::Overlaps(const Rect& o) const {
  // The comparisons are strict, so spans 0 to 2 and 2 to 4 only touch and do not overlap.
  return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
  if (!allowInverse) return Overlaps(other);
  return Ordered(*this).Overlaps(Ordered(other));
}

Vector2 Rect::NormalizedToPoint(const Rect& r, Vector2 n) {
  return {Mathf::Lerp(r.xMin(), r.xMax(), n.x), Mathf::Lerp(r.yMin(), r.yMax(), n.y)};
}

Vector2 Rect::PointToNormalized(const Rect& r, Vector2 p) {
  return {Mathf::InverseLerp(r.xMin(), r.xMax(), p.x), Mathf::InverseLerp(r.yMin(), r.yMax(), p.y)};
}

void RectInt::SetXMin(int value) {
  const int oldMax = xMax();
  x = value;
  width = oldMax - x;
}

void RectInt::SetYMin(int value) {
  const int oldMax = yMax();
  y = value;
  height = oldMax - y;
}

void RectInt::SetMinMax(Vector2Int minPosition, Vector2Int maxPosition) {
  x = minPosition.x, y = minPosition.y;
  // The corners are not put in order, so a max below the min is stored as a negative size.
  width = maxPosition.x - minPosition.x, height = maxPosition.y - minPosition.y;
}

bool RectInt::Contains(Vector2Int p) const {
  return p.x >= xMin() && p.y >= yMin() && p.x < xMax() && p.y < yMax();
}

bool RectInt::Overlaps(const RectInt& o) const {
  return o.xMin() < xMax() && o.xMax() > xMin() && o.yMin() < yMax() && o.yMax() > yMin();
}

void RectInt::ClampToBounds(const RectInt& bounds) {
  // The overlap of the two spans on each axis; empty (size 0) at the nearer edge when apart.
  const int x0 = std::clamp(xMin(), bounds.xMin(), bounds.xMax());
  // Using x0 as the lower limit keeps the width from going negative: 2 to 5 against bounds 10 to
  // 20 gives 10 and 10. std::clamp needs ordered limits, so bounds must not be inverted.
  const int x1 = std::clamp(xMax(), x0, bounds.xMax());
  const int y0 = std::clamp(yMin(), bounds.yMin(), bounds.yMax());
  const int y1 = std::clamp(yMax(), y0, bounds.yMax());
  x = x0, y = y0, width = x1 - x0, height = y1 - y0;
}

std::vector<Vector2Int> RectInt::allPositionsWithin() const {
  std::vector<Vector2Int> cells;
  // Cells come row by row with x running fastest, and an empty rectangle gives an empty list.
  for (int cy = yMin(); cy < yMax(); ++cy)
    for (int cx = xMin(); cx < xMax(); ++cx) cells.emplace_back(cx, cy);
  return cells;
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ')';
}

std::ostream& operator<<(std::ostream& out, const RectInt& r) {
  return out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ')';
}

}  // namespace Engine
