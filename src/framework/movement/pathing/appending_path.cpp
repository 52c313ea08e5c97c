/*
 * Grows a trail at its end, shortens it from its start and samples it by distance. Append and
 * TrimStart keep the points consistent: index is the place in the list, deltaDist the length from
 * the point before, totalDist the length from the start, and prev and next link the neighbours.
 * Samples share ownership of their points, so they can outlive a trim.
 */
#include "framework/movement/pathing/appending_path.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "framework/movement/pathing/path_process_utils.h"

namespace Lumora::Pathing {

using Engine::Vector3;

namespace {

// A Point whose links this trail sets itself.
class TrailPoint : public Point {
 public:
  using Point::Point;
  void SetPrev(Point* p) { prev_ = p; }
  void SetNext(Point* p) { next_ = p; }
};

// Valid only because Append creates the points as TrailPoint; the cast of a plain Point would be
// undefined behaviour.
TrailPoint& Trail(Point& p) { return static_cast<TrailPoint&>(p); }

float Degrees(Vector3 a, Vector3 b) {
  double len = std::sqrt(static_cast<double>(a.sqrMagnitude()) * b.sqrMagnitude());
  if (len < 1e-15) return 0;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  double c = std::clamp(static_cast<double>(Vector3::Dot(a, b)) / len, -1.0, 1.0);
  return static_cast<float>(std::acos(c) * 57.29578);
}

}  // namespace

void AppendingPath::Append(Vector3 v) {
  if (points.empty()) {
    points.push_back(std::make_shared<TrailPoint>(0, v, Vector3::forward, upVec, 0.0f, 0.0f));
    return;
  }
  Point& last = *points.back();
  // Dropping near-duplicates also keeps the divisor d below from being zero.
  if ((v - last.pos).sqrMagnitude() <= DistanceSqrEpsilon) return;
  if (points.size() >= 2) {
    Point& before = *points[points.size() - 2];
    // Nearly straight on: the last point is moved instead of a new one added. With points at 0 and
    // 5 on a line, appending 8 leaves two points, the last with deltaDist 8.
    if (Degrees(last.pos - before.pos, v - last.pos) < AngleEpsilon) {
      last.pos = v;
      float c = Vector3::Distance(v, before.pos);
      last.dir = before.dir = (v - before.pos) / c;
      last.deltaDist = c;
      last.totalDist = before.totalDist + c;
      return;
    }
  }
  float d = Vector3::Distance(v, last.pos);
  Vector3 dir = (v - last.pos) / d;
  auto made = std::make_shared<TrailPoint>(last.index + 1, v, dir, upVec, d, last.totalDist + d);
  made->SetPrev(&last);
  Trail(last).SetNext(made.get());
  // A point's dir leads to its successor; the last one keeps the direction it was reached by.
  last.dir = dir;
  points.push_back(std::move(made));
}

void AppendingPath::TrimStart(float distance) {
  if (distance <= 0) return;
  if (distance > Length()) return Clear();
  // The last point at or before the cut becomes the new start. With totals 0, 3, 7, 12 and a
  // distance of 5 that is the point at 3: r is 2, so it moves 2/4 of the way to the next, whose
  // deltaDist drops to 2, and the totals become 0, 2, 7.
  std::size_t keep = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (points[i]->totalDist <= distance) keep = i;
  Point& k = *points[keep];
  // A point cut off may live on in a sample: it leaves the trail without links into it.
  for (std::size_t i = 0; i < keep; ++i) points[i]->UpdateLinked(nullptr, nullptr);
  points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(keep));
  Trail(k).SetPrev(nullptr);
  float r = distance - k.totalDist;
  if (r > 0 && k.next()) {
    Point& next = *k.next();
    k.pos = k.pos + (next.pos - k.pos) * Engine::Mathf::Clamp01(r / next.deltaDist);
    next.deltaDist -= r;
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    points[i]->totalDist -= distance;
    points[i]->index -= k.index;
  }
  // Reset only now, because the loop above still needs the old k.index.
  k.deltaDist = 0;
  k.totalDist = 0;
  k.index = 0;
}

void AppendingPath::Clear() {
  for (const auto& p : points) p->UpdateLinked(nullptr, nullptr);
  points.clear();
}

std::shared_ptr<const Point> AppendingPath::Shared(const Point* p) const {
  // Tries the point's own index first; the scan serves a point whose index does not match, and one
  // outside the trail gives null.
  if (p->index >= 0 && static_cast<std::size_t>(p->index) < points.size() &&
      points[static_cast<std::size_t>(p->index)].get() == p)
    return points[static_cast<std::size_t>(p->index)];
  for (const auto& entry : points)
    if (entry.get() == p) return entry;
  return nullptr;
}

std::shared_ptr<Interpolation> AppendingPath::Keeping(std::shared_ptr<Interpolation> sample) const {
  if (!sample) return sample;
  return std::make_shared<Interpolation>(Shared(sample->point1()), Shared(sample->point2()),
                                         sample->ratio);
}

std::shared_ptr<Interpolation> AppendingPath::Interpolate(float dist) const {
  return Keeping(PathProcessUtils::Interpolate(points, std::clamp(dist, 0.0f, Length())));
}

std::shared_ptr<Interpolation> AppendingPath::InterpolateFromEnd(float dist) const {
  // Measured back from the end: length 12 and dist 5 sample at 7, and a dist beyond the length
  // gives the start.
  return Keeping(
      PathProcessUtils::Interpolate(points, std::clamp(Length() - dist, 0.0f, Length())));
}

Vector3 ComplexControlPoint::PrevHandle() const {
  // None hides the stored handle without erasing it, so another type brings it back.
  return prevHandleType == HandleType::None ? Vector3::zero : _prevHandle;
}

Vector3 ComplexControlPoint::NextHandle() const {
  return nextHandleType == HandleType::None ? Vector3::zero : _nextHandle;
}

void ComplexControlPoint::Describe(Engine::TypeBuilder<ComplexControlPoint>& type) {
  type.Name("Lumora.Pathing.ComplexControlPoint")
      .Attr("Serializable")
      .Constructor<>()
      .Field("_position", &ComplexControlPoint::_position)
      .Field("_prevHandle", &ComplexControlPoint::_prevHandle)
      .Field("_nextHandle", &ComplexControlPoint::_nextHandle)
      .Field("prevHandleType", &ComplexControlPoint::prevHandleType)
      .Field("nextHandleType", &ComplexControlPoint::nextHandleType);
}

void ComplexPath::Describe(Engine::TypeBuilder<ComplexPath>& type) {
  type.Name("Lumora.Pathing.ComplexPath")
      .Attr("Serializable")
      .Constructor<>()
      .Field("controlPoints", &ComplexPath::controlPoints)
      .Field("loop", &ComplexPath::loop);
}

}  // namespace Lumora::Pathing
