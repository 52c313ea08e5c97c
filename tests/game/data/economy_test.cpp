// Coins, upgrades, toppings, staff and the move to the next map, on the game's own content.
#include <gtest/gtest.h>

#include "engine/scene/pools.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/message_receiver.h"
#include "game/data/celebs.h"
#include "game/data/currency.h"
#include "game/data/formulas.h"
#include "game/data/game_data_fixture.h"
#include "game/data/game_event_log.h"
#include "game/data/level_manager.h"
#include "game/data/level_utils.h"
#include "game/data/reports.h"
#include "game/data/staff.h"
#include "game/data/upgrades.h"

namespace GameDataTesting {
namespace {

using namespace Mirou;

// Starts the registry before each test, so tests begin on live content with the opening balance of
// 500 coins that their numbers count on.
class Economy : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    Start();
  }
  // Writes the balance directly, where PlusValue would also add the amount to TotalEarnings.
  static void SetCoins(double value) {
    CurrencyExtensions::GetCurrency(CurrencyType::Coin).CurrentValue = value;
  }
  LevelManagerCSO& Level() { return *universe->LevelManager(); }
  // Each day gets a report object of its own, added in order, so the latest call supplies the most
  // recent days.
  void AddDays(int days, double stars = 3) {
    for (int i = 0; i < days; ++i) {
      auto report = std::make_shared<LevelReportDetail>();
      report->AvgStars = stars;
      Level().Reports->AddReport(report);
    }
  }
};

TEST_F(Economy, CoinsArePaidOnlyWhenTheBalanceCoversThemAndEarningsCountOnlyIncome) {
  int changes = 0;
  CurrencyDoubleCSO& coin = CurrencyExtensions::GetCurrency(CurrencyType::Coin);
  coin.OnValueChanged.Add([&](Lumora::Composition::ValueCSOBase*) { ++changes; });
  double& earnings = Level().Goals->TotalEarnings;

  // 500.01 against 500 is refused and 500 against 500 is paid, so a price equal to the balance is
  // covered here. Only the payment that went through notifies: one change after both calls.
  EXPECT_FALSE(CurrencyExtensions::MinusValue(CurrencyType::Coin, 500.01, true));
  EXPECT_EQ(Coins(), 500);
  EXPECT_TRUE(CurrencyExtensions::HasEnough(CurrencyType::Coin, 500));
  EXPECT_TRUE(CurrencyExtensions::MinusValue(CurrencyType::Coin, 500, true));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(earnings, 0);

  // The last argument decides whether listeners hear of it: two payments of 120 raise the change
  // count by one, from 1 to 2, yet both count as earnings, 240 in all.
  CurrencyExtensions::PlusValue(CurrencyType::Coin, 120, true);
  CurrencyExtensions::PlusValue(CurrencyType::Coin, 120, false);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(earnings, 240);
  // SetValue adds to the balance here instead of replacing it: 240 + 10 + 5 gives the 255 below.
  // Neither of these two calls counts as earnings, which stay at 240.
  CurrencyExtensions::SetValue(CurrencyType::Coin, 10, true);
  CurrencyExtensions::PlusValueWithVFX(CurrencyType::Coin, 5, {}, 3, 1, nullptr);
  EXPECT_EQ(Coins(), 255);
  EXPECT_EQ(earnings, 240);
  // Spending 80 of 255 leaves 175 and does not lower the earnings, which are a running total of
  // income.
  EXPECT_TRUE(CurrencyExtensions::MinusValue(CurrencyType::Coin, 80, true));
  EXPECT_EQ(Coins(), 175);
  EXPECT_EQ(earnings, 240);
}

