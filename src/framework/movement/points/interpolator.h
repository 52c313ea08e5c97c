#pragma once
// Finds the sample of a linked chain at a distance along it or at a fractional point index. The
// list holds pointers to the points (raw or owning), in chain order.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/mathf.h"
#include "framework/movement/points/interpolation.h"

namespace Lumora::Points::Interpolator {

namespace Detail {
template <class IT, class PT>
std::unique_ptr<IT> Make(PT* a, PT* b, float ratio) {
  auto result = std::make_unique<IT>();
  result->SetA(a);
  result->SetB(b);
  result->SetRatio(ratio);
  return result;
}
}  // namespace Detail

// Null below the first point's distance, on an empty list, and past the end of an open chain.
template <class PT, class IT, class List>
std::unique_ptr<IT> Interpolate(const List& points, float dist) {
  PT* at = nullptr;
  for (auto it = std::rbegin(points); it != std::rend(points); ++it) {
    PT* p = &**it;
    if (p->TotalDist() <= dist) {
      at = p;
      break;
    }
  }
  if (!at) return nullptr;
  float d = dist - at->TotalDist();
  if (d <= 0) return Detail::Make<IT>(at, at, 0);
  PT* next = at->Next();
  if (!next) return nullptr;
  return Detail::Make<IT>(at, next, Engine::Mathf::Clamp01(d / next->DeltaDist()));
}

template <class PT, class IT, class List>
std::unique_ptr<IT> InterpolateFromPoint(const List& points, int pointIndex, float distance) {
  if (pointIndex < 0 || pointIndex >= static_cast<int>(std::size(points))) return nullptr;
  auto& entry = points[static_cast<std::size_t>(pointIndex)];
  if (!entry) return nullptr;
  return Interpolate<PT, IT>(points, entry->TotalDist() + distance);
}

// By list position, not distance. An index on the last point gives both ends on it; a negative
// clamped index on a one-point list does the same. A NaN index lies on no point, and an empty
// list has none: null.
template <class PT, class IT, class List>
std::unique_ptr<IT> InterpolateIndex(const List& points, float index, bool clamped) {
  const int count = static_cast<int>(std::size(points));
  if ((index < 0 && !clamped) || index >= count || count == 0 || std::isnan(index)) return nullptr;
  int i = 0, j = 1;
  float ratio = 0;
  if (index >= 0) {
    i = static_cast<int>(std::floor(index));
    j = i + 1;
    ratio = Engine::Mathf::Clamp01(index - static_cast<float>(i));
  }
  if (j >= count) j = count - 1;
  return Detail::Make<IT>(&*points[static_cast<std::size_t>(i)],
                          &*points[static_cast<std::size_t>(j)], ratio);
}

}  // namespace Lumora::Points::Interpolator
