#pragma once
// Infinite planes: the points p with Dot(normal, p) + distance = 0. The normal is kept unit
// length; the side it points to is the positive side.

#include <iosfwd>

#include "engine/base/ray.h"
#include "engine/base/vector.h"

namespace Engine {

struct Plane {
  Vector3 normal = Vector3::up;
  float distance = 0.0f;

  Plane() = default;
  // Through inPoint, facing inNormal (normalised here).
  Plane(Vector3 inNormal, Vector3 inPoint);
  Plane(Vector3 inNormal, float d);
  // Through three points; seen from the positive side they run clockwise.
  Plane(Vector3 a, Vector3 b, Vector3 c) { Set3Points(a, b, c); }

  void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint);
  void Set3Points(Vector3 a, Vector3 b, Vector3 c);
  void Flip() { normal = -normal, distance = -distance; }
  Plane flipped() const;
  // Moves the plane by translation.
  void Translate(Vector3 translation) { distance -= Vector3::Dot(normal, translation); }
  static Plane Translate(Plane plane, Vector3 translation);

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
  bool SameSide(Vector3 a, Vector3 b) const;
  Vector3 ClosestPointOnPlane(Vector3 point) const;
  // True when the ray meets the plane ahead of its origin; enter is the distance along the ray.
  // A parallel ray gives false with enter 0; a plane behind gives false with enter negative.
  bool Raycast(const Ray& ray, float& enter) const;
};

std::ostream& operator<<(std::ostream& out, const Plane& p);

}  // namespace Engine