TEST_F(Economy, UpgradesCostMoreByLevelAndMapAndStopAtNine) {
  UpgradeCSO& marketing = universe->UpgradeManager()->GetUpgrade(UpgradeType::Marketing);
  marketing.CostPerLevel = 100;
  marketing.Level = 2;
  // Current counts maps from zero, so 2 is the third map. The expected 900 matches 100 * (2 + 1) *
  // (2 + 1), with level and map each counted from one.
  Level().Progression->Current = 2;
  EXPECT_EQ(marketing.GetCost(), 900);
  // An upgrade needs more than its cost: exactly 900 is not enough, while 901 is and leaves 1.
  // This differs from HasEnough, which accepts an equal balance.
  SetCoins(900);
  EXPECT_FALSE(marketing.CanUpgrade());
  SetCoins(899);
  EXPECT_FALSE(marketing.LevelUp());  // refused payment: no level for free
  EXPECT_EQ(marketing.Level, 2);
  EXPECT_EQ(Coins(), 899);
  SetCoins(901);
  EXPECT_TRUE(marketing.CanUpgrade());
  EXPECT_TRUE(marketing.LevelUp());
  EXPECT_EQ(marketing.Level, 3);
  EXPECT_EQ(Coins(), 1);

  // With a billion coins the money cannot be the reason for the refusal, so it must be the level.
  // The untouched balance shows that the limit is tested without charging first.
  marketing.Level = 9;
  SetCoins(1e9);
  EXPECT_FALSE(marketing.LevelUp());
  EXPECT_EQ(marketing.Level, 9);
  EXPECT_EQ(Coins(), 1e9);
  EXPECT_TRUE(marketing.IsMaxLevel());
  EXPECT_TRUE(LevelUtils::CanUpgrade());  // a top-level upgrade still counts

  UpgradeManagerCSO& upgrades = *universe->UpgradeManager();
  UpgradeCSO& blend = upgrades.GetUpgrade(UpgradeType::BlendMachine);
  // The expected time is built from the loaded content's own numbers, so new values in the content
  // do not break the test. The level multiplies BaseModifier only; BaseValue and the common
  // ProduceTime are added once.
  const float base = upgrades.Config->ProduceTime;
  blend.Level = 4;
  EXPECT_FLOAT_EQ(upgrades.TotalProduceTime(),
                  static_cast<float>(blend.BaseValue + blend.BaseModifier * 4 + base));
}

TEST_F(Economy, ToppingsAreChosenByTheirRateOnlyOnceUnlocked) {
  ToppingCSO& topping = *universe->ToppingManager()->Toppings()[0];
  // A rate of 100 is a sure hit once the topping is unlocked, as the second loop of 50 shows, so
  // the misses here can come only from the lock.
  topping.OrderRate = 100;
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(topping.GetChance());
  topping.UnlockedCost = 501;
  EXPECT_FALSE(topping.Unlock());  // refused payment: stays locked
  EXPECT_FALSE(topping.Unlocked);
  EXPECT_EQ(Coins(), 500);
  // One coin below the balance, so the test holds whether or not a price equal to the balance is
  // accepted.
  topping.UnlockedCost = 499;
  EXPECT_TRUE(topping.CanUnlock());
  EXPECT_TRUE(topping.Unlock());
  EXPECT_EQ(Coins(), 1);
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(topping.GetChance());
  EXPECT_GE(universe->ToppingManager()->GetToppingPay(), topping.CoinRate);

  topping.OrderRate = 0;
  int chosen = 0;
  // With a chance of 1 in 101, 10100 draws give about 100 hits with a standard deviation of about
  // 10. The bounds of 50 and 160 lie some five and six deviations away, so a chance failure is
  // very unlikely.
  for (int i = 0; i < 10100; ++i) chosen += topping.GetChance();
  EXPECT_GT(chosen, 50);  // a draw of 0 only: about one in 101
  EXPECT_LT(chosen, 160);
}

