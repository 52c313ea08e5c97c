#include "framework/util/rect_extensions.h"

#include <algorithm>

#include "engine/base/mathf.h"
#include "engine/base/random.h"

namespace Lumora::MathExtensions {

bool Overlaps(RectInt r1, RectInt r2, bool includeTouch) {
  if (includeTouch) {
    return r2.xMax() >= r1.xMin() && r1.xMax() >= r2.xMin() && r2.yMax() >= r1.yMin() &&
           r1.yMax() >= r2.yMin();
  }
  return r2.xMax() > r1.xMin() && r1.xMax() > r2.xMin() && r2.yMax() > r1.yMin() &&
         r1.yMax() > r2.yMin();
}

RectInt Encapsulate(RectInt r, int x, int y) {
  if (r.xMax() < x) r.SetXMax(x);
  if (x < r.xMin()) r.SetXMin(x);
  if (r.yMax() < y) r.SetYMax(y);
  if (y < r.yMin()) r.SetYMin(y);
  return r;
}

RectInt Encapsulate(RectInt r, Vector2Int v) { return Encapsulate(r, v.x, v.y); }
RectInt Encapsulate(RectInt r, RectInt r2) {
  return Encapsulate(Encapsulate(r, r2.min()), r2.max());
}

std::vector<Vector2> GetCorners(Rect r) {
  return {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
}

RectInt ToRectInt(Rect r, ToIntType posType, ToIntType sizeType) {
  return {ToIntTypeExt::ToInt(posType, r.x), ToIntTypeExt::ToInt(posType, r.y),
          ToIntTypeExt::ToInt(sizeType, r.width), ToIntTypeExt::ToInt(sizeType, r.height)};
}

bool Contains(Rect r, Rect smaller) {
  return r.Contains(smaller.min()) && r.Contains(smaller.max());
}

Rect Encapsulate(Rect r, Vector2 v) {
  if (r.xMax() < v.x) r.SetXMax(v.x);
  if (v.x < r.xMin()) r.SetXMin(v.x);
  if (r.yMax() < v.y) r.SetYMax(v.y);
  if (v.y < r.yMin()) r.SetYMin(v.y);
  return r;
}

Rect Encapsulate(Rect r, Rect r2) { return Encapsulate(Encapsulate(r, r2.min()), r2.max()); }

Vector2 Clamp(Rect r, Vector2 v) {
  return {v.x < r.xMin()   ? r.xMin()
          : v.x > r.xMax() ? r.xMax()
                           : v.x,
          v.y < r.yMin()   ? r.yMin()
          : v.y > r.yMax() ? r.yMax()
                           : v.y};
}

Vector2 InnerLerp(Rect r, Vector2 rv) { return InnerLerp(r, rv.x, rv.y); }
Vector2 InnerLerp(Rect r, float rx, float ry) {
  return {r.xMin() + r.width * rx, r.yMin() + r.height * ry};
}
Rect InnerLerp(Rect r, float xMin, float yMin, float xMax, float yMax) {
  const Vector2 lo = InnerLerp(r, xMin, yMin), hi = InnerLerp(r, xMax, yMax);
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

static float InverseAxis(float lo, float hi, float v) {
  return hi == lo ? 0.0f : Engine::Mathf::Clamp01((v - lo) / (hi - lo));
}
Vector2 InnerInverseLerp(Rect r, Vector2 v) { return InnerInverseLerp(r, v.x, v.y); }
Vector2 InnerInverseLerp(Rect r, float x, float y) {
  return {InverseAxis(r.xMin(), r.xMax(), x), InverseAxis(r.yMin(), r.yMax(), y)};
}

Vector2 RandomPosition(Rect r) {
  const float u = Engine::Random::value();
  const float w = Engine::Random::value();
  return {r.xMin() + u * r.width, r.yMin() + w * r.height};
}

Rect FromCenter(Rect, Vector2 center, Vector2 size) { return {center - size * 0.5f, size}; }

Rect Union(Rect r, Rect other) {
  return Rect::MinMaxRect(std::min(r.xMin(), other.xMin()), std::min(r.yMin(), other.yMin()),
                          std::max(r.xMax(), other.xMax()), std::max(r.yMax(), other.yMax()));
}

Rect ToPositive(Rect r) {
  if (r.width < 0.0f) {
    const float end = r.x + r.width;
    r.width = r.x - end;
    r.x = end;
  }
  if (r.height < 0.0f) {
    const float end = r.y + r.height;
    r.height = r.y - end;
    r.y = end;
  }
  return r;
}

Rect Offset(Rect r, Vector2 v) { return Offset(r, v.x, v.y); }
Rect Offset(Rect r, float vx, float vy) { return {r.x + vx, r.y + vy, r.width, r.height}; }

Rect Scale(Rect r, float f) { return Scale(r, f, f); }
Rect Scale(Rect r, float fx, float fy) {
  return {r.x + r.width * 0.5f - r.width * fx * 0.5f, r.y + r.height * 0.5f - r.height * fy * 0.5f,
          r.width * fx, r.height * fy};
}

Rect Normalized(Rect r, float fx, float fy) {
  return {r.x / fx, r.y / fy, r.width / fx, r.height / fy};
}

Rect Grown(Rect r, float f) { return Grown(r, f, f, f, f); }
Rect Grown(Rect r, Vector2 half) { return Grown(r, half.x, half.x, half.y, half.y); }
Rect Grown(Rect r, float x, float y) { return Grown(r, x, x, y, y); }
Rect Grown(Rect r, float left, float right, float top, float bottom) {
  return Rect::MinMaxRect(r.xMin() - left, r.yMin() - bottom, r.xMax() + right, r.yMax() + top);
}

static Rect Cell(Rect rect, int cols, int rows, int col, int row) {
  const float cw = rect.width / static_cast<float>(cols);
  const float ch = rect.height / static_cast<float>(rows);
  return {rect.xMin() + cw * (static_cast<float>(col) + 0.5f) - cw * 0.5f,
          rect.yMin() + ch * (static_cast<float>(row) + 0.5f) - ch * 0.5f, cw, ch};
}

std::vector<Rect> Split(Rect rect, int cols, int rows) {
  cols = std::max(cols, 1), rows = std::max(rows, 1);
  std::vector<Rect> out(static_cast<std::size_t>(cols) * rows);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) out[row * cols + col] = Cell(rect, cols, rows, col, row);
  }
  return out;
}

Array2D<Rect> Split2D(Rect rect, int cols, int rows) {
  cols = std::max(cols, 1), rows = std::max(rows, 1);
  Array2D<Rect> out(cols, rows);
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) out(col, row) = Cell(rect, cols, rows, col, row);
  }
  return out;
}

}  // namespace Lumora::MathExtensions
