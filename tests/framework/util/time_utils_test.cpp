// Time helpers: tick conversions truncate, the unit text skips zeros before counting, trimming
// keeps the kind, and the stopwatch logs in the framework logger's form.

#include "framework/util/time_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/base/log.h"

namespace {

using namespace Lumora;
using Engine::TimeSpan;

TEST(TimeUtils, TickConversionsTruncateTowardZero) {
  // A second is 10,000,000 ticks, so this value is one tick short of two seconds. The negative
  // twin must give -1; rounding down would give -2.
  EXPECT_EQ(TimeUtils::TickToSecond(19'999'999), 1.0);
  EXPECT_EQ(TimeUtils::TickToSecond(-19'999'999), -1.0);
  EXPECT_EQ(TimeUtils::TickToMillisec(9'999), 0.0);
  EXPECT_EQ(TimeUtils::SecondToTick(1.5), 15'000'000);
  EXPECT_EQ(TimeUtils::HourToTick(1), 36'000'000'000);
  EXPECT_EQ(TimeUtils::MinuteToTick(-0.5), -300'000'000);
  // 1e300 hours cannot be held in 64-bit ticks, so the conversion has to throw instead of casting
  // an out-of-range double.
  EXPECT_THROW(TimeUtils::HourToTick(1e300), std::out_of_range);
  // Pinning the clock lets separate reads of the current time be compared exactly; the Reset below
  // keeps the pinned time from reaching other tests.
  Engine::Clock::SetFixed(Engine::DateTime(2024, 3, 1, 12, 0, 0, Engine::DateTimeKind::Utc));
  EXPECT_EQ(TimeUtils::CurrentTicks(), Engine::DateTime(2024, 3, 1, 12, 0, 0).Ticks());
  // The division is between integers, so the expected value is whole seconds even though the
  // result is a double.
  EXPECT_EQ(TimeUtils::CurrentSeconds(), double(TimeUtils::CurrentTicks() / 10'000'000));
  Engine::Clock::Reset();
  EXPECT_EQ(TimeUtils::EpochUtc.Ticks(), Engine::DateTime::UnixEpoch.Ticks());
  EXPECT_EQ(TimeUtils::Epoch.Kind(), Engine::DateTimeKind::Local);
}

TEST(TimeUtils, UnitsStringKeepsTheFirstNonZeroUnits) {
  const std::int64_t d = TimeSpan::TicksPerDay, h = TimeSpan::TicksPerHour,
                     m = TimeSpan::TicksPerMinute, s = TimeSpan::TicksPerSecond;
  struct Case {
    std::int64_t ticks;
    int maxUnits;
    const char* text;
  };
  // Only printed units use up the limit: a day and five minutes with a limit of 2 gives "1d 5m",
  // the zero hours costing nothing. 9,000,000 ticks are 0.9 s, under the smallest unit, and leave
  // the text empty. A negative span puts the sign on every printed unit, and days are the largest
  // unit, so 400 days stay "400d".
  const Case cases[] = {
      {d + 2 * h + 3 * m + 4 * s, 2, "1d 2h"},
      {d + 2 * h + 3 * m + 4 * s, 4, "1d 2h 3m 4s"},
      {d + 5 * m, 2, "1d 5m"},
      {0, 2, ""},
      {9'000'000, 2, ""},
      {d, 0, ""},
      {-(h + 30 * s), 2, "-1h -30s"},
      {400 * d, 1, "400d"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeUtils::UnitsString(c.ticks, c.maxUnits), c.text);
}

TEST(TimeUtils, TrimAndHoursText) {
  const Engine::DateTime t(2024, 5, 6, 10, 17, 45, Engine::DateTimeKind::Local);
  const Engine::DateTime trimmed = TimeUtils::Trim(t, TimeSpan::TicksPerHour);
  EXPECT_EQ(trimmed, Engine::DateTime(2024, 5, 6, 10, 0, 0, Engine::DateTimeKind::Local));
  EXPECT_EQ(trimmed.Kind(), Engine::DateTimeKind::Local);
  // Trimming a time already on the boundary must change nothing, while a zero step is refused.
  EXPECT_EQ(TimeUtils::Trim(trimmed, TimeSpan::TicksPerHour), trimmed);
  EXPECT_THROW(TimeUtils::Trim(trimmed, 0), std::invalid_argument);
  EXPECT_EQ(TimeUtils::HoursDisplayTime(0), "00:00:00");
  // 3725 is 1 x 3600 + 2 x 60 + 5. Hours do not wrap into days, so 360000 seconds read as 100
  // hours.
  EXPECT_EQ(TimeUtils::HoursDisplayTime(3725), "01:02:05");
  EXPECT_EQ(TimeUtils::HoursDisplayTime(360000), "100:00:00");
}

TEST(TimeUtils, StopwatchLogsOnlyWhenAskedAndKeepsItsTime) {
  std::vector<std::string> lines;
  // The sink writes to the local vector by reference, so it must be removed before this test's
  // scope ends.
  const Engine::Log::SinkId sink =
      Engine::Log::AddSink([&](const Engine::LogEntry& e) { lines.push_back(e.message); });
  TimeUtils::QuickStopwatch quiet = TimeUtils::BeginStopwatch("Quiet");
  const std::int64_t ms = quiet.Stop(false);
  EXPECT_GE(ms, 0);
  // A second Stop returns the time stored by the first instead of measuring again.
  EXPECT_EQ(quiet.Stop(false), ms);
  EXPECT_TRUE(lines.empty());
  TimeUtils::QuickStopwatch("Build").Stop();
  ASSERT_EQ(lines.size(), 1u);
  // Only the start and the end of the line are compared, because the milliseconds between them
  // vary from run to run.
  EXPECT_EQ(lines[0].rfind("<color=#808080FF>Stopwatch: </color>Build took ", 0), 0u);
  EXPECT_TRUE(lines[0].ends_with(" ms"));
  Engine::Log::RemoveSink(sink);
}

TEST(TimeInterval, TableOfNamedLengths) {
  // Month and year are fixed lengths, not calendar ones: 30 days and 365.25 days, so twelve months
  // fall short of a year.
  EXPECT_EQ(TimeInterval::Month.ticks, 30 * TimeSpan::TicksPerDay);
  EXPECT_EQ(TimeInterval::Year.ticks, 315'576'000'000'000);
  EXPECT_EQ(TimeInterval::Day.abbr, "D");
  EXPECT_EQ(TimeInterval::Ms.name, "millisecond");
  EXPECT_EQ(TimeInterval::tps, TimeInterval::Sec.ticks);
}

}  // namespace
