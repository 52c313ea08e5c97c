#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "engine/scene/resources.h"
#include "framework/movement/time/time_interval_picker.h"
#include "framework/movement/time/time_period.h"
#include "movement_fixture.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using namespace Lumora::Time;
using Modes = TimeIntervalPicker::IntervalModes;
using Window = TimeIntervalPicker::IntervalValue;

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

TEST(TimePeriodTest, UnitsNeighboursAndCalendarSteps) {
  using namespace TimePeriodUtils;
  EXPECT_EQ(GetUpperPeriod(TimePeriodType::Year), TimePeriodType::Year);
  EXPECT_EQ(GetLowerPeriod(TimePeriodType::Tick), TimePeriodType::Tick);
  EXPECT_EQ(GetUpperCommonPeriod(TimePeriodType::Day), TimePeriodType::Month);
  EXPECT_EQ(GetUpperCommonPeriod(TimePeriodType::Week), TimePeriodType::Week);
  EXPECT_EQ(GetTicks(TimePeriodType::Month), TicksPerMonth);
  EXPECT_EQ(GetSeconds(TimePeriodType::Hour), 3600);
  EXPECT_EQ(GetShortName(TimePeriodType::Day), "D");
  EXPECT_EQ(AddPeriod(Utc(2000, 1, 31), TimePeriodType::Month, 1), Utc(2000, 2, 29));
  EXPECT_EQ(AddPeriod(Utc(2000, 1, 1), TimePeriodType::Week, 2), Utc(2000, 1, 15));
  std::vector<int> values;
  std::vector<std::string> labels;
  ASSERT_TRUE(GetPickableValues(TimePeriodType::Month, values, labels));
  EXPECT_EQ(values.size(), 12u);
  EXPECT_EQ(labels[1], "Feb");
  EXPECT_FALSE(GetPickableValues(TimePeriodType::Year, values, labels));
}

TEST(TimePickerTest, ArithmeticSpansAndDates) {
  Engine::TimeSpan shortest, longest;
  TimePicker(0, 1, 0, 0, 0, 0).GetTimeSpans(shortest, longest);
  EXPECT_EQ(shortest.TotalDays(), 28);
  EXPECT_EQ(longest.TotalDays(), 31);
  TimePicker(1, 0, 0, 0, 0, 0).GetTimeSpans(shortest, longest);
  EXPECT_EQ(longest.TotalDays(), 366);

  TimePicker early = TimePicker(2000, 1, 1) - TimePicker(0, 0, 1, 0, 0, 0);
  EXPECT_EQ(early, TimePicker(2000, 1, 0));
  DateTime dt;
  EXPECT_FALSE(early.TryGetDateTime(dt));
  EXPECT_EQ(dt, DateTime());
  EXPECT_THROW(early.GetDateTime(), std::exception);
  EXPECT_EQ(Utc(2000, 3, 31) - TimePicker(0, 1, 0, 0, 0, 0), Utc(2000, 2, 29));
  EXPECT_EQ(TimePicker(4, 6, 8, 2, 2, 2) / 2, TimePicker(2, 3, 4, 1, 1, 1));
  EXPECT_THROW(TimePicker(1, 1, 1) / TimePicker(1, 0, 1, 1, 1, 1), std::domain_error);
  EXPECT_EQ(TimePicker(1970, 1, 2).GetTimeAsSecondFromEpoch(), 86400);
  EXPECT_EQ(TimePicker::FromSecondsSinceEpoch(90061.5, true), TimePicker(1970, 1, 2, 1, 1, 1));
  TimeSpanPicker span;
  span.SetSeconds(1.5);
  EXPECT_EQ(span.TimeSpan().Ticks(), 15'000'000);
  span.SetSeconds(1e15);  // beyond what a span holds
  EXPECT_THROW(span.TimeSpan(), std::out_of_range);
}

TimeIntervalPicker Daily(Modes mode, TimePicker interval) {
  TimeIntervalPicker p;
  p.mode = mode;
  p.startFrom = TimePicker(2000, 1, 1, 9, 0, 0);
  p.interval = interval;
  p.duration = TimePicker(0, 0, 0, 8, 0, 0);
  return p;
}

TEST(TimeIntervalTest, DailyWindows) {
  for (TimeIntervalPicker p : {Daily(Modes::StartToStart, TimePicker(0, 0, 1, 0, 0, 0)),
                               Daily(Modes::EndToStart, TimePicker(0, 0, 0, 16, 0, 0))}) {
    Window w;
    ASSERT_TRUE(p.IsInAnyInterval(Utc(2000, 1, 3, 12), w));
    EXPECT_EQ(w.index, 2);
    EXPECT_EQ(w.start, Utc(2000, 1, 3, 9));
    EXPECT_TRUE(p.IsInAnyInterval(Utc(2000, 1, 3, 17), w));
    EXPECT_FALSE(p.IsInAnyInterval(Utc(2000, 1, 3, 17, 0, 1), w));
    EXPECT_FALSE(p.IsInAnyInterval(Utc(2000, 1, 1, 8, 59, 59), w));
  }
  TimeIntervalPicker never = Daily(Modes::StartToStart, TimePicker(0, 0, 0, 0, 0, 0));
  Window w;
  EXPECT_FALSE(never.IsInAnyInterval(Utc(2000, 1, 1, 10), w));
  TimeIntervalPicker backwards = Daily(Modes::StartToEnd, TimePicker(0, 0, 0, 8, 0, 0));
  EXPECT_FALSE(backwards.IsInAnyInterval(Utc(2000, 1, 1, 10), w));
}

