/*
 * Measures a polyline once, at construction, and then answers distance queries on it. Interpolate
 * brings the distance into the path's range and passes it to Cached, which during play can store
 * samples by rounded-down distance and hand the same one out again. The explode methods go
 * straight to PathProcessUtils, past both steps. Samples hold raw pointers to the corners owned
 * here, so they must not outlive them.
 */
#include "framework/movement/pathing/processed_linear_path.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/base/mathf.h"
#include "engine/scene/content_flags.h"
#include "framework/movement/pathing/path_process_utils.h"
#include "framework/util/array_extensions.h"
#include "framework/util/math_3d_utils.h"

namespace Lumora::Pathing {
namespace {

using Engine::Vector3;

std::vector<std::unique_ptr<Point>> Process(const LinearPath& p) {
  std::vector<std::unique_ptr<Point>> points;
  const int n = p.Count();
  float total = 0;
  for (int i = 0; i < n; ++i) {
    Vector3 pos = p[i];
    std::optional<Vector3> prev, next;
    if (p.isClosed || i > 0) prev = ArrayExtensions::GetRepeat(p.points, i - 1);
    if (p.isClosed || i + 1 < n) next = ArrayExtensions::GetRepeat(p.points, i + 1);
    float delta = prev ? Vector3::Distance(*prev, pos) : 0;
    Vector3 dir = next ? *next - pos : prev ? pos - *prev : Vector3::zero;
    // The first corner's delta on a closed path is the closing segment, so it stays out of total
    // and is added only to length. A closed 3-4-5 triangle can have deltas 5, 3, 4 and totals 0,
    // 3, 7, with an open length of 7 and a length of 12.
    if (i > 0) total += delta;
    points.push_back(std::make_unique<Point>(i, pos, dir.normalized(), Vector3::up, delta, total));
  }
  for (int i = 0; i < n; ++i) {
    // Adding n keeps the operand from going negative at i = 0, where C++ would give -1 % n = -1
    // for n above 1.
    Point* prev = p.isClosed ? points[static_cast<std::size_t>((i + n - 1) % n)].get()
                             : (i > 0 ? points[static_cast<std::size_t>(i - 1)].get() : nullptr);
    Point* next = p.isClosed
                      ? points[static_cast<std::size_t>((i + 1) % n)].get()
                      : (i + 1 < n ? points[static_cast<std::size_t>(i + 1)].get() : nullptr);
    points[static_cast<std::size_t>(i)]->UpdateLinked(prev, next);
  }
  return points;
}

float OpenLength(const std::vector<std::unique_ptr<Point>>& points) {
  return points.empty() ? 0.0f : points.back()->totalDist;
}

}  // namespace

ProcessedLinearPath::ProcessedLinearPath(const LinearPath& p)
    : isClosed(p.isClosed),
      points(Process(p)),
      openLength(OpenLength(points)),
      length(openLength + (isClosed && !points.empty() ? points.front()->deltaDist : 0.0f)) {
  cachedInterps.reserve(static_cast<std::size_t>(std::max(0.0f, length * 8 * 0.25f)));
}

std::shared_ptr<Interpolation> ProcessedLinearPath::Cached(float d) {
  if (!Engine::ContentFlags::IsPlaying() || !AllowCachedInterpolation)
    return PathProcessUtils::Interpolate(points, d);
  double scaled = static_cast<double>(d) * CachedPrecision;
  std::int64_t key = std::isfinite(scaled) ? static_cast<std::int64_t>(scaled)
                                           : std::numeric_limits<std::int64_t>::min();
  // Nearby distances share a slot, and the first one asked for decides the sample: at a precision
  // of 10, 2.31 and 2.38 would both have key 23.
  std::shared_ptr<Interpolation>& slot = cachedInterps[key];
  if (!slot) slot = PathProcessUtils::Interpolate(points, d);
  return slot;
}

std::shared_ptr<Interpolation> ProcessedLinearPath::Interpolate(float dist) {
  if (PreCacheInterpolations && !preCachedAllInterps) {
    preCachedAllInterps = true;
    if (Engine::ContentFlags::IsPlaying())
      for (std::int64_t k = 0; static_cast<float>(k) / CachedPrecision < length; ++k)
        Cached(static_cast<float>(k) / CachedPrecision);
  }
  // With a closed length of 12, -1 becomes 11, 25 becomes 1 and 12 itself becomes 0.
  float d = isClosed ? dist - length * std::floor(dist / length) : dist;
  d = std::clamp(d, 0.0f, length);
  if (std::isnan(d)) d = 0;  // a closed path of length 0
  return Cached(d);
}

std::vector<Vector3> ProcessedLinearPath::Explode(int steps) const {
  return PathProcessUtils::Explode(points, steps, length);
}

std::vector<Vector3> ProcessedLinearPath::SmoothExplode(int steps) const {
  return PathProcessUtils::SmoothExplode(points, steps, length);
}

bool ProcessedLinearPath::IntersectSegment(Vector3 start, Vector3 end, float& dist) const {
  dist = -1;
  float best = -1;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    Vector3 x;
    if (!Math3DUtils::SegmentsApproxIntersect(start, end, points[i]->pos, points[i + 1]->pos, x))
      continue;
    // The hit nearest to start wins, while dist is measured along the path. With corners (0,0,0),
    // (4,0,0), (4,4,0) and a segment from (2,-1,0) to (5,2,0), the hits at (3,0,0) and (4,1,0)
    // have squares 2 and 8, so dist is 3.
    float e = (x - start).sqrMagnitude();
    if (best < 0 || e <= best) {
      dist = points[i]->totalDist + Vector3::Distance(points[i]->pos, x);
      best = e;
    }
  }
  return best >= 0;
}

}  // namespace Lumora::Pathing
