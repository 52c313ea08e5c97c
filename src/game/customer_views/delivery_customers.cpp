/*
 * Carries a delivery from the player's request to the payout. CustomerControllerView_Shipper marks
 * the next customer to spawn as the courier, gives it the delivery's quantity and reward, and
 * shows progress as orders are finished. CustomerShipperView supplies the courier's model, while
 * CustomerOrderView_Shipper parks a vehicle, walks the served courier out to it, pays the reward
 * and sends both off. The two sides share no direct calls: the quantity and reward set on the
 * customer's Order at spawn are what the later steps read.
 */
#include "game/customer_views/delivery_customers.h"

#include "engine/base/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/scene/wait.h"
#include "framework/core/runtime/factory_object.h"
#include "framework/core/views/character_visuals.h"
#include "framework/core/widgets/scene_object_extension.h"
#include "game/customer_views/customer_view.h"
#include "game/data/game_sound.h"
#include "game/data/level_tables.h"
#include "game/data/level_utils.h"
#include "game/day/level_controller.h"
#include "game/day/map_config.h"
#include "game/day/map_controller.h"
#include "game/day/money_effect.h"
#include "game/day/report_controller.h"
#include "game/day/shopkeeper_controller.h"
#include "game/day/ui_controller.h"
#include "game/screens/ingame_ui.h"

using namespace Engine;

