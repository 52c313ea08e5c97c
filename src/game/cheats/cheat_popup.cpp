/*
 * Lets a developer change a running game by hand, using whole numbers typed into the panel's
 * fields for the map and the coins. A missing field, or text that does not parse, makes the
 * handler do nothing. The map jump first rewrites the shared level, upgrade and topping data, and
 * only then starts the scene load and announces the new map. CheatButton opens the panel through
 * the popup manager.
 */
#include "game/cheats/cheat_popup.h"

#include <algorithm>
#include <optional>

#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "framework/core/popups/popup_manager.h"
#include "game/data/currency.h"
#include "game/data/formulas.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/reports.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/day/map_controller.h"
#include "game/map_views/map_views.h"
#include "game/scene/game_scene_manager.h"

using namespace Engine;

namespace Mirou {

namespace {

// An unset field and text that is no number both come back empty, so callers need a single check.
std::optional<int> Number(const Ref<InputField>& field) {
  return field ? TryParseInt(field->text()) : std::nullopt;
}

// Reaches only canvases with a group on the same object; the rest keep their look. Interaction and
// raycast blocking are switched on for either alpha, even in a group that had them off.
void SetCanvases(float alpha) {
  for (Canvas* canvas : FindObjectsOfType<Canvas>())
    if (CanvasGroup* group = canvas->Owner().GetComponent<CanvasGroup>()) {
      group->alpha = alpha;
      group->SetInteractable(true);
      group->blocksRaycasts = true;
    }
}

}  // namespace

void CheatPopup::ShowUI() { SetCanvases(1); }

void CheatPopup::HideUI() { SetCanvases(0); }

void CheatPopup::TestMap() {
  const std::optional<int> map = Number(inputFieldMap);
  if (!map) return;
  Universe& universe = UniverseController::Data();
  LevelManagerCSO& levels = *universe.LevelManager();
  // Maps are counted from 0: with 5 of them last is 4, so 9 lands on 4 and -3 on 0. The max keeps
  // last at 0 for an empty list, since clamp needs a low bound that is not above the high one.
  const int last = std::max(0, static_cast<int>(levels.Configs->Maps.size()) - 1);
  levels.Progression->Current = std::clamp(*map, 0, last);
  // What was earned and unlocked so far is reset before the load and the map event below, so that
  // their listeners find the fresh state.
  CurrencyExtensions::GetCurrency(CurrencyType::Coin).ResetValue();
  levels.Reports->ClearReport();
  levels.Goals->TotalEarnings = 0;
  levels.LevelFormula->GetNewFormulas();
  universe.UpgradeManager()->ResetUpgrade();
  universe.ToppingManager()->ResetUnlock();
  // Forget does not wait for the load, so the map event below may go out while it is still
  // running.
  if (GameSceneManager* scenes = GameSceneManager::Current())
    scenes->FirstLoadScene().Forget(scenes);
  if (MapControllerView* view = FindObjectOfType<MapControllerView>())
    if (view->Data()) view->Data()->InvokeOnMapChanged();
}

void CheatPopup::IncreaseCoin() {
  // This tests whether a number was parsed, not whether it is non-zero, so 0 is passed on as well.
  if (const std::optional<int> coins = Number(inputFieldCoin))
    CurrencyExtensions::PlusValue(CurrencyType::Coin, *coins, true);
}

void CheatPopup::MinusCoin() {
  if (const std::optional<int> coins = Number(inputFieldCoin))
    CurrencyExtensions::MinusValue(CurrencyType::Coin, *coins, true);
}

// The strings are the names reflection knows these members by; a lookup by name depends on their
// spelling, not on the C++ names.
void CheatPopup::Describe(TypeBuilder<CheatPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("inputFieldCoin", &CheatPopup::inputFieldCoin)
      .Field("inputFieldMap", &CheatPopup::inputFieldMap)
      .Method("ShowUI", &CheatPopup::ShowUI)
      .Method("HideUI", &CheatPopup::HideUI)
      .Method("TestMap", &CheatPopup::TestMap)
      .Method("IncreaseCoin", &CheatPopup::IncreaseCoin)
      .Method("MinusCoin", &CheatPopup::MinusCoin)
      .Method("Close", &CheatPopup::Close);
}

void CheatButton::OnEnable() {
  const bool development = ContentFlags::IsDevelopment();
  if (_button) {
    // Outside a development build the button's object is switched off, so the listener added next
    // has nothing to answer.
    _button->Owner().SetActive(development);
    _button->onClick.Add(this, &CheatButton::Open);
  }
}

void CheatButton::OnDisable() {
  // Pairs with the Add in OnEnable; without it, each time the component is enabled again would add
  // another listener.
  if (_button) _button->onClick.RemoveAll(this);
}

void CheatButton::Open() {
  Lumora::PopupManager::PopupManager::Current()->ShowImmediately<CheatPopup>({});
}

void CheatButton::Describe(TypeBuilder<CheatButton>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_button", &CheatButton::_button)
      .Method("Open", &CheatButton::Open);
}

}  // namespace Mirou
