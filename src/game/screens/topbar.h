#pragma once
// The root view of the screens and the top bar that stays on screen once the intro is done: the
// settings button, the coin figure and the number of the current business day.

#include <string>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/views/typed_view.h"
#include "game/day/ui_controller.h"

namespace Engine {
class Button;
class Label;
class SceneObject;
}  // namespace Engine
namespace Lumora {
class SlidingValue;
}  // namespace Lumora
namespace Lumora::Composition {
class ValueCSOBase;
}

namespace Mirou {

class HomePanelConfig;

// Hands the screens' controller down to the screen views listed as its sub-views.
class UIControllerView : public Lumora::View<UIController> {
 public:
  static void Describe(Engine::TypeBuilder<UIControllerView>& type);
};

class TopbarPanelConfig : public Engine::Component {
 public:
  // Key of the day label's format; {0} is the day number.
  std::string _dayKey;
  Engine::Ref<Engine::Button> SettingBtn;
  Engine::Ref<Lumora::SlidingValue> MoneyTxt;
  Engine::Ref<Engine::Label> DayTxt;

  // Shows the figure at once; a count still running stops there.
  void SetMoney(double money);
  void AddMoney(double amount);
  void SetDay(int day);

  static void Describe(Engine::TypeBuilder<TopbarPanelConfig>& type);
};

// Keeps the coin figure on the stored balance and lets the day's payouts slide it meanwhile.
class CurrencyView : public Lumora::View<UIController> {
 public:
  Engine::Ref<TopbarPanelConfig> _topbarPanelConfig;
  // The home panel, whose marker on the upgrades button shows while an upgrade is affordable.
  Engine::Ref<HomePanelConfig> _homePanelConfig;

  void Coin_OnValueChanged(Lumora::Composition::ValueCSOBase* value);
  void Data_OnSetCurrencyVisual(double value);

  static void Describe(Engine::TypeBuilder<CurrencyView>& type);

 protected:
  void OnSetup() override;
  void OnTeardown() override;

 private:
  // The coin asset subscribed to, kept because the registry may be gone at teardown.
  Lumora::Composition::ValueCSOBase* _coin = nullptr;
};

// The day number changes only on the return home, a map change and a language change, so a day
// that has just ended shows its own number until the player is home.
class DailyCountView : public Lumora::View<UIController> {
 public:
  Engine::Ref<TopbarPanelConfig> _topbarPanelConfig;

  void Data_OnBackToHome();

  static void Describe(Engine::TypeBuilder<DailyCountView>& type);

 protected:
  void OnSetup() override;
};

}  // namespace Mirou
