/*
 * Shows the current mission and moves the shop to the next map once its goals are met. LoadData
 * reads the mission from the level manager and gives each goal to the card at the same index; the
 * card works out its own progress. NextLevel checks the level manager again before it advances,
 * while CloseWithSound leaves the map alone and runs the close callback. Since LoadData clears
 * that callback, it must be set after each showing.
 */
#include "game/popups/goal_popup.h"

#include <memory>

#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/catalogues.h"
#include "game/data/game_sound.h"
#include "game/data/level_manager.h"
#include "game/data/localization.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"
#include "game/day/map_controller.h"
#include "game/popups/popup_sound.h"
#include "game/scene/game_scene_manager.h"

using namespace Engine;

namespace Mirou {

namespace {

LevelManagerCSO& Levels() { return *UniverseController::Data().LevelManager(); }

std::string Localized(const std::string& key) {
  return LocalizeManagerExtensions::GetLocalizeValue(key);
}

}  // namespace

void GoalItem::Initialize(const GoalConfig& config) {
  const double required = config.GoalRequired;
  const double value = config.CurrentValue();
  // Reaching the requirement exactly counts as met: 200 of 200 is done, 199 is in progress.
  const bool met = required <= value;
  if (_icon) _icon->sprite = config.GetIcon();
  Owner().SetActive(required > 0);
  if (_titleText) _titleText->SetText(Format(Localized(config.GoalFormat), required));
  if (_infoText) _infoText->SetText(config.GetInfo());
  // A goal that requires nothing stays hidden; its bar is left empty rather than undefined.
  if (_progressBar)
    _progressBar->SetFillAmount(required > 0 ? static_cast<float>(value / required) : 0.0f);
  if (_progressingTxt) {
    // Only a goal still short of its requirement shows this label.
    _progressingTxt->Owner().SetActive(value < required);
    _progressingTxt->SetText(Localized(met ? _complete : _inProgress));
  }
  if (_backgroundImg && _bgState.size() >= 2) _backgroundImg->sprite = _bgState[met ? 1 : 0];
}

void GoalItem::Describe(TypeBuilder<GoalItem>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_titleText", &GoalItem::_titleText)
      .Field("_infoText", &GoalItem::_infoText)
      .Field("_progressingTxt", &GoalItem::_progressingTxt)
      .Field("_progressBar", &GoalItem::_progressBar)
      .Field("_icon", &GoalItem::_icon)
      .Field("_backgroundImg", &GoalItem::_backgroundImg)
      .Field("_bgState", &GoalItem::_bgState);
}

void GoalPopup::LoadData() {
  closeCallback = nullptr;
  LevelManagerCSO& levels = Levels();
  // Null means there is no map picture to show, and then both the picture and the feature text are
  // hidden.
  VisualSO* next = levels.CurrentMapVisualSO();
  if (iconImage) iconImage->Owner().SetActive(next != nullptr);
  if (_unlockedText) _unlockedText->Owner().SetActive(next != nullptr);
  if (next) {
    if (iconImage) iconImage->sprite = next->Icon;
    if (_unlockedText)
      _unlockedText->SetText(Localized(levels.CurrentMissionConfig().MissionUnlockFeature));
  }
  if (unlockedImage && btnState.size() >= 2)
    unlockedImage->sprite = btnState[levels.CanNextLevel() ? 1 : 0];
  const auto* level = std::any_cast<LevelController*>(&Data());
  _levelController = level ? *level : nullptr;
  const std::vector<GoalConfig> goals = levels.CurrentMissionConfig().GetMissionDetails();
  // Goals beyond the number of cards are not shown: with 3 cards and 4 goals the last one is left
  // out.
  for (std::size_t i = 0; i < goalItems.size() && i < goals.size(); ++i)
    if (goalItems[i]) goalItems[i]->Initialize(goals[i]);
}

void GoalPopup::NextLevel() {
  PopupSound::Click();
  LevelManagerCSO& levels = Levels();
  // The click sound has already played, so a tap with goals still open is heard but changes
  // nothing.
  if (!levels.CanNextLevel()) return;
  GameSound::PlaySFX("complete", 1);
  if (GameSceneManager* scenes = GameSceneManager::Current())
    scenes->FirstLoadScene().Forget(scenes);
  levels.NextLevel();
  // Comes after levels.NextLevel(), so that listeners who ask for the current map get the new one.
  // Opened without a controller, the popup has nobody to tell.
  if (_levelController) _levelController->MapController->InvokeOnMapChanged();
  // Hides directly and not through CloseWithSound, which would run the close callback and play the
  // click again.
  HidePopup();
}

void GoalPopup::CloseWithSound() {
  PopupSound::CloseWithSound(*this);
  // Taken first: the callback may show this popup again and set a new one.
  std::function<void()> callback = std::move(closeCallback);
  closeCallback = nullptr;
  if (callback) callback();
}

void GoalPopup::Describe(TypeBuilder<GoalPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("goalItems", &GoalPopup::goalItems)
      .Field("unlockedImage", &GoalPopup::unlockedImage)
      .Field("iconImage", &GoalPopup::iconImage)
      .Field("btnState", &GoalPopup::btnState)
      .Field("_unlockedText", &GoalPopup::_unlockedText)
      .Method("NextLevel", &GoalPopup::NextLevel)
      .Method("CloseWithSound", &GoalPopup::CloseWithSound);
}

}  // namespace Mirou
