#pragma once
// An older hold-to-repeat component on game time: after requiredHoldTime it repeats onHold at a
// pace that quickens down to 0.1 s, and a short press counts as one repeat at release.

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/input/event_handlers.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
}

namespace Lumora {

class HoldButton : public Engine::Component,
                   public Engine::PointerDownHandler,
                   public Engine::PointerUpHandler,
                   public Engine::PointerExitHandler {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Event<> onHold;
  float requiredHoldTime = 0;
  float eventResetTime = 0.3f;
  bool pointerDown = false;
  bool isStartInvoking = false;
  float pointerDownTimeStamp = 0;
  float invokeResetTimeStamp = 0;
  float currentResetTime = 0;
  float speedOffset = 0.3f;
  Engine::Event<> onStopHolding;
  bool isInteractable = true;

  Engine::Button* Button() const { return button.Get(); }
  void SetInteractable(bool interactable);

  void OnPointerDown(Engine::PointerData& eventData) override;
  void OnPointerUp(Engine::PointerData& eventData) override;
  void OnPointerExit(Engine::PointerData& eventData) override;
  void OnUpdate() override;
  void OnDisable() override;

  static void Describe(Engine::TypeBuilder<HoldButton>& type);

 private:
  void ResetHold();
};

}  // namespace Lumora
