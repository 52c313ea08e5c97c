/*
 * Runs the hiring of staff, from a random candidate to the end of the contract. The manager draws
 * a candidate, CanHireStaff decides whether it fits, and HireNewStaff puts it into the first open
 * slot. CheckingStaff then takes a day and the pay from each hired slot and frees it when the days
 * run out, while TotalStat sums what the hired staff contribute. The slots are the shared state:
 * Hired says whether the staff record in a slot counts, since the record stays behind after a
 * contract ends. CanHireStaff has to be asked first, because HireNewStaff repeats only part of its
 * checks.
 */
#include "game/data/staff.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/widgets/message_receiver.h"
#include "game/data/currency.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"

namespace Mirou {

namespace {

// Looks the key up in the current translations and shows the text as a red floating message.
void Refuse(const std::string& key) {
  Lumora::MessageReceiver::SendMessage(
      Lumora::MessageConfig(LocalizeManagerExtensions::GetLocalizeValue(key),
                            Engine::Color(1, 0, 0, 1)),
      Lumora::MessageReceiver::FloatingMessage);
}

}  // namespace

// Walks the running sum of the weights until it reaches r. With weights 50, 30 and 20, an r of 60
// passes 50 and stops at 80, giving the second value; an r of exactly 50 still gives the first. An
// r above the total falls back to the first value, and an empty list gives 0.
int StaffRatioSO::Pick(const std::vector<RandomRatio>& ratios, float r) {
  float running = 0;
  for (const RandomRatio& ratio : ratios) {
    running += ratio.Probability;
    if (r <= running) return ratio.Value;
  }
  return ratios.empty() ? 0 : ratios.front().Value;
}

// Scales the draw by the sum of the weights, so they need not add up to 1 or 100.
int StaffRatioSO::Draw(const std::vector<RandomRatio>& ratios) {
  float total = 0;
  for (const RandomRatio& ratio : ratios) total += ratio.Probability;
  return Pick(ratios, Engine::Random::Range(0.0f, total));
}

void StaffSlotCSO::CheckingStaff() {
  if (!Hired || !CurrentActiveStaff) return;
  CurrentActiveStaff->ActiveDay -= 1;
  // The pay is taken before the contract is tested, so the last day is paid too: with ActiveDay at
  // 1 it drops to 0, the coins go, and the slot is freed.
  CurrencyExtensions::MinusValue(CurrencyType::Coin, CurrentActiveStaff->StaffInfo.Item2, true);
  if (CurrentActiveStaff->ActiveDay <= 0) Hired = false;
}

// Overwrites whoever is in the slot and does not look at Unlocked; the manager picks a suitable
// slot beforehand.
void StaffSlotCSO::HireNewStaff(std::shared_ptr<ActiveStaff> staff) {
  CurrentActiveStaff = std::move(staff);
  Hired = true;
}

void StaffSlotCSO::CheckUnlocked() {
  // The comparison is strict: a slot with LevelUnlocked 1 opens once the map level is 2. A slot
  // never locks again here, only through ResetSlot.
  if (!Unlocked && LevelUnlocked < LevelUtils::LevelMap()) Unlocked = true;
}

// LevelUnlocked is kept, as it belongs to the slot's position and not to its progress.
void StaffSlotCSO::ResetSlot() {
  CurrentActiveStaff = nullptr;
  Unlocked = false;
  Hired = false;
}

void StaffSlotCSO::WakeUp() {
  ComposedSO::WakeUp();
  ResetSlot();
}

void StaffSlotCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  data.Set("Unlocked", Unlocked);
  data.Set("Hired", Hired);
  // The key is plural but holds a single record, or null for an empty slot. Loading reads the same
  // string, so the two must change together.
  data.Set("ActiveStaffs", CurrentActiveStaff);
}

void StaffSlotCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  Unlocked = data.Get<bool>("Unlocked", false);
  Hired = data.Get<bool>("Hired", false);
  // A save without the key gives a blank record, while a stored null stays null; the check below
  // deals with the second case.
  CurrentActiveStaff = data.ContainsKey("ActiveStaffs")
                           ? data.Get<std::shared_ptr<ActiveStaff>>("ActiveStaffs", nullptr)
                           : std::make_shared<ActiveStaff>();
  // A slot that says it is hired but holds nobody would fail every reader of its staff.
  if (Hired && !CurrentActiveStaff) Hired = false;
}

