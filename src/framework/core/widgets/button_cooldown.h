#pragma once
// A button that locks itself for CooldownValue seconds of game time after each click, and for
// DelayInteractableValue seconds at start when asked; a held game keeps it locked.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/ui/button.h"

namespace Lumora {

namespace ButtonCooldownTimer {
// Starts the wait that ends a lock. Like a delayed call it belongs to the button alone, not to
// its object's activity: a button hidden while locked (its own click may close its panel) still
// unlocks on time, and only destroying the button ends the wait.
Engine::RoutineHandle Start(Engine::Button& button, Engine::Routine unlock);
}  // namespace ButtonCooldownTimer

class ButtonCooldown : public Engine::Button {
 public:
  float CooldownValue = 0;
  float DelayInteractableValue = 0;
  bool IsDelayInteractable = false;

  void OnStart() override;
  void OnPointerClick(Engine::PointerData& eventData) override;
  // Makes the button interactable again; the end of each lock.
  void CooldownDelay();

  static void Describe(Engine::TypeBuilder<ButtonCooldown>& type);

 protected:
  // Locks the button and unlocks it after `seconds` of game time.
  void LockFor(float seconds);

 private:
  static Engine::Routine Unlock(ButtonCooldown* self, float seconds);
};

}  // namespace Lumora
