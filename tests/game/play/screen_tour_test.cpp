// A tour of every screen and popup of the game by pointer, on a tall phone, a taller one and a
// tablet, in English, Thai and Arabic: the intro, the home screen on the first and second maps,
// the four recipe panels, the day's screen, the report, and the popups that the home screen, the
// day's screen and the map open, with their cards affordable, too dear, at their top, locked and
// hired. Each stop is checked as a player would see it (screen_checks.h), and every fault seen
// at any stop fails the tour.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "play_script.h"
#include "screen_checks.h"

namespace {

using Json = nlohmann::json;
using PlayScript::ScreenFault;
namespace fs = std::filesystem;

struct Screen {
  int width, height;
};
const Screen kScreens[] = {{540, 960}, {768, 1024}, {540, 1260}};
const char* const kLocales[] = {"en_US", "th_TH", "ar_SA"};

// The tour's commands; Look marks a stop whose screen is checked.
class Tour {
 public:
  void Do(std::initializer_list<std::string> commands) {
    this->commands.insert(this->commands.end(), commands);
  }
  void Look(const std::string& stop) {
    stops.emplace_back(commands.size(), stop);
    commands.push_back("ui");
  }
  std::vector<std::string> commands;
  std::vector<std::pair<std::size_t, std::string>> stops;
};

using PlayScript::TapPopup;

std::string SetCoins(int coins) {
  std::string command = "set CurrencyManagerCSO._currencies.items[1].CurrentValue ";
  return command += std::to_string(coins);
}

// The first map's goals met: 2500 coins and three stars over the last five days.
std::string GoalsMet() {
  std::string days = "set LevelReportCSO._reportDetails [";
  for (int i = 0; i < 5; ++i) {
    if (i) days += ", ";
    days += R"({"EndWith": "closing-time", "CupSales": 8, "Income": 136, "AvgStars": 4})";
  }
  return days += "]";
}

// A day from home to the open shop, with the first day's tutorial words, looking at each panel.
void ToTheOpenShop(Tour& t, const std::string& when, bool firstDay) {
  t.Do({"tap Canvas/Home/MakeMirouBtn", "wait 1"});
  if (firstDay) {
    t.Look("the recipe's tutorial " + when);
    t.Do({TapPopup("TutorialPopup", "OkBtn"), "wait 1"});
  }
  for (const char* panel : {"DrinkPanel", "ToppingPanel", "CupPanel"}) {
    t.Look(std::string(panel) + " " + when);
    t.Do({std::string("tap Canvas/Recipe/") + panel + "/NextButton", "wait 1"});
  }
  t.Look("the business panel " + when);
  t.Do({"tap Canvas/Recipe/BussinessPanel/StartBusinessBtn", "wait 1"});
  if (firstDay) {
    t.Look("the open shop's tutorial " + when);
    t.Do({TapPopup("TutorialPopup", "OkBtn")});
  }
  t.Do({"wait 3"});
  t.Look("the day " + when);
}

// Each popup of the home screen on the first map, day 2: the report, the settings with the
// language list open, the goals, the celebrities (one met, the rest not), and the upgrades with
// a card affordable, one too dear and one at its top, the question before a big spend, and the
// toppings' tab.
void FirstMapPopups(Tour& t) {
  t.Do({"tap Canvas/Home/Features/ReportBtn", "wait 1"});
  t.Look("the report from home");
  t.Do({TapPopup("ReportPopup", "ClaimBtn"), "wait 1", "tap Canvas/Topbar/SettingBtn", "wait 1"});
  t.Look("the settings");
  t.Do({TapPopup("SettingsPopup", "Language/DropBtn"), "wait 1"});
  t.Look("the settings' languages");
  t.Do({TapPopup("SettingsPopup", "CloseBtn"), "wait 1", "tap Canvas/Home/Features/GoalBtn",
        "wait 1"});
  t.Look("the goals not met");
  t.Do({TapPopup("GoalPopup", "CloseBtn"), "wait 1", "set CelebsManagerCSO.Celebs[0].Unlocked true",
        "tap Canvas/Home/Features/CelebsBtn", "wait 1"});
  t.Look("the celebrities");
  t.Do({TapPopup("CelebsPopup", "CloseBtn"), "wait 1",
        "set UpgradeManagerCSO._upgrades.items[3].Level 9", SetCoins(160),
        "tap Canvas/Home/Features/UpgradeBtn", "wait 1"});
  t.Look("the upgrades");
  t.Do({"tap UpgradeItem[0]._selectBtn", "wait 1"});
  t.Look("the question before a big spend");
  t.Do({TapPopup("ConfirmPopup", "NoBtn"), "wait 1", TapPopup("UpgradePopup", "Tabs/ToppingTab"),
        "wait 1"});
  t.Look("the toppings for sale");
  t.Do({TapPopup("UpgradePopup", "CloseBtn"), "wait 1"});
}

// On to the second map, with its staff and booster, a day with deliveries and an investor, and
// the report and home after it.
void SecondMap(Tour& t) {
  t.Do({GoalsMet(), SetCoins(3000), "tap Canvas/Home/Features/GoalBtn", "wait 1"});
  t.Look("the goals met");
  t.Do({TapPopup("GoalPopup", "NextBtn"), "wait 4"});
  t.Look("home on the second map");
  t.Do({"tap Canvas/Home/Features/StaffBtn", "wait 1"});
  t.Look("the staff");
  t.Do({"tap CandidateItem[0]._hireButton", "wait 1"});
  t.Look("the staff with one hired");
  t.Do({TapPopup("StaffPopup", "CloseBtn"), "wait 1", "tap Canvas/Home/Features/BoosterBtn",
        "wait 1"});
  t.Look("the booster");
  t.Do({TapPopup("BoosterPopup", "CloseBtn"), "wait 1"});
  ToTheOpenShop(t, "on the second map", false);
  t.Do({"tap Canvas/Hud/DeliveryBtn", "wait 1"});
  t.Look("the deliveries");
  t.Do({TapPopup("DeliveryPopup", "CloseBtn"), "wait 12",  // the investor comes 10 to 14 s in
        "tap InvestorItem", "wait 1"});
  t.Look("the investor");
  t.Do({TapPopup("InvestorPopup", "CloseBtn"), "wait 1", "tap Canvas/Hud/EndDayBtn", "wait 1"});
  t.Look("the end of the day");
  // The day's end draws the target recipe again, which home tells as news.
  t.Do({"set LevelReportCSO._resetLevel 1", TapPopup("EndDayPopup", "EndNowBtn"), "wait 10"});
  t.Look("the report on the second map");
  t.Do({TapPopup("ReportPopup", "ClaimBtn"), "wait 3"});
  t.Look("the news at home");
  t.Do({TapPopup("NewsPopup", "OkBtn"), "wait 1"});
  t.Look("home after a day on the second map");
}

Tour MakeTour() {
  Tour t;
  t.Do({"wait 10"});
  t.Look("the intro");
  t.Do({"tap Canvas/Intro/Body/ConfirmBtn", "wait 1"});
  t.Look("the first goals");
  t.Do({TapPopup("GoalPopup", "CloseBtn"), "wait 1.5"});
  t.Look("home on the first day");
  ToTheOpenShop(t, "on the first day", true);
  t.Do({"tap Canvas/Hud/EndDayBtn", "wait 1"});
  t.Look("the question before closing");
  t.Do({TapPopup("EndDayPopup", "EndNowBtn"), "wait 10"});
  t.Look("the first report");
  t.Do({TapPopup("ReportPopup", "ClaimBtn"), "wait 3"});
  t.Look("home on the second day");
  FirstMapPopups(t);
  SecondMap(t);
  return t;
}

struct TourRun {
  std::string name;
  std::vector<ScreenFault> faults;
};

TourRun RunTour(const Tour& tour, Screen screen, const std::string& locale) {
  TourRun run;
  run.name = std::to_string(screen.width) + "x" + std::to_string(screen.height) + " " + locale;
  const fs::path folder =
      fs::temp_directory_path() /
      ("mirou-tour-" + std::to_string(::getpid()) + "-" + std::to_string(screen.width) + "x" +
       std::to_string(screen.height) + "-" + locale);
  fs::remove_all(folder);
  const std::vector<Json> answers =
      PlayScript::Play({"--data-dir", folder.string(), "--seed", "3", "--size",
                        run.name.substr(0, run.name.find(' ')), "--locale", locale},
                       tour.commands);
  fs::remove_all(folder);
  for (const auto& [at, stop] : tour.stops) {
    if (at >= answers.size()) break;
    for (ScreenFault& fault : PlayScript::CheckScreen(stop + " (" + run.name + ")", answers[at],
                                                      screen.width, screen.height))
      run.faults.push_back(std::move(fault));
  }
  return run;
}

// One tour for each shape and language, each a test of its own so that the nine run side by side.
class ScreenTour : public testing::TestWithParam<std::tuple<Screen, const char*>> {};

TEST_P(ScreenTour, EveryScreenWorksFitsAndReads) {
  const auto [screen, locale] = GetParam();
  for (const ScreenFault& fault : RunTour(MakeTour(), screen, locale).faults)
    ADD_FAILURE() << fault.Describe();
}

std::string ShapeAndLanguage(const testing::TestParamInfo<ScreenTour::ParamType>& info) {
  const Screen screen = std::get<0>(info.param);
  std::string name = std::to_string(screen.width);
  name.append("x").append(std::to_string(screen.height)).append("_");
  return name.append(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EachShapeAndLanguage, ScreenTour,
                         testing::Combine(testing::ValuesIn(kScreens), testing::ValuesIn(kLocales)),
                         ShapeAndLanguage);

}  // namespace
