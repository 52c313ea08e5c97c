/*
 * Keeps a number within two limits and maps it to and from a fraction of the track. Value changes
 * pass through the virtual Set, which clamps, stores, redraws and then notifies. Presses and drags
 * become a track fraction in UpdateDrag and take that same path. UpdateVisuals expresses the
 * fraction as anchors, so the fill and handle follow when the track is resized.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/input/pointer_data.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// The result indexes vectors: 0 for x, 1 for y.
int Slider::Axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
bool Slider::Reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::ClampValue(float v) const {
  // The limits are sorted first because std::clamp requires them in order, and a minimum above the
  // maximum can be set.
  v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  if (wholeNumbers_) v = Mathf::Round(v);
  return v;
}

float Slider::value() const { return wholeNumbers_ ? Mathf::Round(value_) : value_; }

float Slider::normalizedValue() const {
  // Equal limits leave no range to divide by, so the fraction is 0.
  if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  // Pulls the value inside the new limit and notifies listeners if that changed it.
  Set(value_, true);
  // Set returns early when the value stays the same, yet the fraction may differ: 5 is halfway
  // through 0 to 10 but a quarter of 0 to 20.
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::Set(float v, bool sendCallback) {
  float clamped = ClampValue(v);
  // Dragging within one whole-number step ends here, so listeners hear only real changes.
  if (value_ == clamped) return;
  value_ = clamped;
  UpdateVisuals();
  // Comes last, so a listener already finds the new value stored and the handle moved.
  if (sendCallback) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings the stored value within the limits without notifying anyone; the redraw below is needed
  // even if it did not change.
  Set(value_, false);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int axis = Axis();
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
    // At 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. The anchors of the other axis
    // are kept.
    lo[axis] = Reversed() ? 1.0f - n : 0.0f;
    hi[axis] = Reversed() ? 1.0f : n;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    // Both anchors meet at one point, so the handle keeps its size along the track.
    lo[axis] = hi[axis] = Reversed() ? 1.0f - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

// Pointer positions must be measured in the rectangle that the handle's anchors refer to, or the
// handle would not stay under the finger.
RectTransform& Slider::TrackRect() const {
  if (RectTransform* h = handleRect.Get()) {
    if (RectTransform* p = h->ParentRect()) return *p;
  }
  if (RectTransform* f = fillRect.Get()) {
    if (RectTransform* p = f->ParentRect()) return *p;
  }
  return Owner().GetOrAddComponent<RectTransform>();
}

void Slider::UpdateDrag(const PointerData& eventData) {
  RectTransform& track = TrackRect();
  Rect r = track.rect();
  float length = r.size()[Axis()];
  if (length <= 0) return;
  Vector2 local = track.ScreenToLocal(eventData.position) - grabOffset_;
  // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  // Beyond the ends the fraction stays at 0 or 1.
  float n = std::clamp((local[Axis()] - r.min()[Axis()]) / length, 0.0f, 1.0f);
  SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerData& eventData) {
  if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
  Selectable::OnPointerDown(eventData);
  // Cleared before UpdateDrag reads it, or the grip of an earlier press would shift this one.
  grabOffset_ = Vector2();
  // A press on the handle keeps the handle where it is under the finger.
  RectTransform* handle = handleRect.Get();
  if (handle && handle->ContainsScreenPoint(eventData.position)) {
    RectTransform& track = TrackRect();
    Vector2 at = track.ScreenToLocal(eventData.position);
    Vector2 centre = track.ScreenToLocal(handle->ScreenRect().center());
    // Gripping the handle 4 units right of its centre stores 4, which each drag subtracts. The
    // press itself leaves the value alone.
    grabOffset_ = at - centre;
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnDrag(PointerData& eventData) {
  // Checked on every move, so a slider disabled in mid-drag stops following the pointer.
  if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

// Lets the drag start without first covering a threshold distance, so small adjustments count.
void Slider::OnPreDrag(PointerData& eventData) { eventData.waitsForThreshold = false; }

// Runs the mapping of UpdateDrag backwards, across the middle of the track; values outside the
// limits give its ends.
Vector2 Slider::ScreenPointForValue(float v) {
  RectTransform& track = TrackRect();
  Rect r = track.rect();
  float n = Mathf::Approximately(minValue_, maxValue_)
                ? 0.0f
                : std::clamp(Mathf::InverseLerp(minValue_, maxValue_, v), 0.0f, 1.0f);
  if (Reversed()) n = 1.0f - n;
  Vector2 local = r.center();
  local[Axis()] = r.min()[Axis()] + r.size()[Axis()] * n;
  track.RefreshUpward();
  Vector3 p = track.GetTransform().TransformPoint(Vector3(local.x, local.y, 0));
  return Vector2(p.x, p.y);
}

// Limits and value are properties, so writes by name are clamped and redrawn.
void Slider::Describe(TypeBuilder<Slider>& type) {
  type.Base<Selectable>()
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Event("onValueChanged", &Slider::onValueChanged)
      .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
      .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
      .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
      .Property("value", &Slider::value, &Slider::SetValue)
      .Property("normalizedValue", &Slider::normalizedValue, &Slider::SetNormalizedValue)
      .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

}  // namespace Engine
