// Save files that used to stop every later start: large balances, a value of the wrong kind, and
// saved numbers that pick an entry past the end of a table.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/files.h"
#include "framework/core/save/save_file.h"
#include "game/data/catalogues.h"
#include "game/data/currency.h"
#include "game/data/game_data_fixture.h"
#include "game/data/level_manager.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/data/staff.h"
#include "game/data/upgrades.h"
#include "game/data/user_config.h"
#include "support/log_capture.h"

namespace GameDataTesting {
namespace {

using namespace Mirou;
using Lumora::Core::Data::PersistentData;

// Tests here edit the tree of a saved file between two runs. The helpers find nodes by the IDs of
// the assets that own them, so they need a loaded registry.
class SavedFaults : public GameDataTest {
 protected:
  // A first run's file, which the test then changes and the next start reads.
  Lumora::Core::Data::PersistentDataPtr FirstRun() {
    // Stop ends the run but leaves universe set, which lets the tests go on asking it for IDs
    // while they edit the file.
    Start();
    Stop();
    return ReadSave();
  }
  // Returns a reference into the tree, so Set on it changes root in place. The file changes only
  // at WriteSave.
  PersistentData& CoinNode(PersistentData& root) {
    return Node(root, {universe->CurrencyManager()->ID(),
                       universe->CurrencyManager()->GetCurrency(CurrencyType::Coin).ID()});
  }
  PersistentData& LevelNode(PersistentData& root, const std::string& child) {
    return Node(root, {universe->LevelManager()->ID(), child});
  }
};

TEST_F(SavedFaults, BalancesAndEarningsOfAnySizeLoadRoundedHalfToEven) {
  // Halves go to the even neighbour, so 2.5 falls to 2 and 3.5 rises to 4. The cases in the
  // billions lie outside the 32-bit integer range, yet a double still holds their halves exactly.
  struct Case {
    double saved, coins;
  } cases[] = {{2.5, 2}, {3.5, 4}, {3e10 + 0.5, 3e10}, {3e10 + 1.5, 3e10 + 2}, {-5e9 - 0.5, -5e9}};
  for (const Case& c : cases) {
    // From the second round on, this run starts with the file left by the round before. Both
    // tested values are then overwritten, so the rounds do not affect each other.
    auto root = FirstRun();
    CoinNode(*root).Set("Value", c.saved);
    LevelNode(*root, universe->LevelManager()->Goals->ID()).Set("TotalEarnings", c.saved);
    WriteSave(*root);
    Restart();
    EXPECT_EQ(Coins(), c.coins) << c.saved;
    EXPECT_EQ(universe->LevelManager()->Goals->TotalEarnings, c.coins) << c.saved;
    // Ends the run before the next round starts one, because Start would otherwise replace host
    // while the old object is still alive.
    Stop();
  }
}

TEST_F(SavedFaults, AnUnconvertibleValueAloneKeepsItsStartValueAndTheFileIsCopied) {
  auto root = FirstRun();
  // A good value in another asset, to show that the refusals below do not spoil the rest of the
  // file.
  CoinNode(*root).Set("Value", 777.0);
  PersistentData& settings = Node(*root, {universe->UserConfigManager()->ID()});
  settings.Set("HasMusic", false);
  settings.Set("HasSound", std::string("loud"));  // no truth value
  settings.Set("Username", std::string("Kept"));
  settings.Set("HasVibration", std::string("buzz"));  // a second refusal in the same asset
  LevelManagerCSO& level = *universe->LevelManager();
  // A deep value: the map reached stays, beside a total that cannot be read.
  LevelNode(*root, level.Progression->ID()).Set("Progression", 1);
  LevelNode(*root, level.Goals->ID()).Set("TotalEarnings", std::string("lots"));
  WriteSave(*root);
  // Keeps the exact bytes that the next start will read, since the copy must match them and not a
  // file saved later.
  std::string before;
  ASSERT_TRUE(Engine::ReadFile(SavePath(), before));

  // One error for each refused value: HasSound, HasVibration and TotalEarnings. The expectation
  // has to be in place before Restart, which does the loading.
  TestSupport::ExpectLogError("[Universe] Could not load \"", 3);
  Restart();
  EXPECT_EQ(Coins(), 777);
  const UserConfigManagerCSO& loaded = *universe->UserConfigManager();
  // HasMusic and Username sit beside the two refused settings and must still load, so a refusal
  // skips one value and not the whole asset.
  EXPECT_FALSE(loaded.HasMusic);
  EXPECT_TRUE(loaded.HasSound);  // its start value
  EXPECT_EQ(loaded.Username, "Kept");
  EXPECT_EQ(universe->LevelManager()->Progression->Current, 1);
  EXPECT_EQ(universe->LevelManager()->Goals->TotalEarnings, 0);

  std::string copy;
  ASSERT_TRUE(Engine::ReadFile(SavePath() + ".unconvertible", copy));
  EXPECT_EQ(copy, before);
  // The next save writes a file that loads without complaint, and keeps the copy.
  Restart();
  // The values now come from the file written after the faulty load, so the good ones were carried
  // over into it.
  EXPECT_EQ(Coins(), 777);
  EXPECT_FALSE(universe->UserConfigManager()->HasMusic);
  EXPECT_EQ(universe->LevelManager()->Progression->Current, 1);
  EXPECT_TRUE(std::filesystem::exists(SavePath() + ".unconvertible"));
}

TEST_F(SavedFaults, SavedNumbersThatPickATableEntryAreBroughtIntoRange) {
  auto root = FirstRun();
  LevelManagerCSO& level = *universe->LevelManager();
  // Progression picks a mission by index, so 7 is expected to come back as the last index,
  // MissionCount() - 1.
  LevelNode(*root, level.Progression->ID()).Set("Progression", 7);
  PersistentData& recipe = LevelNode(*root, level.PlayerFormula->ID());
  // One index past the end, one below zero and one within range: they must load as the last cup,
  // as 0 and as an unchanged 1.
  recipe.Set("Cup", 9);
  recipe.Set("CupLids", -4);
  recipe.Set("Straw", 1);
  Node(*root, {universe->LocalizeManager()->ID()}).Set("Nation", 12);
  // Saved levels are held to 0 through 9, the same ceiling at which LevelUp refuses: 15 loads as 9
  // and -3 as 0.
  PersistentData& upgrades = Node(*root, {universe->UpgradeManager()->ID()});
  Node(upgrades, {universe->UpgradeManager()->GetUpgrade(UpgradeType::Marketing).ID()})
      .Set("Level", 15);
  Node(upgrades, {universe->UpgradeManager()->GetUpgrade(UpgradeType::Overtime).ID()})
      .Set("Level", -3);
  auto staff = std::make_shared<ActiveStaff>();
  // With three pictures the valid indexes are 0 to 2, so 12 must load as 2 for the sprite lookup
  // at the end to find one.
  staff->Avatar = 12;
  staff->ActiveDay = 2;
  staff->StaffStar = 1;
  PersistentData& slot =
      Node(*root, {universe->StaffManager()->ID(), universe->StaffManager()->StaffSlots[0]->ID()});
  slot.Set("Unlocked", true);
  slot.Set("Hired", true);
  slot.Set("ActiveStaffs", staff);
  WriteSave(*root);

  Restart();
  // Fetched anew because Restart drops the registry and loads it again. References taken before
  // it, such as level, do not belong to the one now in use.
  LevelManagerCSO& back = *universe->LevelManager();
  EXPECT_EQ(back.Progression->Current, back.Goals->MissionCount() - 1);
  const Recipe& mine = back.PlayerFormula->MyFormula;
  // Counted from the loaded content, so adding a cup does not break the test.
  const int cups =
      static_cast<int>(universe->ProductManager()->GetVisuals(Ingredients::Cup).size());
  EXPECT_EQ(mine.At(Ingredients::Cup), cups - 1);
  EXPECT_EQ(mine.At(Ingredients::CupLids), 0);
  EXPECT_EQ(mine.At(Ingredients::Straw), 1);
  EXPECT_EQ(universe->LocalizeManager()->CurrentCountry, CountryCode::en);
  EXPECT_EQ(universe->UpgradeManager()->GetUpgrade(UpgradeType::Marketing).Level, 9);
  EXPECT_EQ(universe->UpgradeManager()->GetUpgrade(UpgradeType::Overtime).Level, 0);
  const StaffSlotCSO& hired = *universe->StaffManager()->StaffSlots[0];
  ASSERT_TRUE(hired.Hired && hired.CurrentActiveStaff);
  EXPECT_EQ(hired.CurrentActiveStaff->Avatar, 2);  // three pictures
  EXPECT_TRUE(universe->StaffManager()->GetAvatarSprite(hired));
}

}  // namespace
}  // namespace GameDataTesting

