#pragma once
// VIP and celebrity customers: two crowd views choose at day start which arrivals of the day are
// VIPs or celebrities and retype them as they spawn; two part views swap in the special model and
// pay the tip when the customer starts drinking. A celebrity who drinks is met for good.

#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/typed_view.h"
#include "game/day/customer.h"
#include "game/day/customer_controller.h"
#include "game/day/end_level_type.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

namespace Mirou {

class CelebsCSO;

struct CelebsConfig {
  CelebsConfig() = default;
  CelebsConfig(int id, CelebsCSO* cso);

  int ID = 0;  // the spawn index
  Engine::Ref<CelebsCSO> CSO;

  static void Describe(Engine::TypeBuilder<CelebsConfig>& type);
};

class CustomerControllerView_VIPCustomer : public Lumora::View<CustomerController> {
 public:
  std::vector<int> _vipIds;

  void Data_OnStartLevel();
  void Data_OnEndLevel(EndLevelType type);
  void Data_OnCustomerSpawned(int index, Customer* customer);

  static void Describe(Engine::TypeBuilder<CustomerControllerView_VIPCustomer>& type);

 protected:
  void OnSetup() override;
};

class CustomerControllerView_Celebs : public Lumora::View<CustomerController> {
 public:
  std::vector<CelebsConfig> _celebsIds;

  void Data_OnStartLevel();
  void Data_OnEndLevel(EndLevelType type);
  void Data_OnCustomerSpawned(int index, Customer* customer);

  static void Describe(Engine::TypeBuilder<CustomerControllerView_Celebs>& type);

 protected:
  void OnSetup() override;
};

// The VIP's part view; the celebrity's differs in its model, its tip and the meeting.
class CustomerVipView : public Lumora::View<CustomerVip> {
 public:
  Engine::Ref<Engine::Transform> _container;
  int _tipMoney = 0;
  Engine::Ref<Engine::ParticleSystem> _tipEffect;

  void Data_OnBecameVIP();
  void Data_OnStateChanged(Lumora::AnimationState state, float speed);

  static void Describe(Engine::TypeBuilder<CustomerVipView>& type);

 protected:
  void OnSetup() override;

  virtual Engine::Template* Model() const;
  virtual int Tip(int rounded) const { return rounded; }
  virtual void OnDrink() {}
};

class CustomerVipView_Celebs : public CustomerVipView {
 public:
  static void Describe(Engine::TypeBuilder<CustomerVipView_Celebs>& type);

 protected:
  Engine::Template* Model() const override;
  int Tip(int rounded) const override { return 2 * rounded; }
  void OnDrink() override;
};

}  // namespace Mirou
