/*
 * Gives popups a shared click sound and a close that plays it before hiding.
 */
#include "game/popups/popup_sound.h"

#include "framework/core/popups/popup.h"
#include "game/data/game_sound.h"

namespace Mirou::PopupSound {

void Click() { GameSound::PlaySFX("sfx-btn-click", 1); }

void CloseWithSound(Lumora::PopupManager::Popup& popup) {
  Click();
  popup.HidePopup();
}

}  // namespace Mirou::PopupSound
