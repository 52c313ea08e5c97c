/*
 * Ends the running day early at the player's wish, through the same call and end type as a day
 * that runs out of time.
 */
#include "game/popups/end_day_popup.h"

#include "engine/reflect/type_builder.h"
#include "game/data/game_sound.h"
#include "game/day/level_controller.h"

namespace Mirou {

void EndDayPopup::LoadData() {
  const auto* level = std::any_cast<LevelController*>(&Data());
  // Without a controller in the data the popup still opens, and confirming then only closes it.
  _levelController = level ? *level : nullptr;
}

void EndDayPopup::EndNow() {
  if (_levelController && !_levelController->EndOfTheDay)
    _levelController->InvokeEndLevel(EndLevelType::OutOfTime);
  // Reached in every case, so the button closes the popup even when there was no day left to end.
  CloseWithSound();
}

void EndDayPopup::CloseWithSound() {
  GameSound::PlaySFX("sfx-btn-click", 1);
  HidePopup();
}

void EndDayPopup::Describe(Engine::TypeBuilder<EndDayPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Method("EndNow", &EndDayPopup::EndNow)
      .Method("CloseWithSound", &EndDayPopup::CloseWithSound);
}

}  // namespace Mirou
