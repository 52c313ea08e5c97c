#pragma once
// What happens to a customer from its queue slot until it walks off with its drink or gives up:
// the patience tick of the shop queue, the order view that rates, walks to the drinking or
// waiting area and leaves, and the topping view that works out what the customer pays.

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/cancellation.h"
#include "engine/scene/task.h"
#include "framework/core/views/typed_view.h"
#include "game/day/customer.h"
#include "game/day/customer_controller.h"
#include "game/day/end_level_type.h"

namespace Engine {
class ParticleSystem;
}

namespace Mirou {

class CustomerControllerView_AngryCustomer : public Lumora::View<CustomerController> {
 public:
  static void Describe(Engine::TypeBuilder<CustomerControllerView_AngryCustomer>& type);

 protected:
  void OnSetup() override;

 private:
  void Data_OnStartLevel();
  void Data_OnEndLevel(EndLevelType type);
  // Only customers standing in the shop queue lose patience, one second a tick.
  Engine::Task<> CheckingCustomersTask(Engine::CancellationToken token);

  Engine::CancellationSource checkingToken;
};

class CustomerOrderView : public Lumora::View<CustomerOrder> {
 public:
  Engine::Ref<Engine::ParticleSystem> _payEffect;

  void Data_OnStartOrdering();
  void Data_OnFinishOrdering();
  void Data_OnCancelOrdering();
  void Data_OnWaitingOrdering(float remaining);

  static void Describe(Engine::TypeBuilder<CustomerOrderView>& type);

 protected:
  void OnSetup() override;

 private:
  void WalkTo(Engine::Vector3 spot, float speed, std::function<void()> onArrival);
  // Not tied to the day: the emotion shows after the day's end too.
  static Engine::Task<> ShowEmotionTask(std::shared_ptr<Customer> customer,
                                        CustomerEmotionType emotion);
};

class CustomerToppingView : public Lumora::View<CustomerTopping> {
 public:
  int _totalPay = 0;
  int _likeStat = 0;

  void Data_OnFinishOrdering();

  static void Describe(Engine::TypeBuilder<CustomerToppingView>& type);

 protected:
  void OnSetup() override;
};

}  // namespace Mirou
