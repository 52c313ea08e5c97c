/*
 * Guides a new player through two one-time sequences whose progress flags live in the shared
 * tutorial asset. IntroView hides the home panel and top bar, waits for the confirm button, shows
 * the goals and slides both panels in once the goals popup closes. TutorialView shows one message
 * when the drink panel opens and another shortly after a day starts, pausing game time for the
 * second. Each step checks or sets its flag, so a finished sequence does not start again.
 */
#include "game/screens/intro_view.h"

#include "engine/graphics/camera_component.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/scene/wait.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/runtime/component_extension.h"
#include "game/data/celebs.h"
#include "game/data/game_sound.h"
#include "game/data/localization.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"
#include "game/popups/goal_popup.h"
#include "game/popups/news_popup.h"
#include "game/screens/home_ui_view.h"
#include "game/screens/topbar.h"

using namespace Engine;

namespace Mirou {

namespace {

// Dereferences the current manager without a test, so a popup manager has to exist before any
// intro or tutorial step runs.
Lumora::PopupManager::PopupManager& Popups() {
  return *Lumora::PopupManager::PopupManager::Current();
}

TutorialManagerCSO& Tutorial() { return *UniverseController::Data().TutorialManager(); }

// Shows the panel and slides it from `from` to where it belongs.
void SlideIn(Component& panel, Vector3 from) {
  // The resting place is the local origin, so a panel passed here must be laid out to sit at zero
  // under its parent.
  Transform& transform = panel.GetTransform();
  panel.Owner().SetActive(true);
  transform.SetLocalPosition(from);
  Tweens::LocalMove(transform, Vector3{0, 0, 0}, 0.5f).SetLink(panel.Owner());
}

}  // namespace

void IntroPanelConfig::Describe(TypeBuilder<IntroPanelConfig>& type) {
  type.Base<Component>().Constructor<>().Field("ConfirmBtn", &IntroPanelConfig::ConfirmBtn);
}

// The intro.

TutorialManagerCSO* IntroView::tutorialManager() const { return &Tutorial(); }

void IntroView::OnSetup() {
  // The camera is posed before the intro flag is looked at, because a returning player needs the
  // home pose too.
  if (CameraComponent* main = CameraComponent::Main()) {
    _camera = &main->GetTransform();
    PutCameraHome(*_camera);
  }
  // A returning player leaves here: the home panel and top bar stay as the scene has them, and the
  // confirm button gets no handler.
  if (tutorialManager()->IsDoneIntro) {
    _introPanelConfig->Owner().SetActive(false);
    return;
  }
  _homePanelConfig->Owner().SetActive(false);
  _topbarPanelConfig->Owner().SetActive(false);
  _introPanelConfig->Owner().SetActive(true);
  if (_introPanelConfig->ConfirmBtn)
    Subscribe(_introPanelConfig->ConfirmBtn->onClick, &IntroView::OnConfirmBtnClick);
}

void IntroView::OnConfirmBtnClick() {
  GameSound::PlaySFX("sfx-btn-click", 1);
  // Set at the press, before the goals are shown, so the intro counts as done even if the goals
  // popup is never closed.
  tutorialManager()->IsDoneIntro = true;
  IntroTask().Forget(this);
}

Task<> IntroView::IntroTask() {
  _introPanelConfig->Owner().SetActive(false);
  co_await Delay(0.3f);
  GoalPopup* goals = Popups().ShowImmediately<GoalPopup>(&Data()->LevelController());
  // The popup forgets its callback while it loads, inside the show call, so it is set after.
  Ref<IntroView> self = this;
  if (goals)
    goals->AddCloseCallback([self] {
      // The popup may close after this view is gone, so the reference is tested before IntroHome
      // starts on it.
      if (self) self->IntroHome().Forget(self.Get());
    });
}

Task<> IntroView::IntroHome() {
  co_await Delay(0.3f);
  // The offsets are opposite in sign: the home panel comes from 500 units below its place, the top
  // bar from 200 above. Both arrive after half a second.
  SlideIn(*_homePanelConfig, Vector3{0, -500, 0});
  SlideIn(*_topbarPanelConfig, Vector3{0, 200, 0});
}

void IntroView::Describe(TypeBuilder<IntroView>& type) {
  type.Base<Lumora::View<UIController>>()
      .Constructor<>()
      .Field("_homePanelConfig", &IntroView::_homePanelConfig)
      .Field("_topbarPanelConfig", &IntroView::_topbarPanelConfig)
      .Field("_introPanelConfig", &IntroView::_introPanelConfig)
      .Field("_camera", &IntroView::_camera)
      .Property("tutorialManager", &IntroView::tutorialManager)
      .Method("OnConfirmBtnClick", &IntroView::OnConfirmBtnClick);
}

// The tutorial.

void TutorialView::OnSetup() {
  LevelController& level = Data()->LevelController();
  Subscribe(level.OnStartLevel, &TutorialView::Data_OnStartLevel);
  Subscribe(level.ProductController->DrinkController->OpenDrinkPanel,
            &TutorialView::Data_OpenDrinkPanel);
}

void TutorialView::Data_OpenDrinkPanel() {
  // The flag is set only by the second message, so this first one returns on every opening of the
  // drink panel until then.
  if (Tutorial().IsDoneTut) return;
  Popups().ShowImmediately<TutorialPopup>(
      LocalizeManagerExtensions::GetLocalizeValue("tutorial-1"));
}

void TutorialView::Data_OnStartLevel() {
  // Tested when the day starts, not again when the delayed action runs half a second later.
  if (Tutorial().IsDoneTut) return;
  Lumora::ComponentExtension::DelayAction(
      *this,
      [] {
        TutorialPopup* popup = Popups().ShowImmediately<TutorialPopup>(
            LocalizeManagerExtensions::GetLocalizeValue("tutorial-2"));
        // Every game-time routine of the day waits while the message is open; popups run on
        // real time.
        Time::SetTimeScale(0);
        if (popup)
          popup->AddCallback([] {
            // Undoes the pause set when the message was shown. Game-time waits and the day's
            // countdown resume from here.
            Time::SetTimeScale(1);
            Tutorial().IsDoneTut = true;
          });
      },
      0.5f, false);
}

void TutorialView::Describe(TypeBuilder<TutorialView>& type) {
  type.Base<Lumora::View<UIController>>()
      .Constructor<>()
      .Method("Data_OpenDrinkPanel", &TutorialView::Data_OpenDrinkPanel)
      .Method("Data_OnStartLevel", &TutorialView::Data_OnStartLevel);
}

}  // namespace Mirou
