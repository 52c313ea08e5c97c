/*
 * Moves the content in answer to drags, the wheel, leftover velocity and written normalized
 * positions. Bounds puts content and view into one space, where edges and normalized positions are
 * measured. A drag places the content relative to where the press began, while OnLateUpdate
 * samples its speed into velocity; after the drag the same update applies that velocity and brings
 * the content back to its edges unless movement is unrestricted. onValueChanged fires only from
 * that update, however the content was moved.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/mathf.h"
#include "engine/input/pointer_data.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Past the edge the content follows the finger less and less.
float RubberDelta(float overStretching, float viewSize) {
  // The result approaches viewSize but never reaches it, and keeps the sign of the overshoot. With
  // a view of 200, pulling 100 too far shows about 43, and pulling 1000 too far about 147.
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform& ScrollRect::View() const {
  return viewport ? *viewport : Owner().GetOrAddComponent<RectTransform>();
}

void ScrollRect::Bounds(Rect& view, Rect& box) const {
  RectTransform& v = View();
  view = v.rect();
  box = Rect();
  if (!content) return;
  auto corners = content->GetWorldCorners();
  // A negative scale can swap these opposite corners, so the box is built from the smaller and
  // larger coordinates.
  Vector3 lo = v.GetTransform().InverseTransformPoint(corners[0]);
  Vector3 hi = v.GetTransform().InverseTransformPoint(corners[2]);
  box = Rect::MinMaxRect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x),
                         std::max(lo.y, hi.y));
  // Content smaller than the view behaves as if it filled it, around its pivot.
  Vector2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = view.size()[axis] - box.size()[axis];
    if (excess <= 0) continue;
    Vector2 min = box.min(), size = box.size();
    // With a view of 100, content of 60 and a pivot of 0.5, the excess is 40: min moves down by 20
    // and the size becomes 100. With a pivot of 1 min takes all 40, so the upper edge stays put.
    min[axis] -= excess * pivot[axis];
    size[axis] += excess;
    box = Rect(min, size);
  }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Rect view, box;
  Bounds(view, box);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float lo = box.min()[axis] + delta[axis], hi = box.max()[axis] + delta[axis];
    // Bounds made the box at least as large as the view, so closing a gap on one side cannot open
    // one on the other. With a view of 0 to 100, a box that would land on 30 to 330 yields -30.
    if (lo > view.min()[axis] + 0.001f)
      offset[axis] = view.min()[axis] - lo;
    else if (hi < view.max()[axis] - 0.001f)
      offset[axis] = view.max()[axis] - hi;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  if (!content) return;
  Vector2 now = content->anchoredPosition();
  // An axis that is switched off keeps its present coordinate, whatever the caller worked out for
  // it.
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position.x == now.x && position.y == now.y) return;
  content->SetAnchoredPosition(position);
}

// Drops the glide of an earlier flick, so it does not blend into the speed measured for the new
// drag.
void ScrollRect::OnPreDrag(PointerData&) { velocity = Vector2(); }

void ScrollRect::OnBeginDrag(PointerData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
  // From the press, so that the content stays under the finger once the drag begins.
  pointerStart_ = View().ScreenToLocal(eventData.pressPosition);
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerData& eventData) {
  // dragging_ is set only by an accepted start, so drags with another button, or begun while
  // inactive, move nothing.
  if (!dragging_ || !content) return;
  Vector2 local = View().ScreenToLocal(eventData.position);
  Vector2 position = contentStart_ + (local - pointerStart_);
  // Bounds sees the content where it is now, so the step passed on is the distance from there, not
  // from the start of the drag.
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Rect view = View().rect();
    // Adding the offset has put the content exactly on its edge; this lets it out again by the
    // damped part of the overshoot.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentPosition(position);
}

// Velocity is left alone here, so OnLateUpdate can carry on with the speed of the drag.
void ScrollRect::OnEndDrag(PointerData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerData& eventData) {
  if (!content) return;
  Vector2 delta = eventData.scrollDelta;
  delta.y = -delta.y;  // wheel up shows what lies above
  // With a single scroll axis, the stronger of the two wheel directions drives it, so a sideways
  // wheel also scrolls a vertical list.
  if (vertical && !horizontal)
    delta = Vector2(0, std::fabs(delta.x) > std::fabs(delta.y) ? delta.x : delta.y);
  if (horizontal && !vertical)
    delta = Vector2(std::fabs(delta.y) > std::fabs(delta.x) ? delta.y : delta.x, 0);
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity * 40.0f;
  if (movementType == MovementType::Clamped)
    position += CalculateOffset(position - content->anchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::OnLateUpdate() {
  if (!content) return;
  float dt = Time::UnscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2());
  // An offset alone is enough to enter, so content left past its edge springs back even with no
  // speed. Content at rest inside its edges is not touched.
  if (!dragging_ && dt > 0 && (offset.sqrMagnitude() > 0 || velocity.sqrMagnitude() > 0)) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0) {
        float v = velocity[axis];
        // The target is the edge itself. SmoothDamp also updates v, which must be stored back for
        // the next frame to continue the same motion.
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], v,
                                           elasticity, std::numeric_limits<float>::infinity(), dt);
        if (std::fabs(v) < 1) v = 0;
        velocity[axis] = v;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, a
        // speed of 1000 is 135 after one second, in however many steps.
        velocity[axis] *= std::pow(decelerationRate, dt);
        // Decay alone only approaches zero, so slow motion is cut off to let the content come to
        // rest.
        if (std::fabs(velocity[axis]) < 1) velocity[axis] = 0;
        position[axis] += velocity[axis] * dt;
      } else {
        velocity[axis] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      position += CalculateOffset(position - content->anchoredPosition());
      velocity = Vector2();
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    Vector2 now = (content->anchoredPosition() - previousPosition_) / dt;
    // Blending smooths out uneven pointer events: at 60 frames a second each frame contributes
    // about a sixth of the new speed.
    velocity = Vector2::Lerp(velocity, now, dt * 10);
  }
  // Recorded outside drags too, so the first sample of a drag spans one frame rather than the time
  // since the last drag.
  previousPosition_ = content->anchoredPosition();
  Vector2 n = normalizedPosition();
  // lastNormalized_ starts at -1, outside the usual range, so the first update with content inside
  // its edges reports its position.
  if (n.x != lastNormalized_.x || n.y != lastNormalized_.y) {
    lastNormalized_ = n;
    onValueChanged.Invoke(n);
  }
}

Vector2 ScrollRect::normalizedPosition() {
  Rect view, box;
  Bounds(view, box);
  Vector2 n;
  for (int axis = 0; axis < 2; ++axis) {
    float range = box.size()[axis] - view.size()[axis];
    // With content of 300, a view of 100 and box min 50 below view min, this gives 50 / 200 =
    // 0.25. When there is nothing to scroll, the division is avoided and the answer is 0 or 1.
    n[axis] = range > 0.001f ? (view.min()[axis] - box.min()[axis]) / range
                             : (view.min()[axis] > box.min()[axis] ? 1.0f : 0.0f);
  }
  return n;
}

// Places the content directly: the value is not clamped, and the horizontal and vertical switches
// are not consulted.
void ScrollRect::SetNormalized(int axis, float value) {
  if (!content) return;
  Rect view, box;
  Bounds(view, box);
  float range = box.size()[axis] - view.size()[axis];
  // For 0.25 of a range of 200 with view min at 0, box min must be at -50; if it is at -120, the
  // content moves by 70.
  float wanted = view.min()[axis] - value * range;
  Vector2 position = content->anchoredPosition();
  position[axis] += wanted - box.min()[axis];
  content->SetAnchoredPosition(position);
  // Otherwise a running glide would carry the content off the position just set.
  velocity[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalized(0, value.x);
  SetNormalized(1, value.y);
}

// The normalized positions are registered as properties, so writing one by name moves the content.
// The plain fields are read afresh whenever they are used, so they need no setter.
void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
  type.Base<Component>()
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .Field("velocity", &ScrollRect::velocity)
      .Event("onValueChanged", &ScrollRect::onValueChanged)
      .Property("normalizedPosition", &ScrollRect::normalizedPosition,
                &ScrollRect::SetNormalizedPosition)
      .Property("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                &ScrollRect::SetHorizontalNormalizedPosition)
      .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                &ScrollRect::SetVerticalNormalizedPosition)
      .Method("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace Engine
