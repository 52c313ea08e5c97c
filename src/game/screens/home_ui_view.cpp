/*
 * Keeps the home screen in step with the game state. HomePanelConfig holds the widgets and knows
 * how to draw a value, while HomeUIView listens to level, map and booster events, reads the
 * current figures and passes them to the panel. OnSetup paints the first state, and the event
 * handlers repaint the parts their event can change. OpenDrink hides the panel and
 * Data_OnBackToHome brings it back, so the two form the loop of a business day. The view reaches
 * its buttons through the panel, which therefore has to be assigned before OnSetup runs.
 */
#include "game/screens/home_ui_view.h"

#include "engine/base/number_text.h"
#include "engine/graphics/camera_component.h"
#include "engine/graphics/particle_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/widgets/toggle_btn.h"
#include "game/data/celebs.h"
#include "game/data/game_sound.h"
#include "game/data/level_manager.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/data/universe_controller.h"
#include "game/day/business_controller.h"
#include "game/day/level_controller.h"
#include "game/day/map_controller.h"
#include "game/day/product_controller.h"
#include "game/popups/goal_popup.h"
#include "game/popups/news_popup.h"

using namespace Engine;

namespace Mirou {

namespace {

// Local positions and Euler angles in degrees for the two camera poses. The home pose is applied
// at once by PutCameraHome, and the day pose is reached by tweens in Data_OnStartLevel.
const Vector3 HomePosition{-1.5f, 2, -4};
const Vector3 HomeRotation{23.82f, 19.6f, 0};
const Vector3 DayPosition{-2.5f, 3, -5};
const Vector3 DayRotation{35.455f, 27.666f, 1.572f};

// Accepts null, so a button left unassigned in the scene is skipped. It switches the widget's
// whole object, not just its ability to be clicked.
void Show(Component* widget, bool show) {
  if (widget) widget->Owner().SetActive(show);
}

}  // namespace

void PutCameraHome(Transform& camera) {
  camera.SetLocalPosition(HomePosition);
  camera.SetLocalRotation(Quaternion::Euler(HomeRotation));
}

// The panel.

void HomePanelConfig::OnStart() {
  // The toggle keeps its scene state; this binds its button and shows that state.
  if (KeepRecipeToggle) KeepRecipeToggle->Initialize(KeepRecipeToggle->IsOn(), {});
  // The language event does not belong to this panel, so OnDestroy takes the handler off again
  // with the same object and method pair.
  LocalizeManagerExtensions::OnLanguageChanged().Add(this,
                                                     &HomePanelConfig::Data_OnLanguageChanged);
}

void HomePanelConfig::OnDestroy() {
  LocalizeManagerExtensions::OnLanguageChanged().Remove(this,
                                                        &HomePanelConfig::Data_OnLanguageChanged);
}

// The bar and the particles are independent: a missing image does not stop the particles, and a
// missing particle system still leaves the bar updated.
void HomePanelConfig::SetProgress(float progress) {
  if (_GoalProgressImg) _GoalProgressImg->SetFillAmount(progress);
  if (!_GoalParticle) return;
  if (progress >= 1.0f) {
    // Started again only when stopped, so that every return home keeps one running burst.
    if (!_GoalParticle->isPlaying()) _GoalParticle->Play();
  } else {
    // Progress can fall below 1 again, for example when a map change brings a new goal, so a burst
    // left from the earlier goal has to be stopped.
    _GoalParticle->Stop();
  }
}

void HomePanelConfig::SetEventTitle(int amount) {
  // Stored before the null checks and before the text is chosen, because Data_OnLanguageChanged
  // repeats the call with this value.
  _amount = amount;
  // Dividing by 3.0 avoids integer division: 2 days left fill about 0.67 of the bar, where 2 / 3
  // would give 0.
  if (_eventProgressImg) _eventProgressImg->SetFillAmount(static_cast<float>(amount / 3.0));
  if (!_eventTitle) return;
  // With no days left the title invites the player to join. Otherwise the localized pattern
  // receives the number, so 2 days left puts 2 into the _xDayLeft text.
  if (amount <= 0)
    _eventTitle->SetText(LocalizeManagerExtensions::GetLocalizeValue(_joinEvent));
  else
    _eventTitle->SetText(Format(LocalizeManagerExtensions::GetLocalizeValue(_xDayLeft), amount));
}

void HomePanelConfig::SetUpgradeNoti(bool isEnable) {
  if (_upgradeNoti) _upgradeNoti->SetActive(isEnable);
}

void HomePanelConfig::Data_OnLanguageChanged() { SetEventTitle(_amount); }

void HomePanelConfig::Describe(TypeBuilder<HomePanelConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("MakeMirouBtn", &HomePanelConfig::MakeMirouBtn)
      .Field("ReportBtn", &HomePanelConfig::ReportBtn)
      .Field("UpgradeBtn", &HomePanelConfig::UpgradeBtn)
      .Field("GoalBtn", &HomePanelConfig::GoalBtn)
      .Field("StaffBtn", &HomePanelConfig::StaffBtn)
      .Field("BoosterBtn", &HomePanelConfig::BoosterBtn)
      .Field("CelebsBtn", &HomePanelConfig::CelebsBtn)
      .Field("KeepRecipeToggle", &HomePanelConfig::KeepRecipeToggle)
      .Field("_GoalProgressImg", &HomePanelConfig::_GoalProgressImg)
      .Field("_eventProgressImg", &HomePanelConfig::_eventProgressImg)
      .Field("_GoalParticle", &HomePanelConfig::_GoalParticle)
      .Field("_upgradeNoti", &HomePanelConfig::_upgradeNoti)
      .Field("_eventTitle", &HomePanelConfig::_eventTitle)
      .Field("_xDayLeft", &HomePanelConfig::_xDayLeft)
      .Field("_joinEvent", &HomePanelConfig::_joinEvent)
      .Field("_amount", &HomePanelConfig::_amount)
      .Method("SetProgress", &HomePanelConfig::SetProgress)
      .Method("SetEventTitle", &HomePanelConfig::SetEventTitle)
      .Method("SetUpgradeNoti", &HomePanelConfig::SetUpgradeNoti)
      .Method("Data_OnLanguageChanged", &HomePanelConfig::Data_OnLanguageChanged);
}

// The view.

float HomeUIView::currentMissionProgress() const {
  return Data()->LevelController().LevelManager()->CurrentMissionProgress();
}

bool HomeUIView::isMissionCompleted() const {
  return Data()->LevelController().LevelManager()->IsCompleted();
}

BoosterManagerCSO* HomeUIView::boosterManager() const {
  return UniverseController::Data().BoosterManager();
}

// These getters dereference the panel without a test, but the widget they return may be null.
// Callers check the result or hand it to Show, which does.
Button* HomeUIView::_makeMirouBtn() const { return _homePanelConfig->MakeMirouBtn.Get(); }
Button* HomeUIView::_reportBtn() const { return _homePanelConfig->ReportBtn.Get(); }
Button* HomeUIView::_upgradeBtn() const { return _homePanelConfig->UpgradeBtn.Get(); }
Lumora::ToggleBtn* HomeUIView::_keepRecipeToggle() const {
  return _homePanelConfig->KeepRecipeToggle.Get();
}
Button* HomeUIView::_boosterBtn() const { return _homePanelConfig->BoosterBtn.Get(); }
Button* HomeUIView::_staffBtn() const { return _homePanelConfig->StaffBtn.Get(); }
Button* HomeUIView::_celebsBtn() const { return _homePanelConfig->CelebsBtn.Get(); }

void HomeUIView::OnSetup() {
  // Without a main camera _camera keeps its assigned value. The handlers that move the camera test
  // it first.
  if (CameraComponent* main = CameraComponent::Main()) _camera = &main->GetTransform();
  LevelController& level = Data()->LevelController();
  Subscribe(Data()->OnBackToHome, &HomeUIView::Data_OnBackToHome);
  Subscribe(level.OnStartLevel, &HomeUIView::Data_OnStartLevel);
  Subscribe(level.MapController->OnMapChanged, &HomeUIView::Data_OnMapChanged);
  if (Button* make = _makeMirouBtn()) Subscribe(make->onClick, &HomeUIView::OpenDrink);
  _homePanelConfig->SetProgress(currentMissionProgress());
  // Remembers the asset whose event is subscribed to below. The day count is painted here once,
  // since the event reports only later changes.
  _booster = boosterManager();
  _homePanelConfig->SetEventTitle(_booster->DayLeft);
  Subscribe(_booster->OnBoosterChanged, &HomeUIView::Data_OnBoosterChanged);
  HideButtons();
}

void HomeUIView::OnTeardown() {
  _booster = nullptr;
  View::OnTeardown();
}

// Writes both the shown and the hidden state for each button, so it can be called again at any
// time and also reveals a feature unlocked since the last call. It runs at setup, on a map change
// and on the return home.
void HomeUIView::HideButtons() {
  Show(_reportBtn(), !LevelUtils::IsHideReport());
  Show(_upgradeBtn(), !LevelUtils::IsHideUpgrade());
  Show(_boosterBtn(), !LevelUtils::IsLockBooster());
  Show(_staffBtn(), !LevelUtils::IsLockedStaff());
  Show(_celebsBtn(), !LevelUtils::IsLockedCelebs());
  Show(_keepRecipeToggle(), !LevelUtils::IsLockKeepRecipes());
  _homePanelConfig->SetUpgradeNoti(LevelUtils::CanUpgrade());
}

void HomeUIView::OpenDrink() {
  GameSound::PlaySFX("sfx-btn-click", 1);
  // Hidden before another panel opens. Data_OnBackToHome shows it again.
  _homePanelConfig->Owner().SetActive(false);
  ProductController& product = *Data()->LevelController().ProductController;
  const Lumora::ToggleBtn* keep = _keepRecipeToggle();
  // A missing toggle counts as off, so the player then goes through the drink panel.
  if (keep && keep->IsOn()) {
    // The preview is forced before the business panel opens, in that order, and only on this path:
    // the drink panel needs no saved recipe shown first.
    if (isFirst) product.ProductPreviewController->InvokeOnForcePreview();
    product.BusinessController->InvokeOpenBusinessPanel();
  } else {
    product.DrinkController->InvokeOpenDrinkPanel();
  }
}

// The event's argument is ignored and the day count is read from the booster asset, so the title
// follows the stored value.
void HomeUIView::Data_OnBoosterChanged(int) {
  _homePanelConfig->SetEventTitle(boosterManager()->DayLeft);
}

// Progress and unlocks both depend on the map, so both are refreshed. The booster title is left
// alone because it has its own event.
void HomeUIView::Data_OnMapChanged() {
  _homePanelConfig->SetProgress(currentMissionProgress());
  HideButtons();
}

void HomeUIView::Data_OnStartLevel() {
  if (_drinkPanel) _drinkPanel->SetActive(false);
  if (!_camera) return;
  // Both tweens take one second, so the camera finishes moving and turning together. They are
  // linked to the camera's object, not to this view.
  Tweens::Move(*_camera, DayPosition, 1).SetLink(_camera->Owner());
  Tweens::Rotate(*_camera, DayRotation, 1).SetLink(_camera->Owner());
}

void HomeUIView::Data_OnBackToHome() {
  if (_drinkPanel) _drinkPanel->SetActive(true);
  _homePanelConfig->Owner().SetActive(true);
  _homePanelConfig->SetProgress(currentMissionProgress());
  _homePanelConfig->SetEventTitle(boosterManager()->DayLeft);
  // The way home is a direct jump to the pose, unlike the one-second glide at the start of the
  // day.
  if (_camera) PutCameraHome(*_camera);
  LevelController& level = Data()->LevelController();
  // The popup manager may be absent. The panel, bars and buttons are refreshed either way, and
  // just the popups are skipped.
  auto* popups = Lumora::PopupManager::PopupManager::Current();
  if (isMissionCompleted() && popups) popups->ShowImmediately<GoalPopup>(&level);
  HideButtons();
  // This test does not depend on the goal popup, so one return home can request both, the goal
  // first. The reports are consulted only once the formula reset feature is unlocked.
  if (!LevelUtils::IsLockResetFormula() && level.LevelManager()->Reports->IsChangeFormulas() &&
      popups)
    popups->ShowImmediately<NewsPopup>({});
}

// Registers the members under these names. _booster is left out because OnSetup fills it and
// OnTeardown clears it.
void HomeUIView::Describe(TypeBuilder<HomeUIView>& type) {
  type.Base<Lumora::View<UIController>>()
      .Constructor<>()
      .Field("isFirst", &HomeUIView::isFirst)
      .Field("_homePanelConfig", &HomeUIView::_homePanelConfig)
      .Field("_drinkPanel", &HomeUIView::_drinkPanel)
      .Field("_camera", &HomeUIView::_camera)
      .Property("currentMissionProgress", &HomeUIView::currentMissionProgress)
      .Property("isMissionCompleted", &HomeUIView::isMissionCompleted)
      .Property("boosterManager", &HomeUIView::boosterManager)
      .Method("HideButtons", &HomeUIView::HideButtons)
      .Method("OpenDrink", &HomeUIView::OpenDrink)
      .Method("Data_OnBoosterChanged", &HomeUIView::Data_OnBoosterChanged)
      .Method("Data_OnMapChanged", &HomeUIView::Data_OnMapChanged)
      .Method("Data_OnStartLevel", &HomeUIView::Data_OnStartLevel)
      .Method("Data_OnBackToHome", &HomeUIView::Data_OnBackToHome);
}

}  // namespace Mirou
