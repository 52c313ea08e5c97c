/*
 * Drives float values by a fraction of a range or by steps toward a target. The slider's Value()
 * is computed from its fraction, so each change to the fraction or range ends in SetValue, which
 * stores and announces the result. The chasers do one step per DoUpdate.
 */
#include "framework/data/values/chasing_values.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace Lumora::DataArchitecture {

float MonoSlider::Value() const { return range.Lerp(slider, false); }

void MonoSlider::SetValue(float v) {
  // The fraction must change before the base call notifies, or a listener reading Value() would
  // still get the old value.
  slider = range.InverseLerp(v, false);
  MonoFloat::SetValue(v);
}

void MonoSlider::SetSlider(float s) {
  // With a range of 0 to 10, a slider of 0.25 writes 2.5; a slider of 1.5 is clamped on the way
  // and writes 10.
  slider = s;
  SetValue(Value());
}

void MonoSlider::SetRange(RangeFloat r) {
  // The fraction is kept and the value moves: 0.5 in 0 to 10 is 5, and becomes 10 in 0 to 20.
  range = r;
  SetValue(Value());
}

void MonoSlider::Describe(Engine::TypeBuilder<MonoSlider>& type) {
  type.Name("Lumora.DataArchitecture.MonoSlider")
      .Base<MonoFloat>()
      .Constructor<>()
      .Field("range", &MonoSlider::range)
      .Protected()
      .Field("slider", &MonoSlider::slider)
      .Protected()
      .Attr("Range", 0.0f, 1.0f)
      .Property("Slider", &MonoSlider::Slider, &MonoSlider::SetSlider)
      .Property("Range", &MonoSlider::Range, &MonoSlider::SetRange);
}

namespace {
// From 2 toward 10 by 3 gives 5; from 8 only the remaining 2 is added, so the target is not
// overshot. The step must not be negative, as std::clamp needs its low bound at or below the high
// one.
float Step(float from, float to, float step) { return from + std::clamp(to - from, -step, step); }
}  // namespace

void MonoChaseFloat::DoUpdate(float dt, UpdateType, bool) {
  // A speed of zero or less pauses the chase, and a value at its target is not written again,
  // which spares listeners a call each frame.
  if (chaseSpeed <= 0 || targetValue == Value()) return;
  SetValue(Step(Value(), targetValue, chaseSpeed * dt));
}

void MonoChaseFloat::Describe(Engine::TypeBuilder<MonoChaseFloat>& type) {
  type.Name("Lumora.DataArchitecture.MonoChaseFloat")
      .Base<MonoFloat>()
      .Interface<IUpdatee>()
      .Constructor<>()
      .Field("targetValue", &MonoChaseFloat::targetValue)
      .Private()
      .Field("chaseSpeed", &MonoChaseFloat::chaseSpeed)
      .Private()
      .Property("ChaseSpeed", &MonoChaseFloat::ChaseSpeed, &MonoChaseFloat::SetChaseSpeed)
      .Property("TargetValue", &MonoChaseFloat::TargetValue, &MonoChaseFloat::SetTargetValue);
}

void MonoChaseSlider::DoUpdate(float dt, UpdateType, bool) {
  if (chaseSpeed <= 0 || targetSlider == slider) return;
  // The speed counts in fractions: 0.5 over a range of 0 to 10 moves the value by 5 per second.
  slider = Step(slider, targetSlider, chaseSpeed * dt);
  SetValue(Value());
}

void MonoChaseSlider::Describe(Engine::TypeBuilder<MonoChaseSlider>& type) {
  type.Name("Lumora.DataArchitecture.MonoChaseSlider")
      .Base<MonoSlider>()
      .Interface<IUpdatee>()
      .Constructor<>()
      .Field("targetSlider", &MonoChaseSlider::targetSlider)
      .Private()
      .Attr("Range", 0.0f, 1.0f)
      .Field("chaseSpeed", &MonoChaseSlider::chaseSpeed)
      .Private()
      .Property("ChaseSpeed", &MonoChaseSlider::ChaseSpeed, &MonoChaseSlider::SetChaseSpeed)
      .Property("TargetSlider", &MonoChaseSlider::TargetSlider, &MonoChaseSlider::SetTargetSlider);
}

}  // namespace Lumora::DataArchitecture
