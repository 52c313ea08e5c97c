/*
 * Connects the settings switches and the language list to the stored user settings and the
 * localization manager. Loading the popup gives the toggles their stored values and builds the
 * language rows; after that, clicks drive it. A toggle click plays its sound and flips the stored
 * setting, while a row click sets the language and redraws the list from the manager's current
 * one, so the list keeps no copy of the choice.
 */
#include "game/popups/settings_popup.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/core/widgets/toggle_btn.h"
#include "game/data/audio_manager.h"
#include "game/data/localization.h"
#include "game/data/universe_controller.h"
#include "game/data/user_config.h"
#include "game/popups/popup_cards.h"
#include "game/popups/popup_sound.h"

using namespace Engine;

namespace Mirou {

namespace {

LocalizeManagerCSO& Languages() { return *UniverseController::Data().LocalizeManager(); }
UserConfigManagerCSO& Settings() { return *UniverseController::Data().UserConfigManager(); }

}  // namespace

// The row remembers its own code, which Populate compares with the current one and ScrollToCurrent
// searches by. The name is written here once; later redraws touch just the highlight.
void DropdownLangItem::Initialize(std::function<void()> callback, CountryCode countryCode) {
  _countryCode = countryCode;
  if (_text) _text->SetText(LocalizeManagerExtensions::GetCountryName(countryCode));
  PopupCards::ReplaceClick(_button, this, std::move(callback));
}

void DropdownLangItem::Populate(CountryCode countryCode) {
  if (_background) _background->SetActive(_countryCode == countryCode);
}

void DropdownLangItem::Describe(TypeBuilder<DropdownLangItem>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_button", &DropdownLangItem::_button)
      .Field("_text", &DropdownLangItem::_text)
      .Field("_background", &DropdownLangItem::_background)
      .Property("_countryCode", &DropdownLangItem::CountryCodeOf);
}

void DropdownLang::Initialize() {
  // A second run would add another set of rows to the container.
  if (_initialized) return;
  _initialized = true;
  for (CountryCode code : Languages().GetLocalizes()) {
    Ref<DropdownLangItem> item = PopupCards::Make<DropdownLangItem>(_prefab, _dropdownContainer);
    if (!item) continue;
    item->Initialize([this, code] { Select(code); }, code);
    _items.push_back(item);
  }
  PopupCards::ReplaceClick(_dropBtn, this, [this] { FlipList(); });
  // Closes the list and marks the current row, so it has to follow the building of the rows.
  Populate();
}

void DropdownLang::Populate() {
  if (_dropdownList) _dropdownList->SetActive(false);
  const CountryCode current = Languages().CurrentCountry;
  if (_dropdownText) _dropdownText->SetText(LocalizeManagerExtensions::GetCountryName(current));
  for (const Ref<DropdownLangItem>& item : _items)
    if (item) item->Populate(current);
}

void DropdownLang::Select(CountryCode code) {
  // Also the language already chosen: every text reads its key again and the list closes.
  Languages().SetLocalize(code);
  Populate();
}

void DropdownLang::FlipList() {
  if (!_dropdownList) return;
  _dropdownList->SetActive(!_dropdownList->ActiveSelf());
  // Scrolling waits until the list is active and is skipped when the click closed it.
  if (_dropdownList->ActiveSelf()) ScrollToCurrent();
}

void DropdownLang::ScrollToCurrent() {
  // A list longer than its view opens with the current language in the middle, as near as the
  // ends allow.
  auto* scroll = _dropdownList->GetComponent<ScrollRect>();
  if (!scroll || !scroll->content) return;
  const CountryCode current = Languages().CurrentCountry;
  auto item = std::find_if(_items.begin(), _items.end(), [&](const Ref<DropdownLangItem>& i) {
    return i && i->CountryCodeOf() == current;
  });
  if (item == _items.end()) return;
  auto* row = (*item)->Owner().GetComponent<RectTransform>();
  RectTransform* viewport =
      scroll->viewport ? scroll->viewport.Get() : _dropdownList->GetComponent<RectTransform>();
  if (!row || !viewport) return;
  // The list was activated just before this call, so its layout is run now, ahead of reading the
  // row, viewport and content rects below.
  LayoutRebuild::Run(*_dropdownList);
  const Rect content = scroll->content->rect();
  const float view = viewport->rect().height;
  const float range = content.height - view;
  // A list that fits its view has nothing to scroll, and this return also keeps the division below
  // from dividing by zero.
  if (range <= 0) return;
  // Puts the row's top edge in the content's coordinates, which holds while the rows are unscaled
  // direct children of the content.
  const float rowTop = (*item)->GetTransform().localPosition().y + row->rect().yMax();
  // How far the content must move up to centre the row. With content 1000 high, a view of 400 and
  // a 40-high row starting 480 below the top, it is 480 + 20 - 200 = 300.
  const float fromTop = content.yMax() - rowTop + row->rect().height / 2 - view / 2;
  scroll->StopMovement();
  // Position 1 is the top and 0 the bottom. In that example the range is 600, so 300 gives 0.5; a
  // row at the very top gives -180, clamped to 0, and so position 1.
  scroll->SetVerticalNormalizedPosition(1 - std::clamp(fromTop, 0.0f, range) / range);
}

void DropdownLang::Describe(TypeBuilder<DropdownLang>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_prefab", &DropdownLang::_prefab)
      .Field("_dropdownContainer", &DropdownLang::_dropdownContainer)
      .Field("_dropdownList", &DropdownLang::_dropdownList)
      .Field("_dropdownText", &DropdownLang::_dropdownText)
      .Field("_dropBtn", &DropdownLang::_dropBtn)
      .Property("_items", &DropdownLang::Items)
      .Method("Populate", &DropdownLang::Populate);
}

void SettingsPopup::LoadData() {
  // A repeated load returns here, so the toggles are not set from the stored settings again.
  if (_initialized) return;
  _initialized = true;
  const UserConfigManagerCSO& settings = Settings();
  if (_soundToggle) _soundToggle->Initialize(settings.HasSound, [this] { OnClickSound(); });
  if (_musicToggle) _musicToggle->Initialize(settings.HasMusic, [this] { OnClickMusic(); });
  if (_vibrationToggle)
    _vibrationToggle->Initialize(settings.HasVibration, [this] { OnClickVibration(); });
  if (_langDropdown) _langDropdown->Initialize();
}

void SettingsPopup::OnClickSound() {
  // Heard only while sound is still on.
  PopupSound::Click();
  Settings().ChangeSound();
}

void SettingsPopup::OnClickMusic() {
  PopupSound::Click();
  Settings().ChangeMusic();
  // The setting is flipped before the audio manager is told, and without a manager just the
  // setting changes.
  if (AudioManager* audio = AudioManager::Current()) audio->ChangeMusic();
}

void SettingsPopup::OnClickVibration() {
  PopupSound::Click();
  Settings().ChangeVibration();
}

void SettingsPopup::Describe(TypeBuilder<SettingsPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("_soundToggle", &SettingsPopup::_soundToggle)
      .Field("_musicToggle", &SettingsPopup::_musicToggle)
      .Field("_vibrationToggle", &SettingsPopup::_vibrationToggle)
      .Field("_langDropdown", &SettingsPopup::_langDropdown)
      .Method("OnClickSound", &SettingsPopup::OnClickSound)
      .Method("OnClickMusic", &SettingsPopup::OnClickMusic)
      .Method("OnClickVibration", &SettingsPopup::OnClickVibration);
}

}  // namespace Mirou
