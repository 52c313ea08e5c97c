#pragma once
// A push button that, while held, repeats an action at a quickening pace: the first repeat after
// a hold of requiredHoldTime, then waits that shorten by speedUpFactor down to minInterval. It
// counts real time, so it repeats while the game is held.

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/ui/button.h"

namespace Lumora {

class HoldableButton : public Engine::Button {
 public:
  float requiredHoldTime = 0.5f;
  float repeatInterval = 0.3f;
  float minInterval = 0.1f;
  float speedUpFactor = 0.05f;
  Engine::Event<> onHold;
  Engine::Event<> onStopHolding;

  void OnPointerDown(Engine::PointerData& eventData) override;
  void OnPointerUp(Engine::PointerData& eventData) override;
  void OnPointerExit(Engine::PointerData& eventData) override;
  void OnDisable() override;

  bool HasHeldEnough() const { return _hasHeldEnough; }
  bool IsHolding() const { return _holdRoutine.Running(); }

  static void Describe(Engine::TypeBuilder<HoldableButton>& type);

 private:
  static Engine::Routine HoldRoutine(HoldableButton* self);
  void StopHoldRoutine();

  Engine::RoutineHandle _holdRoutine;
  bool _hasHeldEnough = false;
  float _currentInterval = 0;
};

}  // namespace Lumora
