/*
 * Builds planes with a normalised normal and answers side, projection and ray queries from the
 * signed distance to them.
 */
#include "engine/base/plane.h"

#include <ostream>

#include "engine/base/mathf.h"

namespace Engine {

Plane::Plane(Vector3 inNormal, Vector3 inPoint) { SetNormalAndPosition(inNormal, inPoint); }

// d is stored as given, not rescaled when inNormal is shortened to unit length.
Plane::Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}

void Plane::SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) {
  normal = inNormal.normalized();
  distance = -Vector3::Dot(normal, inPoint);
}

void Plane::Set3Points(Vector3 a, Vector3 b, Vector3 c) {
  normal = Vector3::Cross(b - a, c - a).normalized();
  distance = -Vector3::Dot(normal, a);
}

Plane Plane::flipped() const {
  Plane p = *this;
  p.Flip();
  return p;
}

Plane Plane::Translate(Plane plane, Vector3 translation) {
  plane.Translate(translation);
  return plane;
}

bool Plane::SameSide(Vector3 a, Vector3 b) const {
  const float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
  // A point exactly on the plane counts with the negative side, as in GetSide.
  return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
}

Vector3 Plane::ClosestPointOnPlane(Vector3 point) const {
  return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = Vector3::Dot(ray.direction(), normal);
  const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
  if (Mathf::Approximately(along, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  // A unit ray straight down from height 5 onto y = 0 with normal up has along -1 and toPlane -5,
  // so enter is 5.
  enter = toPlane / along;
  // An origin on the plane gives enter 0 and so false.
  return enter > 0.0f;
}

std::ostream& operator<<(std::ostream& out, const Plane& p) {
  return out << "(normal " << p.normal << ", distance " << p.distance << ')';
}

}  // namespace Engine
