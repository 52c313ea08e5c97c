#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider: the fill
// grows to the value and the handle sits at it. The recipe sliders derive from it and override
// the value and pointer calls.

#include "engine/base/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Slider : public Selectable, public DragHandler, public PreDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  Event<float> onValueChanged;

  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float value) { SetValue(minValue_ + (maxValue_ - minValue_) * value); }

  // The screen point at which a press gives the value, for tools that drag by value.
  Vector2 ScreenPointForValue(float value);

  void OnPointerDown(PointerData& eventData) override;
  void OnDrag(PointerData& eventData) override;
  void OnPreDrag(PointerData& eventData) override;
  void OnEnable() override;

  static void Describe(TypeBuilder<Slider>& type);

 protected:
  virtual void Set(float value, bool sendCallback);
  // Moves the fill and the handle to the value.
  virtual void UpdateVisuals();
  void UpdateDrag(const PointerData& eventData);
  float ClampValue(float value) const;
  int Axis() const;
  bool Reversed() const;
  // The rectangle the handle travels in (its parent), or the fill's, or the slider's own.
  RectTransform& TrackRect() const;

 private:
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
  Vector2 grabOffset_;  // where on the handle the press began
};

}  // namespace Engine