TEST(TimeIntervalTest, MonthlyWindowsClampAndAShortIntervalFarAwayIsDirect) {
  TimeIntervalPicker monthly;
  monthly.startFrom = TimePicker(2000, 1, 31);
  monthly.interval = TimePicker(0, 1, 0, 0, 0, 0);
  monthly.duration = TimePicker(0, 0, 0, 1, 0, 0);
  EXPECT_EQ(monthly.GetInterval(1).start, Utc(2000, 2, 29));
  EXPECT_EQ(monthly.GetInterval(2).start, Utc(2000, 3, 29));

  TimeIntervalPicker everySecond;
  everySecond.startFrom = TimePicker(2000, 1, 1);
  everySecond.interval = TimePicker(0, 0, 0, 0, 0, 2);
  everySecond.duration = TimePicker(0, 0, 0, 0, 0, 1);
  Window w;
  ASSERT_TRUE(everySecond.IsInAnyInterval(Utc(2030, 6, 1, 0, 0, 0), w));
  EXPECT_GT(w.index, 400'000'000);
  EXPECT_FALSE(everySecond.IsInAnyInterval(Utc(2030, 6, 1, 0, 0, 1) + Engine::TimeSpan(1), w));
}

// Whether a moment is in a window, found by walking every window from the first.
bool Enumerated(const TimeIntervalPicker& p, DateTime dt, Window& found) {
  Window w = p.CalculateFirstInterval();
  for (int guard = 0; guard < 5000 && w.start <= dt; ++guard) {
    if (w.Contains(dt)) {
      found = w;
      return true;
    }
    Window next = p.CalculateNextInterval(w);
    if (next.start <= w.start) return false;
    w = next;
  }
  return false;
}

TEST(TimeIntervalTest, AgreesWithPlainEnumeration) {
  std::mt19937 random(5);
  auto pick = [&](int lo, int hi) { return lo + static_cast<int>(random() % (hi - lo + 1)); };
  int hits = 0;
  for (int round = 0; round < 300; ++round) {
    TimeIntervalPicker p;
    p.mode = static_cast<Modes>(pick(0, 3));
    p.startFrom = TimePicker(2000, pick(1, 12), pick(1, 28), pick(0, 23), 0, 0);
    // Months in either amount, so that the distance between starts can hold negative months.
    p.interval = TimePicker(0, pick(0, 2), pick(0, 40), pick(0, 23), pick(0, 59), 0);
    p.duration = TimePicker(0, pick(0, 1), pick(0, 20), pick(0, 23), 0, 0);
    // A month added and one taken away need not cancel at a month's end, so the step between
    // starts is then not bounded by its calendar lengths: such series drift as they are.
    if (p.mode == Modes::EndToEnd) p.duration.month = 0;  // added to the end, taken away again
    if (p.mode == Modes::StartToEnd && p.interval.month > 0) p.duration.month = 0;
    for (int probe = 0; probe < 20; ++probe) {
      DateTime dt = p.startFrom.GetDateTime().AddMinutes(pick(-600, 700'000));
      Window expected, got;
      bool want = Enumerated(p, dt, expected);
      bool have = p.IsInAnyInterval(dt, got);
      // A series whose starts do not move forward has no distance to search by; walking it finds
      // its first window only.
      if (want && !have &&
          p.CalculateNextInterval(p.GetInterval(0)).start <= p.GetInterval(0).start)
        continue;
      ASSERT_EQ(have, want) << "round " << round << " probe " << probe << " mode " << int(p.mode)
                            << " interval " << p.interval.month << "/" << p.interval.day << "/"
                            << p.interval.hour << "/" << p.interval.minute << " duration "
                            << p.duration.month << "/" << p.duration.day << "/" << p.duration.hour
                            << " at " << dt.ToString("o") << " window " << expected.index << " "
                            << expected.start.ToString("o") << " " << expected.end.ToString("o");
      if (!want) continue;
      EXPECT_TRUE(got.Contains(dt));
      // Windows longer than the step between them overlap: then any window that holds the
      // moment will do; otherwise it is the one.
      if (p.CalculateNextInterval(expected).start > expected.end) {
        EXPECT_EQ(got.start, expected.start) << "round " << round << " probe " << probe;
      }
      hits += want;
    }
  }
  EXPECT_GT(hits, 100);
}

class TimeAssetTest : public MovementTesting::MovementTest {};

TEST_F(TimeAssetTest, AScheduleSharedAsADataAsset) {
  auto* hours = Engine::Resources::Load<TimeIntervalScriptable>("data/opening_hours");
  ASSERT_NE(hours, nullptr);
  Window w;
  EXPECT_TRUE(hours->IsInAnyInterval(Utc(2001, 5, 5, 16), w));
  EXPECT_FALSE(hours->IsInAnyIntervalSinceEpoch(Utc(2001, 5, 5, 18).ToUnixTimeSeconds(), true, w));
  EXPECT_TRUE(hours->IsInAnyIntervalSinceEpoch(Utc(2001, 5, 5, 10).ToUnixTimeSeconds(), true, w));
  TimeIntervalScriptable empty;
  EXPECT_FALSE(empty.IsInAnyInterval(Utc(2001, 5, 5, 16), w));
  EXPECT_EQ(w, Window{});
}

}  // namespace
