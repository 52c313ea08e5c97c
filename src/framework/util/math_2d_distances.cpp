/*
 * Point, line and segment distances are built on one another: the segment functions project onto
 * the whole line, limit the result to the ends, and square the remaining offset. Distances stay
 * squared, which spares a root and keeps comparisons valid. Rectangles for the various list types
 * come from one template.
 */
#include <algorithm>

#include "framework/util/math_2d_utils.h"

namespace Lumora::Math2DUtils {

float PointToRectSquared(Vector2 point, Rect r) {
  const float dx = point.x < r.xMin()   ? r.xMin() - point.x
                   : point.x > r.xMax() ? point.x - r.xMax()
                                        : 0.0f;
  const float dy = point.y < r.yMin()   ? r.yMin() - point.y
                   : point.y > r.yMax() ? point.y - r.yMax()
                                        : 0.0f;
  return dx * dx + dy * dy;
}

Vector2 ClosestPointOnLine(Vector2 p, Vector2 lp, Vector2 ld) {
  if (ld.x == 0.0f && ld.y == 0.0f) return lp;
  // Dividing by the squared length of ld makes t a multiple of ld, so ld need not be normalised.
  const float t = Vector2::Dot(p - lp, ld) / Vector2::Dot(ld, ld);
  return lp + ld * t;
}

float PointToLineSquared(Vector2 point, Vector2 lp, Vector2 ld) {
  return (point - ClosestPointOnLine(point, lp, ld)).sqrMagnitude();
}

Vector2 ClosestPointOnSegment(Vector2 p, Vector2 sa, Vector2 sb) {
  if (sa == sb) return sa;
  const Vector2 q = ClosestPointOnLine(p, sa, sb - sa);
  // The parameter of q along sa to sb is read from x, or from y when the segment is vertical. For
  // sa (0, 0), sb (4, 0) and p (6, 3), q is (6, 0) and f is 1.5, so sb is returned.
  const float f = sb.x - sa.x != 0.0f ? (q.x - sa.x) / (sb.x - sa.x) : (q.y - sa.y) / (sb.y - sa.y);
  if (f >= 1.0f) return sb;
  if (f <= 0.0f) return sa;
  return q;
}

float PointToSegmentSquared(Vector2 point, Vector2 sa, Vector2 sb) {
  return (point - ClosestPointOnSegment(point, sa, sb)).sqrMagnitude();
}

float SegmentToSegmentSquared(Vector2 s1a, Vector2 s1b, Vector2 s2a, Vector2 s2b) {
  if (s1a == s1b) return PointToSegmentSquared(s1a, s2a, s2b);
  if (s2a == s2b) return PointToSegmentSquared(s2a, s1a, s1b);
  std::optional<Vector2> x;
  bool overlap = false;
  SegmentsIntersect(s1a, s1b, s2a, s2b, x, overlap);
  if (x) return 0.0f;
  // Segments on one line (overlap) still measure their gap: the nearest ends tell it.
  float best = PointToSegmentSquared(s1a, s2a, s2b);
  if (best > 0.0f) best = std::min(best, PointToSegmentSquared(s1b, s2a, s2b));
  if (best > 0.0f) best = std::min(best, PointToSegmentSquared(s2a, s1a, s1b));
  if (best > 0.0f) best = std::min(best, PointToSegmentSquared(s2b, s1a, s1b));
  return best;
}

template <class Points>
static Rect BoundsOf(const Points& vs) {
  // The first point seeds all four limits; starting from zeros would pull the origin into the
  // rectangle.
  bool first = true;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const auto& v : vs) {
    const float x = static_cast<float>(v.x), y = static_cast<float>(v.y);
    if (first) {
      x0 = x1 = x, y0 = y1 = y, first = false;
      continue;
    }
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

Rect GetVectorsRect(const std::vector<Vector2>& vs) { return BoundsOf(vs); }
Rect GetVectorsRect(const Engine::LazySequence<Vector2>& vs) { return BoundsOf(vs); }
Rect GetVectorsRect(Vector2 v1, Vector2 v2, Vector2 v3) {
  return BoundsOf(std::vector<Vector2>{v1, v2, v3});
}
Rect GetVectorsRect(const std::vector<Vector2Int>& vecs) { return BoundsOf(vecs); }

Vector2 AverageVectors(const std::vector<Vector2>& vs) {
  // Returns before the division by a count of zero.
  if (vs.empty()) return Vector2::zero;
  Vector2 sum;
  for (const Vector2& v : vs) sum += v;
  return sum / static_cast<float>(vs.size());
}

}  // namespace Lumora::Math2DUtils
