/*
 * Adds to Slider a label that follows the value and an event for the end of a press. The label is
 * subscribed in OnCreate, first written in OnStart and unsubscribed in OnDestroy, each after the
 * base class has done its part.
 */
#include "framework/core/widgets/value_slider.h"

#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/label.h"

using namespace Engine;

namespace Lumora {

void ValueSlider::OnCreate() {
  Slider::OnCreate();
  onValueChanged.Add(this, &ValueSlider::UpdateLabel);
}

void ValueSlider::OnStart() {
  Slider::OnStart();
  // Writes the starting value, so that the label does not wait for the first change.
  UpdateLabel(value());
}

void ValueSlider::OnDestroy() {
  Slider::OnDestroy();
  onValueChanged.Remove(this, &ValueSlider::UpdateLabel);
}

void ValueSlider::OnPointerUp(PointerData& eventData) {
  // The press ends as on any control, so the slider leaves its pressed look.
  Slider::OnPointerUp(eventData);
  // Raised after the base has handled the release, so listeners find the slider no longer pressed.
  OnReleaseSlider.Invoke();
}

void ValueSlider::UpdateLabel(float v) {
  if (_valueTxt) _valueTxt->SetText(Format(format, v));
}

void ValueSlider::Describe(TypeBuilder<ValueSlider>& type) {
  type.Name("ValueSlider")
      .Base<Slider>()
      .Constructor<>()
      .Field("_valueTxt", &ValueSlider::_valueTxt)
      .Field("format", &ValueSlider::format)
      .Event("OnReleaseSlider", &ValueSlider::OnReleaseSlider)
      .Method("UpdateLabel", &ValueSlider::UpdateLabel);
}

}  // namespace Lumora
