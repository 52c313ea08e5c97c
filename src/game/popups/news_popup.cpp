/*
 * Holds two small popups that share no state. The first only closes; the second shows a text from
 * its data and runs a stored action on confirm. LoadData clears that action, so it has to be set
 * after each showing.
 */
#include "game/popups/news_popup.h"

#include <string>

#include "engine/reflect/type_builder.h"
#include "engine/ui/label.h"
#include "game/popups/popup_sound.h"

namespace Mirou {

void NewsPopup::CloseWithSound() { PopupSound::CloseWithSound(*this); }

void NewsPopup::Describe(Engine::TypeBuilder<NewsPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>().Constructor<>().Method("CloseWithSound",
                                                                  &NewsPopup::CloseWithSound);
}

void TutorialPopup::LoadData() {
  _confirmCallback = nullptr;
  // Data of another type gives null here, and the message is then emptied.
  const auto* text = std::any_cast<std::string>(&Data());
  if (_titleText) _titleText->SetText(text ? *text : std::string());
}

void TutorialPopup::OnConfirmClick() {
  PopupSound::Click();
  // Taken first, so that a second tap while the popup closes runs nothing more.
  std::function<void()> callback = std::move(_confirmCallback);
  _confirmCallback = nullptr;
  // Called before hiding, so the action runs with the popup still up.
  if (callback) callback();
  HidePopup();
}

void TutorialPopup::Describe(Engine::TypeBuilder<TutorialPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("_titleText", &TutorialPopup::_titleText)
      .Method("OnConfirmClick", &TutorialPopup::OnConfirmClick);
}

}  // namespace Mirou
