/*
 * Evaluates a path sample on demand from its two end points and the ratio between them. Each
 * constructor ends in the private one, so a ratio of exactly 0 or 1 is already folded onto a
 * single point before anything is read. Values come from the points at each call, so a later
 * change to a point shows in an existing sample; the two indices and the ratio are fixed at
 * construction.
 */
#include "framework/movement/pathing/interpolation.h"

#include "engine/base/mathf.h"
#include "framework/util/math_3d_utils.h"

namespace Lumora::Pathing {
namespace {

template <class V, class Get>
V Blend(const Point* a, const Point* b, float r, Get get) {
  // With ratio 0 or 1 the constructor has put the used point on both sides, so a null given for
  // the other end has no effect here.
  if (!a || !b) return V{};
  if (r == 0) return get(*a);
  if (r == 1) return get(*b);
  return get(*a) + (get(*b) - get(*a)) * Engine::Mathf::Clamp01(r);
}

}  // namespace

// A sample on a point has both ends on it.
Interpolation::Interpolation(const Point* point1, const Point* point2, float ratio)
    : Interpolation(ratio == 1 ? point2 : point1, ratio == 0 ? point1 : point2, ratio, 0) {}

Interpolation::Interpolation(std::shared_ptr<const Point> point1,
                             std::shared_ptr<const Point> point2, float ratio)
    : Interpolation(point1.get(), point2.get(), ratio) {
  // Moved only after the delegated constructor has read the raw pointers from them.
  kept1_ = std::move(point1);
  kept2_ = std::move(point2);
}

Interpolation::Interpolation(const Point* a, const Point* b, float ratio, int)
    : index1(a ? a->index : 0), index2(b ? b->index : 0), ratio(ratio), point1_(a), point2_(b) {}

Engine::Vector3 Interpolation::position() const {
  return Blend<Engine::Vector3>(point1_, point2_, ratio, [](const Point& p) { return p.pos; });
}
Engine::Vector3 Interpolation::direction() const {
  return Blend<Engine::Vector3>(point1_, point2_, ratio, [](const Point& p) { return p.dir; });
}
Engine::Vector3 Interpolation::up() const {
  return Blend<Engine::Vector3>(point1_, point2_, ratio, [](const Point& p) { return p.up; });
}
float Interpolation::totalDist() const {
  // On a closed path's closing segment the far end is the first point, at distance 0: the
  // distance runs on toward the full length instead.
  if (point1_ && point2_ && point1_->next() == point2_ && point2_->totalDist < point1_->totalDist &&
      ratio != 0) {
    // With a last point at 7 and a closing segment of 5, ratio 0.5 gives 7 + 2.5 = 9.5, where a
    // plain blend toward 0 would give 3.5.
    float end = point1_->totalDist + point2_->deltaDist;
    return ratio == 1
               ? end
               : point1_->totalDist + (end - point1_->totalDist) * Engine::Mathf::Clamp01(ratio);
  }
  return Blend<float>(point1_, point2_, ratio, [](const Point& p) { return p.totalDist; });
}

// At ratio 1 the first end is already the far point, so the value steps to that corner's own.
Engine::Vector3 Interpolation::snapDirection() const {
  if (point1_) return point1_->dir;
  return point2_ ? point2_->dir : Engine::Vector3::zero;
}
Engine::Vector3 Interpolation::snapUp() const {
  if (point1_) return point1_->up;
  return point2_ ? point2_->up : Engine::Vector3::zero;
}

Engine::Vector3 Interpolation::smoothPosition() const {
  if (point1_ && point1_->prev() && point2_ && point2_->next())
    return Math3DUtils::GetCatmullRomPosition(ratio, point1_->prev()->pos, point1_->pos,
                                              point2_->pos, point2_->next()->pos);
  return position();
}

}  // namespace Lumora::Pathing
