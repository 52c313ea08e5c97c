/*
 * Builds and repairs outlines. Winding decides which side is outside, GetPolyOutwards turns that
 * into corner vectors, and ExpandPolyline uses these for the inner points of an open line.
 * Crossing removal and the swept rectangle stand apart from that chain.
 */
#include <algorithm>
#include <cmath>

#include "framework/util/array_extensions.h"
#include "framework/util/math_2d_utils.h"

namespace Lumora::Math2DUtils {

using ArrayExtensions::GetRepeat;

namespace {
// A quarter turn counterclockwise, which points outwards from an edge of a clockwise polygon.
Vector2 Perp(Vector2 v) { return {-v.y, v.x}; }

float AngleDegrees(Vector2 a, Vector2 b) {
  const float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
  if (d < 1e-15f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos would give NaN, hence the clamp.
  return std::acos(std::clamp(Vector2::Dot(a, b) / d, -1.0f, 1.0f)) * 57.29578f;
}
}  // namespace

bool IsPolyClockwise(const std::vector<Vector2>& vs) {
  if (vs.size() < 3) return false;
  float sum = 0.0f;
  for (std::size_t i = 0, prev = vs.size() - 1; i < vs.size(); prev = i++) {
    // Sums twice the signed area under each edge. The square (0, 0), (0, 1), (1, 1), (1, 0) gives
    // 2, so it is clockwise.
    sum += (vs[i].x - vs[prev].x) * (vs[prev].y + vs[i].y);
  }
  return sum >= 0.0f;
}

std::vector<Vector2> GetPolyOutwards(const std::vector<Vector2>& vs) {
  const float w = IsPolyClockwise(vs) ? 1.0f : -1.0f;
  std::vector<Vector2> out;
  out.reserve(vs.size());
  for (int i = 0; i < static_cast<int>(vs.size()); ++i) {
    const Vector2 prev = GetRepeat(vs, i - 1), cur = vs[i], next = GetRepeat(vs, i + 1);
    const Vector2 a = (next - cur).normalized(), b = (cur - prev).normalized();
    // Half the angle between the two edges sets how far the corner must move to shift both by 1.
    // At a right angle k is 0.707 and the scale 1.414, so corner (0, 1) of a clockwise unit square
    // gets (-1, 1).
    const float k = std::sin((180.0f - AngleDegrees(a, b)) * 0.5f * 0.017453292f);
    const float scale = k == 0.0f ? 1.0f : 1.0f / k;
    const Vector2 s = a + b;
    const float length = s.magnitude();
    // Where the outline doubles back the directions cancel and no outward side can be told, so the
    // vector is zero.
    const Vector2 n = length <= 1e-5f ? Vector2::zero : Perp(s) / length;
    out.push_back(n * (w * scale));
  }
  return out;
}

std::vector<Vector2> ExpandPolyline(const std::vector<Vector2>& vs, float thicknessHalf) {
  const std::size_t n = vs.size();
  if (n < 2) return vs;
  std::vector<Vector2> o = GetPolyOutwards(vs);
  // The outward vectors treat the line as closed, which is wrong at its two ends; these take the
  // normal of their own segment, then flip if needed to stay on their neighbour's side.
  o[0] = Perp((vs[0] - vs[1]).normalized());
  o[n - 1] = Perp((vs[n - 2] - vs[n - 1]).normalized());
  if (Vector2::Dot(o[0], o[1]) < 0.0f) o[0] = -o[0];
  if (Vector2::Dot(o[n - 1], o[n - 2]) < 0.0f) o[n - 1] = -o[n - 1];
  std::vector<Vector2> out;
  out.reserve(2 * n);
  // One side runs forwards and the other back, so the 2n points close into a band: (0, 0), (4, 0)
  // with half-width 1 gives (0, -1), (4, -1), (4, 1), (0, 1).
  for (std::size_t i = 0; i < n; ++i) out.push_back(vs[i] + o[i] * thicknessHalf);
  for (std::size_t i = n; i-- > 0;) out.push_back(vs[i] - o[i] * thicknessHalf);
  return out;
}

std::vector<Vector2> RemovePolygonIntersections(const std::vector<Vector2>& poly) {
  std::vector<Vector2> c = poly;
  std::vector<int> removed;
  while (c.size() > 3) {
    removed.clear();
    const int count = static_cast<int>(c.size());
    for (int i = 0; i < count; ++i) {
      std::optional<Vector2> x;
      bool overlap = false;
      // Tests the edges on either side of edge i to i + 1. A crossing replaces both its ends: c[i]
      // moves there and the next vertex goes. Erasing waits until the pass ends, so indices hold
      // meanwhile, and passes repeat until one removes nothing.
      SegmentsIntersect(c[i], GetRepeat(c, i - 1), GetRepeat(c, i + 1), GetRepeat(c, i + 2), x,
                        overlap);
      if (!x || overlap) continue;
      if (*x == c[i]) {
        removed.push_back(i);
      } else if (!(*x == GetRepeat(c, i + 1))) {
        c[i] = *x;
        removed.push_back((i + 1) % count);
      }
    }
    if (removed.empty()) break;
    // Each index once, highest first, and never below a triangle.
    std::sort(removed.begin(), removed.end(), std::greater<>());
    removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
    for (int index : removed) {
      if (c.size() <= 3) break;
      c.erase(c.begin() + index);
    }
  }
  return c;
}

std::vector<Vector2> RectOffsetIntoPolygon(Rect rect, Vector2 off) {
  // Sweeping back from the far end covers the same area, so only rightward and vertical moves
  // remain below.
  if (off.x < 0.0f) {
    rect = Rect(rect.position() + off, rect.size());
    off = -off;
  }
  const float x0 = rect.xMin(), y0 = rect.yMin(), x1 = rect.xMax(), y1 = rect.yMax();
  const float mx0 = x0 + off.x, my0 = y0 + off.y, mx1 = x1 + off.x, my1 = y1 + off.y;
  if (off.x == 0.0f) {
    if (off.y > 0.0f) return {{x0, y0}, {x0, my1}, {x1, my1}, {x1, y0}};
    if (off.y < 0.0f) return {{x0, y1}, {x1, y1}, {x1, my0}, {x0, my0}};
    return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  }
  if (off.y == 0.0f) return {{x0, y0}, {x0, y1}, {mx1, y1}, {mx1, y0}};
  // A diagonal move leaves six corners. A 2 by 1 rectangle at (0, 0) moved by (3, 1) gives (0, 0),
  // (0, 1), (3, 2), (5, 2), (5, 1), (2, 0).
  if (off.y > 0.0f) return {{x0, y0}, {x0, y1}, {mx0, my1}, {mx1, my1}, {mx1, my0}, {x1, y0}};
  return {{x0, y0}, {x0, y1}, {x1, y1}, {mx1, my1}, {mx1, my0}, {mx0, my0}};
}

}  // namespace Lumora::Math2DUtils
