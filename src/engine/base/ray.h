#pragma once
// A half-line from an origin along a direction. The direction is kept normalised;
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

std::ostream& operator<<(std::ostream& out, const Ray& r);

}  // namespace Engine
