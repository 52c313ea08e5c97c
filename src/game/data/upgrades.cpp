/*
 * Prices, sells and saves the game's upgrades and toppings, both paid for in coins. An upgrade's
 * price grows with its level and the current map; a topping is bought once and then gives coins or
 * likes by a random draw. Spending goes through CurrencyExtensions, and the level or flag changes
 * only after the charge succeeds. Upgrade prices and GetUpgrade reach their managers through
 * UniverseController::Data(), which throws when the scene has no controller with a registry.
 */
#include "game/data/upgrades.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/universe_controller.h"

namespace Mirou {

// Level and map index both count from 0, so 1 is added to each to keep the first price above zero.
// With CostPerLevel 50, Level 2 and map index 1 the price is 50 * 3 * 2 = 300.
double UpgradeCSO::GetCost() const {
  const int mapIndex = UniverseController::Data().LevelManager()->Progression->Current;
  return CostPerLevel * (Level + 1) * (mapIndex + 1);
}

// The comparison is strict: a balance equal to the price answers false.
bool UpgradeCSO::CanUpgrade() const {
  return CurrencyExtensions::GetValue(CurrencyType::Coin) > GetCost();
}

bool UpgradeCSO::LevelUp() {
  // The cap is tested before the charge, so a finished upgrade costs nothing.
  if (Level == MaxLevel) return false;
  if (!CurrencyExtensions::MinusValue(CurrencyType::Coin, GetCost(), true)) return false;
  // Raised after the charge, because GetCost reads Level and would otherwise ask for the next
  // level's price.
  Level += 1;
  return true;
}

// The registry wakes an asset before loading it, and again when a saved value is refused, so this
// also clears a half-finished load.
void UpgradeCSO::WakeUp() {
  ComposedSO::WakeUp();
  Level = 0;
}

void UpgradeCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  data.Set("Level", Level);
}

void UpgradeCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  // LevelUp stops only when Level equals MaxLevel, so a saved level above the cap must be pulled
  // back to it or it could keep rising. With a cap of 10, a saved 12 becomes 10 and a saved -1
  // becomes 0.
  Level = std::clamp(data.Get<int>("Level", 0), 0, MaxLevel);
}

// The pointers are plain views of the entries in _upgrades, in that container's order; the caller
// must not delete them.
std::vector<UpgradeCSO*> UpgradeManagerCSO::GetUpgrades() const {
  std::vector<UpgradeCSO*> upgrades;
  for (const Engine::Ref<UpgradeCSO>& upgrade : _upgrades.Values())
    upgrades.push_back(upgrade.Get());
  return upgrades;
}

// Stops at the first upgrade that can be paid for; an empty set answers false.
bool UpgradeManagerCSO::CanUpgrade() const {
  for (const Engine::Ref<UpgradeCSO>& upgrade : _upgrades.Values())
    if (upgrade->CanUpgrade()) return true;
  return false;
}

void UpgradeManagerCSO::ResetUpgrade() {
  for (const Engine::Ref<UpgradeCSO>& upgrade : _upgrades.Values()) upgrade->ResetLevel();
}

UpgradeCSO& UpgradeExtensions::GetUpgrade(UpgradeType type) {
  return UniverseController::Data().UpgradeManager()->GetUpgrade(type);
}

namespace {
// A roll equal to the rate passes: at rate 30, a roll of 30 succeeds and 31 fails. A negative rate
// never passes.
bool Draw(int orderRate) { return Engine::Random::Range(0, 101) <= orderRate; }
}  // namespace

bool ToppingCSO::CanUnlock() const {
  return UnlockedCost < CurrencyExtensions::GetValue(CurrencyType::Coin);
}

// A failed charge returns before the flag is touched, so the topping stays locked.
bool ToppingCSO::Unlock() {
  if (!CurrencyExtensions::MinusValue(CurrencyType::Coin, UnlockedCost, true)) return false;
  Unlocked = true;
  return true;
}

// A locked topping answers false without using up a random number.
bool ToppingCSO::GetChance() const { return Unlocked && Draw(OrderRate); }

void ToppingCSO::WakeUp() {
  ComposedSO::WakeUp();
  Unlocked = false;
}

void ToppingCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  data.Set("Unlocked", Unlocked);
}

void ToppingCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  Unlocked = data.Get<bool>("Unlocked", false);
}

// Each unlocked topping is rolled afresh on each call, so two calls can differ, and the rolls here
// are separate from those in GetTotalLike. If toppings worth 5 and 3 coins are unlocked and only
// the second passes, the result is 3; with none passing it is 0.
int ToppingManagerCSO::GetToppingPay() const {
  int pay = 0;
  for (const Engine::Ref<ToppingCSO>& topping : _toppings)
    if (topping->GetChance()) pay += topping->CoinRate;
  return pay;
}

int ToppingManagerCSO::GetTotalLike() const {
  int like = 0;
  for (const Engine::Ref<ToppingCSO>& topping : _toppings)
    if (topping->GetChance()) like += topping->LikeRate;
  return like;
}

void ToppingManagerCSO::ResetUnlock() {
  for (const Engine::Ref<ToppingCSO>& topping : _toppings) topping->ResetUnlock();
}

// In these descriptions the strings are the registered names, so renaming a member in C++ leaves
// its registered name as it was until the string changes too.
void UpgradeConfigSO::Describe(Engine::TypeBuilder<UpgradeConfigSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("DailyTime", &UpgradeConfigSO::DailyTime)
      .Field("ProduceTime", &UpgradeConfigSO::ProduceTime)
      .Field("CustomerWaitTime", &UpgradeConfigSO::CustomerWaitTime);
}

void UpgradeCSO::Describe(Engine::TypeBuilder<UpgradeCSO>& type) {
  using U = UpgradeCSO;
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("Icon", &U::Icon)
      .Field("Title", &U::Title)
      .Field("Description", &U::Description)
      .Field("Level", &U::Level)
      .Field("CostPerLevel", &U::CostPerLevel)
      .Field("BaseValue", &U::BaseValue)
      .Field("BaseModifier", &U::BaseModifier)
      .Method("GetUpgradeValue", &U::GetUpgradeValue)
      .Method("IsMaxLevel", &U::IsMaxLevel)
      .Method("GetCost", &U::GetCost)
      .Method("CanUpgrade", &U::CanUpgrade)
      .Method("LevelUp", &U::LevelUp)
      .Method("ResetLevel", &U::ResetLevel);
}

void UpgradeManagerCSO::Describe(Engine::TypeBuilder<UpgradeManagerCSO>& type) {
  using U = UpgradeManagerCSO;
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("Config", &U::Config)
      .Field("_upgrades", &U::_upgrades)
      .Protected()
      .Method("CanUpgrade", &U::CanUpgrade)
      .Method("TotalCustomer", &U::TotalCustomer)
      .Method("TotalProduceTime", &U::TotalProduceTime)
      .Method("TotalCustomerWaitTime", &U::TotalCustomerWaitTime)
      .Method("TotalDailyTime", &U::TotalDailyTime)
      .Method("ResetUpgrade", &U::ResetUpgrade);
}

void ToppingCSO::Describe(Engine::TypeBuilder<ToppingCSO>& type) {
  using T = ToppingCSO;
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("Icon", &T::Icon)
      .Field("LocalizeID", &T::LocalizeID)
      .Field("Description", &T::Description)
      .Field("Unlocked", &T::Unlocked)
      .Field("UnlockedCost", &T::UnlockedCost)
      .Field("OrderRate", &T::OrderRate)
      .Field("CoinRate", &T::CoinRate)
      .Field("LikeRate", &T::LikeRate)
      .Method("CanUnlock", &T::CanUnlock)
      .Method("Unlock", &T::Unlock)
      .Method("ResetUnlock", &T::ResetUnlock)
      .Method("GetChance", &T::GetChance);
}

void ToppingManagerCSO::Describe(Engine::TypeBuilder<ToppingManagerCSO>& type) {
  using T = ToppingManagerCSO;
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("_toppings", &T::_toppings)
      .Protected()
      .Property("Toppings", &T::Toppings)
      .Method("GetToppingPay", &T::GetToppingPay)
      .Method("GetTotalLike", &T::GetTotalLike)
      .Method("ResetUnlock", &T::ResetUnlock);
}

}  // namespace Mirou
