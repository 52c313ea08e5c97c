/*
 * Builds the day's sub-controllers around one hub and switches the business day on and off. The
 * children reach each other through the hub, as the customers do to read the boosters, so the
 * whole set must exist before one of them is put to work. A day runs from InvokeStartLevel to
 * InvokeEndLevel, and both settle EndOfTheDay before they raise their event.
 */
#include "game/day/level_controller.h"

#include "engine/reflect/type_builder.h"
#include "game/data/level_manager.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/data/user_config.h"
#include "game/day/booster_controller.h"
#include "game/day/customer_controller.h"
#include "game/day/map_controller.h"
#include "game/day/product_controller.h"
#include "game/day/report_controller.h"
#include "game/day/shopkeeper_controller.h"
#include "game/day/staff_controller.h"
#include "game/day/ui_controller.h"

namespace Mirou {

// Each child receives the hub while it is still half built, so its constructor may store the
// reference but must not follow it to a sibling. The Mirou:: prefix is needed because the members
// bear the names of their classes and hide them here.
LevelController::LevelController() {
  UIController = std::make_shared<Mirou::UIController>(*this);
  MapController = std::make_shared<Mirou::MapController>(*this);
  CustomerController = std::make_shared<Mirou::CustomerController>(*this);
  ShopkeeperController = std::make_shared<Mirou::ShopkeeperController>(*this);
  ReportController = std::make_shared<Mirou::ReportController>(*this);
  ProductController = std::make_shared<Mirou::ProductController>(*this);
  BoosterController = std::make_shared<Mirou::BoosterController>(*this);
  StaffController = std::make_shared<Mirou::StaffController>(*this);
}

LevelController::~LevelController() = default;

LevelManagerCSO* LevelController::LevelManager() const {
  return UniverseController::Data().LevelManager();
}

// A daily time of 120 at game speed 1 and speed modifier 2 gives 60.
float LevelController::LevelDuration() const {
  Universe& universe = UniverseController::Data();
  return universe.UpgradeManager()->Config->DailyTime /
         (universe.GameConfig()->GameSpeed * static_cast<float>(BoosterController->SpeedModifier));
}

// The flag is cleared first, so that listeners starting their work already see a running day.
void LevelController::InvokeStartLevel() {
  EndOfTheDay = false;
  OnStartLevel.Invoke();
}

// The flag is up before the listeners run, so one that tests it will not end the day again. The
// method itself makes no test: two calls raise the event twice.
void LevelController::InvokeEndLevel(EndLevelType type) {
  EndOfTheDay = true;
  OnEndLevel.Invoke(type);
}

void LevelController::Describe(Engine::TypeBuilder<LevelController>& type) {
  type.Field("EndOfTheDay", &LevelController::EndOfTheDay)
      .Field("UIController", &LevelController::UIController)
      .Field("BoosterController", &LevelController::BoosterController)
      .Field("MapController", &LevelController::MapController)
      .Field("CustomerController", &LevelController::CustomerController)
      .Field("ShopkeeperController", &LevelController::ShopkeeperController)
      .Field("ReportController", &LevelController::ReportController)
      .Field("ProductController", &LevelController::ProductController)
      .Field("StaffController", &LevelController::StaffController)
      .Event("OnStartLevel", &LevelController::OnStartLevel)
      .Event("OnEndLevel", &LevelController::OnEndLevel)
      .Property("LevelDuration", &LevelController::LevelDuration)
      .Method("InvokeStartLevel", &LevelController::InvokeStartLevel)
      .Method("InvokeEndLevel", &LevelController::InvokeEndLevel);
}

}  // namespace Mirou
