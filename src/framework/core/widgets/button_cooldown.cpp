/*
 * Locks a button by making it non-interactable and starting a coroutine that makes it interactable
 * again after a wait. Both the start delay and the click cooldown go through LockFor, and
 * CooldownDelay ends either.
 */
#include "framework/core/widgets/button_cooldown.h"

#include "engine/input/pointer_data.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/wait.h"

using namespace Engine;

namespace Lumora {

RoutineHandle ButtonCooldownTimer::Start(Button& button, Routine unlock) {
  return RoutineScheduler::Current().Start(RoutineOwner{&button, nullptr}, std::move(unlock));
}

void ButtonCooldown::OnStart() {
  Button::OnStart();
  if (IsDelayInteractable) LockFor(DelayInteractableValue);
}

void ButtonCooldown::OnPointerClick(PointerData& eventData) {
  if (!IsInteractable()) return;
  // The base handles the click first; locking afterwards gives the cooldown the last word on the
  // interactable state.
  Button::OnPointerClick(eventData);
  LockFor(CooldownValue);
}

void ButtonCooldown::CooldownDelay() { SetInteractable(true); }

void ButtonCooldown::LockFor(float seconds) {
  SetInteractable(false);
  ButtonCooldownTimer::Start(*this, Unlock(this, seconds));
}

// self is a plain pointer used after the wait, so the routine must end with the button, which
// Start arranges by naming it as owner.
Routine ButtonCooldown::Unlock(ButtonCooldown* self, float seconds) {
  co_await WaitSeconds{seconds};
  self->CooldownDelay();
}

void ButtonCooldown::Describe(TypeBuilder<ButtonCooldown>& type) {
  type.Name("ButtonCooldown")
      .Base<Button>()
      .Constructor<>()
      .Field("CooldownValue", &ButtonCooldown::CooldownValue)
      .Field("DelayInteractableValue", &ButtonCooldown::DelayInteractableValue)
      .Field("IsDelayInteractable", &ButtonCooldown::IsDelayInteractable)
      .Method("CooldownDelay", &ButtonCooldown::CooldownDelay);
}

}  // namespace Lumora
