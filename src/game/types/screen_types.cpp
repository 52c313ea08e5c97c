/*
 * Registers the top bar, navigator, intro and tutorial views with reflection, followed by the
 * popups and the items they are made of. All of it goes under the module name Mirou.Screens in one
 * pass without a result. A class added to these screens stays unknown to reflection until it gets
 * a line here.
 */
#include "game/types/screen_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "game/cheats/cheat_popup.h"
#include "game/popups/booster_popup.h"
#include "game/popups/celebs_popup.h"
#include "game/popups/confirm_popup.h"
#include "game/popups/delivery_popup.h"
#include "game/popups/goal_popup.h"
#include "game/popups/investor_popup.h"
#include "game/popups/news_popup.h"
#include "game/popups/settings_popup.h"
#include "game/popups/staff_cards.h"
#include "game/popups/staff_popup.h"
#include "game/popups/topping_category.h"
#include "game/popups/upgrade_popup.h"
#include "game/screens/intro_view.h"
#include "game/screens/navigator_view.h"
#include "game/screens/topbar.h"

namespace Mirou::ScreenTypes {

void RegisterTypes() {
  // The name applies while this local lives, so it must be declared before the first registration
  // and kept to the end.
  Engine::TypeRegistry::ModuleScope module("Mirou.Screens");
  Engine::Register<UIControllerView>();
  Engine::Register<TopbarPanelConfig>();
  Engine::Register<CurrencyView>();
  Engine::Register<DailyCountView>();
  Engine::Register<NavigatorView>();
  // The panel is a component and the view that refers to it is a separate class, so each needs its
  // own line.
  Engine::Register<IntroPanelConfig>();
  Engine::Register<IntroView>();
  Engine::Register<TutorialView>();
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
  Engine::Register<ConfirmPopup>();
  // Tabs, categories and items are registered one by one; listing UpgradePopup alone would not
  // bring them in.
  Engine::Register<TabButton>();
  Engine::Register<ACategory>();
  Engine::Register<UpgradeItem>();
  Engine::Register<UpgradeCategory>();
  Engine::Register<ToppingItem>();
  Engine::Register<ToppingCategory>();
  Engine::Register<UpgradePopup>();
  Engine::Register<NewsPopup>();
  Engine::Register<TutorialPopup>();
  Engine::Register<InvestorPopup>();
  Engine::Register<DeliveryItem>();
  Engine::Register<DeliveryPopup>();
  Engine::Register<CheatPopup>();
  Engine::Register<CheatButton>();
}

}  // namespace Mirou::ScreenTypes
