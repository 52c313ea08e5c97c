/*
 * Registers the screen controller's two events and the methods that raise them with the reflection
 * system; the quoted names are the keys they are registered under.
 */
#include "game/day/ui_controller.h"

#include "engine/reflect/type_builder.h"
#include "game/day/level_controller.h"

namespace Mirou {

void UIController::Describe(Engine::TypeBuilder<UIController>& type) {
  type.Field("LevelController", &UIController::_levelController)
      .Event("OnBackToHome", &UIController::OnBackToHome)
      .Event("OnSetCurrencyVisual", &UIController::OnSetCurrencyVisual)
      .Method("InvokeBackToHome", &UIController::InvokeBackToHome)
      .Method("InvokeSetCurrencyVisual", &UIController::InvokeSetCurrencyVisual);
}

}  // namespace Mirou