// Adds a message pool to the running economy, so that a test can read the text a refused hire puts
// on screen.
class Staff : public Economy {
 protected:
  void SetUp() override {
    Economy::SetUp();
    Engine::Pools::Create(Lumora::MessageReceiver::MessagePool,
                          [this](const std::string& name) -> Engine::SceneObject& {
                            Engine::SceneObject& o = Engine::SceneObject::Create(name);
                            Lumora::MessageItem& item = o.AddComponent<Lumora::MessageItem>();
                            item._message = &o.AddComponent<Engine::Label>();
                            // Points at the label of the object this function made last. It does
                            // not own the label, and it does not track which object shows a
                            // message.
                            shown = item._message.Get();
                            return o;
                          });
  }
  StaffManagerCSO& Manager() { return *universe->StaffManager(); }
  // The default ActiveDay of 1 makes a contract that ends at the first CheckingStaff. The caller
  // may keep the pointer: the manager works on the same object, so later changes to the days left
  // can be read through it.
  std::shared_ptr<ActiveStaff> Candidate(StaffType type, float stat = 0.5f, double wage = 40) {
    auto staff = std::make_shared<ActiveStaff>();
    staff->StaffType = type;
    staff->ActiveDay = 1;
    staff->StaffStar = 1;
    staff->StaffInfo = {stat, wage};
    return staff;
  }
  std::string Shown() const { return shown ? shown->text() : ""; }
  Engine::Label* shown = nullptr;
};

TEST_F(Staff, SlotsOpenMapByMapAndRefuseATakenJobOrAFullHouse) {
  // Indexed by map number minus one. The loop skips map 3, so the check on map 4 has to open two
  // slots at once, going from 1 to 3.
  const int unlockedOn[] = {0, 1, 2, 3};  // slots open on map 2, 3, 4
  for (int map : {1, 2, 4}) {
    Level().Progression->Current = map - 1;
    Manager().CheckingUnlocked();
    int open = 0;
    for (const auto& slot : Manager().StaffSlots) open += slot->Unlocked;
    EXPECT_EQ(open, unlockedOn[map - 1]) << "map " << map;
  }
  // The totals are factors: 1 with nobody hired, then 1 plus the stat of whoever holds the job, so
  // a barista of 0.3 gives 1.3.
  EXPECT_EQ(Manager().GetTotalMarketingStat(), 1);
  EXPECT_EQ(Manager().GetTotalBaristaStat(), 1);
  EXPECT_EQ(Manager().GetTotalTipStat(), 1);

  ASSERT_TRUE(Manager().CanHireStaff(*Candidate(StaffType::Barista)));
  Manager().HireNewStaff(Candidate(StaffType::Barista, 0.3f));
  EXPECT_FALSE(Manager().CanHireStaff(*Candidate(StaffType::Barista)));
  EXPECT_EQ(Shown(), "That job is already taken");
  // A marketer is still welcome, so the refusal above concerned the job and not a lack of slots.
  EXPECT_TRUE(Manager().CanHireStaff(*Candidate(StaffType::Marketer)));
  Manager().HireNewStaff(Candidate(StaffType::Marketer, 0.5f));
  Manager().HireNewStaff(Candidate(StaffType::Entertainer, 0.25f));
  EXPECT_FLOAT_EQ(Manager().GetTotalBaristaStat(), 1.3f);
  EXPECT_FLOAT_EQ(Manager().GetTotalMarketingStat(), 1.5f);
  EXPECT_FLOAT_EQ(Manager().GetTotalTipStat(), 1.25f);
  // Retypes two of the people hired so that nobody is an Entertainer. That job is then free, and
  // the only reason left to refuse is that no slot is.
  Manager().StaffSlots[2]->CurrentActiveStaff->StaffType = StaffType::Marketer;
  Manager().StaffSlots[1]->CurrentActiveStaff->StaffType = StaffType::Barista;
  EXPECT_FALSE(Manager().CanHireStaff(*Candidate(StaffType::Entertainer)));
  EXPECT_EQ(Shown(), "Every staff slot is full");
}

