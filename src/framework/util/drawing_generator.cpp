#include "framework/util/drawing_generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "framework/util/math_2d_utils.h"

namespace Lumora::DrawingGenerator {

using Engine::Vector2;
using Segment = std::pair<Vector2, Vector2>;

namespace {
std::optional<Vector2> Crossing(Vector2 p, Vector2 d, Vector2 sa, Vector2 sb) {
  std::optional<Vector2> point;
  bool overlap = false;
  Math2DUtils::LineSegmentIntersect(p, d, sa, sb, point, overlap);
  return point;
}

Engine::Generator<Segment> Lines(Vector2 from, Vector2 to, float spacing, float offset) {
  const float w = to.x - from.x, h = to.y - from.y;
  const float xMin = from.x, yMin = from.y, xMax = xMin + w, yMax = yMin + h;
  const Vector2 c0(xMin, yMin), c1(xMin, yMax), c2(xMax, yMax), c3(xMax, yMin);
  co_yield Segment(c0, c1);
  co_yield Segment(c1, c2);
  co_yield Segment(c2, c3);
  co_yield Segment(c3, c0);

  const float s = std::min(spacing, w);
  float o = offset - s * std::floor(offset / s);
  // min and max in this order keep a NaN a NaN, which then ends the loop at once.
  o = o > s ? s : o;
  o = o < 0 ? 0 : o;
  const Vector2 lineDir(-1, -1);
  const float end = w + h + o;
  // A spacing that is negative, or so small that adding it leaves dx where it was, would never
  // reach the end; neither would an endless rectangle. Both end the hatching.
  if (!std::isfinite(end)) co_return;
  const auto advance = [spacing](float dx) {
    const float next = dx + spacing;
    return next > dx ? next : std::numeric_limits<float>::infinity();
  };
  for (float dx = -o; dx <= end; dx = advance(dx)) {
    const Vector2 p(xMin + dx, yMin + h);
    const std::optional<Vector2> second =
        dx <= h ? Crossing(p, lineDir, c0, c1) : Crossing(p, lineDir, c0, c3);
    if (!second) continue;
    Vector2 first = p;
    if (dx >= w) {
      if (const std::optional<Vector2> right = Crossing(*second, Vector2(1, 1), c2, c3)) {
        first = *right;
      }
    }
    co_yield Segment(first, *second);
  }
}
}  // namespace

Engine::LazySequence<Segment> GenerateCrossedRectLines(Vector2 from, Vector2 to, float spacing,
                                                       float offset) {
  return Engine::LazySequence<Segment>::Of(&Lines, from, to, spacing, offset);
}

}  // namespace Lumora::DrawingGenerator
