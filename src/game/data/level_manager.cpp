/*
 * Runs the player's progress from map to map. The progression holds the map index, the goals
 * compare live game values with their requirements, and LevelManagerCSO uses that index to pick
 * the mission, template and visual of the moment. NextLevel advances the index and resets what
 * belongs to the map just left. Loading restores the parts first and then limits the index,
 * because the lookups by map depend on it.
 */
#include "game/data/level_manager.h"

#include <algorithm>

#include "engine/base/mathf.h"
#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "game/data/catalogues.h"
#include "game/data/currency.h"
#include "game/data/formulas.h"
#include "game/data/game_event_log.h"
#include "game/data/level_tables.h"
#include "game/data/level_utils.h"
#include "game/data/reports.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"

namespace Mirou {

// Unlike SetProgress, which only assigns, this also notifies listeners of the change.
void ProgressionCSO::UpdateProgress() {
  Current += 1;
  InvokeValueChanged();
}

void ProgressionCSO::WakeUp() {
  IntCSO::WakeUp();
  Current = 0;
}

void ProgressionCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  IntCSO::SavePersistentData(data);
  data.Set("Progression", Current);
}

void ProgressionCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  IntCSO::LoadPersistentData(data);
  Current = data.Get<int>("Progression", 0);
}

// Goals store no progress of their own; each call reads the live state. Money is the present coin
// balance and not TotalEarnings, so spending coins lowers the progress and can make a met goal
// unmet again.
double GoalConfig::CurrentValue() const {
  switch (MissionType) {
    case MissionType::CollectMoney:
      return CurrencyExtensions::GetValue(CurrencyType::Coin);
    case MissionType::CollectStar:
      return UniverseController::Data().LevelManager()->Reports->TotalAvgStar();
    default:
      return 0;
  }
}

// Stars are an average and get two decimals, so 3.5 shows as 3.50; other goals use the plain
// number format.
std::string GoalConfig::GetInfo() const {
  return Engine::Format(MissionType == MissionType::CollectStar ? "{0:F2} / {1}" : "{0} / {1}",
                        CurrentValue(), GoalRequired);
}

std::shared_ptr<Engine::Sprite> GoalConfig::GetIcon() const {
  switch (MissionType) {
    case MissionType::CollectMoney:
      return IconManagerExtention::GetIcon("moneyIcon");
    case MissionType::CollectStar:
      return IconManagerExtention::GetIcon("starIcon");
    default:
      return nullptr;
  }
}

std::vector<GoalConfig> MissionConfig::GetMissionDetails() const {
  std::vector<GoalConfig> goals;
  for (const GoalConfig& goal : _missionDetails.Values()) goals.push_back(goal);
  return goals;
}

// The goal is filed under the type argument, while its value and icon follow the goal's own
// MissionType. Pass the same type in both, or a lookup by type returns a goal that measures
// something else.
void MissionConfig::SetMissionDetails(Mirou::MissionType type, GoalConfig goal) {
  _missionDetails.Add(type, std::move(goal));
}

// A negative index becomes a huge unsigned number in the cast, so at() throws for it just as it
// does past the end.
const MissionConfig& LevelGoalCSO::GetMissionDetails(int missionIndex) const {
  return _missionDetails.at(static_cast<std::size_t>(missionIndex));
}

void LevelGoalCSO::WakeUp() {
  ComposedSO::WakeUp();
  TotalEarnings = 0;
}

void LevelGoalCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  data.Set("TotalEarnings", TotalEarnings);
}

void LevelGoalCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  // Not through a 32-bit read, which would refuse a large total and stop every later start.
  TotalEarnings = Engine::Mathf::RoundHalfEven(data.Get<double>("TotalEarnings", 0));
}

// Null, not an exception, answers an index without a map. NextLevel checks the goals and not this
// list, so the index can pass its end when there are fewer maps than missions.
Engine::Template* LevelManagerCSO::CurrentMapConfig() const {
  const int index = Progression->Current;
  if (index < 0 || index >= static_cast<int>(Configs->Maps.size())) return nullptr;
  return Configs->Maps[static_cast<std::size_t>(index)].Get();
}

// The reference points into the Goals asset and is valid only while its mission list stays
// unchanged. It throws when the index has no mission.
const MissionConfig& LevelManagerCSO::CurrentMissionConfig() const {
  return Goals->GetMissionDetails(Progression->Current);
}

VisualSO* LevelManagerCSO::CurrentMapVisualSO() const {
  if (!Configs->MapVisualContainer) return nullptr;
  return Configs->MapVisualContainer->GetVisualDetail(Progression->Current + 1);
}

// Every goal of the mission must be met, so a mission without goals counts as completed.
bool LevelManagerCSO::IsCompleted() const {
  for (const GoalConfig& goal : CurrentMissionConfig()._missionDetails.Values())
    if (!goal.IsCompleted()) return false;
  return true;
}

// Follows the money goal alone, and throws std::out_of_range if the mission has none. The ratio is
// not capped: a balance of 750 against a goal of 500 gives 1.5.
float LevelManagerCSO::CurrentMissionProgress() const {
  const GoalConfig goal = CurrentMissionConfig().GetMissionDetail(MissionType::CollectMoney);
  return static_cast<float>(goal.CurrentValue() / goal.GoalRequired);
}

// The reports decide when a new target is due; the player's own recipe is left as it was.
void LevelManagerCSO::CheckResetFormula() {
  if (Reports->CanResetFormula()) LevelFormula->GetNewFormulas();
}

