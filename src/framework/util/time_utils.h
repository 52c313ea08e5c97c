#pragma once
// The framework's clock and tick helpers: the current UTC time, tick conversions, short duration
// text ("1d 2h"), trimming a date to an interval, "hh:mm:ss" text, and a labelled stopwatch.
// Ticks are 100 ns since 0001-01-01, as the engine's date-times count them.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace Lumora {

namespace TimeUtils {

inline constexpr Engine::DateTime Epoch{621'355'968'000'000'000, Engine::DateTimeKind::Local};
inline constexpr Engine::DateTime EpochUtc{621'355'968'000'000'000, Engine::DateTimeKind::Utc};

Engine::DateTime CurrentTime();
std::int64_t CurrentTicks();
// Whole seconds since 0001-01-01.
double CurrentSeconds();
// Integer division, truncated toward zero.
double TickToSecond(std::int64_t ticks);
double TickToMillisec(std::int64_t ticks);
// Truncated toward zero; beyond the 64-bit range (or NaN) throws std::out_of_range.
std::int64_t HourToTick(double hour);
std::int64_t MinuteToTick(double min);
std::int64_t SecondToTick(double sec);
// Days, hours, minutes and seconds that are not 0, the first maxUnits of them: "1d 2h".
std::string UnitsString(std::int64_t ticks, int maxUnits = 2);
// Back to the last whole multiple of roundTicks, keeping the kind; 0 throws
// std::invalid_argument.
Engine::DateTime Trim(Engine::DateTime date, std::int64_t roundTicks);
// "hh:mm:ss", hours as many digits as they need.
std::string HoursDisplayTime(double seconds);

// Runs from construction; Stop reads the elapsed whole milliseconds, the same on every call.
class QuickStopwatch {
 public:
  explicit QuickStopwatch(std::string label);
  // With print, logs "{label} took {ms} ms" with a grey "Stopwatch" prefix first.
  std::int64_t Stop(bool print = true);

  const std::string label;

 private:
  std::chrono::steady_clock::time_point started_;
  std::optional<std::chrono::steady_clock::duration> elapsed_;
};

QuickStopwatch BeginStopwatch(std::string label);

}  // namespace TimeUtils

// A named length of time, from one tick to one (365.25-day) year.
struct TimeInterval {
  std::int64_t ticks = 0;
  std::string name;
  std::string abbr;

  static constexpr std::int64_t tps = 10'000'000;

  TimeInterval() = default;
  TimeInterval(std::int64_t t, std::string n, std::string a)
      : ticks(t), name(std::move(n)), abbr(std::move(a)) {}

  static const TimeInterval Tick, Ms, Sec, Min, Hour, Day, Month, Year;
};

}  // namespace Lumora