std::shared_ptr<ActiveStaff> StaffManagerCSO::GetRandomStaff(bool isPremium) const {
  auto staff = std::make_shared<ActiveStaff>();
  staff->Avatar = Engine::Random::Range(0, static_cast<int>(_avatar.size()));
  staff->StaffStar = isPremium ? _staffRatio->GetPremiumStar() : _staffRatio->GetFreeStar();
  staff->StaffType = static_cast<StaffType>(Engine::Random::Range(0, 3));
  staff->ActiveDay = Engine::Random::Range(1, 5);
  const StaffSO& table = *GetStaffSO(staff->StaffType);
  // Stars count from 1 and the tables from 0, so three stars read index 2. A star of 0 wraps to a
  // huge index, which at() rejects along with any star beyond the table.
  const auto star = static_cast<std::size_t>(staff->StaffStar - 1);
  // Item1 is the stat that TotalStat adds up, Item2 the pay that CheckingStaff takes each time.
  staff->StaffInfo = {table.BaseValue.at(star), table.CostPerLevel.at(star)};
  return staff;
}

StaffSO* StaffManagerCSO::GetStaffSO(StaffType type) const { return _staffs.At(type).Get(); }

// Allows one hired member of each type across the unlocked slots. A refusal also shows a message
// to the player, so this is not a silent query to call repeatedly.
bool StaffManagerCSO::CanHireStaff(const ActiveStaff& activeStaff) const {
  bool freeSlot = false;
  for (const Engine::Ref<StaffSlotCSO>& slot : StaffSlots) {
    if (!slot->Unlocked) continue;
    if (slot->Hired && slot->CurrentActiveStaff &&
        slot->CurrentActiveStaff->StaffType == activeStaff.StaffType) {
      Refuse("taken-slot");
      return false;
    }
    // Only noted, not returned at once: with the first slot free and the second holding the same
    // type, the answer must still be no.
    if (!slot->Hired) freeSlot = true;
  }
  if (freeSlot) return true;
  Refuse("full-slot");
  return false;
}

void StaffManagerCSO::HireNewStaff(std::shared_ptr<ActiveStaff> activeStaff) {
  for (const Engine::Ref<StaffSlotCSO>& slot : StaffSlots) {
    if (slot->Unlocked && !slot->Hired) {
      // The pointer is moved away here, so the return must follow; another round would hire an
      // empty pointer. With no free slot the loop ends and nobody is hired.
      slot->HireNewStaff(std::move(activeStaff));
      return;
    }
  }
}

void StaffManagerCSO::CheckingStaff() {
  for (const Engine::Ref<StaffSlotCSO>& slot : StaffSlots) slot->CheckingStaff();
}

void StaffManagerCSO::CheckingUnlocked() {
  for (const Engine::Ref<StaffSlotCSO>& slot : StaffSlots) slot->CheckUnlocked();
}

std::shared_ptr<Engine::Sprite> StaffManagerCSO::GetAvatarSprite(const StaffSlotCSO& slot) const {
  if (_avatar.empty()) return nullptr;
  // A free slot shows the first avatar, even if a former member's record is still in it.
  const int index = slot.Hired && slot.CurrentActiveStaff ? slot.CurrentActiveStaff->Avatar : 0;
  return _avatar[static_cast<std::size_t>(std::clamp(index, 0, int(_avatar.size()) - 1))];
}

float StaffManagerCSO::TotalStat(StaffType type) const {
  // Starts at 1, so the result works as a neutral factor with nobody hired; one member with a stat
  // of 0.25 makes it 1.25.
  float total = 1;
  for (const Engine::Ref<StaffSlotCSO>& slot : StaffSlots)
    if (slot->Hired && slot->CurrentActiveStaff && slot->CurrentActiveStaff->StaffType == type)
      total += slot->CurrentActiveStaff->StaffInfo.Item1;
  return total;
}

