#pragma once
// Map progress: the current map index, the goals of every map, and the level manager that ties
// them to the daily reports, the two recipes and the level tables. Meeting the current map's
// goals lets the shop move to the next map, which starts its economy afresh.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "framework/core/data/value_cso.h"
#include "game/data/game_enums.h"

namespace Mirou {

class LevelConfigSO;
class LevelReportCSO;
class LevelFormulaCSO;
class PlayerFormulaCSO;
class VisualSO;

class ProgressionCSO : public Lumora::Composition::IntCSO {
 public:
  int Current = 0;  // the 0-based index of the current map

  int Value() const override { return Current; }
  void SetProgress(int progress) { Current = progress; }
  void UpdateProgress();

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<ProgressionCSO>& type);
};

struct GoalConfig {
  Mirou::MissionType MissionType = Mirou::MissionType::CollectMoney;
  std::string GoalFormat;  // localization key of the goal card's text
  double GoalRequired = 0;

  GoalConfig() = default;
  GoalConfig(double goalRequired, Mirou::MissionType missionType, std::string goalFormat)
      : MissionType(missionType), GoalFormat(std::move(goalFormat)), GoalRequired(goalRequired) {}

  // The coin balance, the mean stars of the last five days, or 0 for likes.
  double CurrentValue() const;
  double CurrentProgress() const { return CurrentValue() / GoalRequired; }
  bool IsCompleted() const { return GoalRequired <= CurrentValue(); }
  std::string GetInfo() const;
  std::shared_ptr<Engine::Sprite> GetIcon() const;

  static void Describe(Engine::TypeBuilder<GoalConfig>& type);
};

struct MissionConfig {
  Engine::OrderedDictionary<Mirou::MissionType, GoalConfig> _missionDetails;
  std::string MissionUnlockFeature;  // localization key of what the next map unlocks

  std::vector<GoalConfig> GetMissionDetails() const;
  // Throws std::out_of_range when the mission has no goal of that type.
  GoalConfig GetMissionDetail(Mirou::MissionType type) const { return _missionDetails.At(type); }
  void SetMissionDetails(Mirou::MissionType type, GoalConfig goal);
  void SetUnlockFreature(const std::string& feature) { MissionUnlockFeature = feature; }

  static void Describe(Engine::TypeBuilder<MissionConfig>& type);
};

class LevelGoalCSO : public Lumora::Composition::ComposedSO {
 public:
  double TotalEarnings = 0;  // coins earned on the current map

  // Throws std::out_of_range past the last map.
  const MissionConfig& GetMissionDetails(int missionIndex) const;
  bool HasLevel(int missionIndex) const { return missionIndex < MissionCount(); }
  int MissionCount() const { return static_cast<int>(_missionDetails.size()); }
  void AddEarning(double amount) { TotalEarnings += amount; }
  void ResetEarnings() { TotalEarnings = 0; }

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  // Earnings of any size come back as the nearest whole number, a half going to the even one.
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<LevelGoalCSO>& type);

 protected:
  std::vector<MissionConfig> _missionDetails;  // one per map, in map order
};

class LevelManagerCSO : public Lumora::Composition::ComposedSO {
 public:
  Engine::Ref<LevelConfigSO> Configs;
  Engine::Ref<LevelGoalCSO> Goals;
  Engine::Ref<LevelReportCSO> Reports;
  Engine::Ref<LevelFormulaCSO> LevelFormula;
  Engine::Ref<PlayerFormulaCSO> PlayerFormula;
  Engine::Ref<ProgressionCSO> Progression;

  // The current map's template; null when the tables have none for it.
  Engine::Template* CurrentMapConfig() const;
  const MissionConfig& CurrentMissionConfig() const;
  // The next map's visual, or null past the list.
  VisualSO* CurrentMapVisualSO() const;
  bool CanNextLevel() const { return IsCompleted(); }
  bool IsCompleted() const;
  float CurrentMissionProgress() const;
  void CheckResetFormula();
  // Moves to the next map: coins back to the start, no days, a new target recipe, every upgrade
  // at level 0 and every topping locked. Nothing on the last map.
  void NextLevel();
  int GetTotalVIPCustomer() const;
  int GetTipFromVIPCustomer() const;

  // Loads the children, then brings a saved map index back among the maps.
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<LevelManagerCSO>& type);
};

}  // namespace Mirou