TEST_F(Staff, ADayOfWorkChargesTheWageWhenItCanAndFreesTheSlotAtTheEnd) {
  // The first map opens no slots by itself, so the test opens the two it needs.
  Manager().StaffSlots[0]->UnlockSlot();
  Manager().StaffSlots[1]->UnlockSlot();
  Manager().HireNewStaff(Candidate(StaffType::Marketer, 0.5f, 40));
  auto longer = Candidate(StaffType::Barista, 0.5f, 1000);
  longer->ActiveDay = 3;
  Manager().HireNewStaff(longer);
  // Works off one day. The wage of 40 takes 500 down to 460, and the wage of 1000 cannot be paid
  // from that. The marketer's single day is used up, so the slot is free again.
  Manager().CheckingStaff();
  EXPECT_EQ(Coins(), 460);  // the second wage is more than the balance: not charged
  EXPECT_FALSE(Manager().StaffSlots[0]->Hired);
  EXPECT_TRUE(Manager().StaffSlots[0]->CurrentActiveStaff);  // the record stays
  EXPECT_TRUE(Manager().StaffSlots[1]->Hired);
  // The unpaid day counts against the contract all the same: 3 days become 2, and the barista
  // stays hired.
  EXPECT_EQ(longer->ActiveDay, 2);
}

TEST_F(Staff, StarsAreDrawnByWeight) {
  // The weights add up to ranges that include their upper end: up to 70 gives 1 star, up to 95
  // gives 2, up to 100 gives 3. A draw beyond the total falls back to the first entry.
  const std::vector<RandomRatio> ratios = {{1, 70}, {2, 25}, {3, 5}};
  EXPECT_EQ(StaffRatioSO::Pick(ratios, 0), 1);
  EXPECT_EQ(StaffRatioSO::Pick(ratios, 70), 1);
  EXPECT_EQ(StaffRatioSO::Pick(ratios, 70.5f), 2);
  EXPECT_EQ(StaffRatioSO::Pick(ratios, 100), 3);
  EXPECT_EQ(StaffRatioSO::Pick(ratios, 100.5f), 1);  // past the total by rounding
  for (int i = 0; i < 200; ++i) {
    auto staff = Manager().GetRandomStaff(i % 2 == 0);
    // The range checks on the star must stop the test when they fail, because the star is used
    // below to index the tables.
    ASSERT_GE(staff->StaffStar, 1);
    ASSERT_LE(staff->StaffStar, 3);
    ASSERT_GE(staff->ActiveDay, 1);
    ASSERT_LE(staff->ActiveDay, 4);
    ASSERT_GE(staff->Avatar, 0);
    ASSERT_LE(staff->Avatar, 2);
    // Stars count from 1 and the tables from 0, so a 1-star person must carry the stat and wage at
    // index 0.
    const StaffSO& table = *Manager().GetStaffSO(staff->StaffType);
    EXPECT_EQ(staff->StaffInfo.Item1, table.BaseValue[staff->StaffStar - 1]);
    EXPECT_EQ(staff->StaffInfo.Item2, table.CostPerLevel[staff->StaffStar - 1]);
  }
}

TEST_F(Economy, GoalsAreMetByCoinsHeldAndTheLastFiveDaysStars) {
  MissionConfig mission;
  mission.SetMissionDetails(MissionType::CollectMoney,
                            GoalConfig(5000, MissionType::CollectMoney, "goal-money"));
  mission.SetMissionDetails(MissionType::CollectStar,
                            GoalConfig(4, MissionType::CollectStar, "goal-star"));
  // Asks each goal again on every call, so the answer follows the current balance and reports.
  auto met = [&] {
    for (const GoalConfig& goal : mission.GetMissionDetails())
      if (!goal.IsCompleted()) return false;
    return true;
  };
  SetCoins(5000);
  // Only the last five days may count: they average 4, while all seven would average 22 / 7, about
  // 3.14, and miss the goal.
  AddDays(2, 1);
  AddDays(5, 4);
  EXPECT_TRUE(met());
  CurrencyExtensions::MinusValue(CurrencyType::Coin, 1, true);  // spending undoes the goal
  EXPECT_FALSE(met());
  EXPECT_FALSE(GoalConfig(1, MissionType::CollectLike, "").IsCompleted());

  AddDays(1, 1.28);  // the last five: 4, 4, 4, 4, 1.28, a mean of 3.456
  GoalConfig star(4, MissionType::CollectStar, "goal-star");
  // The mean is shown with at most two decimals, and a whole target has none.
  EXPECT_EQ(star.GetInfo(), "3.46 / 4");
  EXPECT_EQ(GoalConfig(5000, MissionType::CollectMoney, "").GetInfo(), "4999 / 5000");
  EXPECT_TRUE(GoalConfig(1, MissionType::CollectMoney, "").GetIcon());
  EXPECT_TRUE(star.GetIcon());
}

