/*
 * Runs the hold as one coroutine per press, kept in _holdRoutine so that release, exit, disabling
 * or a new press can stop it. The coroutine first counts up to requiredHoldTime, then raises
 * onHold and waits in turn, and it ends by itself when it finds the button not interactable.
 */
#include "framework/core/widgets/holdable_button.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/time.h"
#include "engine/scene/wait.h"

using namespace Engine;

namespace Lumora {

void HoldableButton::OnPointerDown(PointerData& eventData) {
  Button::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  // A second press (another finger, or a lost release) must not leave the first repeat behind.
  StopHoldRoutine();
  _holdRoutine = StartRoutine(*this, HoldRoutine(this));
}

void HoldableButton::OnPointerUp(PointerData& eventData) {
  Button::OnPointerUp(eventData);
  // Invoked before the routine is stopped, so listeners can still read HasHeldEnough(), which
  // StopHoldRoutine clears.
  if (IsInteractable()) onStopHolding.Invoke();
  // Stopped in any case, so that a release while locked leaves no endless repeat.
  StopHoldRoutine();
}

void HoldableButton::OnPointerExit(PointerData& eventData) {
  Button::OnPointerExit(eventData);
  // Raised without checking for a hold, so listeners must accept a stop that no repeat came
  // before.
  onStopHolding.Invoke();
  StopHoldRoutine();
}

void HoldableButton::OnDisable() {
  Button::OnDisable();
  StopHoldRoutine();
}

void HoldableButton::StopHoldRoutine() {
  if (_holdRoutine.Running()) _holdRoutine.Stop();
  _holdRoutine = {};
  _hasHeldEnough = false;
}

Routine HoldableButton::HoldRoutine(HoldableButton* self) {
  float timer = 0;
  self->_hasHeldEnough = false;
  self->_currentInterval = self->repeatInterval;
  // A requiredHoldTime of 0 skips this loop, and the first repeat comes at once.
  while (timer < self->requiredHoldTime) {
    if (!self->IsInteractable()) co_return;
    timer += Time::UnscaledDeltaTime();
    co_await NextFrame{};
  }
  self->_hasHeldEnough = true;
  self->_currentInterval = self->repeatInterval;
  while (true) {
    if (!self->IsInteractable()) co_return;
    self->onHold.Invoke();
    // With the defaults the waits run 0.3, 0.25, 0.2, 0.15, 0.1 and then stay at 0.1.
    co_await WaitRealSeconds{self->_currentInterval};
    self->_currentInterval =
        std::max(self->minInterval, self->_currentInterval - self->speedUpFactor);
  }
}

void HoldableButton::Describe(TypeBuilder<HoldableButton>& type) {
  type.Name("HoldableButton")
      .Base<Button>()
      .Constructor<>()
      .Field("requiredHoldTime", &HoldableButton::requiredHoldTime)
      .Field("repeatInterval", &HoldableButton::repeatInterval)
      .Field("minInterval", &HoldableButton::minInterval)
      .Field("speedUpFactor", &HoldableButton::speedUpFactor)
      .Event("onHold", &HoldableButton::onHold)
      .Event("onStopHolding", &HoldableButton::onStopHolding);
}

}  // namespace Lumora
