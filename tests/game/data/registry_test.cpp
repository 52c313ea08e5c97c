// The registry through the real save file: a fresh start, a save and a reload of every saved
// asset, and the moments at which the file is written.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/preferences.h"
#include "engine/scene/destroy.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "game/data/audio_manager.h"
#include "game/data/celebs.h"
#include "game/data/currency.h"
#include "game/data/formulas.h"
#include "game/data/game_data_fixture.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/data/staff.h"
#include "game/data/upgrades.h"
#include "game/data/user_config.h"
#include "support/log_capture.h"

namespace GameDataTesting {
namespace {

using namespace Mirou;

// Takes the registry through whole runs and compares what the managers hold in memory with what
// reaches the save file. Changes are made through the managers, then either Restart reloads them
// from the file alone or ReadSave looks into the file while the game runs on. The controller
// decides when to write: on its timer, on pause and when it is disabled. Listeners for the setup
// event have to subscribe between Load and Start, since the start raises it.
TEST_F(GameDataTest, AFreshStartHasEveryStartValueAndAnnouncesItselfOnce) {
  // A save left from elsewhere would replace the start values, so the test ends here if there is
  // one.
  ASSERT_FALSE(std::filesystem::exists(SavePath()));
  int announced = 0;
  bool setUpSeen = false;
  Load().OnSetupCompleted.Add([&](Universe* u) {
    // The flag is copied inside the callback to show that the registry already counts as set up
    // when it announces itself.
    ++announced;
    setUpSeen = u->IsSetup;
  });
  Universe& u = Start();
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(setUpSeen);

  EXPECT_EQ(Coins(), 500);
  const UserConfigManagerCSO& settings = *u.UserConfigManager();
  EXPECT_TRUE(settings.HasSound && settings.HasMusic && settings.HasVibration);
  EXPECT_EQ(settings.Username, "#PlayerName");
  EXPECT_EQ(LevelUtils::LevelMap(), 1);
  EXPECT_EQ(LevelUtils::LevelDay(), 1);
  // Compared as lists of entries, so the order of the ingredients has to match as well as the
  // amounts.
  EXPECT_EQ(Entries(LevelUtils::MyFormula()), Entries(Recipe{{Ingredients::Cup, 0},
                                                             {Ingredients::CupLids, 0},
                                                             {Ingredients::CupLidBases, 0},
                                                             {Ingredients::Straw, 0},
                                                             {Ingredients::Ice, 0},
                                                             {Ingredients::Mirou, 0},
                                                             {Ingredients::Fruit, 0},
                                                             {Ingredients::Jelly, 0},
                                                             {Ingredients::MilkTea, 7},
                                                             {Ingredients::Sugar, 5}}));
  EXPECT_EQ(LevelUtils::OriginalFormula().Count(), 9u);
  EXPECT_FALSE(u.TutorialManager()->IsDoneIntro || u.TutorialManager()->IsDoneTut);
  EXPECT_EQ(u.BoosterManager()->DayLeft, 0);
  EXPECT_EQ(u.LocalizeManager()->CurrentCountry, CountryCode::en);
  for (UpgradeCSO* upgrade : u.UpgradeManager()->GetUpgrades()) EXPECT_EQ(upgrade->Level, 0);
  for (const auto& topping : u.ToppingManager()->Toppings()) EXPECT_FALSE(topping->Unlocked);
  for (const auto& slot : u.StaffManager()->StaffSlots) EXPECT_FALSE(slot->Unlocked || slot->Hired);

  Stop();
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(GameDataTest, EverySavedValueComesBackAfterARestart) {
  Universe& u = Start();
  // From the starting 500 this gives the 1734 expected after the restart.
  CurrencyExtensions::PlusValue(CurrencyType::Coin, 1234, true);
  UserConfigManagerCSO& settings = *u.UserConfigManager();
  settings.ChangeSound();
  settings.ChangeVibration();
  // Longer than a name may be: it is kept to twelve characters, "Barista Extr".
  settings.SetUsername("Barista Extraordinaire");
  const Engine::DateTime login = settings.LastLoginToday;
  LevelManagerCSO& level = *u.LevelManager();
  auto report = std::make_shared<LevelReportDetail>();
  report->EndWith = "closing-time";
  report->CupSales = 12;
  report->Income = 96.5;
  report->AvgStars = 3.75;
  // A report closes a day, so this one report is also why LevelDay is 2 after the restart.
  level.Reports->AddReport(report);
  level.PlayerFormula->MyFormula[Ingredients::Ice] = 4;
  level.PlayerFormula->MyFormula[Ingredients::Cup] = 2;
  // Kept as a copy for the comparison after the restart, when the asset it came from has been
  // replaced. The target recipe has to come from the file and not be drawn up again.
  const Recipe target = level.LevelFormula->OriginalFormula;
  u.UpgradeManager()->GetUpgrade(UpgradeType::Overtime).Level = 3;
  // Unlocks the second and leaves the first locked; checking both later shows that the flag is
  // stored per topping. The celebrities below are tested the same way.
  u.ToppingManager()->Toppings()[1]->Unlocked = true;
  u.BoosterManager()->AddBooster(2);
  u.TutorialManager()->DoneIntro();
  u.LocalizeManager()->SetLocalize(CountryCode::en);
  StaffSlotCSO& slot = *u.StaffManager()->StaffSlots[0];
  // The slot is unlocked before anyone is hired into it, the order used wherever these tests hire.
  slot.UnlockSlot();
  auto staff = std::make_shared<ActiveStaff>();
  staff->Avatar = 2;
  staff->ActiveDay = 3;
  staff->StaffStar = 2;
  staff->StaffType = StaffType::Barista;
  staff->StaffInfo = {0.3f, 55};
  slot.HireNewStaff(staff);
  u.CustomerManager()->CelebsManager->Celebs[1]->SignAuthorgraph();
  const double earnings = level.Goals->TotalEarnings;

  // Assets are loaded anew here, so the references taken above belong to the old run. From this
  // point values are read through the new registry or from plain copies such as login and
  // earnings.
  Universe& again = Restart();
  EXPECT_EQ(Coins(), 1734);
  const UserConfigManagerCSO& loaded = *again.UserConfigManager();
  EXPECT_FALSE(loaded.HasSound);
  EXPECT_TRUE(loaded.HasMusic);
  EXPECT_FALSE(loaded.HasVibration);
  EXPECT_EQ(loaded.Username, "Barista Extr");
  // The second start must keep the stored login time and not stamp a new one.
  EXPECT_EQ(loaded.LastLoginToday, login);
  LevelManagerCSO& back = *again.LevelManager();
  // Ends the test when the count is wrong, because the lines below read through the current
  // report.
  ASSERT_EQ(back.Reports->Reports().size(), 1u);
  EXPECT_EQ(back.Reports->GetCurrentReport()->EndWith, "closing-time");
  EXPECT_EQ(back.Reports->GetCurrentReport()->CupSales, 12);
  EXPECT_EQ(back.Reports->GetCurrentReport()->AvgStars, 3.75);
  EXPECT_EQ(LevelUtils::LevelDay(), 2);
  EXPECT_EQ(back.PlayerFormula->MyFormula.At(Ingredients::Ice), 4);
  EXPECT_EQ(back.PlayerFormula->MyFormula.At(Ingredients::Cup), 2);
  EXPECT_EQ(Entries(back.LevelFormula->OriginalFormula), Entries(target));
  EXPECT_EQ(back.Goals->TotalEarnings, earnings);
  EXPECT_EQ(again.UpgradeManager()->GetUpgrade(UpgradeType::Overtime).Level, 3);
  EXPECT_TRUE(again.ToppingManager()->Toppings()[1]->Unlocked);
  EXPECT_FALSE(again.ToppingManager()->Toppings()[0]->Unlocked);
  EXPECT_EQ(again.BoosterManager()->DayLeft, 2);
  EXPECT_TRUE(again.TutorialManager()->IsDoneIntro);
  EXPECT_FALSE(again.TutorialManager()->IsDoneTut);
  const StaffSlotCSO& hired = *again.StaffManager()->StaffSlots[0];
  EXPECT_TRUE(hired.Unlocked && hired.Hired);
  ASSERT_TRUE(hired.CurrentActiveStaff);
  EXPECT_EQ(hired.CurrentActiveStaff->StaffType, StaffType::Barista);
  EXPECT_EQ(hired.CurrentActiveStaff->Avatar, 2);
  // An exact comparison: the float has to pass through the file without losing a bit.
  EXPECT_EQ(hired.CurrentActiveStaff->StaffInfo.Item1, 0.3f);
  EXPECT_EQ(hired.CurrentActiveStaff->StaffInfo.Item2, 55);
  EXPECT_EQ(hired.LevelUnlocked, 1);
  EXPECT_EQ(again.StaffManager()->StaffSlots[2]->LevelUnlocked, 3);
  EXPECT_TRUE(again.CustomerManager()->CelebsManager->Celebs[1]->Unlocked);
  EXPECT_FALSE(again.CustomerManager()->CelebsManager->Celebs[0]->Unlocked);
}

TEST_F(GameDataTest, SavesEveryTenSecondsOfGameTimeAndOnPauseButNotOnResume) {
  Start();
  CurrencyExtensions::PlusValue(CurrencyType::Coin, 100, false);
  // Looks at the file, not at memory. A missing file and a missing value both give -1, which no
  // balance here can be.
  auto savedCoins = [] {
    auto root = ReadSave();
    if (!root) return -1.0;
    // The coin's node is nested under its manager's, so the ids go from the outside in.
    return Node(*root, {Mirou::UniverseController::Data().CurrencyManager()->ID(),
                        Mirou::CurrencyExtensions::GetCurrency(CurrencyType::Coin).ID()})
        .Get<double>("Value", -1);
  };
  for (int i = 0; i < 99; ++i) Frame(0.1f);
  EXPECT_EQ(savedCoins(), -1);  // 9.9 s: nothing yet
  // Two frames bring the total to about 10.1 s, so rounding in a hundred float steps cannot leave
  // the timer just short of ten.
  Frame(0.1f);
  Frame(0.1f);
  // The starting 500 and the 100 added above.
  EXPECT_EQ(savedCoins(), 600);

  // A held game holds the timer too.
  CurrencyExtensions::PlusValue(CurrencyType::Coin, 1, false);
  Engine::Time::SetTimeScale(0);
  // Twenty seconds of frames, enough for two saves if the timer ran. Memory holds 601 by now while
  // the file keeps 600.
  for (int i = 0; i < 200; ++i) Frame(0.1f);
  EXPECT_EQ(savedCoins(), 600);

  // False means the game resumes, which writes nothing. True writes at once, even though game time
  // still stands at zero speed.
  host->GetComponent<UniverseController>()->OnPause(false);
  EXPECT_EQ(savedCoins(), 600);
  host->GetComponent<UniverseController>()->OnPause(true);
  EXPECT_EQ(savedCoins(), 601);
}

TEST_F(GameDataTest, ThePreferencesGoToDiskWithEverySave) {
  // What a later run reads from the file, not from memory.
  auto stored = [](const char* key) {
    // Drops the values held in memory, so that the next read has to come from disk.
    Engine::Preferences::Reset();
    return Engine::Preferences::GetInt(key, -1);
  };
  Start();
  Engine::Preferences::SetInt("sessions", 4);
  host->GetComponent<UniverseController>()->OnPause(true);
  EXPECT_EQ(stored("sessions"), 4);
  Engine::Preferences::SetInt("sessions", 5);
  // About 10.1 s of game time, so this write comes from the timer, where the one before came from
  // the pause.
  for (int i = 0; i < 101; ++i) Frame(0.1f);
  EXPECT_EQ(stored("sessions"), 5);
}

TEST_F(GameDataTest, TheSceneTemplatesStartTheRegistryAndItsSound) {
  // Neither Load nor Start is called: creating the template is enough to enable the controller and
  // set the registry up.
  Engine::SceneObject& registry =
      Engine::Instantiate(*Engine::Template::Find("game/data_registry"));
  ASSERT_TRUE(UniverseController::Current());
  EXPECT_TRUE(UniverseController::Data().IsSetup);
  EXPECT_EQ(UniverseController::Data().saveName, "mirou.sav");
  // Created after the registry, whose settings the audio manager needs; the frame then lets its
  // start choose the music.
  Engine::Instantiate(*Engine::Template::Find("game/audio_manager"));
  Frame();
  ASSERT_TRUE(AudioManager::Current());
  EXPECT_TRUE(AudioManager::Current()->CurrentBGM());
  // Destroys within the call, so the controller has been disabled and has saved before the next
  // line looks for the file.
  Engine::DestroyImmediate(&registry);
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(GameDataTest, ARegistryWithoutItsManagersSaysWhichAreMissing) {
  Universe& empty = Engine::Resources::Create<Universe>();
  // A name of its own keeps this registry away from the real save file.
  empty.saveName = "empty.sav";
  // Announces thirteen errors for the single Setup call below.
  TestSupport::ExpectLogError(" lists no ", 13);
  empty.Setup();
  // Missing managers do not stop the setup: it finishes, and asking for one gives nothing.
  EXPECT_TRUE(empty.IsSetup);
  EXPECT_FALSE(empty.CurrencyManager());
}

}  // namespace
}  // namespace GameDataTesting
