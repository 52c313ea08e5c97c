#pragma once
// Lasting improvements bought with coins on the current map: four upgrades of levels 0 to 9,
// and toppings that, once unlocked, are sometimes added to a served drink for extra pay and
// liking. Both go back to their start when the shop moves to the next map.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/data_asset.h"
#include "framework/core/data/composed_so.h"
#include "framework/core/views/enum_dictionary.h"
#include "game/data/game_enums.h"

namespace Mirou {

// The base values the upgrades add to.
class UpgradeConfigSO : public Engine::DataAsset {
 public:
  float DailyTime = 0;         // seconds of a business day
  float ProduceTime = 0;       // seconds to serve one cup
  float CustomerWaitTime = 0;  // a customer's patience in seconds
  static void Describe(Engine::TypeBuilder<UpgradeConfigSO>& type);
};

class UpgradeCSO : public Lumora::Composition::ComposedSO {
 public:
  static constexpr int MaxLevel = 9;

  std::shared_ptr<Engine::Sprite> Icon;
  std::string Title;
  std::string Description;
  int Level = 0;
  double CostPerLevel = 0;
  double BaseValue = 0;
  double BaseModifier = 0;

  double GetUpgradeValue() const { return BaseValue + BaseModifier * Level; }
  bool IsMaxLevel() const { return Level == MaxLevel; }
  // CostPerLevel x (Level + 1) x map number.
  double GetCost() const;
  bool CanUpgrade() const;
  // Charges GetCost() and goes up one level; false, changing nothing, at the top level or when
  // the coins do not cover the cost.
  bool LevelUp();
  void ResetLevel() { Level = 0; }

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  // A saved level outside 0 to 9 is brought back into that range.
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<UpgradeCSO>& type);
};

class UpgradeManagerCSO : public Lumora::Composition::ComposedSO {
 public:
  Engine::Ref<UpgradeConfigSO> Config;

  std::vector<UpgradeCSO*> GetUpgrades() const;
  UpgradeCSO& GetUpgrade(UpgradeType type) const { return *_upgrades.Get(type); }
  bool CanUpgrade() const;
  int TotalCustomer() const { return GetUpgrade(UpgradeType::Marketing).Level; }
  float TotalProduceTime() const { return Total(UpgradeType::BlendMachine, Config->ProduceTime); }
  float TotalCustomerWaitTime() const {
    return Total(UpgradeType::Entertainment, Config->CustomerWaitTime);
  }
  float TotalDailyTime() const { return Total(UpgradeType::Overtime, Config->DailyTime); }
  void ResetUpgrade();

  static void Describe(Engine::TypeBuilder<UpgradeManagerCSO>& type);

 protected:
  Lumora::EnumDictionary<UpgradeType, Engine::Ref<UpgradeCSO>> _upgrades;

 private:
  float Total(UpgradeType type, float base) const {
    return static_cast<float>(GetUpgrade(type).GetUpgradeValue() + static_cast<double>(base));
  }
};

namespace UpgradeExtensions {
UpgradeCSO& GetUpgrade(UpgradeType type);
}  // namespace UpgradeExtensions

class ToppingCSO : public Lumora::Composition::ComposedSO {
 public:
  std::shared_ptr<Engine::Sprite> Icon;
  std::string LocalizeID;
  std::string Description;
  bool Unlocked = false;
  double UnlockedCost = 0;
  int OrderRate = 0;  // the chance in percent that a served drink gets it
  int CoinRate = 0;
  int LikeRate = 0;

  bool CanUnlock() const;
  // Charges UnlockedCost and unlocks; false, changing nothing, when the coins do not cover it.
  bool Unlock();
  void ResetUnlock() { Unlocked = false; }
  // False when locked; else a draw of 0 to 100 at or below OrderRate.
  bool GetChance() const;

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<ToppingCSO>& type);
};

class ToppingManagerCSO : public Lumora::Composition::ComposedSO {
 public:
  const std::vector<Engine::Ref<ToppingCSO>>& Toppings() const { return _toppings; }
  // Each sums over the unlocked toppings whose own draw succeeds; the two draw separately.
  int GetToppingPay() const;
  int GetTotalLike() const;
  void ResetUnlock();

  static void Describe(Engine::TypeBuilder<ToppingManagerCSO>& type);

 protected:
  std::vector<Engine::Ref<ToppingCSO>> _toppings;  // the order of the cards
};

}  // namespace Mirou
