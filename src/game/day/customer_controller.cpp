/*
 * Works out the size and pace of the day's crowd from prices, upgrades and boosters, and relays
 * arrivals and departures to listeners. The numbers are fetched through the level hub and the
 * universe data on each call instead of being cached here. SpawnTime builds on
 * RuntimeTotalCustomers, and it and WaitTime are both divided by the level speed, which keeps
 * spacing and patience in step.
 */
#include "game/day/customer_controller.h"

#include "engine/reflect/type_builder.h"
#include "game/data/level_utils.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/day/booster_controller.h"
#include "game/day/business_controller.h"
#include "game/day/customer.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"
#include "game/day/report_controller.h"
#include "game/day/shopkeeper_controller.h"

namespace Mirou {

// Business hangs under the product controller, so the hub must have built that one before this is
// called.
BusinessController& CustomerController::BusinessController() const {
  return *LevelController().ProductController->BusinessController;
}

ShopkeeperController& CustomerController::ShopkeeperController() const {
  return *LevelController().ShopkeeperController;
}

UpgradeManagerCSO* CustomerController::UpgradeManager() const {
  return UniverseController::Data().UpgradeManager();
}

int CustomerController::RuntimeTotalCustomers() const {
  const int base = LevelUtils::GetRuntimeTotalCustomers(BusinessController().PriceRatio());
  return base * LevelController().BoosterController->CustomersModifier;
}

// Spreads the daily time evenly over the crowd: a daily time of 120 at level speed 1, with 40
// customers and a modifier of 1, gives a gap of 3.
float CustomerController::SpawnTime() const {
  const float total = UpgradeManager()->TotalDailyTime();
  const int n = RuntimeTotalCustomers() * LevelController().BoosterController->CustomersModifier;
  return total / (LevelUtils::LevelSpeed() * static_cast<float>(n));
}

float CustomerController::WaitTime() const {
  return UpgradeManager()->TotalCustomerWaitTime() / LevelUtils::LevelSpeed();
}

// Both queues must be set once there is a barista; without one neither is touched. Adding 1 on the
// staff side avoids a subtraction that would wrap, as the sizes are unsigned. With 3 in the shop
// queue, 1 in the other gives 3 > 2 and sends the newcomer over, while 2 gives 3 > 3 and does not.
bool CustomerController::ShouldGotoStaffQueue() const {
  if (!ShopkeeperController().HaveBarista) return false;
  return ShopQueue->size() > BaristaQueue->size() + 1;
}

// The index is stored first, so a listener that reads CurrentSpawnID finds this arrival and not
// the previous one.
void CustomerController::InvokeOnCustomerSpawned(int index, Customer* customer) {
  CurrentSpawnID = index;
  OnCustomerSpawned.Invoke(index, customer);
}

void CustomerController::InvokeCustomerLeftQueue() {
  LevelController().ReportController->AddCustomerLeft();
  OnCustomerLeftQueue.Invoke();
}

// A shop queue that is not set yet counts as empty.
void CustomerController::InvokeCustomerJoinQueue() {
  OnCustomerJoinQueue.Invoke(ShopQueue ? static_cast<int>(ShopQueue->size()) : 0);
}

void DeliveryConfig::Describe(Engine::TypeBuilder<DeliveryConfig>& type) {
  type.Constructor<>()
      .Field("Quantity", &DeliveryConfig::Quantity)
      .Field("Reward", &DeliveryConfig::Reward);
}

// No constructor is registered, because the controller can be made only with a LevelController.
void CustomerController::Describe(Engine::TypeBuilder<CustomerController>& type) {
  type.Field("LevelController", &CustomerController::_levelController)
      .Field("ShopQueue", &CustomerController::ShopQueue)
      .Field("BaristaQueue", &CustomerController::BaristaQueue)
      .Event("OnAddDelivery", &CustomerController::OnAddDelivery)
      .Event("OnCustomerSpawned", &CustomerController::OnCustomerSpawned)
      .Event("OnCustomerLeftQueue", &CustomerController::OnCustomerLeftQueue)
      .Event("OnCustomerJoinQueue", &CustomerController::OnCustomerJoinQueue)
      .Event("OnCustomerJoinQueueStaff", &CustomerController::OnCustomerJoinQueueStaff)
      .Field("CurrentSpawnID", &CustomerController::CurrentSpawnID)
      .Property("RuntimeTotalCustomers", &CustomerController::RuntimeTotalCustomers)
      .Property("SpawnTime", &CustomerController::SpawnTime)
      .Property("WaitTime", &CustomerController::WaitTime)
      .Method("HasShopQueue", &CustomerController::HasShopQueue)
      .Method("HasBaristaQueue", &CustomerController::HasBaristaQueue)
      .Method("ShouldGotoStaffQueue", &CustomerController::ShouldGotoStaffQueue)
      .Method("InvokeAddDelivery", &CustomerController::InvokeAddDelivery);
}

}  // namespace Mirou
