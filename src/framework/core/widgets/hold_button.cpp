/*
 * Counts game time in OnUpdate after a press and raises onHold from there. Passing
 * requiredHoldTime switches isStartInvoking on, after which a second counter spaces the repeats.
 * An accepted release, pointer exit and disabling all end in ResetHold, but only the release
 * raises onStopHolding.
 */
#include "framework/core/widgets/hold_button.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"

using namespace Engine;

namespace Lumora {

void HoldButton::SetInteractable(bool interactable) {
  isInteractable = interactable;
  if (button) button->SetInteractable(interactable);
}

void HoldButton::OnPointerDown(PointerData&) {
  if (!Owner().ActiveInHierarchy() || !isInteractable) return;
  pointerDown = true;
  currentResetTime = eventResetTime;
}

void HoldButton::OnUpdate() {
  if (!isInteractable) return;
  float dt = Time::DeltaTime();
  if (pointerDown && !isStartInvoking) {
    pointerDownTimeStamp += dt;
    if (pointerDownTimeStamp > requiredHoldTime) isStartInvoking = true;
  }
  if (isStartInvoking) {
    // The counter runs at 1.5 times game time, so an interval of 0.3 passes in about 0.2 seconds.
    invokeResetTimeStamp += dt * 1.5f;
    // With the defaults the interval shrinks by 0.09 per second and reaches 0.1 after some 2.2
    // seconds. std::clamp needs eventResetTime to be at least 0.1.
    currentResetTime = std::clamp(currentResetTime - dt * speedOffset, 0.1f, eventResetTime);
    if (invokeResetTimeStamp >= currentResetTime) {
      onHold.Invoke();
      invokeResetTimeStamp = 0;
    }
  }
}

void HoldButton::OnPointerUp(PointerData&) {
  if (!Owner().ActiveInHierarchy() || !isInteractable) return;
  // A tap, or a hold whose counted time stopped early, counts as one repeat.
  if (pointerDownTimeStamp > 0 && pointerDownTimeStamp <= 0.5f) onHold.Invoke();
  // Raised before the reset, so listeners can still read the counters of this hold.
  onStopHolding.Invoke();
  ResetHold();
}

void HoldButton::OnPointerExit(PointerData&) { ResetHold(); }

void HoldButton::OnDisable() { ResetHold(); }

void HoldButton::ResetHold() {
  pointerDownTimeStamp = 0;
  invokeResetTimeStamp = 0;
  pointerDown = false;
  isStartInvoking = false;
}

void HoldButton::Describe(TypeBuilder<HoldButton>& type) {
  type.Name("HoldButton")
      .Base<Component>()
      .Constructor<>()
      .Field("button", &HoldButton::button)
      .Event("onHold", &HoldButton::onHold)
      .Field("requiredHoldTime", &HoldButton::requiredHoldTime)
      .Field("eventResetTime", &HoldButton::eventResetTime)
      .Field("speedOffset", &HoldButton::speedOffset)
      .Event("onStopHolding", &HoldButton::onStopHolding)
      .Field("isInteractable", &HoldButton::isInteractable)
      .Property("Button", &HoldButton::Button)
      .Method("SetInteractable", &HoldButton::SetInteractable);
}

}  // namespace Lumora
