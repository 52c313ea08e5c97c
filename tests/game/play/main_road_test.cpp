// The main road of the game played by pointer through the playtest tool on the real content: a
// day started from the business panel, customers spawned, queued, served and paid, the day's end
// with its report popup, the coins paid out, and the report still there after a restart.
#include <gtest/gtest.h>

#include <filesystem>

#include "play_script.h"

namespace {

using namespace PlayScript;

class MainRoad : public testing::Test {
 protected:
  std::map<std::string, Json> Play(const Script& steps) {
    return PlayScript::Play(folder.Path(), steps);
  }
  TempFolder folder{"main-road"};
};

TEST_F(MainRoad, ADayFromTheBusinessPanelToItsStoredReport) {
  const std::filesystem::path shot = folder.Path() / "report.png";
  auto a = Play({
      {"wait 10"},  // the splash, the loading overlay and the stand-in app-open ad
      {"tap Canvas/Intro/Body/ConfirmBtn"},
      {"wait 1"},
      {"tap Canvas/Popups/GoalPopup/Body/CloseBtn"},
      {"wait 1.5"},
      {"tap Canvas/Home/MakeMirouBtn"},
      {"wait 1"},
      {"tap Canvas/Popups/TutorialPopup/Body/OkBtn"},  // the first day's word on the recipe
      {"wait 1"},
      {"tap Canvas/Recipe/DrinkPanel/NextButton"},
      {"wait 1"},
      {"tap Canvas/Recipe/ToppingPanel/NextButton"},
      {"wait 1"},
      {"tap Canvas/Recipe/CupPanel/NextButton"},
      {"wait 1"},
      {"get BusinessControllerView.Data.Restock", "restock"},
      {"get BusinessControllerView.Data.PricePerCup", "price"},
      {"tap Canvas/Recipe/BussinessPanel/PriceRow/UpPriceBtn"},
      {"get BusinessControllerView.Data.PricePerCup", "raised"},
      {"tap Canvas/Recipe/BussinessPanel/StartBusinessBtn"},
      {"get LevelControllerView.Data.EndOfTheDay", "running"},
      {"wait 1"},
      {"tap Canvas/Popups/TutorialPopup/Body/OkBtn"},  // and on the open shop, which holds the day
      {"wait 19"},
      {"get LevelControllerView.Data.CustomerController.CurrentSpawnID", "spawned"},
      {"get LevelControllerView.Data.ReportController.CupSales", "served"},
      {"wait 50"},  // the countdown, then the ending message and the report popup
      {"ui", "end"},
      {"get LevelUtils.CurrentReport", "report"},
      {"get CurrencyManagerCSO._currencies.items[1].CurrentValue", "coins"},
      {"wait 4"},  // the popup's opening sequence
      {"shot " + shot.string()},
      {"tap Canvas/Popups/ReportPopup/Body/ClaimBtn"},
      {"wait 1"},
      {"ui", "home"},
  });

  // Half of the 500 coins buys ten cups of the first recipe at 12 each; the price keeps a margin
  // of 5, and one tap on the price button adds one.
  EXPECT_EQ(a["restock"]["value"], 10);
  EXPECT_EQ(a["price"]["value"], 17);
  EXPECT_EQ(a["raised"]["value"], 18);
  EXPECT_EQ(a["running"]["value"], false);
  EXPECT_GE(a["spawned"]["value"].get<int>(), 1);  // customers keep coming
  EXPECT_GE(a["served"]["value"].get<int>(), 1);   // and are served

  EXPECT_EQ(a["end"]["popups"], Json::array({"ReportPopup"}));
  const Json report = a["report"]["value"];
  const int cups = report["CupSales"].get<int>();
  EXPECT_GE(cups, 2);
  EXPECT_LE(cups, 10);
  EXPECT_EQ(report["EndWith"], cups == 10 ? "out-of-restock" : "closing-time");
  EXPECT_EQ(report["Income"], 18 * cups);
  EXPECT_EQ(report["IncomeFromCup"], 18 * cups);
  EXPECT_EQ(report["Retocks"], 10);
  EXPECT_EQ(report["TotalCost"], 120);
  EXPECT_EQ(report["Profit"], 18 * cups - 120);
  EXPECT_GE(report["TotalCustomers"].get<int>(), cups);
  EXPECT_GT(report["AvgStars"].get<double>(), 0);
  // The income is paid in, then the stock is paid for out of the balance.
  EXPECT_EQ(a["coins"]["value"], 500 + 18 * cups - 120);
  EXPECT_TRUE(std::filesystem::exists(shot));

  // Closing the report brings the home screen back.
  EXPECT_EQ(a["home"]["popups"], Json::array());
  EXPECT_TRUE(HasWidget(a["home"], "Canvas/Home/MakeMirouBtn")) << a["home"].dump();

  // Quitting saved the day: a new start finds the report, the day after it and the coins.
  auto b = Play({{"wait 10"},
                 {"get LevelUtils.LevelDay", "day"},
                 {"get LevelUtils.CurrentReport", "report"},
                 {"get CurrencyManagerCSO._currencies.items[1].CurrentValue", "coins"}});
  EXPECT_EQ(b["day"]["value"], 2);
  EXPECT_EQ(b["report"]["value"], report);
  EXPECT_EQ(b["coins"]["value"], a["coins"]["value"]);
}

}  // namespace
