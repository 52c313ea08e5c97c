// The home screen's popups played by pointer through the playtest tool: the feature buttons open
// their popups, the booster's ad grants its days and then keeps the popup shut, and the report
// seen from home offers no double claim; the top bar opens the settings;
// the goals stay open while the goals are not met.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/program_run.h"

namespace {

using Json = nlohmann::json;

// Plays the commands on a fresh save; every answer must be ok.
std::vector<Json> PlayFromHome(const std::vector<std::string>& commands) {
  std::string input = "tap Button[1]\nwait 5\n";  // the start screen's play button, the loading
  for (const std::string& c : commands) input += c + "\n";
  const auto result = MirouTest::Run({.program = "mirou-playtest",
                                      .arguments = {"--content", MIROU_CONTENT_DIR, "--seed", "3"},
                                      .input = input});
  EXPECT_EQ(result.status, 0) << result.err;
  std::vector<Json> answers;
  for (const std::string& line : result.OutLines()) answers.push_back(Json::parse(line));
  EXPECT_EQ(answers.size(), commands.size() + 2) << result.err;
  for (std::size_t i = 0; i < answers.size(); ++i)
    EXPECT_TRUE(answers[i]["ok"].get<bool>()) << answers[i].dump();
  if (answers.size() >= 2) answers.erase(answers.begin(), answers.begin() + 2);
  return answers;
}

TEST(PopupsByPointer, TheFeatureButtonsOpenTheirPopups) {
  const auto a = PlayFromHome({
      "tap NavigatorView._staffButton",
      "wait 1",
      "ui",                                // 2
      "tap CandidateItem[0]._hireButton",  // every slot is still locked on map 1
      "tap StaffPopup:CloseWithSound",
      "wait 1",
      "tap NavigatorView._boosterButton",
      "wait 1",
      "ui",  // 8
      "tap BoosterPopup:OnClaim",
      "wait 5",
      "ui",                             // 11
      "get BoosterManagerCSO.DayLeft",  // 12
      "tap NavigatorView._boosterButton",
      "wait 1",
      "ui",  // 15
      "tap NavigatorView._reportButton",
      "wait 1",
      "ui",                                      // 18
      "get ReportPopup._claimX2Btn.activeSelf",  // 19
      "tap ReportPopup:CloseWithSound",
      "wait 1",
      "tap TopbarPanelConfig.SettingBtn",
      "wait 1",
      "ui",  // 24
      "tap SettingsPopup._soundToggle",
      "wait 1",
      "get UserConfigManagerCSO.HasSound",  // 27
      "tap SettingsPopup:HidePopup",
      "wait 1",
      "tap NavigatorView._goalButton",
      "wait 1",
      "tap GoalPopup:NextLevel",  // goals not met: only the click
      "ui",                       // 33
      "tap GoalPopup:CloseWithSound",
      "wait 1",
      "tap NavigatorView._celebsBtn",
      "wait 1",
      "ui",  // 38
      "tap CelebsPopup:CloseWithSound",
      "wait 1",
      "tap NavigatorView._upgradeButton",
      "wait 1",
      "tap UpgradeItem[0]._selectBtn",  // 150 of the 500 coins: bought at once
      "get UpgradeItem[0]._levelText",  // 44
      "tap TabButton[1]._selectButton",
      "ui",  // 46
  });
  ASSERT_EQ(a.size(), 47u);
  EXPECT_EQ(a[2]["popups"], Json::array({"StaffPopup"}));
  EXPECT_EQ(a[8]["popups"], Json::array({"BoosterPopup"}));
  EXPECT_EQ(a[11]["popups"], Json::array());
  EXPECT_EQ(a[12]["value"], 3);
  EXPECT_EQ(a[15]["popups"], Json::array());  // booster days left: only the click sound
  EXPECT_EQ(a[18]["popups"], Json::array({"ReportPopup"}));
  EXPECT_EQ(a[19]["value"], false);
  EXPECT_EQ(a[24]["popups"], Json::array({"SettingsPopup"}));
  EXPECT_EQ(a[27]["value"], false);
  EXPECT_EQ(a[33]["popups"], Json::array({"GoalPopup"}));
  EXPECT_EQ(a[38]["popups"], Json::array({"CelebsPopup"}));
  EXPECT_EQ(a[46]["popups"], Json::array({"UpgradePopup"}));
  EXPECT_EQ(a[44]["value"], "lv.2");
}

}  // namespace
