#pragma once
// Binds the home screen's feature buttons and the top bar's settings button to the game's
// popups: each press plays the button sound and opens one popup with the data it expects.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/typed_view.h"
#include "game/day/ui_controller.h"

namespace Engine {
class Button;
}

namespace Mirou {

class BoosterManagerCSO;
class HomePanelConfig;
class TopbarPanelConfig;

class NavigatorView : public Lumora::View<UIController> {
 public:
  Engine::Ref<HomePanelConfig> _homePanelConfig;
  Engine::Ref<TopbarPanelConfig> _topbarPanelConfig;

  BoosterManagerCSO* boosterManager() const;
  // The panels' buttons.
  Engine::Button* _reportButton() const;
  Engine::Button* _settingsButton() const;
  Engine::Button* _upgradeButton() const;
  Engine::Button* _goalButton() const;
  Engine::Button* _boosterButton() const;
  Engine::Button* _staffButton() const;
  Engine::Button* _celebsBtn() const;

  void OpenReport();
  void OpenSettings();
  void OpenUpgrade();
  void OpenGoal();
  void OpenBooster();
  void OpenStaff();
  void OpenCelebs();

  static void Describe(Engine::TypeBuilder<NavigatorView>& type);

 protected:
  void OnSetup() override;
};

}  // namespace Mirou
