// The first run played by pointer from the splash: the intro in place of the home screen, the
// goals it shows, the home panel and top bar sliding in with only the first features, the two
// tutorial messages of the first day (the second holding the day's time until it is read), the
// day's report, and the home screen of day 2 with its new buttons and no tutorial any more.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "play_script.h"

namespace {

using Json = nlohmann::json;
using PlayScript::HasWidget;
namespace fs = std::filesystem;

TEST(FirstRun, FromTheSplashThroughTheIntroAndTheTutorialToTheSecondDay) {
  const fs::path folder =
      fs::temp_directory_path() / ("mirou-first-run-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  std::vector<std::string> commands = {
      "wait 10",
      "ui",  // 1: the intro alone
      "tap Canvas/Intro/Body/ConfirmBtn",
      "get TutorialManagerCSO.IsDoneIntro",  // 3
      "wait 1",
      "ui",  // 5: the goals
      "tap Canvas/Popups/GoalPopup/Body/CloseBtn",
      "wait 0.1",
      "ui",  // 8: not yet home
      "wait 1.5",
      "ui",  // 10: home, with only the first features
      "tap Canvas/Home/MakeMirouBtn",
      "wait 1",
      "ui",                            // 13
      "get TutorialPopup._titleText",  // 14
      "tap Canvas/Popups/TutorialPopup/Body/OkBtn",
      "wait 1",
      "tap Canvas/Recipe/DrinkPanel/NextButton",
      "wait 1",
      "tap Canvas/Recipe/ToppingPanel/NextButton",
      "wait 1",
      "tap Canvas/Recipe/CupPanel/NextButton",
      "wait 1",
      "tap Canvas/Recipe/BussinessPanel/StartBusinessBtn",
      "wait 1",
      "ui",                                          // 25
      "get TutorialPopup._titleText",                // 26
      "get IngameUIPanelConfig.DailyFillImg.value",  // 27
      "wait 3",
      "get IngameUIPanelConfig.DailyFillImg.value",  // 29: the day stands still
      "tap Canvas/Popups/TutorialPopup/Body/OkBtn",
      "get TutorialManagerCSO.IsDoneTut",  // 31
      "wait 3",
      "get IngameUIPanelConfig.DailyFillImg.value",  // 33: and runs again
      "wait 80",
      "ui",  // 35: the day's report
      "tap Canvas/Popups/ReportPopup/Body/ClaimBtn",
      "wait 1.5",
      "ui",                            // 38: home on day 2
      "get TopbarPanelConfig.DayTxt",  // 39
      "tap Canvas/Home/MakeMirouBtn",
      "wait 1",
      "ui",  // 42: the recipe panel without a tutorial
  };
  const auto a = PlayScript::Play({"--data-dir", folder.string(), "--seed", "5"}, commands);
  ASSERT_EQ(a.size(), commands.size());

  EXPECT_EQ(a[1]["popups"], Json::array());
  EXPECT_TRUE(HasWidget(a[1], "Canvas/Intro/Body/ConfirmBtn")) << a[1].dump();
  EXPECT_FALSE(HasWidget(a[1], "Canvas/Home/MakeMirouBtn"));
  EXPECT_FALSE(HasWidget(a[1], "Canvas/Topbar/SettingBtn"));
  EXPECT_EQ(a[3]["value"], true);
  EXPECT_EQ(a[5]["popups"], Json::array({"GoalPopup"}));
  EXPECT_FALSE(HasWidget(a[5], "Canvas/Intro/Body/ConfirmBtn"));
  EXPECT_FALSE(HasWidget(a[8], "Canvas/Home/MakeMirouBtn"));  // the slide waits 0.3 s

  // Day 1 of map 1: only the make button and the goals.
  const Json& home = a[10];
  EXPECT_EQ(home["popups"], Json::array());
  for (const char* shown : {"Canvas/Home/MakeMirouBtn", "Canvas/Home/Features/GoalBtn",
                            "Canvas/Home/GoalBar/Title", "Canvas/Topbar/SettingBtn"})
    EXPECT_TRUE(HasWidget(home, shown)) << shown << " in " << home.dump();
  for (const char* hidden : {"Canvas/Home/Features/ReportBtn", "Canvas/Home/Features/UpgradeBtn",
                             "Canvas/Home/Features/StaffBtn", "Canvas/Home/Features/BoosterBtn",
                             "Canvas/Home/Features/CelebsBtn", "Canvas/Home/KeepRecipe"})
    EXPECT_FALSE(HasWidget(home, hidden)) << hidden;

  EXPECT_EQ(a[13]["popups"], Json::array({"TutorialPopup"}));
  EXPECT_EQ(a[14]["value"].get<std::string>().rfind("Mix your drink!", 0), 0u) << a[14].dump();
  EXPECT_EQ(a[25]["popups"], Json::array({"TutorialPopup"}));
  EXPECT_EQ(a[26]["value"].get<std::string>().rfind("Your shop is open!", 0), 0u);
  EXPECT_EQ(a[27]["value"], a[29]["value"]);
  EXPECT_EQ(a[31]["value"], true);
  EXPECT_GT(a[33]["value"].get<double>(), a[29]["value"].get<double>());

  EXPECT_EQ(a[35]["popups"], Json::array({"ReportPopup"}));
  // Day 2 of map 1: the report, the upgrades and the celebrities join in.
  const Json& second = a[38];
  EXPECT_EQ(second["popups"], Json::array());
  for (const char* shown : {"Canvas/Home/MakeMirouBtn", "Canvas/Home/Features/ReportBtn",
                            "Canvas/Home/Features/UpgradeBtn", "Canvas/Home/Features/CelebsBtn"})
    EXPECT_TRUE(HasWidget(second, shown)) << shown << " in " << second.dump();
  EXPECT_FALSE(HasWidget(second, "Canvas/Home/Features/StaffBtn"));
  EXPECT_EQ(a[39]["value"], "Day 2");
  EXPECT_EQ(a[42]["popups"], Json::array());
  EXPECT_TRUE(HasWidget(a[42], "Canvas/Recipe/DrinkPanel/NextButton"));

  // Both flags were saved: a new start goes straight home.
  std::vector<std::string> again = PlayScript::StartToHome;
  again.insert(again.end(), {"ui", "get TutorialManagerCSO.IsDoneTut"});
  const auto b = PlayScript::Play({"--data-dir", folder.string(), "--seed", "5"}, again);
  ASSERT_EQ(b.size(), again.size());
  EXPECT_TRUE(HasWidget(b[1], "Canvas/Home/MakeMirouBtn"));
  EXPECT_FALSE(HasWidget(b[1], "Canvas/Intro/Body/ConfirmBtn"));
  EXPECT_EQ(b[2]["value"], true);
  fs::remove_all(folder);
}

}  // namespace
