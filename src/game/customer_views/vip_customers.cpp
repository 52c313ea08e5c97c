/*
 * Spawn indexes are drawn when a level starts and compared with each arrival, and the customers
 * that match get their own model and pay a tip. The crowd views and the part views never call each
 * other: the crowd side writes the type, and for a celebrity the asset, onto the customer, and a
 * part view works from that customer's own data. The index lists live from the start event to the
 * end event, so a customer spawned before the start event stays ordinary. The celebrity part view
 * reuses the whole VIP flow and changes it only through the virtual hooks.
 */
#include "game/customer_views/vip_customers.h"

#include <algorithm>

#include "engine/base/mathf.h"
#include "engine/base/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/factory_object.h"
#include "framework/core/views/character_visuals.h"
#include "framework/core/widgets/scene_object_extension.h"
#include "game/customer_views/customer_view.h"
#include "game/data/celebs.h"
#include "game/data/game_sound.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/level_utils.h"
#include "game/data/staff.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"
#include "game/day/money_effect.h"
#include "game/day/report_controller.h"
#include "game/day/ui_controller.h"

using namespace Engine;

namespace Mirou {

// Lets the celebrity crowd view build an entry in place from a drawn index and a raw asset
// pointer.
CelebsConfig::CelebsConfig(int id, CelebsCSO* cso) : ID(id), CSO(cso) {}

void CelebsConfig::Describe(TypeBuilder<CelebsConfig>& type) {
  type.Constructor<>().Field("ID", &CelebsConfig::ID).Field("CSO", &CelebsConfig::CSO);
}

// Choosing VIPs.

void CustomerControllerView_VIPCustomer::OnSetup() {
  LevelController& level = Data()->LevelController();
  Subscribe(level.OnStartLevel, &CustomerControllerView_VIPCustomer::Data_OnStartLevel);
  Subscribe(level.OnEndLevel, &CustomerControllerView_VIPCustomer::Data_OnEndLevel);
  Subscribe(Data()->OnCustomerSpawned, &CustomerControllerView_VIPCustomer::Data_OnCustomerSpawned);
}

void CustomerControllerView_VIPCustomer::Data_OnStartLevel() {
  // While VIPs are locked the list stays empty, so the spawn handler matches nobody.
  if (LevelUtils::IsLockedVIP()) return;
  // The draws are independent, so an index can repeat: draws of 4, 9 and 4 give two VIPs, not
  // three, because the spawn handler only asks whether an index is in the list.
  LevelManagerCSO& levels = *Data()->LevelController().LevelManager();
  // Each turn draws its own bound, so the loop ends at the first turn not below its draw.
  for (int i = 0; i < levels.GetTotalVIPCustomer(); ++i)
    _vipIds.push_back(Random::Range(0, Data()->RuntimeTotalCustomers()));
}

// The start handler only appends, so without this clear a finished day's indexes would go on
// matching the next day's arrivals.
void CustomerControllerView_VIPCustomer::Data_OnEndLevel(EndLevelType) { _vipIds.clear(); }

void CustomerControllerView_VIPCustomer::Data_OnCustomerSpawned(int index, Customer* customer) {
  if (customer && std::find(_vipIds.begin(), _vipIds.end(), index) != _vipIds.end())
    customer->Type = CustomerType::Vip;
}

void CustomerControllerView_VIPCustomer::Describe(
    TypeBuilder<CustomerControllerView_VIPCustomer>& type) {
  type.Base<Lumora::View<CustomerController>>().Constructor<>().Field(
      "_vipIds", &CustomerControllerView_VIPCustomer::_vipIds);
}

// Choosing celebrities.

void CustomerControllerView_Celebs::OnSetup() {
  LevelController& level = Data()->LevelController();
  Subscribe(level.OnStartLevel, &CustomerControllerView_Celebs::Data_OnStartLevel);
  Subscribe(level.OnEndLevel, &CustomerControllerView_Celebs::Data_OnEndLevel);
  Subscribe(Data()->OnCustomerSpawned, &CustomerControllerView_Celebs::Data_OnCustomerSpawned);
}

// Every celebrity rolls IsShowup once per level start, and only a successful roll draws an arrival
// index. Without a customer manager or a celebrity list the day simply has no celebrities.
void CustomerControllerView_Celebs::Data_OnStartLevel() {
  CustomerManagerSO* customers = UniverseController::Data().CustomerManager();
  if (!customers || !customers->CelebsManager) return;
  for (const Ref<CelebsCSO>& celebrity : customers->CelebsManager->Celebs)
    if (celebrity && celebrity->IsShowup())
      _celebsIds.emplace_back(Random::Range(0, Data()->RuntimeTotalCustomers()), celebrity.Get());
}

void CustomerControllerView_Celebs::Data_OnEndLevel(EndLevelType) { _celebsIds.clear(); }

void CustomerControllerView_Celebs::Data_OnCustomerSpawned(int index, Customer* customer) {
  if (!customer) return;
  // The loop does not stop at a match. If two celebrities drew the same index, the later entry
  // overwrites the asset of the earlier one and a single celebrity appears.
  for (const CelebsConfig& entry : _celebsIds) {
    if (entry.ID != index) continue;
    // The VIP crowd view writes the same field from the same event, so when both views picked this
    // index, the handler that runs last decides the type.
    customer->Type = CustomerType::Celebs;
    customer->Vip->SetCelebsCSO(entry.CSO.Get());
  }
}

void CustomerControllerView_Celebs::Describe(TypeBuilder<CustomerControllerView_Celebs>& type) {
  type.Base<Lumora::View<CustomerController>>().Constructor<>().Field(
      "_celebsIds", &CustomerControllerView_Celebs::_celebsIds);
}

// The special customers' model and tip.

void CustomerVipView::OnSetup() {
  _tipMoney = 0;
  Data_OnBecameVIP();
  Subscribe(Data()->Customer().Animation->OnStateChanged, &CustomerVipView::Data_OnStateChanged);
}

Template* CustomerVipView::Model() const { return Data()->VipTemplate(); }

Template* CustomerVipView_Celebs::Model() const { return Data()->CelebsTemplate.Get(); }

// Empties the container before filling it, so calling this again replaces the model instead of
// stacking a second one. The new model's visual config is then handed to the customer's visual.
// With no template the container is left empty and the visual is not told of a change.
void CustomerVipView::Data_OnBecameVIP() {
  if (!_container) return;
  Lumora::SceneObjectExtension::DestroyAllChildren(_container->Owner());
  Template* model = Model();
  if (!model) return;
  SceneObject& instance = Instantiate(*model, _container.Get());
  Data()->Customer().Visual->InvokeChangeVisual(
      instance.GetComponent<Lumora::CharacterVisualConfig>());
}

// Sets the flag that CelebsCSO saves, so the meeting outlasts the day; meeting the same celebrity
// again changes nothing.
void CustomerVipView_Celebs::OnDrink() {
  if (Data()->CelebsCSO) Data()->CelebsCSO->Unlocked = true;
}

void CustomerVipView::Data_OnStateChanged(Lumora::AnimationState state, float) {
  // Other animation states pass through the same event and must not pay.
  if (state != Lumora::AnimationState::Drink) return;
  OnDrink();
  if (_tipEffect) _tipEffect->Play();
  LevelController& level = Data()->Customer().Controller->LevelController();
  const int base = level.LevelManager()->GetTipFromVIPCustomer();
  StaffManagerCSO* staff = UniverseController::Data().StaffManager();
  // Without a staff manager the factor is 1, which leaves the base tip as it is.
  const float stat = staff ? staff->GetTotalTipStat() : 1.0f;
  // Halves go to the even neighbour: a base of 10 with a stat of 1.25 gives 12.5, which becomes
  // 12. Tip runs after the rounding, so a VIP pays 12 and a celebrity 24, not 25.
  const int rounded = static_cast<int>(Mathf::RoundHalfEven(static_cast<float>(stat * base)));
  const int tip = Tip(rounded);
  _tipMoney = tip;
  level.UIController->InvokeSetCurrencyVisual(tip);
  // The report gets its income before the label is spawned, so the tip counts even when no label
  // comes back.
  level.ReportController->AddIncomeFromTip(tip);
  if (auto* label =
          Lumora::FactoryObject::Spawn<MoneyEffect>(MoneyEffect::Pool, MoneyEffect::Template))
    label->SetProfitText(tip, GetTransform().position() + Vector3(0, 0.75f, 0));
  GameSound::PlaySFX("sfx-tip", 0.5f);
}

void CustomerVipView::Describe(TypeBuilder<CustomerVipView>& type) {
  type.Base<Lumora::View<CustomerVip>>()
      .Constructor<>()
      .Field("_container", &CustomerVipView::_container)
      .Field("_tipMoney", &CustomerVipView::_tipMoney)
      .Field("_tipEffect", &CustomerVipView::_tipEffect)
      .Method("Data_OnBecameVIP", &CustomerVipView::Data_OnBecameVIP);
}

// Adds no fields of its own; the container, the tip and the effect are registered by the base
// view.
void CustomerVipView_Celebs::Describe(TypeBuilder<CustomerVipView_Celebs>& type) {
  type.Base<CustomerVipView>().Constructor<>();
}

}  // namespace Mirou
