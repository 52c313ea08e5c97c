/*
 * Works out repeating time windows from a first start, an interval and a duration, and finds the
 * window that holds a given moment. Windows are numbered from 0. When no months or years are
 * involved, any window is reached by one multiplication; otherwise each is built from the one
 * before and kept in _intervals. The search first brackets the possible numbers using the shortest
 * and longest calendar lengths, then tests those windows in turn.
 */
#include "framework/movement/time/time_interval_picker.h"

#include <cmath>

#include "engine/reflect/type_builder.h"

namespace Lumora::Time {

using Engine::DateTime;
using IntervalValue = TimeIntervalPicker::IntervalValue;
using Modes = TimeIntervalPicker::IntervalModes;

namespace {

constexpr double kSecondsPerDay = 86'400;

// The amount in seconds with the calendar that makes it shortest (or longest). A negative
// count of months is shortest with long months, so each side takes the bound that fits its sign.
double Seconds(const TimePicker& p, bool longest) {
  // For n = 2 months the shortest is 2 * 28 = 56 days and the longest 62; for n = -1 the shortest
  // is -31 and the longest -28.
  auto pick = [longest](int n, double small, double large) {
    return n * ((n >= 0) == longest ? large : small);
  };
  // Fields may differ in sign: one month and -1 day gives 27 days at the shortest and 30 at the
  // longest.
  return (pick(p.year, 365, 366) + pick(p.month, 28, 31) + p.day) * kSecondsPerDay +
         p.hour * 3600.0 + p.minute * 60.0 + p.second;
}

}  // namespace

IntervalValue TimeIntervalPicker::CalculateFirstInterval() const {
  DateTime start = startFrom.GetDateTime();
  return IntervalValue{0, start, start + duration};
}

// With a window from day 0 to day 2, an interval of 7 days and a duration of 2, the next start is
// day 7, 9, 5 or 7, in the order of the cases. The interval is added before the duration is taken
// off, which can matter once months are involved.
DateTime TimeIntervalPicker::CalculateNextStartTime(const IntervalValue& iv, IntervalModes mode,
                                                    const TimePicker& interval,
                                                    const TimePicker& duration) {
  switch (mode) {
    case Modes::StartToStart:
      return iv.start + interval;
    case Modes::EndToStart:
      return iv.end + interval;
    case Modes::StartToEnd:
      return iv.start + interval - duration;
    case Modes::EndToEnd:
      return iv.end + interval - duration;
  }
  // Reached only with a value outside the enum; the next window then starts where this one ends.
  return iv.end;
}

DateTime TimeIntervalPicker::CalculateNextStartTime(const IntervalValue& iv) const {
  return CalculateNextStartTime(iv, mode, interval, duration);
}

IntervalValue TimeIntervalPicker::CalculateNextInterval(const IntervalValue& iv) const {
  DateTime start = CalculateNextStartTime(iv);
  return IntervalValue{iv.index + 1, start, start + duration};
}

// The same step as CalculateNextStartTime, but as an amount without a date. In EndToEnd the
// duration cancels out. No value means an unknown mode.
std::optional<TimePicker> TimeIntervalPicker::StartDistance() const {
  switch (mode) {
    case Modes::StartToStart:
      return interval;
    case Modes::EndToStart:
      return interval + duration;
    case Modes::StartToEnd:
      return interval - duration;
    case Modes::EndToEnd:
      return interval;
  }
  return std::nullopt;
}

// Months and years differ in length, so a single one in either amount rules out the multiplication
// in GetInterval.
bool TimeIntervalPicker::FixedLength() const {
  return interval.year == 0 && interval.month == 0 && duration.year == 0 && duration.month == 0 &&
         StartDistance().has_value();
}

IntervalValue TimeIntervalPicker::GetInterval(std::int64_t index) {
  if (FixedLength()) {
    // Without calendar steps every window is the first one moved on by whole distances.
    IntervalValue first = CalculateFirstInterval();
    if (index == 0) return first;
    DateTime second = CalculateNextStartTime(first);
    // The gap is multiplied in whole ticks, so no rounding builds up: with a gap of 9 days, index
    // 3 starts 27 days after the first.
    DateTime start = first.start.AddTicks((second - first.start).Ticks() * index);
    return IntervalValue{index, start, start + duration};
  }
  // Here index must not be negative. Asking for a window builds and keeps all those before it, and
  // they reflect the fields as they were when built.
  if (_intervals.empty()) _intervals.push_back(CalculateFirstInterval());
  while (static_cast<std::int64_t>(_intervals.size()) <= index)
    _intervals.push_back(CalculateNextInterval(_intervals.back()));
  return _intervals[static_cast<std::size_t>(index)];
}

bool TimeIntervalPicker::IsInAnyInterval(DateTime dt, IntervalValue& iv) {
  iv = IntervalValue{};
  std::optional<TimePicker> distance = StartDistance();
  if (!distance) return false;
  double d = (dt - startFrom.GetDateTime()).TotalSeconds();
  double shortest = Seconds(*distance, false), longest = Seconds(*distance, true);
  // A moment before the first start is in no window. A distance that may be zero or negative is
  // refused, which also keeps the divisions below valid.
  if (d < 0 || shortest <= 0 || longest <= 0) return false;
  // For a monthly distance and a moment 100 days in, floor(100 / 31) = 3 and ceil(100 / 28) = 4,
  // so just windows 3 and 4 are tried.
  auto first = static_cast<std::int64_t>(std::floor(d / longest));
  auto last = static_cast<std::int64_t>(std::ceil(d / shortest));
  for (std::int64_t index = first; index <= last; ++index) {
    iv = GetInterval(index);
    if (iv.Contains(dt)) return true;
    // Starts only move forward, so no later window can hold dt. After a failed search iv still
    // holds the last window tried; go by the return value.
    if (iv.start > dt) break;
  }
  return false;
}

// Without a picker the answer is false and iv is reset.
bool TimeIntervalScriptable::IsInAnyInterval(DateTime time, IntervalValue& iv) {
  iv = IntervalValue{};
  return picker && picker->IsInAnyInterval(time, iv);
}

bool TimeIntervalScriptable::IsInAnyIntervalSinceEpoch(double seconds, bool utc,
                                                       IntervalValue& iv) {
  DateTime moment = TimePicker::FromSecondsSinceEpoch(seconds, utc).GetDateTime();
  return IsInAnyInterval(moment, iv);
}

// The built windows are not among the fields, so setting a field through reflection does not by
// itself rebuild them.
void TimeIntervalPicker::Describe(Engine::TypeBuilder<TimeIntervalPicker>& type) {
  type.Name("Lumora.Time.TimeIntervalPicker")
      .Attr("Serializable")
      .Constructor<>()
      .Field("mode", &TimeIntervalPicker::mode)
      .Field("startFrom", &TimeIntervalPicker::startFrom)
      .Field("interval", &TimeIntervalPicker::interval)
      .Field("duration", &TimeIntervalPicker::duration)
      .Method("RefreshCalculated", &TimeIntervalPicker::RefreshCalculated);
}

void TimeIntervalScriptable::Describe(Engine::TypeBuilder<TimeIntervalScriptable>& type) {
  type.Base<Engine::DataAsset>().Constructor<>().Field("picker", &TimeIntervalScriptable::picker);
}

}  // namespace Lumora::Time
