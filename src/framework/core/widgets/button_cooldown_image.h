#pragma once
// A button whose owner starts its cooldown: it locks for CooldownValue seconds of game time while
// a radial fill drains and a label counts the seconds left.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Lumora {

class ButtonCooldownImage : public Engine::Button {
 public:
  Engine::Ref<Engine::Image> CooldownImage;
  Engine::Ref<Engine::Label> CooldownText;
  float CooldownValue = 0;
  float DelayInteractableValue = 0;
  bool IsDelayInteractable = false;

  void StartCooldown();
  void CooldownDelay();

  void OnStart() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<ButtonCooldownImage>& type);

 private:
  void LockFor(float seconds);
  static Engine::Routine Unlock(ButtonCooldownImage* self, float seconds);
  void ShowCounter(bool shown);
};

}  // namespace Lumora
