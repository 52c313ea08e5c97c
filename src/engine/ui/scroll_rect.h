#pragma once
// A viewport onto content larger than it: dragging moves the content, which glides on after a
// flick, springs back past its edges (elastic) or stops at them (clamped). The normalized
// position runs from 0 to 1 along each axis (bottom to top vertically).

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/input/event_handlers.h"
#include "engine/scene/component.h"

namespace Engine {

template <class T>
class TypeBuilder;
class RectTransform;

class ScrollRect : public Component,
                   public PreDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  // The visible area; the scroll view's own rectangle when not set.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // speed kept after one second
  float scrollSensitivity = 1.0f;
  Vector2 velocity;
  Event<Vector2> onValueChanged;

  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
  void StopMovement() { velocity = Vector2(); }

  void OnPreDrag(PointerData& eventData) override;
  void OnBeginDrag(PointerData& eventData) override;
  void OnDrag(PointerData& eventData) override;
  void OnEndDrag(PointerData& eventData) override;
  void OnScroll(PointerData& eventData) override;
  void OnLateUpdate() override;

  static void Describe(TypeBuilder<ScrollRect>& type);

 private:
  RectTransform& View() const;
  // The content's and the view's boxes in the view's space.
  void Bounds(Rect& view, Rect& contentBox) const;
  // How far the content must move to stay within the view after moving by delta.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentPosition(Vector2 position);
  void SetNormalized(int axis, float value);

  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 previousPosition_;
  Vector2 lastNormalized_{-1, -1};
};

}  // namespace Engine
