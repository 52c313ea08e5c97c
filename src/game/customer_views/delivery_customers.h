#pragma once
// Delivery customers: once the player accepts a delivery, the next arrival comes as a courier,
// parks its vehicle at the ship anchor, queues, is served every cup of the order, walks back, is
// paid the reward and rides off. The crowd view marks the courier and keeps the HUD's delivery
// widget up to date; two part views show the courier and run the order's end.

#include <memory>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/task.h"
#include "framework/core/views/typed_view.h"
#include "game/day/customer.h"
#include "game/day/customer_controller.h"
#include "game/day/end_level_type.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Mirou {

class IngameUIPanelConfig;
class MapConfig;

class CustomerControllerView_Shipper : public Lumora::View<CustomerController> {
 public:
  Engine::Ref<IngameUIPanelConfig> _ingameUIPanelConfig;
  int _selectedShipperID = -1;
  std::shared_ptr<DeliveryConfig> _config = std::make_shared<DeliveryConfig>();
  // The courier being served; the crowd keeps it alive while its view shows it.
  Customer* currentShipper = nullptr;

  void AddShipper(std::shared_ptr<DeliveryConfig> config);
  void Data_OnCustomerSpawned(int index, Customer* customer);
  void Data_OnFinishOrder();
  void Data_OnEndLevel(EndLevelType type);

  static void Describe(Engine::TypeBuilder<CustomerControllerView_Shipper>& type);

 protected:
  void OnSetup() override;
};

class CustomerShipperView : public Lumora::View<CustomerShipper> {
 public:
  Engine::Ref<Engine::Transform> _container;

  static void Describe(Engine::TypeBuilder<CustomerShipperView>& type);

 protected:
  void OnSetup() override;
  void OnTeardown() override;
};

class CustomerOrderView_Shipper : public Lumora::View<CustomerOrder> {
 public:
  Engine::Ref<Engine::ParticleSystem> _tipEffect;
  Engine::Ref<Engine::ParticleSystem> _payEffect;
  Engine::Ref<Engine::Transform> _visualContainer;
  Engine::Ref<Engine::Transform> _vehicleContainer;
  std::vector<Engine::Ref<Engine::SceneObject>> _vehicles;
  Engine::Ref<Engine::SceneObject> _currentVehicle;

  Mirou::MapConfig* MapConfig() const;
  void Data_OnStartOrdering();
  void Data_OnFinishOrdering();
  void Data_OnBackToHome();

  static void Describe(Engine::TypeBuilder<CustomerOrderView_Shipper>& type);

 protected:
  void OnSetup() override;
  void OnTeardown() override;

 private:
  Engine::Task<> ShippingTask();
  void Mount();
};

}  // namespace Mirou
