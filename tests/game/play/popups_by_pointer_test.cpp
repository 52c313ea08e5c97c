// The home screen's popups played by pointer through the playtest tool on day 2 of the first map:
// the feature buttons open their popups, and the report seen from home offers no double claim;
// the top bar opens the settings; the goals stay open while the goals are not met. Once the first
// map's goals are met the goals' next-map button moves the shop to the second map, where the staff
// and booster buttons show and their popups hire, open a slot and boost by pointer, a day takes
// a delivery order, and the return home tells the news of a target recipe drawn again.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "play_script.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

TEST(PopupsByPointer, TheFeatureButtonsOpenTheirPopups) {
  const fs::path folder =
      fs::temp_directory_path() / ("mirou-popups-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const std::vector<std::string> options = {"--data-dir", folder.string(), "--seed", "3"};
  // A first run past the intro leaves one day's report, so the next start is day 2, when the
  // report and upgrade buttons show.
  std::vector<std::string> first = PlayScript::FirstRunToHome;
  first.push_back(
      R"(set LevelReportCSO._reportDetails [{"EndWith": "closing-time", "CupSales": 8, )"
      R"("Income": 136, "Retocks": 10, "TotalCost": 120, "AvgStars": 5}])");
  PlayScript::Play(options, first);

  std::vector<std::string> commands = PlayScript::StartToHome;
  const std::size_t home = commands.size();
  commands.insert(commands.end(),
                  {
                      "tap Canvas/Home/Features/ReportBtn", "wait 1",
                      "ui",                                      // 2
                      "get ReportPopup._claimX2Btn.activeSelf",  // 3
                      "tap Canvas/Popups/ReportPopup/Body/ClaimBtn", "wait 1",
                      "tap Canvas/Topbar/SettingBtn", "wait 1",
                      "ui",  // 8
                      "tap Canvas/Popups/SettingsPopup/Body/Sound/Switch", "wait 1",
                      "get UserConfigManagerCSO.HasSound",  // 11
                      "tap Canvas/Popups/SettingsPopup/Body/CloseBtn", "wait 1",
                      "tap Canvas/Home/Features/GoalBtn", "wait 1",
                      "tap Canvas/Popups/GoalPopup/Body/NextBtn",  // goals not met: only the click
                      "ui",                                        // 17
                      "tap Canvas/Popups/GoalPopup/Body/CloseBtn", "wait 1",
                      "tap Canvas/Home/Features/CelebsBtn", "wait 1",
                      "ui",  // 22
                      "tap Canvas/Popups/CelebsPopup/Body/CloseBtn", "wait 1",
                      "tap Canvas/Home/Features/UpgradeBtn", "wait 1",
                      "tap UpgradeItem[0]._selectBtn",  // 150 of the 500 coins
                      "get UpgradeItem[0]._levelText",  // 28
                      // 300 of the 350 left: the shop asks first.
                      "tap UpgradeItem[0]._selectBtn", "wait 1",
                      "ui",  // 31
                      "tap Canvas/Popups/ConfirmPopup/Body/YesBtn", "wait 1",
                      "get UpgradeItem[0]._levelText",  // 34
                      "tap TabButton[1]._selectButton",
                      "ui",  // 36
                  });
  auto all = PlayScript::Play(options, commands);
  ASSERT_EQ(all.size(), commands.size());
  const std::vector<Json> a(all.begin() + static_cast<std::ptrdiff_t>(home), all.end());
  EXPECT_EQ(a[2]["popups"], Json::array({"ReportPopup"}));
  EXPECT_EQ(a[3]["value"], false);
  EXPECT_EQ(a[8]["popups"], Json::array({"SettingsPopup"}));
  EXPECT_EQ(a[11]["value"], false);
  EXPECT_EQ(a[17]["popups"], Json::array({"GoalPopup"}));
  EXPECT_EQ(a[22]["popups"], Json::array({"CelebsPopup"}));
  EXPECT_EQ(a[28]["value"], "lv.2");
  EXPECT_EQ(a[31]["popups"], Json::array({"UpgradePopup", "ConfirmPopup"}));
  EXPECT_EQ(a[34]["value"], "lv.3");
  EXPECT_EQ(a[36]["popups"], Json::array({"UpgradePopup"}));
  fs::remove_all(folder);
}

TEST(PopupsByPointer, TheNextMapsPopupsByPointer) {
  const fs::path folder =
      fs::temp_directory_path() / ("mirou-next-map-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  std::vector<std::string> commands = PlayScript::FirstRunToHome;
  // The first map's goals: 2500 coins and three stars over the last five days.
  std::string days = "set LevelReportCSO._reportDetails [";
  for (int i = 0; i < 5; ++i)
    days += std::string(i ? ", " : "") +
            R"({"EndWith": "closing-time", "CupSales": 8, "Income": 136, "AvgStars": 4})";
  commands.push_back(days + "]");
  commands.push_back("set CurrencyManagerCSO._currencies.items[1].CurrentValue 3000");
  // Each step's answers are read by the position of its first command.
  std::vector<std::size_t> at;
  auto step = [&](std::vector<std::string> more) {
    at.push_back(commands.size());
    commands.insert(commands.end(), more.begin(), more.end());
  };
  step({"ui"});
  step({"tap Canvas/Home/Features/GoalBtn", "wait 1", "tap Canvas/Popups/GoalPopup/Body/NextBtn",
        "wait 4"});  // the loading overlay
  step({"get LevelUtils.LevelMap", "get LevelUtils.LevelDay",
        "get CurrencyManagerCSO._currencies.items[1].CurrentValue", "ui"});
  step({"tap Canvas/Home/Features/StaffBtn", "wait 1", "ui"});
  step({"tap CandidateItem[0]._hireButton", "get StaffManagerCSO.StaffSlots[0].Hired"});
  step({"tap StaffItem[1]._unlockButton",
        "wait 8",  // the stand-in rewarded ad
        "get StaffManagerCSO.StaffSlots[1].Unlocked"});
  step({"tap Canvas/Popups/StaffPopup/Body/CloseBtn", "wait 1",
        "tap Canvas/Home/Features/BoosterBtn", "wait 1", "ui"});
  step({"tap Canvas/Popups/BoosterPopup/Body/ClaimBtn", "wait 8", "ui",
        "get BoosterManagerCSO.DayLeft", "get HomePanelConfig._eventTitle"});
  // With days left the booster button opens nothing.
  step({"tap Canvas/Home/Features/BoosterBtn", "wait 1", "ui"});
  // A day on the second map takes a delivery order.
  PlayScript::OpenShop(commands, true);
  step({"wait 2", "tap Canvas/Hud/DeliveryBtn", "wait 1", "ui"});
  step({"tap DeliveryItem[0]._confirmBtn", "wait 1", "ui",
        "get IngameUIPanelConfig.DeliveryBtn.interactable"});
  // The day's end with the target recipe drawn again: home shows the news.
  step({"set LevelReportCSO._resetLevel 1", "tap Canvas/Hud/EndDayBtn", "wait 1",
        "tap Canvas/Popups/EndDayPopup/Body/EndNowBtn", "wait 12",
        "tap Canvas/Popups/ReportPopup/Body/ClaimBtn",
        "wait 3",  // the stand-in interstitial
        "ui"});
  step({"tap Canvas/Popups/NewsPopup/Body/CloseBtn", "wait 1", "ui"});

  const auto a = PlayScript::Play({"--data-dir", folder.string(), "--seed", "3"}, commands);
  ASSERT_EQ(a.size(), commands.size());
  // Map 1 hides both buttons; the second map shows them.
  for (const char* button : {"Canvas/Home/Features/StaffBtn", "Canvas/Home/Features/BoosterBtn"}) {
    EXPECT_FALSE(PlayScript::HasWidget(a[at[0]], button)) << button;
    EXPECT_TRUE(PlayScript::HasWidget(a[at[2] + 3], button)) << button;
  }
  EXPECT_EQ(a[at[2]]["value"], 2);
  EXPECT_EQ(a[at[2] + 1]["value"], 1);
  EXPECT_EQ(a[at[2] + 2]["value"], 500);
  EXPECT_EQ(a[at[2] + 3]["popups"], Json::array());
  EXPECT_EQ(a[at[3] + 2]["popups"], Json::array({"StaffPopup"}));
  EXPECT_EQ(a[at[4] + 1]["value"], true);
  EXPECT_EQ(a[at[5] + 2]["value"], true);
  EXPECT_EQ(a[at[6] + 4]["popups"], Json::array({"BoosterPopup"}));
  EXPECT_EQ(a[at[7] + 2]["popups"], Json::array());
  EXPECT_EQ(a[at[7] + 3]["value"], 3);
  EXPECT_EQ(a[at[7] + 4]["value"], "Days left: 3");
  EXPECT_EQ(a[at[8] + 2]["popups"], Json::array());
  EXPECT_EQ(a[at[9] + 3]["popups"], Json::array({"DeliveryPopup"}));
  EXPECT_EQ(a[at[10] + 2]["popups"], Json::array());
  EXPECT_EQ(a[at[10] + 3]["value"], false);  // until the courier's order is served
  EXPECT_EQ(a[at[11] + 7]["popups"], Json::array({"NewsPopup"}));
  EXPECT_EQ(a[at[12] + 2]["popups"], Json::array());
  fs::remove_all(folder);
}

}  // namespace