namespace GameDataTesting {
namespace {

// The framework's sample save file, written with the game's record names: the game's own types
// read it.
TEST_F(GameDataTest, TheGamesRecordsReadASaveFileOfTheGamesFormat) {
  std::string bytes;
  // The path is relative, so the test has to run from the directory that contains tests.
  ASSERT_TRUE(Engine::ReadFile("tests/framework/core/save/data/every-kind.sav", bytes));
  auto root = Lumora::Core::Data::SaveFile::Read(bytes);
  // These objects are built by hand, with no registry started, so the test wakes the reports
  // itself before loading them.
  LevelReportCSO reports;
  reports.WakeUp();
  reports.LoadPersistentData(Node(*root, {"0a000004", "0b000002"}));
  ASSERT_EQ(reports.Reports().size(), 3u);
  EXPECT_EQ(reports.Reports()[0]->EndWith, "closing-time");
  // 0.75 and the -0.25 below are exact in binary, so they can be compared for equality.
  EXPECT_EQ(reports.Reports()[0]->RatioPrice, 0.75f);
  EXPECT_EQ(reports.Reports()[1]->Profit, 80);

  StaffSlotCSO hired, free;
  hired.LoadPersistentData(Node(*root, {"0a000005", "0b000003"}));
  ASSERT_TRUE(hired.Hired && hired.CurrentActiveStaff);
  EXPECT_EQ(hired.CurrentActiveStaff->StaffType, StaffType::Barista);
  EXPECT_EQ(hired.CurrentActiveStaff->StaffInfo.Item1, -0.25f);
  EXPECT_EQ(hired.CurrentActiveStaff->StaffInfo.Item2, 80);
  // An empty slot must load as neither hired nor holding a record.
  free.LoadPersistentData(Node(*root, {"0a000005", "0b000004"}));
  EXPECT_FALSE(free.Hired || free.CurrentActiveStaff);

  LocalizeManagerCSO language;
  language.LoadPersistentData(Node(*root, {"0a000003"}));  // no Thai table here: stays
  EXPECT_EQ(language.CurrentCountry, CountryCode::en);
}

}  // namespace
}  // namespace GameDataTesting