TEST_F(Economy, TheNextMapStartsTheEconomyAfreshAndTheLastMapGoesNowhere) {
  std::vector<std::pair<std::string, std::vector<Engine::Value>>> events;
  GameEventLog::SetSink([&](const std::string& name, const std::vector<Engine::Value>& values) {
    events.emplace_back(name, values);
  });
  // Leaves exactly two missions, and so two maps, whatever the content holds. The first NextLevel
  // then has somewhere to go and the second does not.
  auto& missions = MemberOf<std::vector<MissionConfig>>(*Level().Goals, "_missionDetails");
  missions.resize(1);
  missions.push_back(missions[0]);

  SetCoins(4321);
  // Goes through PlusValue so that TotalEarnings is above zero and its reset can be seen.
  CurrencyExtensions::PlusValue(CurrencyType::Coin, 10, true);
  // Seven finished days make the current day the eighth, the number the event reports below.
  AddDays(7);
  universe->UpgradeManager()->GetUpgrade(UpgradeType::Marketing).Level = 4;
  universe->ToppingManager()->Toppings()[0]->Unlocked = true;
  // The recipe and the booster days are set to values that must survive the move, unlike the
  // upgrades and toppings above.
  Level().PlayerFormula->MyFormula[Ingredients::Sugar] = 9;
  universe->BoosterManager()->DayLeft = 2;
  int mapChanges = 0;
  Level().Progression->OnValueChanged.Add(
      [&](Lumora::Composition::ValueCSOBase*) { ++mapChanges; });

  Level().NextLevel();
  // One event with two name and value pairs. Its numbers describe the map being left, map 1 on day
  // 8, although the day reads 1 once the move is done.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "NextMap");
  ASSERT_EQ(events[0].second.size(), 4u);
  EXPECT_EQ(events[0].second[0].ToString(), "checkpoint");
  EXPECT_EQ(events[0].second[1].As<int>(), 1);
  EXPECT_EQ(events[0].second[2].ToString(), "total_checkpoint");
  EXPECT_EQ(events[0].second[3].As<int>(), 8);
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(LevelUtils::LevelMap(), 2);
  EXPECT_EQ(mapChanges, 1);
  EXPECT_EQ(LevelUtils::LevelDay(), 1);
  EXPECT_EQ(Level().Goals->TotalEarnings, 0);
  for (UpgradeCSO* upgrade : universe->UpgradeManager()->GetUpgrades())
    EXPECT_EQ(upgrade->Level, 0);
  for (const auto& topping : universe->ToppingManager()->Toppings())
    EXPECT_FALSE(topping->Unlocked);
  EXPECT_EQ(Level().PlayerFormula->MyFormula.At(Ingredients::Sugar), 9);
  EXPECT_EQ(universe->BoosterManager()->DayLeft, 2);

  // Map 2 is the last: nothing changes.
  SetCoins(9999);
  // On the last map the call returns without an event and without resetting the coins, so 9999
  // remains.
  Level().NextLevel();
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(LevelUtils::LevelMap(), 2);
  EXPECT_EQ(Coins(), 9999);
}

}  // namespace
}  // namespace GameDataTesting
