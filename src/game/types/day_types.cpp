/*
 * Describes the business day's enums, controllers, customers, views and scene components to the
 * reflection registry. Enum entries are written out in place, while each class goes through
 * Engine::Register and brings its own description. The pass runs straight down, from the
 * controllers to the customer parts and on to the views and components, and keeps no state here. A
 * new day type needs its own line in this list. The screens' registration leans on this one, since
 * its views are built over UIController and refer to HomePanelConfig.
 */
#include "game/types/day_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "game/customer_views/customer_order_views.h"
#include "game/customer_views/customer_queue_views.h"
#include "game/customer_views/customer_view.h"
#include "game/customer_views/delivery_customers.h"
#include "game/customer_views/vip_customers.h"
#include "game/day/booster_controller.h"
#include "game/day/business_controller.h"
#include "game/day/customer.h"
#include "game/day/customer_controller.h"
#include "game/day/game_pools.h"
#include "game/day/level_controller.h"
#include "game/day/map_config.h"
#include "game/day/map_controller.h"
#include "game/day/money_effect.h"
#include "game/day/product_controller.h"
#include "game/day/report_controller.h"
#include "game/day/shopkeeper_controller.h"
#include "game/day/staff_controller.h"
#include "game/day/ui_controller.h"
#include "game/day_views/booster_view.h"
#include "game/day_views/counter_views.h"
#include "game/day_views/level_controller_view.h"
#include "game/day_views/report_view.h"
#include "game/day_views/staff_view.h"
#include "game/map_views/balloons.h"
#include "game/map_views/investor.h"
#include "game/map_views/map_views.h"
#include "game/popups/end_day_popup.h"
#include "game/popups/report_popup.h"
#include "game/product_views/business_panel.h"
#include "game/product_views/drink_preview.h"
#include "game/product_views/recipe_panels.h"
#include "game/scene/game_scene_manager.h"
#include "game/screens/home_ui_view.h"
#include "game/screens/ingame_ui.h"

