/*
 * Animates a number label with routines. AddValue and SetValue fix the start and the target,
 * StartCount picks the direction, and the routine moves _currentValue step by step while
 * ShowCurrent writes the text. The routines read these fields afresh on each step, so a count
 * already running also takes up a new target.
 */
#include "framework/core/widgets/sliding_value.h"

#include <algorithm>

#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/wait.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/kilo_formatter.h"

using namespace Engine;

namespace Lumora {

bool SlidingValue::LabelActive() const {
  return _valueTxt && _valueTxt->Owner().ActiveInHierarchy();
}

void SlidingValue::Initialize(double value, std::string stringFormat) {
  _stringFormat = std::move(stringFormat);
  _currentValue = _initialValue = value;
  // The first text goes through ToKMB whatever the value; the _formatValue threshold applies only
  // to the steps of a count.
  _stringValue = Format(_stringFormat, KiloFormatter::ToKMB(value, "0.##"));
  if (_valueTxt) _valueTxt->SetText(_stringValue);
}

void SlidingValue::AddValue(double value) {
  _initialValue = _currentValue;
  _finalValue = _currentValue + value;
  StartCount();
}

void SlidingValue::SetValue(double value) {
  _finalValue = value;
  _initialValue = _currentValue;
  // With the label hidden no count starts: FinalValue already gives the new target, while
  // CurrentValue stays as it was.
  if (!LabelActive()) return;
  StartCount();
}

void SlidingValue::StartCount() {
  // A routine needs a live owner; on an inactive one the count would end at its first test anyway.
  if (!Owner().ActiveInHierarchy()) return;
  // Equal values take the CountDown branch, whose loop ends at its first test.
  StartRoutine(*this, _initialValue < _finalValue ? CountUp(this) : CountDown(this));
}

void SlidingValue::ChangeColor(Color color) {
  if (_valueTxt) _valueTxt->color = color;
}

void SlidingValue::ShowCurrent() {
  std::string number;
  // With the default threshold of 1000, 999 is written in full and 1000 goes through ToKMB.
  // Negative numbers are below the threshold, so they are not shortened.
  if (_currentValue >= _formatValue)
    number = KiloFormatter::ToKMB(_currentValue, "0.##");
  else if (_isRoundValue)
    number = KiloFormatter::ToRoundString(_currentValue);
  else
    number = Format("{0}", _currentValue);
  _stringValue = Format(_stringFormat, number);
  if (_valueTxt) _valueTxt->SetText(_stringValue);
}

Routine SlidingValue::CountUp(SlidingValue* self) {
  // Hiding the label ends the count where it stands, without a jump to the target.
  while (self->_currentValue < self->_finalValue && self->LabelActive()) {
    // _duration works as a rate: from 0 to 100 at rate 1, a frame of 0.03 s adds 3, and rate 2
    // would add 6.
    self->_currentValue +=
        (self->_finalValue - self->_initialValue) * self->_duration * Time::DeltaTime();
    // The clamp stops the last step from passing the target: 99 + 3 becomes 100, which also ends
    // the loop.
    self->_currentValue = std::clamp(self->_currentValue, self->_initialValue, self->_finalValue);
    self->ShowCurrent();
    co_await WaitSeconds{0.01f};
  }
}

Routine SlidingValue::CountDown(SlidingValue* self) {
  while (self->_currentValue > self->_finalValue && self->LabelActive()) {
    self->_currentValue -=
        (self->_initialValue - self->_finalValue) * self->_duration * Time::DeltaTime();
    // The bounds trade places here because std::clamp needs the lower one first; counting from 100
    // to 40, the target 40 is the lower bound.
    self->_currentValue = std::clamp(self->_currentValue, self->_finalValue, self->_initialValue);
    self->ShowCurrent();
    co_await WaitSeconds{0.01f};
  }
}

void SlidingValue::Describe(TypeBuilder<SlidingValue>& type) {
  type.Name("SlidingValue")
      .Base<Component>()
      .Constructor<>()
      .Field("_valueTxt", &SlidingValue::_valueTxt)
      .Field("_isRoundValue", &SlidingValue::_isRoundValue)
      .Field("_duration", &SlidingValue::_duration)
      .Field("_formatValue", &SlidingValue::_formatValue)
      .Field("_stringFormat", &SlidingValue::_stringFormat)
      .Method("Initialize", &SlidingValue::Initialize)
      .Method("AddValue", &SlidingValue::AddValue)
      .Method("SetValue", &SlidingValue::SetValue)
      .Method("ChangeColor", &SlidingValue::ChangeColor);
}

}  // namespace Lumora
