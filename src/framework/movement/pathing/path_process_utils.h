#pragma once
// Sampling a list of linked path points by distance or by fractional index, and spreading
// samples evenly along it. The list holds pointers to the points (raw or owning) in path order.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/mathf.h"
#include "framework/movement/pathing/interpolation.h"

namespace Lumora::Pathing::PathProcessUtils {

// Null below the first point and past the end of an open path.
template <class List>
std::shared_ptr<Interpolation> Interpolate(const List& points, float dist) {
  for (auto it = std::rbegin(points); it != std::rend(points); ++it) {
    const Point& p = **it;
    if (!(p.totalDist <= dist)) continue;
    float d = dist - p.totalDist;
    if (d <= 0) return std::make_shared<Interpolation>(&p);
    if (!p.next()) return nullptr;
    return std::make_shared<Interpolation>(&p, p.next(),
                                           Engine::Mathf::Clamp01(d / p.next()->deltaDist));
  }
  return nullptr;
}

template <class List>
std::shared_ptr<Interpolation> InterpolateFromPoint(const List& points, int pointIndex,
                                                    float distance) {
  if (pointIndex < 0 || pointIndex >= static_cast<int>(std::size(points))) return nullptr;
  const auto& entry = points[static_cast<std::size_t>(pointIndex)];
  if (!entry) return nullptr;
  return Interpolate(points, entry->totalDist + distance);
}

// By list position. From the last index on, both ends are on the last point; a negative clamped
// index on a one-point list gives that point. A NaN index lies on no point: null.
template <class List>
std::shared_ptr<Interpolation> InterpolatePosition(const List& points, float index, bool clamped) {
  const int n = static_cast<int>(std::size(points));
  if ((index < 0 && !clamped) || index > n || n == 0 || std::isnan(index)) return nullptr;
  int first = 0, second = 1;
  float ratio = 0;
  if (index >= 0) {
    first = std::min(static_cast<int>(std::floor(index)), n - 1);
    second = first + 1;
    ratio = index - std::floor(index);
  }
  if (second >= n) {
    second = first = n - 1;
    ratio = 0;
  }
  return std::make_shared<Interpolation>(&*points[static_cast<std::size_t>(first)],
                                         &*points[static_cast<std::size_t>(second)], ratio);
}

// `steps` samples from the start to `length`; fewer than two steps give the start alone.
template <class List, class Read>
std::vector<Engine::Vector3> Spread(const List& points, int steps, float length, Read read) {
  std::vector<Engine::Vector3> out;
  for (int i = 0; i < steps; ++i) {
    float t = steps < 2 ? 0.0f : static_cast<float>(i) / static_cast<float>(steps - 1);
    if (auto sample = Interpolate(points, length * t)) out.push_back(read(*sample));
    if (steps < 2) break;
  }
  return out;
}

template <class List>
std::vector<Engine::Vector3> Explode(const List& points, int steps, float length) {
  return Spread(points, steps, length, [](const Interpolation& i) { return i.position(); });
}

template <class List>
std::vector<Engine::Vector3> SmoothExplode(const List& points, int steps, float length) {
  return Spread(points, steps, length, [](const Interpolation& i) { return i.smoothPosition(); });
}

}  // namespace Lumora::Pathing::PathProcessUtils