// The goals are not tested here: CanNextLevel answers that question separately. With three
// missions, index 2 is the last, since HasLevel(3) is false and the call returns before changing
// anything.
void LevelManagerCSO::NextLevel() {
  if (!Goals->HasLevel(Progression->Current + 1)) return;
  // Logged before the resets, while the map index and the reports still hold the values of the map
  // being left.
  GameEventLog::LogEvent("NextMap", {Engine::Value::From(std::string("checkpoint")),
                                     Engine::Value::From(LevelUtils::LevelMap()),
                                     Engine::Value::From(std::string("total_checkpoint")),
                                     Engine::Value::From(LevelUtils::LevelDay())});
  CurrencyExtensions::GetCurrency(CurrencyType::Coin).ResetValue();
  // This moves the index, so any code below that reads the current map already sees the new one.
  Progression->UpdateProgress();
  Reports->ClearReport();
  Goals->TotalEarnings = 0;
  LevelFormula->GetNewFormulas();
  Universe& universe = UniverseController::Data();
  universe.UpgradeManager()->ResetUpgrade();
  universe.ToppingManager()->ResetUnlock();
}

// The count is drawn at random on every call, so a caller that needs one steady number must keep
// the result.
int LevelManagerCSO::GetTotalVIPCustomer() const {
  return Configs->CustomerVIP->GetVIPCustomer(Progression->Current);
}

int LevelManagerCSO::GetTipFromVIPCustomer() const {
  return Configs->CustomerVIP->GetTip(Progression->Current);
}

void LevelManagerCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  // A map index past the last mission (or map) would fail every reader of the current map.
  int maps = Goals->MissionCount();
  if (!Configs->Maps.empty()) maps = std::min(maps, static_cast<int>(Configs->Maps.size()));
  // With five missions and four maps the limit is four, so a saved index of 7 becomes 3. The inner
  // max keeps the upper bound at 0 when there are no missions, because std::clamp requires the low
  // bound not to exceed the high one.
  Progression->Current = std::clamp(Progression->Current, 0, std::max(0, maps - 1));
}

void ProgressionCSO::Describe(Engine::TypeBuilder<ProgressionCSO>& type) {
  type.Base<IntCSO>()
      .Constructor<>()
      .Field("Current", &ProgressionCSO::Current)
      .Method("SetProgress", &ProgressionCSO::SetProgress)
      .Method("UpdateProgress", &ProgressionCSO::UpdateProgress);
}

void GoalConfig::Describe(Engine::TypeBuilder<GoalConfig>& type) {
  type.Constructor<>()
      .Field("MissionType", &GoalConfig::MissionType)
      .Field("GoalFormat", &GoalConfig::GoalFormat)
      .Field("GoalRequired", &GoalConfig::GoalRequired)
      .Method("CurrentValue", &GoalConfig::CurrentValue)
      .Method("CurrentProgress", &GoalConfig::CurrentProgress)
      .Method("IsCompleted", &GoalConfig::IsCompleted)
      .Method("GetInfo", &GoalConfig::GetInfo)
      .Method("GetIcon", &GoalConfig::GetIcon);
}

// Each text name is given separately from the member pointer, so renaming a C++ member does not
// rename it for reflection. SetUnlockFreature is registered with exactly the spelling it has in
// the class.
void MissionConfig::Describe(Engine::TypeBuilder<MissionConfig>& type) {
  type.Constructor<>()
      .Field("_missionDetails", &MissionConfig::_missionDetails)
      .Field("MissionUnlockFeature", &MissionConfig::MissionUnlockFeature)
      .Method("GetMissionDetails", &MissionConfig::GetMissionDetails)
      .Method("GetMissionDetail", &MissionConfig::GetMissionDetail)
      .Method("SetMissionDetails", &MissionConfig::SetMissionDetails)
      .Method("SetUnlockFreature", &MissionConfig::SetUnlockFreature);
}

// Protected() directly follows _missionDetails, the one protected member registered here.
void LevelGoalCSO::Describe(Engine::TypeBuilder<LevelGoalCSO>& type) {
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("_missionDetails", &LevelGoalCSO::_missionDetails)
      .Protected()
      .Field("TotalEarnings", &LevelGoalCSO::TotalEarnings)
      .Method("GetMissionDetails", &LevelGoalCSO::GetMissionDetails)
      .Method("HasLevel", &LevelGoalCSO::HasLevel)
      .Method("AddEarning", &LevelGoalCSO::AddEarning)
      .Method("ResetEarnings", &LevelGoalCSO::ResetEarnings);
}

// The three Current... entries are registered as properties computed from the map index, so they
// have no stored value that could go stale.
void LevelManagerCSO::Describe(Engine::TypeBuilder<LevelManagerCSO>& type) {
  using L = LevelManagerCSO;
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("Configs", &L::Configs)
      .Field("Goals", &L::Goals)
      .Field("Reports", &L::Reports)
      .Field("LevelFormula", &L::LevelFormula)
      .Field("PlayerFormula", &L::PlayerFormula)
      .Field("Progression", &L::Progression)
      .Property("CurrentMapConfig", &L::CurrentMapConfig)
      .Property("CurrentMissionConfig", &L::CurrentMissionConfig)
      .Property("CurrentMapVisualSO", &L::CurrentMapVisualSO)
      .Method("CanNextLevel", &L::CanNextLevel)
      .Method("IsCompleted", &L::IsCompleted)
      .Method("CurrentMissionProgress", &L::CurrentMissionProgress)
      .Method("CheckResetFormula", &L::CheckResetFormula)
      .Method("NextLevel", &L::NextLevel)
      .Method("GetTotalVIPCustomer", &L::GetTotalVIPCustomer)
      .Method("GetTipFromVIPCustomer", &L::GetTipFromVIPCustomer);
}

}  // namespace Mirou