namespace Mirou {

// Marking the courier.

void CustomerControllerView_Shipper::OnSetup() {
  // -1 means that no courier is awaited.
  _selectedShipperID = -1;
  LevelController& level = Data()->LevelController();
  Subscribe(Data()->OnAddDelivery, &CustomerControllerView_Shipper::AddShipper);
  Subscribe(Data()->OnCustomerSpawned, &CustomerControllerView_Shipper::Data_OnCustomerSpawned);
  Subscribe(level.OnEndLevel, &CustomerControllerView_Shipper::Data_OnEndLevel);
  // Shopkeeper and barista report to the same handler. It reads the amount still owed from the
  // order itself, so it does not matter who served.
  Subscribe(level.ShopkeeperController->OnFinishOrder,
            &CustomerControllerView_Shipper::Data_OnFinishOrder);
  Subscribe(level.ShopkeeperController->OnBaristaFinishOrder,
            &CustomerControllerView_Shipper::Data_OnFinishOrder);
}

void CustomerControllerView_Shipper::AddShipper(std::shared_ptr<DeliveryConfig> config) {
  if (!config) return;
  _config = config;
  // The courier is the next customer, not one already in the queue: with CurrentSpawnID at 7, the
  // spawn with index 8 is marked. This holds even without the panel, which only shows it.
  _selectedShipperID = Data()->CurrentSpawnID + 1;
  if (!_ingameUIPanelConfig) return;
  // The button stays off while this delivery runs, since a second request would overwrite _config
  // and the selected index. Data_OnFinishOrder turns it on again.
  _ingameUIPanelConfig->EnableDeliveryBtn(false);
  _ingameUIPanelConfig->SetDelivery(0, config->Quantity);
}

void CustomerControllerView_Shipper::Data_OnCustomerSpawned(int index, Customer* customer) {
  // AddShipper stores _config before it sets the index, so a match here means that _config is
  // there to read.
  if (!customer || index != _selectedShipperID) return;
  // The type has to be set before the view is fetched, because GetCustomerView picks the template
  // by it.
  customer->Type = CustomerType::Shipper;
  customer->Order->SetOrderQuantity(_config->Quantity);
  customer->Order->SetOrderReward(_config->Reward);
  currentShipper = customer;
}

// Runs for other customers' orders too. While the courier is still waiting these just show the
// same progress again. With a quantity of 6 and 4 still owed, the panel shows 2 of 6.
void CustomerControllerView_Shipper::Data_OnFinishOrder() {
  if (!currentShipper) return;
  const int owed = currentShipper->Order->OrderQuantity;
  if (_ingameUIPanelConfig)
    _ingameUIPanelConfig->SetDelivery(_config->Quantity - owed, _config->Quantity);
  if (owed != 0) return;
  // The delivery is complete, so the pointer is dropped and later orders no longer touch the
  // panel.
  currentShipper = nullptr;
  if (_ingameUIPanelConfig) _ingameUIPanelConfig->EnableDeliveryBtn(true);
}

// Customers do not outlast the day's run, so neither the awaited index nor the pointer may carry
// over to the next level.
void CustomerControllerView_Shipper::Data_OnEndLevel(EndLevelType) {
  _selectedShipperID = -1;
  currentShipper = nullptr;
}

void CustomerControllerView_Shipper::Describe(TypeBuilder<CustomerControllerView_Shipper>& type) {
  type.Base<Lumora::View<CustomerController>>()
      .Constructor<>()
      .Field("_ingameUIPanelConfig", &CustomerControllerView_Shipper::_ingameUIPanelConfig)
      .Field("_selectedShipperID", &CustomerControllerView_Shipper::_selectedShipperID)
      .Field("_config", &CustomerControllerView_Shipper::_config)
      .Method("AddShipper", &CustomerControllerView_Shipper::AddShipper);
}

// The courier's model.

void CustomerShipperView::OnSetup() {
  Template* model = Data()->ShipperTemplate();
  if (!model || !_container) return;
  SceneObject& instance = Instantiate(*model, _container.Get());
  // Announced on the customer's Visual part, so CustomerAnimationView takes its animator from this
  // model just as it does from a plain one.
  Data()->Customer().Visual->InvokeChangeVisual(
      instance.GetComponent<Lumora::CharacterVisualConfig>());
}

void CustomerShipperView::OnTeardown() {
  // Emptied before the view is used again, or the next courier would get a second model in the
  // same container.
  if (_container) Lumora::SceneObjectExtension::DestroyAllChildren(_container->Owner());
  View::OnTeardown();
}

void CustomerShipperView::Describe(TypeBuilder<CustomerShipperView>& type) {
  type.Base<Lumora::View<CustomerShipper>>().Constructor<>().Field(
      "_container", &CustomerShipperView::_container);
}

// The courier's order.

Mirou::MapConfig* CustomerOrderView_Shipper::MapConfig() const {
  // Looked up on each call rather than stored. Only the final result may be null, and callers
  // check for that; every link before it has to exist.
  return Data()->Customer().Controller->LevelController().MapController->MapConfigView.Get();
}

void CustomerOrderView_Shipper::OnSetup() {
  Subscribe(Data()->OnStartOrdering, &CustomerOrderView_Shipper::Data_OnStartOrdering);
  Subscribe(Data()->OnFinishOrdering, &CustomerOrderView_Shipper::Data_OnFinishOrdering);
  Subscribe(Data()->Customer().Controller->LevelController().UIController->OnBackToHome,
            &CustomerOrderView_Shipper::Data_OnBackToHome);
  if (_vehicles.empty()) return;
  // The choice is kept, because mounting and teardown must act on this same vehicle.
  _currentVehicle = _vehicles[Random::Range(0, static_cast<int>(_vehicles.size()))];
  if (!_currentVehicle) return;
  _currentVehicle->SetActive(true);
  _currentVehicle->GetTransform().SetParent(nullptr, true);  // stays parked where it is
}

void CustomerOrderView_Shipper::OnTeardown() {
  if (_currentVehicle) _currentVehicle->SetActive(false);
  // Undoes the lift that ShippingTask gives the model, so a reused view starts at ground level.
  if (_visualContainer) _visualContainer->SetLocalPosition(Vector3(0, 0, 0));
  View::OnTeardown();
}

void CustomerOrderView_Shipper::Data_OnStartOrdering() {
  Data()->Customer().Animation->ChangeAnimationState(Lumora::AnimationState::WaitingIdle, 1);
}

// The parent is set first because the zeroed rotation and position are relative to it. A second
// call gives the same result, so finishing an order and going home may both mount.
void CustomerOrderView_Shipper::Mount() {
  if (!_currentVehicle || !_vehicleContainer) return;
  Transform& vehicle = _currentVehicle->GetTransform();
  vehicle.SetParent(_vehicleContainer.Get(), false);
  vehicle.SetLocalRotation(Quaternion::Euler(0, 0, 0));
  vehicle.SetLocalPosition(Vector3(0, 0, 0));
}

void CustomerOrderView_Shipper::Data_OnFinishOrdering() {
  if (_payEffect) _payEffect->Play();
  Mirou::MapConfig* map = MapConfig();
  // Without a map the target is the courier's own position: distance and duration are 0 and the
  // arrival steps still follow.
  const Vector3 target = map ? map->ShipperPosition() : GetTransform().position();
  // 1.2 units a second, scaled by the level speed: 6 units take 5 seconds at speed 1 and 2.5 at
  // speed 2.
  const float duration =
      Vector3::Distance(GetTransform().position(), target) / 1.2f / LevelUtils::LevelSpeed();
  // Customer() gives a plain reference. The callback needs shared ownership, so that the customer
  // still exists on arrival.
  std::shared_ptr<Customer> customer = Data()->Customer().View->Data();
  Ref<CustomerOrderView_Shipper> self(this);
  customer->Move->InvokeStartMoving(target, duration, true, [self, customer] {
    if (self) self->ShippingTask().Forget(self.Get());
    // Counted from arrival, not from the end of the ride. ShippingTask waits 1 before riding off,
    // so about 3 remain in view. Leaving is requested even if this view has gone.
    customer->Left->InvokeOnCustomerLeft(4);
  });
}

Task<> CustomerOrderView_Shipper::ShippingTask() {
  std::shared_ptr<Customer> customer = Data()->Customer().View->Data();
  Mirou::MapConfig* map = MapConfig();
  const Vector3 spot = map ? map->GetRandomShipSpot() : GetTransform().position();
  // Worked out before the pause, from where the courier stands now; it does not move until the
  // ride starts.
  const float time =
      Vector3::Distance(GetTransform().position(), spot) / 1.2f / LevelUtils::LevelSpeed();
  customer->Animation->ChangeAnimationState(Lumora::AnimationState::Idle, 1);
  Mount();
  if (_visualContainer) _visualContainer->SetLocalPosition(Vector3(0, 0.1f, 0));
  if (_tipEffect) _tipEffect->Play();
  LevelController& level = customer->Controller->LevelController();
  const int reward = customer->Order->OrderReward;
  level.UIController->InvokeSetCurrencyVisual(reward);
  // The currency display and the day's report are told separately, and both must get the same
  // reward.
  level.ReportController->AddIncomeFromDelivery(reward);
  // The floating label is optional: if none can be spawned, the income has already been counted.
  if (auto* label =
          Lumora::FactoryObject::Spawn<MoneyEffect>(MoneyEffect::Pool, MoneyEffect::Template))
    label->SetProfitText(reward, GetTransform().position() + Vector3(0, 0.75f, 0));
  GameSound::PlaySFX("sfx-tip", 0.5f);
  // After this pause only the locals customer, spot and time are used, so resuming reads nothing
  // from the view itself.
  co_await Delay(1.0f);
  // No callback is needed, since the departure is already scheduled; CustomerMoveView tests for an
  // empty one.
  customer->Move->InvokeStartMoving(spot, time, false, nullptr);
  // Set once more after the move has started, so that the courier rides in the idle pose.
  customer->Animation->ChangeAnimationState(Lumora::AnimationState::Idle, 1);
}

// Setup detached the vehicle from the courier. Mounting it puts it back under the customer's view
// instead of leaving it loose in the scene.
void CustomerOrderView_Shipper::Data_OnBackToHome() { Mount(); }

void CustomerOrderView_Shipper::Describe(TypeBuilder<CustomerOrderView_Shipper>& type) {
  type.Base<Lumora::View<CustomerOrder>>()
      .Constructor<>()
      .Field("_tipEffect", &CustomerOrderView_Shipper::_tipEffect)
      .Field("_payEffect", &CustomerOrderView_Shipper::_payEffect)
      .Field("_visualContainer", &CustomerOrderView_Shipper::_visualContainer)
      .Field("_vehicleContainer", &CustomerOrderView_Shipper::_vehicleContainer)
      .Field("_vehicles", &CustomerOrderView_Shipper::_vehicles)
      .Field("_currentVehicle", &CustomerOrderView_Shipper::_currentVehicle);
}

}  // namespace Mirou
