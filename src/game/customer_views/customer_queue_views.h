#pragma once
// The two views that run the day's crowd: CustomerControllerView spawns the day's customers one
// after another, keeps the shop queue walking to its slots and hands the front customer's
// finished order on; CustomerControllerView_Barista does the same for the barista's queue but
// spawns nobody. Slots run from the queue's anchor along -z, half a unit apart.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/cancellation.h"
#include "engine/scene/task.h"
#include "framework/core/views/typed_view.h"
#include "game/day/customer_controller.h"
#include "game/day/end_level_type.h"

namespace Engine {
class Transform;
}

namespace Mirou {

class MapConfig;

// What the two queues share: the slots, the list and the walking up.
class CustomerQueueViewBase : public Lumora::View<CustomerController> {
 public:
  std::vector<Engine::Vector3> _queuePosition;
  std::shared_ptr<CustomerQueue> _waitingQueue = std::make_shared<CustomerQueue>();

  void InitQueue();
  void MoveToQueue(int slotIndex, Customer& customer, float duration,
                   std::function<void()> onCompleted);
  void SortingQueue();
  void Data_OnCustomerLeftQueue() { SortingQueue(); }
  void Data_OnEndLevel(EndLevelType type);
  void Data_OnBackToHome();
  // Each slot as a yellow sphere, for whoever lays out a map.
  void OnDrawGizmos() override;

  static void Describe(Engine::TypeBuilder<CustomerQueueViewBase>& type);

 protected:
  void OnSetup() override;

  virtual Engine::Vector3 QueueAnchor() const = 0;
  virtual void HandToController(std::shared_ptr<CustomerQueue> queue) = 0;
  MapConfig* LiveMap() const;
  // Joins at 1.2 units a second and turns to face the counter on arrival.
  void Join(Customer& customer);
  void ServeFront();
};

class CustomerControllerView : public CustomerQueueViewBase {
 public:
  Engine::Ref<Engine::Transform> _customerContainer;

  void AddInQueue(Customer& customer) { Join(customer); }
  void AddInQueueStaff(Customer& customer);

  static void Describe(Engine::TypeBuilder<CustomerControllerView>& type);

 protected:
  void OnSetup() override;
  Engine::Vector3 QueueAnchor() const override;
  void HandToController(std::shared_ptr<CustomerQueue> queue) override;

 private:
  void Data_OnStartLevel();
  void Data_OnDayEnd(EndLevelType type);
  void Data_OnFinishOrder() { ServeFront(); }
  Engine::Task<> SpawnCustomersTask(Engine::CancellationToken token);

  Engine::CancellationSource spawnToken;
};

class CustomerControllerView_Barista : public CustomerQueueViewBase {
 public:
  static void Describe(Engine::TypeBuilder<CustomerControllerView_Barista>& type);

 protected:
  void OnSetup() override;
  Engine::Vector3 QueueAnchor() const override;
  void HandToController(std::shared_ptr<CustomerQueue> queue) override;

 private:
  void Data_OnStartLevel() { InitQueue(); }
  void Data_OnBaristaFinishOrder() { ServeFront(); }
  void Data_OnCustomerJoinQueueStaff(Customer* customer);
};

}  // namespace Mirou