namespace Mirou::DayTypes {

void RegisterTypes() {
  // Has to stay a named local: it covers the registrations for as long as it lives, which is until
  // the function returns.
  Engine::TypeRegistry::ModuleScope module("Mirou.Day");
  // Enums have no class to describe themselves, so their names are typed by hand. A new enumerator
  // needs an entry here, and the text is independent of the C++ name, so renaming one does not
  // rename the other.
  Engine::TypeBuilder<EndLevelType>()
      .Entry("OutOfIngredients", EndLevelType::OutOfIngredients)
      .Entry("OutOfTime", EndLevelType::OutOfTime);
  Engine::TypeBuilder<CustomerType>()
      .Entry("Normal", CustomerType::Normal)
      .Entry("Vip", CustomerType::Vip)
      .Entry("Shipper", CustomerType::Shipper)
      .Entry("Celebs", CustomerType::Celebs);
  // The day's controllers.
  Engine::Register<LevelController>();
  // The controller type that the top bar, navigator and intro views take as their view parameter,
  // and through which they reach the level controller.
  Engine::Register<UIController>();
  Engine::Register<MapController>();
  Engine::Register<CustomerController>();
  Engine::Register<DeliveryConfig>();
  Engine::Register<ShopkeeperController>();
  // NavigatorView hands this controller to the report popup by way of ReportPopupConfig, so the
  // three belong to the same module.
  Engine::Register<ReportController>();
  Engine::Register<ProductController>();
  // Drink, topping, cup and preview controllers each have a matching view further down; a new
  // recipe step of this kind needs a line in both places.
  Engine::Register<DrinkController>();
  Engine::Register<ToppingController>();
  Engine::Register<CupController>();
  Engine::Register<ProductPreviewController>();
  Engine::Register<BusinessController>();
  Engine::Register<BoosterController>();
  Engine::Register<StaffController>();
  // A customer and its parts.
  Engine::Register<Customer>();
  // The parts of a customer are types of their own, so registering Customer does not cover them.
  Engine::Register<CustomerMove>();
  Engine::Register<CustomerOrder>();
  Engine::Register<CustomerVisual>();
  Engine::Register<CustomerEmotion>();
  Engine::Register<CustomerAnimation>();
  Engine::Register<CustomerLeft>();
  Engine::Register<CustomerVip>();
  Engine::Register<CustomerShipper>();
  Engine::Register<CustomerTopping>();
  Engine::Register<CustomerBooster>();
  // Views and scene components.
  Engine::Register<GamePool>();
  Engine::Register<GamePools>();
  Engine::Register<LevelControllerView>();
  Engine::Register<LevelControllerView_Injecter>();
  // Five more types share this name with a suffix, for the barista, angry, VIP, celebrity and
  // shipper cases. Each is a separate class with its own line, some of them further down.
  Engine::Register<CustomerControllerView>();
  Engine::Register<CustomerControllerView_Barista>();
  Engine::Register<CustomerControllerView_AngryCustomer>();
  Engine::Register<CustomerView>();
  Engine::Register<CustomerMoveView>();
  Engine::Register<CustomerAnimationView>();
  Engine::Register<CustomerEmotionView>();
  Engine::Register<CustomerLeftView>();
  Engine::Register<CustomerVisualView>();
  Engine::Register<CustomerBoosterView>();
  Engine::Register<CustomerOrderView>();
  Engine::Register<CustomerToppingView>();
  Engine::Register<CelebsConfig>();
  Engine::Register<CustomerControllerView_VIPCustomer>();
  Engine::Register<CustomerControllerView_Celebs>();
  Engine::Register<CustomerVipView>();
  Engine::Register<CustomerVipView_Celebs>();
  Engine::Register<CustomerControllerView_Shipper>();
  Engine::Register<CustomerShipperView>();
  Engine::Register<CustomerOrderView_Shipper>();
  Engine::Register<ShopkeeperControllerView>();
  Engine::Register<ShopkeeperControllerView_Barista>();
  Engine::Register<ReportControllerView>();
  Engine::Register<BoosterControllerView>();
  Engine::Register<StaffControllerView>();
  Engine::Register<BusinessPanelConfig>();
  Engine::Register<BusinessControllerView>();
  // The panel configs are registered as well as the controller views, because they are classes of
  // their own and not part of the views' descriptions.
  Engine::Register<ProductPanelConfig>();
  Engine::Register<DrinkPanelConfig>();
  Engine::Register<ToppingPanelConfig>();
  Engine::Register<CupPanelConfig>();
  Engine::Register<ProductControllerView>();
  Engine::Register<DrinkControllerView>();
  Engine::Register<ToppingControllerView>();
  Engine::Register<CupControllerView>();
  Engine::Register<ToppingConfig>();
  Engine::Register<WaterPhysic>();
  Engine::Register<ProductPreviewConfig>();
  Engine::Register<ProductPreviewControllerView>();
  Engine::Register<MapConfig>();
  Engine::Register<MoneyEffect>();
  Engine::Register<MapControllerView>();
  Engine::Register<DayNightControllerView>();
  Engine::Register<BalloonItem>();
  Engine::Register<BalloonControllerView>();
  Engine::Register<InvestorItem>();
  Engine::Register<InvestorControllerView>();
  Engine::Register<IngameUIPanelConfig>();
  Engine::Register<IngameUIView>();
  Engine::Register<GameSceneManager>();
  Engine::Register<AdsManagerView>();
  // Registered with the day although it belongs to the home screen. NavigatorView, CurrencyView
  // and IntroView, which sit in the Mirou.Screens module, hold references to this type.
  Engine::Register<HomePanelConfig>();
  Engine::Register<HomeUIView>();
  // The report popup, its config and the end-of-day popup are listed here, while the popups opened
  // for settings, goals, staff, boosters and celebs are in Mirou.Screens.
  Engine::Register<ReportPopupConfig>();
  Engine::Register<ReportPopup>();
  Engine::Register<EndDayPopup>();
}

}  // namespace Mirou::DayTypes
