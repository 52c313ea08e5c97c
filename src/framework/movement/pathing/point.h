#pragma once
// A corner of a processed path, linked to its neighbours, with the path's direction at it and
// the distances that place it along the path.

#include "engine/base/vector.h"

namespace Lumora::Pathing {

class Point {
 public:
  Point(int index, Engine::Vector3 pos, Engine::Vector3 dir, Engine::Vector3 up, float deltaDist,
        float totalDist)
      : index(index), pos(pos), dir(dir), up(up), deltaDist(deltaDist), totalDist(totalDist) {}
  virtual ~Point() = default;

  Point* prev() const { return prev_; }
  Point* next() const { return next_; }
  void UpdateLinked(Point* pprev, Point* pnext) {
    prev_ = pprev;
    next_ = pnext;
  }

  int index;
  Engine::Vector3 pos;
  Engine::Vector3 dir;  // unit direction of the path here, or zero
  Engine::Vector3 up;
  float deltaDist;  // length of the segment that ends here
  float totalDist;  // distance from the first point

 protected:
  Point* prev_ = nullptr;
  Point* next_ = nullptr;
};

}  // namespace Lumora::Pathing
