#pragma once
// A polyline processed into linked points with directions and running distances, and sampled
// by distance along it. While the game runs, samples are kept per eighth of a unit, so a
// distance returns the sample taken at the start of its bucket; in the editor every query is
// exact.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/movement/pathing/interpolation.h"
#include "framework/movement/pathing/linear_path.h"
#include "framework/movement/pathing/point.h"

namespace Lumora::Pathing {

class ProcessedLinearPath {
 public:
  static constexpr bool AllowCachedInterpolation = true;
  static constexpr std::int64_t CachedPrecision = 8;
  static constexpr bool PreCacheInterpolations = true;

  explicit ProcessedLinearPath(const LinearPath& p);
  ProcessedLinearPath(const ProcessedLinearPath&) = delete;  // the points link to each other
  ProcessedLinearPath& operator=(const ProcessedLinearPath&) = delete;

  // The distance folded onto the path (wrapped when closed, clamped when open); null when the
  // path has no points.
  std::shared_ptr<Interpolation> Interpolate(float dist);
  std::vector<Engine::Vector3> Explode(int steps) const;
  std::vector<Engine::Vector3> SmoothExplode(int steps) const;
  // Whether the probe segment crosses the path (the closing segment aside), and at which
  // distance along it; the crossing nearest the probe's start wins.
  bool IntersectSegment(Engine::Vector3 start, Engine::Vector3 end, float& dist) const;

  const bool isClosed;
  const std::vector<std::unique_ptr<Point>> points;
  const float openLength;  // the last point's distance
  const float length;      // with the closing segment when closed

 private:
  std::shared_ptr<Interpolation> Cached(float d);

  std::unordered_map<std::int64_t, std::shared_ptr<Interpolation>> cachedInterps;
  bool preCachedAllInterps = false;
};

}  // namespace Lumora::Pathing
