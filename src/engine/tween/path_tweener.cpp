/*
 * Moves a value along a path by distance travelled. Startup fixes the points and records the
 * running length at each segment's end; Value turns the eased share into a distance, finds the
 * segment holding it and has OnSegment place the point. Value relies on the tables that Startup
 * builds.
 */
#include "engine/tween/path_tweener.h"

#include <algorithm>
#include <cmath>

namespace Engine::detail {
namespace {

// Samples a curved segment for its length; straight ones are measured exactly.
constexpr int kSamples = 16;

}  // namespace

// The base is initialised before the members, so points.back() is read before points is moved
// from.
PathTweener::PathTweener(TweenManager* owner, Getter get, Setter set, std::vector<Vector3> points,
                         PathType pathType)
    : Tweener(owner, std::move(get), std::move(set), points.empty() ? Vector3{} : points.back()),
      waypoints(std::move(points)),
      type(pathType) {}

void PathTweener::Startup() {
  Tweener::Startup();
  points_.assign(1, start);
  points_.insert(points_.end(), waypoints.begin(), waypoints.end());
  end = points_.back();
  reach_.clear();
  float total = 0;
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const int samples = type == PathType::Linear ? 1 : kSamples;
    Vector3 previous = points_[i];
    for (int k = 1; k <= samples; ++k) {
      const Vector3 next = OnSegment(i, static_cast<float>(k) / static_cast<float>(samples));
      total += Math::Distance(previous, next);
      previous = next;
    }
    reach_.push_back(total);
  }
  // A positive speed replaces the duration: a path of length 10 at speed 4 takes 2.5.
  if (speed > 0) duration = total / speed;
}

Vector3 PathTweener::Value(float eased) const {
  if (reach_.empty() || reach_.back() <= 0) return points_.empty() ? start : points_.back();
  // Overshooting eases are held to the path's ends, here and by the clamp to 0 below.
  if (eased >= 1) return points_.back();
  const float at = std::max(eased, 0.0f) * reach_.back();
  // Finds the first segment that ends at or after the distance. With reach_ {4, 10} and a distance
  // of 7, i is 1, from is 4 and length is 6, so t is 0.5.
  const std::size_t i = std::lower_bound(reach_.begin(), reach_.end(), at) - reach_.begin();
  const float from = i == 0 ? 0 : reach_[i - 1];
  const float length = reach_[i] - from;
  // A segment of no length, from a repeated point, would divide by zero; its end is used.
  return OnSegment(i, length > 0 ? (at - from) / length : 1);
}

Vector3 PathTweener::OnSegment(std::size_t i, float t) const {
  const Vector3& p1 = points_[i];
  const Vector3& p2 = points_[i + 1];
  if (type == PathType::Linear) return p1 + (p2 - p1) * t;
  // The ends are extended by mirroring their neighbour, so the curve starts and ends straight.
  const Vector3 p0 = i > 0 ? points_[i - 1] : p1 * 2 - p2;
  const Vector3 p3 = i + 2 < points_.size() ? points_[i + 2] : p2 * 2 - p1;
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
         0.5f;
}

}  // namespace Engine::detail
