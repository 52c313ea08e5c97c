// The rule book: the day's crowd, the day's stars, the serving times and the early-game gates.
#include <gtest/gtest.h>

#include "game/data/game_data_fixture.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/level_utils.h"
#include "game/data/reports.h"
#include "game/data/staff.h"
#include "game/data/upgrades.h"

namespace GameDataTesting {
namespace {

using namespace Mirou;

// Checks the day's formulas in LevelUtils against numbers worked out by hand. The fixture starts
// the registry, swaps in a small price table and offers helpers that put reports, the map and
// staff straight into the managers. LevelUtils reads that shared state on each call, so a test
// changes one input and asks again. Days accumulate within a test until ClearReport.
class Rules : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    // The registry must be running first, as the price table is reached through its level manager.
    Start();
    // A price table of one ratio a band, so that a test can pick the ratio by the percentage.
    universe->LevelManager()->Configs->PriceRatio->Configs = {
        {"high", 1.5, 0.5f}, {"dear", 1.2, 1.2f}, {"fair", 0, 1}};
  }
  // Adds a report per value, oldest first, so the last value is the latest day. Each one also
  // moves LevelDay on by one.
  void Days(std::initializer_list<double> stars) {
    for (double s : stars) {
      auto report = std::make_shared<LevelReportDetail>();
      report->AvgStars = s;
      universe->LevelManager()->Reports->AddReport(report);
    }
  }
  // Maps count from 1 in the tests and from 0 in the progression.
  void SetMap(int map) { universe->LevelManager()->Progression->Current = map - 1; }
  void Hire(int slot, StaffType type, float stat) {
    StaffSlotCSO& s = *universe->StaffManager()->StaffSlots[static_cast<std::size_t>(slot)];
    auto staff = std::make_shared<ActiveStaff>();
    staff->StaffType = type;
    staff->StaffInfo = {stat, 0};
    s.UnlockSlot();
    s.HireNewStaff(staff);
  }
};

TEST_F(Rules, TheCrowdFollowsTheReportBeforeTheLatest) {
  EXPECT_EQ(LevelUtils::GetRuntimeTotalCustomers(1.6f), 5);
  Days({4});
  EXPECT_EQ(LevelUtils::GetRuntimeTotalCustomers(1.6f), 5);  // one report: none before it
  Days({1});
  // The 0.8 is the earlier report's 4 of 5 stars; the latest day's 1 star has no effect yet.
  EXPECT_EQ(LevelUtils::GetRuntimeTotalCustomers(1), 17);  // 5 + 0.8 x 15
  universe->UpgradeManager()->GetUpgrade(UpgradeType::Marketing).Level = 9;
  Hire(0, StaffType::Marketer, 0.5f);
  // Marketing at level 9 lifts the 15 to 60, the price 1.3 gives 1.2 and the marketer 1 + 0.5. The
  // sum is 91.4, and the base of 5 is not multiplied.
  EXPECT_EQ(LevelUtils::GetRuntimeTotalCustomers(1.3f), 91);  // 5 + 0.8 x 60 x 1.2 x 1.5

  // Halves go to the even neighbour: 5 + s x 15 = 17.5 and 16.5.
  universe->UpgradeManager()->GetUpgrade(UpgradeType::Marketing).Level = 0;
  // Clearing the flag is enough to take the marketer out of the sum.
  universe->StaffManager()->StaffSlots[0]->Hired = false;
  universe->LevelManager()->Reports->ClearReport();
  // 12.5 / 3 stars of 5, times 15, is 12.5 and makes 17.5 with the base. The 0 only fills the
  // place of the latest report.
  Days({12.5 / 3, 0});
  EXPECT_EQ(LevelUtils::GetRuntimeTotalCustomers(1), 18);
  universe->LevelManager()->Reports->ClearReport();
  Days({11.5 / 3, 0});
  EXPECT_EQ(LevelUtils::GetRuntimeTotalCustomers(1), 16);
}

TEST_F(Rules, TheDaysStarsAreTheMeanTimesThePriceRatio) {
  // A day without customers gives 0 instead of dividing by their number.
  EXPECT_EQ(LevelUtils::GetAverageStars({}, 1.6f), 0);
  const std::vector<CustomerFeedback> day = {{50, 5}, {30, 3}, {10, 1.5f}};
  // The expected value is worked out in float and then widened, as a division in double would
  // differ in the last digits.
  EXPECT_DOUBLE_EQ(LevelUtils::GetAverageStars(day, 1), static_cast<double>(9.5f / 3));
  EXPECT_DOUBLE_EQ(LevelUtils::GetAverageStars(day, 1.6f), static_cast<double>(9.5f / 3 * 0.5f));
}

TEST_F(Rules, TheBaristaServesAtTheShopsTimeTimesTheBaristaStat) {
  const float shop = LevelUtils::GetTotalProduceTime();
  EXPECT_FLOAT_EQ(shop, universe->UpgradeManager()->Config->ProduceTime);
  EXPECT_FLOAT_EQ(LevelUtils::GetTotalBaristaProduceTime(), shop);
  // Hired into the second slot, so the barista is found by type and not by position.
  Hire(1, StaffType::Barista, 0.25f);
  EXPECT_FLOAT_EQ(LevelUtils::GetTotalBaristaProduceTime(), shop * 1.25f);
  EXPECT_FLOAT_EQ(LevelUtils::LevelSpeed(), 1);
}

TEST_F(Rules, EarlyGatesOpenByMapAndDay) {
  struct Case {
    int map, day;
    bool inter, banner, firstDay, vip, mapOne;
  } cases[] = {
      {1, 1, true, true, true, true, true},     {1, 2, true, true, false, false, true},
      {1, 3, true, true, false, false, true},   {1, 4, true, false, false, false, true},
      {1, 5, true, false, false, false, true},  {1, 6, false, false, false, false, true},
      {2, 1, false, false, true, false, false}, {2, 4, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SetMap(c.map);
    // Each case starts from no reports, and day n then needs n - 1 of them: none for day 1, three
    // for day 4.
    universe->LevelManager()->Reports->ClearReport();
    for (int d = 1; d < c.day; ++d) Days({3});
    const std::string at = "map " + std::to_string(c.map) + " day " + std::to_string(c.day);
    EXPECT_EQ(LevelUtils::LevelDay(), c.day) << at;
    EXPECT_EQ(LevelUtils::IsDisableInterAds(), c.inter) << at;
    EXPECT_EQ(LevelUtils::IsDisableBannerAds(), c.banner) << at;
    EXPECT_EQ(LevelUtils::IsHideReport(), c.firstDay) << at;
    EXPECT_EQ(LevelUtils::IsHideUpgrade(), c.firstDay) << at;
    EXPECT_EQ(LevelUtils::IsLockedTopping(), c.firstDay) << at;
    EXPECT_EQ(LevelUtils::IsLockedVIP(), c.vip) << at;
    EXPECT_EQ(LevelUtils::IsLockedInvestor(), c.vip) << at;
    EXPECT_EQ(LevelUtils::IsLockedCelebs(), c.vip) << at;
    for (bool gate : {LevelUtils::IsLockKeepRecipes(), LevelUtils::IsLockBooster(),
                      LevelUtils::IsLockResetFormula(), LevelUtils::IsLockedDelivery(),
                      LevelUtils::IsLockedStaff()})
      EXPECT_EQ(gate, c.mapOne) << at;
  }
}

}  // namespace
}  // namespace GameDataTesting
