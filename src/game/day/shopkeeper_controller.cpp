/*
 * Both counters end in ServeCup and differ only in the event they raise. The counter views ask for
 * the produce times and OutOfIngredients, run their own timers and call one of the two Invoke
 * methods when a cup is done. Stock and price live in the business controller, which is reached
 * through the product controller, so the level must have both in place before any of this is
 * called.
 */
#include "game/day/shopkeeper_controller.h"

#include "engine/reflect/type_builder.h"
#include "game/data/game_sound.h"
#include "game/data/level_utils.h"
#include "game/day/booster_controller.h"
#include "game/day/business_controller.h"
#include "game/day/customer_controller.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"
#include "game/day/report_controller.h"

namespace Mirou {

CustomerController& ShopkeeperController::CustomerController() const {
  return *LevelController().CustomerController;
}

BusinessController& ShopkeeperController::BusinessController() const {
  return *LevelController().ProductController->BusinessController;
}

// Speed and booster multiply: 6 s at level speed 1 with a modifier of 2 takes 3 s. Neither factor
// may be 0. Both are read at each call, so a change counts from the next call on.
float ShopkeeperController::ProduceTime() const {
  return LevelUtils::GetTotalProduceTime() /
         (LevelUtils::LevelSpeed() *
          static_cast<float>(LevelController().BoosterController->SpeedModifier));
}

float ShopkeeperController::BaristaProduceTime() const {
  return LevelUtils::GetTotalBaristaProduceTime() /
         (LevelUtils::LevelSpeed() *
          static_cast<float>(LevelController().BoosterController->SpeedModifier));
}

bool ShopkeeperController::OutOfIngredients() const { return BusinessController().Restock == 0; }

// Does not check the stock; the counter view does so earlier in the same frame. The event comes
// after the stock, the sale and the income are booked, so its listeners already see the new
// figures.
void ShopkeeperController::ServeCup(Engine::Event<>& served) {
  BusinessController().ReduceRestock();
  ReportController& report = *LevelController().ReportController;
  ++report.CupSales;
  report.AddIncome();
  served.Invoke();
  GameSound::PlaySFX("sfx-pay", 0.5f);
}

void ShopkeeperController::InvokeFinishOrder() { ServeCup(OnFinishOrder); }
void ShopkeeperController::InvokeBaristaFinishOrder() { ServeCup(OnBaristaFinishOrder); }

void ShopkeeperController::Describe(Engine::TypeBuilder<ShopkeeperController>& type) {
  type.Field("LevelController", &ShopkeeperController::_levelController)
      .Field("HaveBarista", &ShopkeeperController::HaveBarista)
      .Event("OnFinishOrder", &ShopkeeperController::OnFinishOrder)
      .Event("OnBaristaFinishOrder", &ShopkeeperController::OnBaristaFinishOrder)
      .Property("ProduceTime", &ShopkeeperController::ProduceTime)
      .Property("BaristaProduceTime", &ShopkeeperController::BaristaProduceTime)
      .Property("OutOfIngredients", &ShopkeeperController::OutOfIngredients)
      .Method("InvokeFinishOrder", &ShopkeeperController::InvokeFinishOrder)
      .Method("InvokeBaristaFinishOrder", &ShopkeeperController::InvokeBaristaFinishOrder)
      .Method("SetBaristaStatus", &ShopkeeperController::SetBaristaStatus);
}

}  // namespace Mirou
