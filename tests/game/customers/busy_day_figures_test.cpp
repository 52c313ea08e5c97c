// The busiest boosted day, played to its end as the day's benchmark plays it, gives the same
// figures to the last digit: cups, customers, every field of the stored report and each
// customer's rating in order. Work on the frame's cost must leave the game itself as it was.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "busy_day.h"
#include "game/data/level_manager.h"
#include "game/data/level_utils.h"
#include "game/data/reports.h"
#include "game/day/level_controller.h"
#include "game/day/report_controller.h"

namespace CustomerTesting {
namespace {

using namespace Mirou;

std::string Figures(const LevelReportDetail& r) {
  std::ostringstream out;
  out << std::setprecision(17) << "cups " << r.CupSales << " customers " << r.TotalCustomers
      << " left " << r.CustomersLeft << " income " << r.Income << " cup " << r.IncomeFromCup
      << " tip " << r.IncomeFromTip << " extra " << r.IncomeFromExtra << " restocks " << r.Retocks
      << " cost " << r.TotalCost << " profit " << r.Profit << " stars " << r.AvgStars << " price "
      << r.RatioPrice << " end " << r.EndWith;
  return out.str();
}

// Each rating as taste:stars, in the order given; 0:1 is a customer who gave up.
std::string Ratings(const ReportController& report) {
  std::ostringstream out;
  for (const CustomerFeedback& f : *report.CustomerFeedbacks)
    out << f.DeliciousStat << ':' << f.Star << ' ';
  return out.str();
}

TEST(BusyDayFigures, TheBusiestDayEndsWithTheSameReport) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("mirou-busy-figures-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  auto session = StartGameScene(folder);
  LevelController& level = Level();
  PrepareBusiestDay(level);
  StartDay();
  for (int i = 0; i < 61 * 60; ++i) session->RunFrame(false);
  ASSERT_TRUE(level.EndOfTheDay);
  const auto stored = level.LevelManager()->Reports->GetCurrentReport();
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(Figures(*stored),
            "cups 74 customers 250 left 14 income 1042 cup 1036 tip 6 extra 0 restocks 5000 cost "
            "60000 profit -58958 stars 3.2727270126342773 price 1 end closing-time");
  EXPECT_EQ(Ratings(*level.ReportController),
            "39:3.9 39:3.9 37:3.7 37:3.7 37:3.7 39:3.9 36:3.6 35:3.5 36:3.6 35:3.5 38:3.8 "
            "35:3.5 36:3.6 39:3.9 37:3.7 37:3.7 37:3.7 39:3.9 39:3.9 35:3.5 39:3.9 36:3.6 "
            "36:3.6 37:3.7 39:3.9 38:3.8 37:3.7 39:3.9 36:3.6 35:3.5 36:3.6 39:3.9 36:3.6 "
            "38:3.8 35:3.5 39:3.9 38:3.8 39:3.9 0:1 38:3.8 35:3.5 0:1 38:3.8 35:3.5 37:3.7 "
            "35:3.5 37:3.7 36:3.6 0:1 0:1 39:3.9 35:3.5 0:1 37:3.7 35:3.5 35:3.5 0:1 39:3.9 "
            "36:3.6 39:3.9 36:3.6 0:1 0:1 36:3.6 39:3.9 36:3.6 35:3.5 0:1 39:3.9 38:3.8 0:1 "
            "38:3.8 35:3.5 39:3.9 38:3.8 0:1 37:3.7 35:3.5 0:1 39:3.9 36:3.6 35:3.5 35:3.5 "
            "0:1 39:3.9 39:3.9 36:3.6 0:1 ");
  StopGameScene(session);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace CustomerTesting
