/*
 * Declares a chain of three: the popup initializes its language list, the list builds its rows,
 * and a row's click comes back to the list through the callback it was given. The current language
 * travels the other way, passed by the list to its rows, which do not look it up themselves.
 */
#pragma once
// The settings: switches for sound effects, music and vibration, and a drop-down list of the
// game's languages whose choice every localized text follows at once.

#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/popups/popup.h"
#include "game/data/game_enums.h"

namespace Engine {
class Button;
class Label;
class SceneObject;
class Template;
class Transform;
}  // namespace Engine
namespace Lumora {
class ToggleBtn;
}  // namespace Lumora

namespace Mirou {

// One language row. It is given its code by Initialize and afterwards compares it with the code
// passed to Populate to show or hide its mark.
class DropdownLangItem : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Label> _text;
  // Marks the current language.
  Engine::Ref<Engine::SceneObject> _background;

  void Initialize(std::function<void()> callback, CountryCode countryCode);
  void Populate(CountryCode countryCode);
  CountryCode CountryCodeOf() const { return _countryCode; }

  static void Describe(Engine::TypeBuilder<DropdownLangItem>& type);

 private:
  // Holds en until Initialize sets the row's real code.
  CountryCode _countryCode = CountryCode::en;
};

// Initialize has to run before the list is of use: it fills the container and connects the drop
// button.
class DropdownLang : public Engine::Component {
 public:
  Engine::Ref<Engine::Template> _prefab;
  Engine::Ref<Engine::Transform> _dropdownContainer;
  Engine::Ref<Engine::SceneObject> _dropdownList;
  Engine::Ref<Engine::Label> _dropdownText;
  Engine::Ref<Engine::Button> _dropBtn;

  void Initialize();
  void Populate();
  const std::vector<Engine::Ref<DropdownLangItem>>& Items() const { return _items; }

  static void Describe(Engine::TypeBuilder<DropdownLang>& type);

 private:
  void Select(CountryCode code);
  void FlipList();
  void ScrollToCurrent();

  // The rows that could be made, in the order the languages were listed.
  std::vector<Engine::Ref<DropdownLangItem>> _items;
  bool _initialized = false;
};

class SettingsPopup : public Lumora::PopupManager::Popup {
 public:
  Engine::Ref<Lumora::ToggleBtn> _soundToggle;
  Engine::Ref<Lumora::ToggleBtn> _musicToggle;
  Engine::Ref<Lumora::ToggleBtn> _vibrationToggle;
  Engine::Ref<DropdownLang> _langDropdown;

  void OnClickSound();
  void OnClickMusic();
  void OnClickVibration();

  static void Describe(Engine::TypeBuilder<SettingsPopup>& type);

 protected:
  void LoadData() override;

 private:
  bool _initialized = false;
};

}  // namespace Mirou
