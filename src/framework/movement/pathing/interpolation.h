#pragma once
// A sample of a processed path between two of its points. A sample that lies on a point has
// both ends on it. The points must outlive the sample, unless it is made with shared points,
// which it then keeps.

#include <memory>

#include "engine/base/vector.h"
#include "framework/movement/pathing/point.h"

namespace Lumora::Pathing {

class Interpolation {
 public:
  explicit Interpolation(const Point* point) : Interpolation(point, point, 0) {}
  Interpolation(const Point* point1, const Point* point2, float ratio);
  Interpolation(std::shared_ptr<const Point> point1, std::shared_ptr<const Point> point2,
                float ratio);

  const Point* point1() const { return point1_; }
  const Point* point2() const { return point2_; }

  // Blends clamped to 0..1; exact at the ends. The blended direction is not normalised.
  Engine::Vector3 position() const;
  Engine::Vector3 direction() const;
  Engine::Vector3 up() const;
  float totalDist() const;
  // The first end's own direction and up.
  Engine::Vector3 snapDirection() const;
  Engine::Vector3 snapUp() const;
  // Catmull-Rom through the neighbours of both ends; position at an end of the path.
  Engine::Vector3 smoothPosition() const;

  const int index1;
  const int index2;
  const float ratio;

 private:
  Interpolation(const Point* a, const Point* b, float ratio, int);

  const Point* point1_;
  const Point* point2_;
  std::shared_ptr<const Point> kept1_, kept2_;
};

}  // namespace Lumora::Pathing