void StaffManagerCSO::WakeUp() {
  ComposedSO::WakeUp();
  for (std::size_t i = 0; i < StaffSlots.size(); ++i)
    StaffSlots[i]->SetLevelUnlocked(static_cast<int>(i) + 1);
}

void StaffManagerCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  // Kept at 0 or above because std::clamp needs its upper bound not to lie below the lower one;
  // without avatars every index becomes 0.
  const int last = std::max(0, static_cast<int>(_avatar.size()) - 1);
  for (const Engine::Ref<StaffSlotCSO>& slot : StaffSlots)
    if (slot->CurrentActiveStaff)
      slot->CurrentActiveStaff->Avatar = std::clamp(slot->CurrentActiveStaff->Avatar, 0, last);
}

void StaffInfoPair::Describe(Engine::TypeBuilder<StaffInfoPair>& type) {
  // Item1 and Item2 are the field names of a .NET ValueTuple, the type name under which the pair
  // is registered for saving.
  type.Constructor<>().Field("Item1", &StaffInfoPair::Item1).Field("Item2", &StaffInfoPair::Item2);
}

void ActiveStaff::Describe(Engine::TypeBuilder<ActiveStaff>& type) {
  type.Constructor<>()
      .Field("Avatar", &ActiveStaff::Avatar)
      .Field("ActiveDay", &ActiveStaff::ActiveDay)
      .Field("StaffStar", &ActiveStaff::StaffStar)
      .Field("StaffType", &ActiveStaff::StaffType)
      .Field("StaffInfo", &ActiveStaff::StaffInfo);
}

void StaffSO::Describe(Engine::TypeBuilder<StaffSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("BaseValue", &StaffSO::BaseValue)
      .Field("CostPerLevel", &StaffSO::CostPerLevel);
}

void RandomRatio::Describe(Engine::TypeBuilder<RandomRatio>& type) {
  type.Constructor<>()
      .Field("Value", &RandomRatio::Value)
      .Field("Probability", &RandomRatio::Probability);
}

void StaffRatioSO::Describe(Engine::TypeBuilder<StaffRatioSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("_freeRatio", &StaffRatioSO::_freeRatio)
      .Protected()
      .Field("_premiumRatio", &StaffRatioSO::_premiumRatio)
      .Protected()
      .Method("GetFreeStar", &StaffRatioSO::GetFreeStar)
      .Method("GetPremiumStar", &StaffRatioSO::GetPremiumStar);
}

void StaffSlotCSO::Describe(Engine::TypeBuilder<StaffSlotCSO>& type) {
  using S = StaffSlotCSO;
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("LevelUnlocked", &S::LevelUnlocked)
      .Field("Unlocked", &S::Unlocked)
      .Field("Hired", &S::Hired)
      .Field("CurrentActiveStaff", &S::CurrentActiveStaff)
      .Method("CheckingStaff", &S::CheckingStaff)
      .Method("CheckUnlocked", &S::CheckUnlocked)
      .Method("UnlockSlot", &S::UnlockSlot)
      .Method("ResetSlot", &S::ResetSlot)
      .Method("SetLevelUnlocked", &S::SetLevelUnlocked);
}

void StaffManagerCSO::Describe(Engine::TypeBuilder<StaffManagerCSO>& type) {
  using S = StaffManagerCSO;
  // CanHireStaff and GetAvatarSprite are not published, so reflection can hire through
  // HireNewStaff without the test for a taken type.
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("StaffSlots", &S::StaffSlots)
      .Field("_staffs", &S::_staffs)
      .Protected()
      .Field("_avatar", &S::_avatar)
      .Protected()
      .Field("_staffRatio", &S::_staffRatio)
      .Protected()
      .Method("GetRandomStaff", &S::GetRandomStaff)
      .Method("HireNewStaff", &S::HireNewStaff)
      .Method("CheckingStaff", &S::CheckingStaff)
      .Method("CheckingUnlocked", &S::CheckingUnlocked)
      .Method("GetTotalMarketingStat", &S::GetTotalMarketingStat)
      .Method("GetTotalBaristaStat", &S::GetTotalBaristaStat)
      .Method("GetTotalTipStat", &S::GetTotalTipStat);
}

}  // namespace Mirou
