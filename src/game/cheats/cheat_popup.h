#pragma once
// The developers' panel for trying the game: hide or show the interface, jump to any map with a
// fresh map state, and add or take coins. Players never see it; a development build shows a
// small button that opens it.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/popups/popup.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Mirou {

class CheatPopup : public Lumora::PopupManager::Popup {
 public:
  Engine::Ref<Engine::InputField> inputFieldCoin;
  Engine::Ref<Engine::InputField> inputFieldMap;

  void ShowUI();
  // The interface turns invisible but still answers taps.
  void HideUI();
  void TestMap();
  void IncreaseCoin();
  void MinusCoin();
  void Close() { HidePopup(); }

  static void Describe(Engine::TypeBuilder<CheatPopup>& type);

 protected:
  void LoadData() override {}
};

// The development build's opener of the panel; it hides itself in any other build.
class CheatButton : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> _button;

  void OnEnable() override;
  void OnDisable() override;
  void Open();

  static void Describe(Engine::TypeBuilder<CheatButton>& type);
};

}  // namespace Mirou
