/*
 * Box tests and edits are done axis by axis on a low and a high corner derived from the stored
 * fields. BoundsInt sorts its corners, so a negative size still describes a box. Bounds takes them
 * as they come, so a negative extent gives a box that contains no point.
 */
#include "engine/base/bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace Engine {

// The ends are not sorted; callers pass min <= max. Ends 2 and 6 give extent 2 and centre 4.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

// The box grows from what it already covers, so one meant to fit a set of points must start at one
// of them.
void Bounds::Encapsulate(Vector3 point) {
  SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& bounds) {
  Encapsulate(bounds.center - bounds.extents);
  Encapsulate(bounds.center + bounds.extents);
}

bool Bounds::Contains(Vector3 p) const {
  const Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& b) const {
  const Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
  return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
         hi.z >= blo.z;
}

// Needs extents of at least 0, because std::clamp requires its low bound not to exceed the high
// one.
Vector3 Bounds::ClosestPoint(Vector3 p) const {
  const Vector3 lo = min(), hi = max();
  return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(Vector3 point) const {
  return (ClosestPoint(point) - point).sqrMagnitude();
}

bool Bounds::IntersectRay(const Ray& ray) const {
  float distance;
  return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slabs: the ray is inside the box between the last entry and the first exit over the axes.
  distance = 0.0f;
  const Vector3 lo = min(), hi = max(), o = ray.origin, d = ray.direction();
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these faces never crosses them, and dividing by 0 could give NaN; it
    // misses unless it starts between them.
    if (d[axis] == 0.0f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
      continue;
    }
    float t1 = (lo[axis] - o[axis]) / d[axis];
    float t2 = (hi[axis] - o[axis]) / d[axis];
    // A ray going down the axis meets the high face first: from 5 with direction -1, faces 2 and 4
    // give 3 and 1, swapped to 1 and 3.
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    exit = std::min(exit, t2);
  }
  // Fails when the axes' spans share no stretch, or when the box lies wholly behind the origin.
  if (exit < std::max(enter, 0.0f)) return false;
  distance = std::max(enter, 0.0f);
  return true;
}

// Position 5 with size -3 spans 2 to 5.
Vector3Int BoundsInt::min() const { return Vector3Int::Min(position, position + size); }
Vector3Int BoundsInt::max() const { return Vector3Int::Max(position, position + size); }

void BoundsInt::SetMin(Vector3Int value) {
  // Read before position changes, as max() depends on it.
  const Vector3Int oldMax = max();
  position = value;
  size = oldMax - position;
}

void BoundsInt::SetMinMax(Vector3Int minPosition, Vector3Int maxPosition) {
  position = minPosition;
  size = maxPosition - minPosition;
}

Vector3 BoundsInt::center() const { return Vector3(position) + Vector3(size) * 0.5f; }

bool BoundsInt::Contains(Vector3Int p) const {
  const Vector3Int lo = min(), hi = max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x < hi.x && p.y < hi.y && p.z < hi.z;
}

void BoundsInt::ClampToBounds(const BoundsInt& bounds) {
  // The overlap of the two boxes; empty (size 0) at the nearer face on an axis where they part.
  const Vector3Int lo = min(), hi = max(), blo = bounds.min(), bhi = bounds.max();
  for (int axis = 0; axis < 3; ++axis) {
    const int a = std::clamp(lo[axis], blo[axis], bhi[axis]);
    // Clamping from a keeps the size at 0 or more: 0..3 cut to 5..8 gives a = 5, b = 5.
    const int b = std::clamp(hi[axis], a, bhi[axis]);
    position[axis] = a;
    size[axis] = b - a;
  }
}

std::vector<Vector3Int> BoundsInt::allPositionsWithin() const {
  std::vector<Vector3Int> cells;
  const Vector3Int lo = min(), hi = max();
  for (int z = lo.z; z < hi.z; ++z)
    for (int y = lo.y; y < hi.y; ++y)
      for (int x = lo.x; x < hi.x; ++x) cells.emplace_back(x, y, z);
  return cells;
}

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
  return out << "(center " << b.center << ", extents " << b.extents << ')';
}

std::ostream& operator<<(std::ostream& out, const BoundsInt& b) {
  return out << "(position " << b.position << ", size " << b.size << ')';
}

}  // namespace Engine
