#pragma once
// The first run's welcome and the first day's two tutorial messages. A fresh save shows the intro
// panel in place of the home screen; confirming it shows the map's goals and then slides the home
// panel and the top bar in. On the first business day the recipe panel explains itself each time
// it opens, and a message shortly after the start holds the day's time until it is read.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "framework/core/views/typed_view.h"
#include "game/day/ui_controller.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace Mirou {

class HomePanelConfig;
class TopbarPanelConfig;
class TutorialManagerCSO;

class IntroPanelConfig : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> ConfirmBtn;

  static void Describe(Engine::TypeBuilder<IntroPanelConfig>& type);
};

class IntroView : public Lumora::View<UIController> {
 public:
  Engine::Ref<HomePanelConfig> _homePanelConfig;
  Engine::Ref<TopbarPanelConfig> _topbarPanelConfig;
  Engine::Ref<IntroPanelConfig> _introPanelConfig;
  Engine::Ref<Engine::Transform> _camera;

  TutorialManagerCSO* tutorialManager() const;

  // The flag is set here, so a restart after it starts at home even with the goals still open.
  void OnConfirmBtnClick();
  Engine::Task<> IntroTask();
  Engine::Task<> IntroHome();

  static void Describe(Engine::TypeBuilder<IntroView>& type);

 protected:
  void OnSetup() override;
};

class TutorialView : public Lumora::View<UIController> {
 public:
  void Data_OpenDrinkPanel();
  // Whether the tutorial is due is decided at the start, not when the message shows.
  void Data_OnStartLevel();

  static void Describe(Engine::TypeBuilder<TutorialView>& type);

 protected:
  void OnSetup() override;
};

}  // namespace Mirou
