#pragma once
// The one sound of the popups' buttons, and the close that plays it.

namespace Lumora::PopupManager {
class Popup;
}

namespace Mirou::PopupSound {

// "sfx-btn-click" at full volume.
void Click();
void CloseWithSound(Lumora::PopupManager::Popup& popup);

}  // namespace Mirou::PopupSound
