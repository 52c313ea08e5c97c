/*
 * Runs one stored action when the player says yes and drops it when the player says no. LoadData
 * clears the action at each showing, so AddCallback has to come after the popup is shown.
 */
#include "game/popups/confirm_popup.h"

#include <string>

#include "engine/reflect/type_builder.h"
#include "engine/ui/label.h"
#include "game/popups/popup_sound.h"

namespace Mirou {

void ConfirmPopup::LoadData() {
  _confirmCallback = nullptr;
  // The pointer form of any_cast gives null instead of throwing when the data is not a
  // std::string; the title is then emptied.
  const auto* text = std::any_cast<std::string>(&Data());
  if (_titleText) _titleText->SetText(text ? *text : std::string());
}

void ConfirmPopup::OnConfirmClick() {
  PopupSound::Click();
  // Taken first, so that a second tap while the popup closes confirms nothing more.
  std::function<void()> callback = std::move(_confirmCallback);
  _confirmCallback = nullptr;
  // Runs while the popup is still up; with no action set, a yes only closes.
  if (callback) callback();
  HidePopup();
}

void ConfirmPopup::OnCancelClick() {
  PopupSound::Click();
  _confirmCallback = nullptr;
  HidePopup();
}

void ConfirmPopup::Describe(Engine::TypeBuilder<ConfirmPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("_titleText", &ConfirmPopup::_titleText)
      .Method("OnConfirmClick", &ConfirmPopup::OnConfirmClick)
      .Method("OnCancelClick", &ConfirmPopup::OnCancelClick);
}

}  // namespace Mirou
