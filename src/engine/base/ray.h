#pragma once
// Half-lines from an origin along a direction, in 3D and 2D. The direction is kept normalised;
// a zero direction stays zero.

#include <iosfwd>

#include "engine/base/vector.h"

namespace Engine {

class Ray {
 public:
  Vector3 origin;

  Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction_(direction.normalized()) {}

  Vector3 direction() const { return direction_; }
  void SetDirection(Vector3 value) { direction_ = value.normalized(); }
  // origin + direction * distance.
  Vector3 GetPoint(float distance) const { return origin + direction_ * distance; }

 private:
  Vector3 direction_ = Vector3::forward;
};

class Ray2D {
 public:
  Vector2 origin;

  Ray2D() = default;
  Ray2D(Vector2 origin, Vector2 direction) : origin(origin), direction_(direction.normalized()) {}

  Vector2 direction() const { return direction_; }
  void SetDirection(Vector2 value) { direction_ = value.normalized(); }
  Vector2 GetPoint(float distance) const { return origin + direction_ * distance; }

 private:
  Vector2 direction_ = Vector2::right;
};

std::ostream& operator<<(std::ostream& out, const Ray& r);
std::ostream& operator<<(std::ostream& out, const Ray2D& r);

}  // namespace Engine
