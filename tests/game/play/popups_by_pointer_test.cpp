// The home screen's popups played by pointer through the playtest tool on day 2 of the first map:
// the feature buttons open their popups, and the report seen from home offers no double claim;
// the top bar opens the settings; the goals stay open while the goals are not met. The staff
// and booster buttons show from the second map on.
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
  commands.insert(commands.end(), {
                                      "tap NavigatorView._reportButton",
                                      "wait 1",
                                      "ui",                                      // 2
                                      "get ReportPopup._claimX2Btn.activeSelf",  // 3
                                      "tap ReportPopup:CloseWithSound",
                                      "wait 1",
                                      "tap TopbarPanelConfig.SettingBtn",
                                      "wait 1",
                                      "ui",  // 8
                                      "tap SettingsPopup._soundToggle",
                                      "wait 1",
                                      "get UserConfigManagerCSO.HasSound",  // 11
                                      "tap SettingsPopup:HidePopup",
                                      "wait 1",
                                      "tap NavigatorView._goalButton",
                                      "wait 1",
                                      "tap GoalPopup:NextLevel",  // goals not met: only the click
                                      "ui",                       // 17
                                      "tap GoalPopup:CloseWithSound",
                                      "wait 1",
                                      "tap NavigatorView._celebsBtn",
                                      "wait 1",
                                      "ui",  // 22
                                      "tap CelebsPopup:CloseWithSound",
                                      "wait 1",
                                      "tap NavigatorView._upgradeButton",
                                      "wait 1",
                                      "tap UpgradeItem[0]._selectBtn",  // 150 of the 500 coins
                                      "get UpgradeItem[0]._levelText",  // 28
                                      "tap TabButton[1]._selectButton",
                                      "ui",  // 30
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
  EXPECT_EQ(a[30]["popups"], Json::array({"UpgradePopup"}));
  fs::remove_all(folder);
}

}  // namespace
