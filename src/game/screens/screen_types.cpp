/*
 * Enters the screen views, the top bar and a set of popups with their cards in the reflection
 * registry under one module name. It is a single pass that keeps nothing itself; each class
 * supplies its own description.
 */
#include "game/screens/screen_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "game/popups/booster_popup.h"
#include "game/popups/celebs_popup.h"
#include "game/popups/goal_popup.h"
#include "game/popups/settings_popup.h"
#include "game/popups/staff_cards.h"
#include "game/popups/staff_popup.h"
#include "game/screens/navigator_view.h"
#include "game/screens/topbar.h"

namespace Mirou::ScreenTypes {

void RegisterTypes() {
  // A named local on purpose: the scope has to last until the function returns so that it covers
  // the registrations below.
  Engine::TypeRegistry::ModuleScope module("Mirou.Screens");
  Engine::Register<UIControllerView>();
  Engine::Register<TopbarPanelConfig>();
  Engine::Register<CurrencyView>();
  Engine::Register<DailyCountView>();
  Engine::Register<NavigatorView>();
  // Popups and their cards.
  Engine::Register<StaffItem>();
  Engine::Register<CandidateItem>();
  Engine::Register<StaffPopup>();
  Engine::Register<BoosterPopup>();
  Engine::Register<DropdownLangItem>();
  Engine::Register<DropdownLang>();
  Engine::Register<SettingsPopup>();
  Engine::Register<GoalItem>();
  Engine::Register<GoalPopup>();
  Engine::Register<CelebsItem>();
  Engine::Register<CelebsPopup>();
}

}  // namespace Mirou::ScreenTypes
