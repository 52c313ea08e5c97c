#pragma once
// The plain controller of the day's crowd: the two queues of waiting customers, the index of
// the last arrival and the crowd's events, and the three numbers that drive the crowd: how many
// come today, how far apart they come and how long each of them waits. The crowd views run the
// day; this controller takes no decision over time itself.

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "game/day/customer.h"

namespace Mirou {

class LevelController;
class Customer;
class BusinessController;
class ShopkeeperController;
class UpgradeManagerCSO;

// One accepted delivery order.
struct DeliveryConfig {
  int Quantity = 0;  // cups
  int Reward = 0;    // coins

  static void Describe(Engine::TypeBuilder<DeliveryConfig>& type);
};

// The waiting customers' views, front first.
using CustomerQueue = std::vector<CustomerViewRef>;

class CustomerController {
 public:
  explicit CustomerController(Mirou::LevelController& levelController)
      : _levelController(&levelController) {}

  // Front first. The lists belong to the queue views, which make new ones at every day start.
  std::shared_ptr<CustomerQueue> ShopQueue;
  std::shared_ptr<CustomerQueue> BaristaQueue;
  Engine::Event<std::shared_ptr<DeliveryConfig>> OnAddDelivery;
  Engine::Event<int, Customer*> OnCustomerSpawned;
  Engine::Event<> OnCustomerLeftQueue;
  Engine::Event<int> OnCustomerJoinQueue;
  Engine::Event<Customer*> OnCustomerJoinQueueStaff;
  // The index within the day of the last arrival; not reset between days.
  int CurrentSpawnID = 0;

  Mirou::LevelController& LevelController() const { return *_levelController; }
  CustomerController& Self() { return *this; }
  Mirou::BusinessController& BusinessController() const;
  Mirou::ShopkeeperController& ShopkeeperController() const;
  UpgradeManagerCSO* UpgradeManager() const;

  // Computed anew on every read; the booster doubles it.
  int RuntimeTotalCustomers() const;
  // The customers modifier enters twice: once in the count, once here.
  float SpawnTime() const;
  float WaitTime() const;

  void SetQueue(std::shared_ptr<CustomerQueue> queue) { ShopQueue = std::move(queue); }
  void SetQueueStaff(std::shared_ptr<CustomerQueue> queue) { BaristaQueue = std::move(queue); }
  bool HasShopQueue() const { return ShopQueue && !ShopQueue->empty(); }
  bool HasBaristaQueue() const { return BaristaQueue && !BaristaQueue->empty(); }
  // With a barista, a newcomer takes the second queue once the shop queue is two longer.
  bool ShouldGotoStaffQueue() const;

  void InvokeOnCustomerSpawned(int index, Customer* customer);
  // The report counts the leaver before any listener hears of it.
  void InvokeCustomerLeftQueue();
  // Raised before the newcomer is added, so the count leaves it out.
  void InvokeCustomerJoinQueue();
  void InvokeCustomerJoinQueueStaff(Customer* customer) {
    OnCustomerJoinQueueStaff.Invoke(customer);
  }
  void InvokeAddDelivery(std::shared_ptr<DeliveryConfig> config) { OnAddDelivery.Invoke(config); }

  static void Describe(Engine::TypeBuilder<CustomerController>& type);

 private:
  Mirou::LevelController* _levelController;
};

}  // namespace Mirou
