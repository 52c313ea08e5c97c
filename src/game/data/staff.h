#pragma once
// Staff data: the saved slots that hired marketers, baristas and entertainers take for a few
// days, the random candidates with their star rating, stat and daily wage, and the sums of stats
// that the game's rules read.

#include <memory>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/data_asset.h"
#include "framework/core/data/composed_so.h"
#include "game/data/game_enums.h"

namespace Mirou {

// The stat and the daily wage of a staff member, saved as a value pair.
struct StaffInfoPair {
  float Item1 = 0;   // the stat
  double Item2 = 0;  // the daily wage
  static void Describe(Engine::TypeBuilder<StaffInfoPair>& type);
};

// Stored whole in the save file; the field order is the file's.
struct ActiveStaff {
  virtual ~ActiveStaff() = default;
  int Avatar = 0;  // index into the manager's avatar pictures
  int ActiveDay = 0;
  int StaffStar = 0;  // 1-based
  Mirou::StaffType StaffType = Mirou::StaffType::Marketer;
  StaffInfoPair StaffInfo;
  static void Describe(Engine::TypeBuilder<ActiveStaff>& type);
};

// One per staff type: star s reads index s - 1 of both lists.
class StaffSO : public Engine::DataAsset {
 public:
  std::vector<float> BaseValue;
  std::vector<double> CostPerLevel;
  static void Describe(Engine::TypeBuilder<StaffSO>& type);
};

struct RandomRatio {
  int Value = 0;  // a star rating
  float Probability = 0;
  static void Describe(Engine::TypeBuilder<RandomRatio>& type);
};

class StaffRatioSO : public Engine::DataAsset {
 public:
  int GetFreeStar() const { return Draw(_freeRatio); }
  int GetPremiumStar() const { return Draw(_premiumRatio); }
  // A weighted draw over the list: r from 0 to the total, the first entry whose running sum
  // reaches r; the first entry when rounding leaves none.
  static int Draw(const std::vector<RandomRatio>& ratios);
  static int Pick(const std::vector<RandomRatio>& ratios, float r);

  static void Describe(Engine::TypeBuilder<StaffRatioSO>& type);

 protected:
  std::vector<RandomRatio> _freeRatio;
  std::vector<RandomRatio> _premiumRatio;
};

class StaffSlotCSO : public Lumora::Composition::ComposedSO {
 public:
  int LevelUnlocked = 0;  // the slot's position + 1, set at wake-up; not saved
  bool Unlocked = false;
  bool Hired = false;
  std::shared_ptr<ActiveStaff> CurrentActiveStaff;

  // A day of work: one day less, the wage charged when the balance covers it, free at 0.
  void CheckingStaff();
  void HireNewStaff(std::shared_ptr<ActiveStaff> staff);
  void CheckUnlocked();
  void UnlockSlot() { Unlocked = true; }
  void ResetSlot();
  void SetLevelUnlocked(int level) { LevelUnlocked = level; }

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<StaffSlotCSO>& type);
};

class StaffManagerCSO : public Lumora::Composition::ComposedSO {
 public:
  std::vector<Engine::Ref<StaffSlotCSO>> StaffSlots;  // in slot order

  std::shared_ptr<ActiveStaff> GetRandomStaff(bool isPremium) const;
  // Refuses, with a floating message, a type already at work or a full house.
  bool CanHireStaff(const ActiveStaff& activeStaff) const;
  void HireNewStaff(std::shared_ptr<ActiveStaff> activeStaff);
  void CheckingStaff();
  void CheckingUnlocked();
  std::shared_ptr<Engine::Sprite> GetAvatarSprite(const StaffSlotCSO& slot) const;
  float GetTotalMarketingStat() const { return TotalStat(StaffType::Marketer); }
  float GetTotalBaristaStat() const { return TotalStat(StaffType::Barista); }
  float GetTotalTipStat() const { return TotalStat(StaffType::Entertainer); }
  StaffSO* GetStaffSO(StaffType type) const;

  void WakeUp() override;
  // Loads the slots, then brings a saved avatar number back among the pictures.
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<StaffManagerCSO>& type);

 protected:
  Engine::OrderedDictionary<StaffType, Engine::Ref<StaffSO>> _staffs;
  std::vector<std::shared_ptr<Engine::Sprite>> _avatar;
  Engine::Ref<StaffRatioSO> _staffRatio;

 private:
  float TotalStat(StaffType type) const;
};

}  // namespace Mirou
