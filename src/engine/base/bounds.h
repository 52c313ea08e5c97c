#pragma once
// Axis-aligned boxes, float and integer. A Bounds is a centre and half sizes and contains its
// faces; a BoundsInt is a corner and a size of cells and contains its min faces only.

#include <iosfwd>
#include <vector>

#include "engine/base/ray.h"
#include "engine/base/vector.h"

namespace Engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  constexpr Bounds() = default;
  // From the centre and the full size.
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  void SetSize(Vector3 value) { extents = value * 0.5f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  // Setting one end keeps the other.
  void SetMin(Vector3 value) { SetMinMax(value, max()); }
  void SetMax(Vector3 value) { SetMinMax(min(), value); }
  void SetMinMax(Vector3 min, Vector3 max);

  // Grows the box to take in a point or another box.
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& bounds);
  // Grows the size by amount on every axis (the extents by half of it).
  void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
  void Expand(Vector3 amount) { extents += amount * 0.5f; }

  // Faces included.
  bool Contains(Vector3 point) const;
  // Boxes that touch on a face intersect.
  bool Intersects(const Bounds& bounds) const;
  // The point itself when inside, else the nearest point on the box.
  Vector3 ClosestPoint(Vector3 point) const;
  // The squared distance from the box; 0 inside.
  float SqrDistance(Vector3 point) const;
  // True when the ray meets the box; distance is where it enters, 0 when it starts inside.
  bool IntersectRay(const Ray& ray) const;
  bool IntersectRay(const Ray& ray, float& distance) const;

  bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

struct BoundsInt {
  Vector3Int position;
  Vector3Int size;

  constexpr BoundsInt() = default;
  constexpr BoundsInt(Vector3Int position, Vector3Int size) : position(position), size(size) {}
  constexpr BoundsInt(int x, int y, int z, int sizeX, int sizeY, int sizeZ)
      : position(x, y, z), size(sizeX, sizeY, sizeZ) {}

  // Per axis min(position, position + size) and max. Setting min keeps max; setting max sets
  // size = max - position.
  Vector3Int min() const;
  Vector3Int max() const;
  void SetMin(Vector3Int value);
  void SetMax(Vector3Int value) { size = value - position; }
  void SetMinMax(Vector3Int minPosition, Vector3Int maxPosition);
  int xMin() const { return min().x; }
  int yMin() const { return min().y; }
  int zMin() const { return min().z; }
  int xMax() const { return max().x; }
  int yMax() const { return max().y; }
  int zMax() const { return max().z; }
  Vector3 center() const;

  // Half-open: min <= p < max on every axis.
  bool Contains(Vector3Int position) const;
  // Cuts this box down to its overlap with bounds; the size is 0 on an axis where they do not
  // overlap.
  void ClampToBounds(const BoundsInt& bounds);
  // Every cell inside, x fastest, then y, then z.
  std::vector<Vector3Int> allPositionsWithin() const;

  bool operator==(const BoundsInt&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Bounds& b);
std::ostream& operator<<(std::ostream& out, const BoundsInt& b);

}  // namespace Engine
