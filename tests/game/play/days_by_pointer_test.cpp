// Three business days of a fresh game played by pointer alone, one for each way a day ends: the
// countdown, a sold-out restock and the end-day popup. The coins, the stored reports and the next
// days' crowds are checked against figures worked out by hand from the content's tables; the
// same seed must give the same reports again, and a restart must find everything it saved.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/base/mathf.h"
#include "play_script.h"

namespace {

using namespace PlayScript;

// From the home screen through the drink, topping and cup panels to the business panel.
// From a fresh start to the home screen, past the intro and its goals.
Script FreshStartToHome() {
  Script s;
  for (const std::string& command : PlayScript::FirstRunToHome) s.push_back({command});
  return s;
}

// On the first day the tutorial has a word on the recipe panel and another on the open shop; each
// holds the game's clock until it is read.
const Step kReadTutorial{"tap Canvas/Popups/TutorialPopup/Body/OkBtn"};
const Step kOpenShop{"tap Canvas/Recipe/BussinessPanel/StartBusinessBtn"};

Script ToBusinessPanel(bool slideIce, bool firstDay = false) {
  Script s{{"tap Canvas/Home/MakeMirouBtn"}, {"wait 1"}};
  if (firstDay) s += {kReadTutorial, {"wait 1"}};
  if (slideIce) s.push_back({"slide DrinkPanelConfig.IceSlider 2"});
  s += {{"tap Canvas/Recipe/DrinkPanel/NextButton"},   {"wait 1"},
        {"tap Canvas/Recipe/ToppingPanel/NextButton"}, {"wait 1"},
        {"tap Canvas/Recipe/CupPanel/NextButton"},     {"wait 1"}};
  return s;
}

Script Taps(const std::string& address, int times) { return Script(times, Step{"tap " + address}); }

// The stars of one taste score by the content's status table, rows (Min, Star): (50, 5),
// (40, 4), (30, 3), (15, 2), (0, 1); between two rows the stars run straight, to two decimals.
double StarsFor(int stat) {
  const int rows[][2] = {{50, 5}, {40, 4}, {30, 3}, {15, 2}, {0, 1}};
  const int a = std::clamp(stat, 0, 60);
  for (int i = 0; i + 1 < 5; ++i) {
    const auto& up = rows[i];
    const auto& low = rows[i + 1];
    if (low[0] <= a && a < up[0]) {
      const float t = static_cast<float>(a - low[0]) / static_cast<float>(up[0] - low[0]);
      const float stars = low[1] + (up[1] - low[1]) * t;
      return Engine::Mathf::RoundHalfEven(stars * 100.0) / 100.0;
    }
  }
  return rows[0][1];
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* kCoins = "get CurrencyManagerCSO._currencies.items[1].CurrentValue";
const char* kReports = "get LevelReportCSO._reportDetails";

// Day 1 ends by the countdown, day 2 sells out, day 3 is ended from the end-day popup.
Script ThreeDays() {
  Script s = FreshStartToHome();
  s += ToBusinessPanel(true, true);
  s += {{"get BusinessControllerView.Data.PricePerCup", "price1"},
        {"get BusinessControllerView.Data.Restock", "offered1"},
        {"tap Canvas/Recipe/BussinessPanel/PriceRow/UpPriceBtn"}};
  s += Taps("Canvas/Recipe/BussinessPanel/RestockRow/DownRestockBtn", 2);
  s += {{"tap Canvas/Recipe/BussinessPanel/StartBusinessBtn"},
        {"wait 1"},
        kReadTutorial,
        {"get LevelControllerView.Data.CustomerController.SpawnTime", "spawnTime1"},
        {"wait 68"},  // the 60 s countdown and the 6 s before the report popup
        {"get ReportControllerView.Data.CustomerFeedbacks", "feedbacks1"},
        {"get LevelUtils.OriginalFormula", "target"},
        {"wait 4"},
        {"tap Canvas/Popups/ReportPopup/Body/ClaimBtn"},
        {"wait 1"},
        {kCoins, "coins1"}};

  s += ToBusinessPanel(false);
  s += {{"get BusinessControllerView.Data.PricePerCup", "price2"},
        {"get BusinessControllerView.Data.Restock", "offered2"}};
  s += Taps("Canvas/Recipe/BussinessPanel/RestockRow/DownRestockBtn", 6);
  s += {{"tap Canvas/Recipe/BussinessPanel/StartBusinessBtn"},
        {"wait 40"},
        {"get LevelControllerView.Data.EndOfTheDay", "over2"},
        {"wait 10"},
        {"tap Canvas/Popups/ReportPopup/Body/ClaimBtn"},
        {"wait 1"},
        {kCoins, "coins2"}};

  s += ToBusinessPanel(false);
  s += {{"get BusinessControllerView.Data.Restock", "offered3"}};
  s += Taps("Canvas/Recipe/BussinessPanel/RestockRow/UpRestockBtn", 13);
  s += {{"tap Canvas/Recipe/BussinessPanel/StartBusinessBtn"},
        {"get CustomerControllerView._queuePosition", "slots3"},
        {"wait 20"},
        {"get LevelControllerView.Data.CustomerController.RuntimeTotalCustomers", "crowd3"},
        {"tap Canvas/Hud/EndDayBtn"},
        {"wait 1"},
        {"tap Canvas/Popups/EndDayPopup/Body/EndNowBtn"},
        {"wait 8"},
        {"tap Canvas/Popups/ReportPopup/Body/ClaimBtn"},
        {"wait 1"},
        {kCoins, "coins3"},
        {kReports, "reports"}};
  return s;
}

// What the day's end pays: the income, the tips and the balloons once more (the income holds
// them already), then the stock when the balance covers it.
double PaidOut(double before, const Json& report) {
  const double paid = before + report["Income"].get<double>() +
                      report["IncomeFromTip"].get<double>() +
                      report["IncomeFromExtra"].get<double>();
  const double cost = report["TotalCost"].get<double>();
  return paid >= cost ? paid - cost : paid;
}

TEST(DaysByPointer, EachWayADayEndsWithHandWorkedFigures) {
  TempFolder folder("days"), again("days-again");
  auto a = Play(folder.Path(), ThreeDays());
  const Json reports = a["reports"]["value"];
  ASSERT_EQ(reports.size(), 3u);
  const Json &day1 = reports[0], &day2 = reports[1], &day3 = reports[2];

  // Day 1, recipe milk tea 7, sugar 5 and ice 2 slid in:
  //   cost a cup           7 + 5 + 2 = 14
  //   price                14 + the first margin of 5 = 19, one tap up: 20 (margin 6)
  //   restock offered      half of 500 pays 18 cups, at most 10 before the first day: 10
  //   restock              two taps down: 8; stock cost 8 x 14 = 112
  //   price ratio          (20 - 14) / 14 = 0.43: the fair row from 0, ratio 1
  //   customers            5 (no report before the latest), one every 60 / 5 = 12 s, all served
  //   income, profit       5 x 20 = 100, 100 - 112 = -12
  //   coins                500 + 100 = 600 covers 112: 488
  EXPECT_EQ(a["price1"]["value"], 19);
  EXPECT_EQ(a["offered1"]["value"], 10);
  EXPECT_EQ(a["spawnTime1"]["value"], 12);
  EXPECT_EQ(day1["EndWith"], "closing-time");
  EXPECT_FLOAT_EQ(day1["RatioPrice"].get<float>(), 1.0f);
  EXPECT_EQ(day1["TotalCustomers"], 5);
  EXPECT_EQ(day1["CupSales"], 5);
  EXPECT_EQ(day1["Income"], 100);
  EXPECT_EQ(day1["IncomeFromCup"], 100);
  EXPECT_EQ(day1["IncomeFromTip"], 0);  // no VIP on the first day of the first map
  EXPECT_EQ(day1["Retocks"], 8);
  EXPECT_EQ(day1["TotalCost"], 112);
  EXPECT_EQ(day1["Profit"], -12);
  EXPECT_EQ(day1["CustomersLeft"], 0);
  EXPECT_EQ(a["coins1"]["value"], 488);

  // Each served customer rates the taste: 60 less the distance to the hidden recipe over the
  // six drink amounts, give or take 2, through the status table; the day's stars are their mean
  // times the price ratio 1.
  const Json target = a["target"]["value"];
  const int distance = std::abs(target["MilkTea"].get<int>() - 7) +
                       std::abs(target["Sugar"].get<int>() - 5) +
                       std::abs(target["Ice"].get<int>() - 2) + target["Mirou"].get<int>() +
                       target["Fruit"].get<int>() + target["Jelly"].get<int>();
  const int taste = std::max(0, 60 - distance);
  const Json feedbacks = a["feedbacks1"]["value"];
  ASSERT_EQ(feedbacks.size(), 5u);
  float sum = 0;
  for (const Json& f : feedbacks) {
    const int stat = f["DeliciousStat"].get<int>();
    EXPECT_LE(std::abs(stat - taste), taste < 60 ? 2 : 0);
    EXPECT_NEAR(f["Star"].get<double>(), StarsFor(stat), 1e-6);
    sum += f["Star"].get<float>();
  }
  EXPECT_FLOAT_EQ(day1["AvgStars"].get<float>(), sum / 5);

  // Day 2: half of 488 pays 18 cups, capped by the last start's 8; six taps down leave 2, a
  // stock cost of 28, and the day sells out after two cups. Still 5 customers: one report only.
  EXPECT_EQ(a["price2"]["value"], 20);
  EXPECT_EQ(a["offered2"]["value"], 8);
  EXPECT_EQ(a["over2"]["value"], true);
  EXPECT_EQ(day2["EndWith"], "out-of-restock");
  EXPECT_EQ(day2["CupSales"], 2);
  EXPECT_EQ(day2["TotalCustomers"], 5);
  EXPECT_EQ(day2["Income"].get<double>(), 40 + day2["IncomeFromTip"].get<double>());
  EXPECT_EQ(day2["TotalCost"], 28);
  EXPECT_EQ(day2["Profit"].get<double>(), day2["Income"].get<double>() - 28);
  EXPECT_EQ(a["coins2"]["value"].get<double>(), PaidOut(488, day2));

  // Day 3: the offer is capped by the last start's 2; thirteen taps up make 15 (cost 210). The
  // crowd follows the report before the latest, day 1's:
  //   5 + (day 1's stars / 5) x (5 x marketing 0 + 15) x ratio 1 x no marketer 1, rounded.
  const float s = static_cast<float>(day1["AvgStars"].get<double>() / 5);
  const int crowd = static_cast<int>(Engine::Mathf::RoundHalfEven(5 + s * 15.0f));
  EXPECT_EQ(a["offered3"]["value"], 2);
  EXPECT_EQ(a["slots3"]["value"].size(), static_cast<std::size_t>(crowd));
  EXPECT_EQ(a["crowd3"]["value"], crowd);
  EXPECT_EQ(day3["TotalCustomers"], crowd);
  EXPECT_EQ(day3["EndWith"], "closing-time");
  EXPECT_EQ(day3["Retocks"], 15);
  EXPECT_EQ(day3["TotalCost"], 210);
  EXPECT_LT(day3["CupSales"].get<int>(), 15);
  EXPECT_EQ(day3["IncomeFromCup"].get<int>(), 20 * day3["CupSales"].get<int>());
  EXPECT_EQ(a["coins3"]["value"].get<double>(), PaidOut(a["coins2"]["value"].get<double>(), day3));

  // The same seed and the same presses give the same days.
  auto b = Play(again.Path(), ThreeDays());
  EXPECT_EQ(b["reports"]["value"], reports);
  EXPECT_EQ(b["coins3"]["value"], a["coins3"]["value"]);

  // A restart finds what the quit saved, and saving it again writes the very same file.
  const std::string saved = FileBytes(folder.Path() / "mirou.sav");
  ASSERT_FALSE(saved.empty());
  auto c = Play(folder.Path(), {{StartToHome[0]},
                                {kReports, "reports"},
                                {kCoins, "coins"},
                                {"get LevelUtils.LevelDay", "day"},
                                {"get LevelUtils.MyFormula", "mine"},
                                {"get LevelUtils.OriginalFormula", "target"},
                                {"wait 11"}});  // past one timed save
  EXPECT_EQ(c["reports"]["value"], reports);
  EXPECT_EQ(c["coins"]["value"], a["coins3"]["value"]);
  EXPECT_EQ(c["day"]["value"], 4);
  EXPECT_EQ(c["mine"]["value"]["Ice"], 2);
  EXPECT_EQ(c["target"]["value"], target);
  EXPECT_EQ(FileBytes(folder.Path() / "mirou.sav"), saved);
}

// Fifty days of the first recipe: the pools grow with the most customers about at once, and
// nothing else that lives, tweens or waits is left behind by a day. They are played on the last
// map, whose goals the first recipe never meets, with the reference recipe held, so that no map
// change and no news popup comes between the days.
TEST(DaysByPointer, FiftyDaysLeaveNothingBehind) {
  TempFolder folder("fifty-days");
  Script toLastMap = FreshStartToHome();
  toLastMap.push_back({"set ProgressionCSO.Current 4"});
  Play(folder.Path(), toLastMap);
  Script s{{StartToHome[0]}, {"set LevelReportCSO._resetLevel 0"}};
  for (int day = 1; day <= 50; ++day) {
    s += ToBusinessPanel(false, day == 1);
    s.push_back(kOpenShop);
    if (day == 1) s += {{"wait 1"}, kReadTutorial};
    s += {{"wait 72"},
          {"tap Canvas/Popups/ReportPopup/Body/ClaimBtn"},
          // Once the game has run long enough by the wall clock, an ad break may follow.
          {"wait 5"},
          {"stats", "day" + std::to_string(day)}};
  }
  s.push_back({kReports, "reports"});
  auto a = Play(folder.Path(), s);
  ASSERT_EQ(a["reports"]["value"].size(), 50u);
  const Json first = a["day1"], half = a["day25"];
  for (int day = 26; day <= 50; ++day) {
    const Json& stats = a["day" + std::to_string(day)];
    EXPECT_EQ(stats["errors"], 0);
    // The customer pool may still gain a view on a day when more customers are about at once
    // than ever before (about a hundred objects each, bounded by the crowd); a leak would grow
    // every day.
    EXPECT_LE(stats["objects"].get<double>(), half["objects"].get<double>() * 1.05)
        << "day " << day;
    EXPECT_LE(stats["tweens"], first["tweens"]) << "day " << day;
    EXPECT_LE(stats["tasks"], first["tasks"]) << "day " << day;
  }
}

}  // namespace
