/*
 * Connects seven buttons to handlers that play the click sound and then open a popup through the
 * current popup manager. OnSetup makes the connections, so both panel references must be set
 * before it runs. Each handler takes what its popup needs from the view's controller at the moment
 * of the press, and the popups without input get an empty argument. The booster handler is the one
 * with a condition: it can end after the sound.
 */
#include "game/screens/navigator_view.h"

#include <memory>

#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "framework/core/popups/popup_manager.h"
#include "game/data/celebs.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"
#include "game/popups/booster_popup.h"
#include "game/popups/celebs_popup.h"
#include "game/popups/goal_popup.h"
#include "game/popups/popup_sound.h"
#include "game/popups/report_popup.h"
#include "game/popups/settings_popup.h"
#include "game/popups/staff_popup.h"
#include "game/popups/upgrade_popup.h"
#include "game/screens/home_ui_view.h"
#include "game/screens/topbar.h"

using namespace Engine;

namespace Mirou {

namespace {

// Current() is dereferenced unchecked and asked again on each call, so a popup manager must exist
// whenever a button can be pressed.
Lumora::PopupManager::PopupManager& Popups() {
  return *Lumora::PopupManager::PopupManager::Current();
}

// A null button gives an empty connection instead of a crash, so a panel may leave a button out
// and only that feature stays unbound.
Engine::Connection Bind(Button* button, NavigatorView* view, void (NavigatorView::*handler)()) {
  return button ? button->onClick.Add(view, handler) : Engine::Connection();
}

}  // namespace

BoosterManagerCSO* NavigatorView::boosterManager() const {
  return UniverseController::Data().BoosterManager();
}

// These getters allow for a missing button but not for a missing panel: the panel reference is
// followed first, and only the button it holds may be null.
Button* NavigatorView::_reportButton() const { return _homePanelConfig->ReportBtn.Get(); }
Button* NavigatorView::_settingsButton() const { return _topbarPanelConfig->SettingBtn.Get(); }
Button* NavigatorView::_upgradeButton() const { return _homePanelConfig->UpgradeBtn.Get(); }
Button* NavigatorView::_goalButton() const { return _homePanelConfig->GoalBtn.Get(); }
Button* NavigatorView::_boosterButton() const { return _homePanelConfig->BoosterBtn.Get(); }
Button* NavigatorView::_staffButton() const { return _homePanelConfig->StaffBtn.Get(); }
Button* NavigatorView::_celebsBtn() const { return _homePanelConfig->CelebsBtn.Get(); }

// The connections go into the view's own subscription list, so they are held by the view and not
// by the buttons' panels.
void NavigatorView::OnSetup() {
  Subscriptions() += Bind(_reportButton(), this, &NavigatorView::OpenReport);
  Subscriptions() += Bind(_settingsButton(), this, &NavigatorView::OpenSettings);
  Subscriptions() += Bind(_upgradeButton(), this, &NavigatorView::OpenUpgrade);
  Subscriptions() += Bind(_goalButton(), this, &NavigatorView::OpenGoal);
  Subscriptions() += Bind(_boosterButton(), this, &NavigatorView::OpenBooster);
  Subscriptions() += Bind(_staffButton(), this, &NavigatorView::OpenStaff);
  Subscriptions() += Bind(_celebsBtn(), this, &NavigatorView::OpenCelebs);
}

// The settings object is made anew for each press, so nothing set for one opening carries over to
// the next. IsEndgame is false because the player asks for the report here.
void NavigatorView::OpenReport() {
  PopupSound::Click();
  auto config = std::make_shared<ReportPopupConfig>();
  config->ReportController = Data()->LevelController().ReportController;
  config->IsEndgame = false;
  Popups().ShowImmediately<ReportPopup>(config);
}

void NavigatorView::OpenSettings() {
  PopupSound::Click();
  Popups().ShowImmediately<SettingsPopup>({});
}

void NavigatorView::OpenUpgrade() {
  PopupSound::Click();
  Popups().ShowImmediately<UpgradePopup>({});
}

// The popup gets the address of the running level controller and no copy, so that controller must
// outlive the popup.
void NavigatorView::OpenGoal() {
  PopupSound::Click();
  Popups().ShowImmediately<GoalPopup>(&Data()->LevelController());
}

void NavigatorView::OpenBooster() {
  PopupSound::Click();
  // While a booster still has days left the press only clicks: DayLeft 2 opens nothing, DayLeft 0
  // or below opens the popup.
  if (boosterManager()->DayLeft <= 0) Popups().ShowImmediately<BoosterPopup>({});
}

void NavigatorView::OpenStaff() {
  PopupSound::Click();
  Popups().ShowImmediately<StaffPopup>(Data()->LevelController().StaffController);
}

void NavigatorView::OpenCelebs() {
  PopupSound::Click();
  Popups().ShowImmediately<CelebsPopup>({});
}

// The button getters are described as properties and the two panels as fields; a handler added to
// the class is unknown to reflection until it has a line here.
void NavigatorView::Describe(TypeBuilder<NavigatorView>& type) {
  type.Base<Lumora::View<UIController>>()
      .Constructor<>()
      .Field("_homePanelConfig", &NavigatorView::_homePanelConfig)
      .Field("_topbarPanelConfig", &NavigatorView::_topbarPanelConfig)
      .Property("boosterManager", &NavigatorView::boosterManager)
      .Property("_reportButton", &NavigatorView::_reportButton)
      .Property("_settingsButton", &NavigatorView::_settingsButton)
      .Property("_upgradeButton", &NavigatorView::_upgradeButton)
      .Property("_goalButton", &NavigatorView::_goalButton)
      .Property("_boosterButton", &NavigatorView::_boosterButton)
      .Property("_staffButton", &NavigatorView::_staffButton)
      .Property("_celebsBtn", &NavigatorView::_celebsBtn)
      .Method("OpenReport", &NavigatorView::OpenReport)
      .Method("OpenSettings", &NavigatorView::OpenSettings)
      .Method("OpenUpgrade", &NavigatorView::OpenUpgrade)
      .Method("OpenGoal", &NavigatorView::OpenGoal)
      .Method("OpenBooster", &NavigatorView::OpenBooster)
      .Method("OpenStaff", &NavigatorView::OpenStaff)
      .Method("OpenCelebs", &NavigatorView::OpenCelebs);
}

}  // namespace Mirou
