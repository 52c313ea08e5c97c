/*
 * Converts between ticks and larger units, formats durations as text and times labelled work.
 * Conversions to ticks go through a checked cast and those from ticks through integer division, so
 * going there and back drops any fraction below the unit. The current ticks and seconds derive
 * from one UTC reading, while a stopwatch uses the steady clock, which a change of the system time
 * does not move.
 */
#include "framework/util/time_utils.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/base/number_text.h"
#include "framework/util/color_utils.h"

namespace Lumora {

namespace TimeUtils {

Engine::DateTime CurrentTime() { return Engine::DateTime::UtcNow(); }
std::int64_t CurrentTicks() { return CurrentTime().Ticks(); }
double CurrentSeconds() { return double(CurrentTicks() / TimeInterval::tps); }
double TickToSecond(std::int64_t ticks) { return double(ticks / 10'000'000); }
// 19'999 ticks give 1.0 and 9'999 give 0.0, because the division is done on integers before the
// cast.
double TickToMillisec(std::int64_t ticks) { return double(ticks / 10'000); }
// 1.5 hours give 54'000'000'000 ticks.
std::int64_t HourToTick(double hour) {
  return Engine::Mathf::ToIntChecked<std::int64_t>(hour * 36'000'000'000.0);
}
std::int64_t MinuteToTick(double min) {
  return Engine::Mathf::ToIntChecked<std::int64_t>(min * 600'000'000.0);
}
std::int64_t SecondToTick(double sec) {
  return Engine::Mathf::ToIntChecked<std::int64_t>(sec * 10'000'000.0);
}

std::string UnitsString(std::int64_t ticks, int maxUnits) {
  const Engine::TimeSpan span = Engine::TimeSpan::FromTicks(ticks);
  const std::pair<std::int64_t, char> units[] = {
      {span.Days(), 'd'}, {span.Hours(), 'h'}, {span.Minutes(), 'm'}, {span.Seconds(), 's'}};
  std::string out;
  int kept = 0;
  for (const auto& [value, letter] : units) {
    // A zero unit is skipped without using up a place: 1 day, 0 hours and 5 minutes give "1d 5m"
    // with maxUnits 2. If nothing is kept, the text is empty.
    if (value == 0 || kept >= maxUnits) continue;
    if (kept++ > 0) out += ' ';
    out += std::to_string(value) + letter;
  }
  return out;
}

Engine::DateTime Trim(Engine::DateTime date, std::int64_t roundTicks) {
  if (roundTicks == 0) throw std::invalid_argument("roundTicks must not be 0");
  const std::int64_t t = date.Ticks();
  // The remainder is taken off: 27 ticks trimmed to 10 give 27 - 7 = 20.
  return Engine::DateTime(t - t % roundTicks, date.Kind());
}

// Whole hours come off first, then whole minutes from the rest: 3725 leaves 125 after 1 hour and 5
// after 2 minutes, so "01:02:05".
std::string HoursDisplayTime(double seconds) {
  const double h = std::floor(seconds / 3600.0);
  double s = seconds - 3600.0 * h;
  const double m = std::floor(s / 60.0);
  s -= 60.0 * m;
  return Engine::Format(Engine::CultureInfo::Invariant(), "{0:00}:{1:00}:{2:00}", h, m, s);
}

QuickStopwatch::QuickStopwatch(std::string label)
    : label(std::move(label)), started_(std::chrono::steady_clock::now()) {}

std::int64_t QuickStopwatch::Stop(bool print) {
  // Only the first call reads the clock; later ones reuse the stored duration.
  if (!elapsed_) elapsed_ = std::chrono::steady_clock::now() - started_;
  const std::int64_t ms = std::chrono::duration_cast<std::chrono::milliseconds>(*elapsed_).count();
  if (print) {
    // The framework logger's form: a coloured "prefix: " before the text.
    const std::string prefix =
        ColorUtils::ColoredText("Stopwatch: ", Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    Engine::Log::Info(
        prefix + Engine::Format(Engine::CultureInfo::Invariant(), "{0} took {1} ms", label, ms));
  }
  return ms;
}

// The stopwatch is already running when it is returned. Its const label lets it be copied but not
// assigned over.
QuickStopwatch BeginStopwatch(std::string label) { return QuickStopwatch(std::move(label)); }

}  // namespace TimeUtils

// The strings make these objects initialised at run time, so a static initialiser in another
// source file must not count on them. The constexpr tps has no such limit.
const TimeInterval TimeInterval::Tick{1, "tick", "tk"};
const TimeInterval TimeInterval::Ms{10'000, "millisecond", "ms"};
const TimeInterval TimeInterval::Sec{10'000'000, "second", "s"};
const TimeInterval TimeInterval::Min{600'000'000, "minute", "m"};
const TimeInterval TimeInterval::Hour{36'000'000'000, "hour", "h"};
const TimeInterval TimeInterval::Day{864'000'000'000, "day", "D"};
// Thirty days, so twelve of these make 360 days and fall short of Year.
const TimeInterval TimeInterval::Month{25'920'000'000'000, "month", "M"};
const TimeInterval TimeInterval::Year{315'576'000'000'000, "year", "Y"};

}  // namespace Lumora
