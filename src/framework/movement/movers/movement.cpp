/*
 * Turns a distance travelled into a position and rotation along a straight line, a processed point
 * path, nodes or a stretch of a SimplePath. SetDistance is the common way in: it keeps the
 * distance within the length and then calls the subclass's UpdateCurrentMovement. The subclasses
 * derive that length from their own shape, so the shape has to be set before a distance means
 * anything.
 */
#include "framework/movement/movers/movement.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace Lumora::Pathing {

using Engine::Quaternion;
using Engine::Vector3;

void Movement::SetDistance(float d, bool forceUpdate) {
  d = std::clamp(d, 0.0f, length_);
  if (d == distance_ && !forceUpdate) return;
  distance_ = d;
  OnDistancedChanged();
  UpdateCurrentMovement();
}

MovementDirect& MovementDirect::SetDirect(Vector3 from, Vector3 to, std::optional<Vector3> up) {
  from_ = from;
  to_ = to;
  up_ = up.value_or(Vector3::up);
  SetLength(Vector3::Distance(from, to));
  // Set once here, since the direction is the same all along a straight line;
  // UpdateCurrentMovement sets the position alone.
  SetRotation(Quaternion::LookRotation(to - from, up_));
  return *this;
}

void MovementDirect::UpdateCurrentMovement() {
  // At distance 4 of 10 the point lies 0.4 of the way; a zero length cannot be divided by, so it
  // takes to_.
  SetPosition(Length() > 0 ? from_ + (to_ - from_) * std::clamp(Distance() / Length(), 0.0f, 1.0f)
                           : to_);
}

MovementFixedPath::MovementFixedPath(const std::vector<Vector3>& points) {
  SetPath(std::make_shared<ProcessedLinearPath>(LinearPath{points, false}));
}

MovementFixedPath& MovementFixedPath::SetPath(std::shared_ptr<ProcessedLinearPath> p) {
  path_ = std::move(p);
  SetLength(path_ ? path_->length : 0);
  UpdateCurrentMovement();
  return *this;
}

void MovementFixedPath::UpdateCurrentMovement() {
  std::shared_ptr<Interpolation> sample = path_ ? path_->Interpolate(Distance()) : nullptr;
  if (!sample) return;
  SetPosition(sample->position());
  SetRotation(Quaternion::LookRotation(sample->snapDirection(), sample->snapUp()));
}

std::shared_ptr<ProcessedLinearPath> MovementNodes::NodesToPath(const std::vector<OWNode*>& nodes) {
  LinearPath line;
  // Positions are read now; a node that moves later does not change the path until SetNodes is
  // called again.
  for (const OWNode* n : nodes) line.points.push_back(n->GetTransform().position());
  return std::make_shared<ProcessedLinearPath>(line);
}

MovementNodes& MovementNodes::SetNodes(const std::vector<OWNode*>& nodes) {
  Nodes.assign(nodes.begin(), nodes.end());
  SetPath(NodesToPath(nodes));
  return *this;
}

MovementSimplePath::MovementSimplePath(SimplePath* p) : path_(p) { UpdateLength(); }

float MovementSimplePath::PathLength() const {
  ProcessedLinearPath* processed = path_ ? path_->ProcessedPath() : nullptr;
  return processed ? processed->length : 0;
}

MovementSimplePath& MovementSimplePath::SetFromTo(std::optional<float> from,
                                                  std::optional<float> to) {
  from_ = from;
  to_ = to;
  return UpdateLength();
}

MovementSimplePath& MovementSimplePath::SetFromToFactor(float fromU, float toU) {
  float l = PathLength();
  // A start of 0 and an end of 1 stay open, so the end follows the path's length at each
  // UpdateLength; other factors become fixed distances, 0.5 of 20 giving 10.
  from_ = fromU == 0 ? std::nullopt : std::optional<float>(l * fromU);
  to_ = toU == 1 ? std::nullopt : std::optional<float>(l * toU);
  return UpdateLength();
}

MovementSimplePath& MovementSimplePath::UpdateLength() {
  float from = from_.value_or(0);
  float to = to_.value_or(PathLength());
  SetLength(std::fabs(to - from));
  // From 8 to 3 gives a length of 5 run backwards, and distance 2 then lies at 8 - 2 = 6 on the
  // path.
  reverse_ = to < from;
  return *this;
}

float MovementSimplePath::MoveDistanceToPathDistance(float dist) const {
  float from = from_.value_or(0);
  return reverse_ ? from - dist : from + dist;
}

void MovementSimplePath::UpdateCurrentMovement() {
  Vector3 pos, forward, up;
  if (path_)
    path_->GetPathPosition(MoveDistanceToPathDistance(Distance()), true, pos, forward, up, false);
  else
    pos = Vector3::zero, forward = Vector3::forward, up = Vector3::up;
  SetPosition(pos);
  // Negated so that a backward run faces the way it travels.
  SetRotation(Quaternion::LookRotation(reverse_ ? -forward : forward, up));
}

}  // namespace Lumora::Pathing
