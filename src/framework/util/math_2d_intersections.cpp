/*
 * Line crossings come from LinesIntersect, and the segment versions call it with end differences
 * as directions, then drop a crossing outside the segment's box. The polygon version runs that
 * segment test edge by edge as the caller enumerates the results. The point tests work separately,
 * on signs, ray crossings or segment parameters.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "framework/util/math_2d_utils.h"

namespace Lumora::Math2DUtils {

void LinesIntersect(Vector2 p1, Vector2 d1, Vector2 p2, Vector2 d2,
                    std::optional<Vector2>& intersect, bool& overlap) {
  intersect.reset();
  overlap = false;
  // Two vertical lines are parallel, as are two lines of equal slope; the product test keeps the
  // slopes from dividing by zero.
  const bool parallel =
      (d1.x == 0.0f && d2.x == 0.0f) || (d1.x * d2.x != 0.0f && d1.y / d1.x == d2.y / d2.x);
  if (parallel) {
    const Vector2 dp = p2 - p1;
    // Parallel lines are one line when the step between their points follows the same direction.
    // With p1 (0, 0), d1 (2, 2) and p2 (3, 3), both slopes are 1, so overlap is set.
    overlap = dp == Vector2::zero || (d1.x == 0.0f && dp.x == 0.0f) ||
              (dp.x * d1.x != 0.0f && dp.y / dp.x == d1.y / d1.x);
    return;
  }
  // Vertical lines come first because they have no slope. Copying the known coordinate, rather
  // than computing it, matters for the later box test, as an axis-parallel segment's box has no
  // width to absorb rounding.
  if (d1.x == 0.0f) {
    intersect = Vector2(p1.x, p2.y + (p1.x - p2.x) / d2.x * d2.y);
  } else if (d2.x == 0.0f) {
    intersect = Vector2(p2.x, p1.y + (p2.x - p1.x) / d1.x * d1.y);
  } else if (d2.y == 0.0f) {
    // A horizontal line gives y exactly, so that the crossing stays inside its segment's box.
    intersect = Vector2(p1.x + (p2.y - p1.y) / d1.y * d1.x, p2.y);
  } else if (d1.y == 0.0f) {
    intersect = Vector2(p2.x + (p1.y - p2.y) / d2.y * d2.x, p1.y);
  } else {
    // Solves y = m * x + c for both lines. Through (0, 0) along (1, 1) and (0, 4) along (1, -1), x
    // is (0 - 4) / (-1 - 1) = 2 and y is 2.
    const float m1 = d1.y / d1.x, m2 = d2.y / d2.x;
    const float c1 = p1.y - m1 * p1.x, c2 = p2.y - m2 * p2.x;
    const float x = (c1 - c2) / (m2 - m1);
    intersect = Vector2(x, c1 + m1 * x);
  }
}

bool IsPointInSegmentRect(Vector2 p, Vector2 sa, Vector2 sb) {
  return p.x >= std::min(sa.x, sb.x) && p.x <= std::max(sa.x, sb.x) &&
         p.y >= std::min(sa.y, sb.y) && p.y <= std::max(sa.y, sb.y);
}

// An overlap of true says only that both segments lie on one line; they may still be apart, and
// intersect stays empty.
void SegmentsIntersect(Vector2 s1a, Vector2 s1b, Vector2 s2a, Vector2 s2b,
                       std::optional<Vector2>& intersect, bool& overlap) {
  LinesIntersect(s1a, s1b - s1a, s2a, s2b - s2a, intersect, overlap);
  if (intersect &&
      !(IsPointInSegmentRect(*intersect, s1a, s1b) && IsPointInSegmentRect(*intersect, s2a, s2b))) {
    intersect.reset();
  }
}

void LineSegmentIntersect(Vector2 p, Vector2 d, Vector2 sa, Vector2 sb,
                          std::optional<Vector2>& intersect, bool& overlap) {
  LinesIntersect(p, d, sa, sb - sa, intersect, overlap);
  if (intersect && !IsPointInSegmentRect(*intersect, sa, sb)) intersect.reset();
}

// The points and the list are taken by value so that the coroutine owns them while it is
// suspended. A segment through a corner can yield that corner for both edges that meet there.
static Engine::Generator<Vector2> PolyCrossings(Vector2 sa, Vector2 sb, std::vector<Vector2> poly) {
  if (poly.size() < 2) co_return;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const std::size_t j = i == 0 ? poly.size() - 1 : i - 1;
    std::optional<Vector2> x;
    bool overlap = false;
    SegmentsIntersect(sa, sb, poly[i], poly[j], x, overlap);
    if (x && !overlap) co_yield *x;
  }
}

Engine::LazySequence<Vector2> SegmentPolyIntersect(Vector2 sa, Vector2 sb,
                                                   std::vector<Vector2> poly) {
  return Engine::LazySequence<Vector2>::Of(&PolyCrossings, sa, sb, std::move(poly));
}

bool AreParallel(Vector2 d1, Vector2 d2) {
  if (d1.x == 0.0f && d2.x == 0.0f) return true;
  return d1.x != 0.0f && d2.x != 0.0f && d1.y / d1.x == d2.y / d2.x;
}

bool AreParallel(Vector2Int v1, Vector2Int v2) {
  if (v1.x != 0) {
    // Cross-multiplying in 64 bits compares the slopes exactly, without division or int overflow:
    // (1, 2) and (2, 4) give 4 == 4.
    return static_cast<long long>(v1.y) * v2.x == static_cast<long long>(v2.y) * v1.x;
  }
  if (v2.x != 0) return false;
  return v1.y == v2.y || (v1.y != 0 && v2.y != 0);
}

float _Sign(Vector2 p1, Vector2 p2, Vector2 p3) {
  // Twice the signed area of the triangle. For p3 (0, 0), p2 (1, 0) and p1 (0, 1) it is -1, so the
  // left side is negative.
  return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

bool IsPointInTriangle(Vector2 pt, Vector2 v1, Vector2 v2, Vector2 v3) {
  const bool b1 = _Sign(pt, v1, v2) < 0.0f;
  const bool b2 = _Sign(pt, v2, v3) < 0.0f;
  const bool b3 = _Sign(pt, v3, v1) < 0.0f;
  return b1 == b2 && b2 == b3;
}

bool IsPointInPoly(Vector2 p, const std::vector<Vector2>& poly, bool preBoundsCheck) {
  if (poly.empty()) return false;
  if (poly.size() == 1) return p == poly[0];
  if (poly.size() == 2) return IsPointOnSegment(p, poly[0], poly[1]);
  if (preBoundsCheck && !GetVectorsRect(poly).Contains(p)) return false;
  bool inside = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 a = poly[i], b = poly[j];
    // Counts edges crossed by a ray from p towards larger x. An edge counts only if exactly one
    // end is above p.y, which skips horizontal edges, so the division has a nonzero divisor, and
    // counts a corner once where the outline passes through it.
    if ((b.y > p.y) != (a.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      inside = !inside;
    }
  }
  return inside;
}

static bool NearlyEqual(float a, float b) {
  // The tolerance grows with the values, about 0.001 at 1000, and has a fixed floor so that values
  // near zero can still match.
  return std::fabs(b - a) <
         std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Engine::Mathf::Epsilon * 8.0f);
}

bool IsPointOnSegment(Vector2 p, Vector2 sa, Vector2 sb) {
  if (sa == sb) return p == sa;
  const float dx = sb.x - sa.x, dy = sb.y - sa.y;
  auto within = [](float t) { return t >= 0.0f && t <= 1.0f; };
  // On an axis-parallel segment only the varying coordinate has a parameter.
  if (dx == 0.0f) return NearlyEqual(p.x, sa.x) && within((p.y - sa.y) / dy);
  if (dy == 0.0f) return NearlyEqual(p.y, sa.y) && within((p.x - sa.x) / dx);
  // On a slanted segment both coordinates must give the same parameter: from (0, 0) to (4, 2), the
  // point (2, 1) gives 0.5 twice.
  const float tx = (p.x - sa.x) / dx, ty = (p.y - sa.y) / dy;
  return within(tx) && within(ty) && NearlyEqual(tx, ty);
}

}  // namespace Lumora::Math2DUtils
