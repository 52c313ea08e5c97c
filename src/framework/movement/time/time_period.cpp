/*
 * Turns a unit of time into a tick count, a shifted date, a short name, a neighbouring unit or a
 * list of picker choices. Size and addition are separate paths: GetTicks returns a constant, from
 * which GetSeconds and ToTimeSpan are derived, while AddPeriod leaves months and years to the
 * date's own calendar. The choice tables are built on first use, labels from values, and then stay
 * unchanged; callers receive copies.
 */
#include "framework/movement/time/time_period.h"

#include <algorithm>
#include <map>

namespace Lumora::Time::TimePeriodUtils {
namespace {

using T = TimePeriodType;

// Moves by position in the list, not by enum number, and stops at the ends: in AllTypes Second (3)
// plus 1 is Minute, while Year (9) plus 1 is clamped back to Year. A type that is not listed comes
// back unchanged, as Week does with CommonTypes.
template <std::size_t N>
TimePeriodType Neighbour(const std::array<TimePeriodType, N>& list, TimePeriodType type, int step) {
  auto it = std::find(list.begin(), list.end(), type);
  if (it == list.end()) return type;
  // The index is signed because stepping down from position 0 gives -1 before the clamp.
  auto index = static_cast<int>(it - list.begin()) + step;
  return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))];
}

// The values a picker offers for each unit that has a list.
const std::map<TimePeriodType, std::vector<int>>& _pickableValues() {
  static const std::map<TimePeriodType, std::vector<int>> table = [] {
    // A unit gets an entry only through a range below, so ticks, nanoseconds, milliseconds and
    // years have none and GetPickableValues returns false for them.
    std::map<TimePeriodType, std::vector<int>> t;
    auto range = [&](TimePeriodType type, int from, int to) {
      for (int v = from; v <= to; ++v) t[type].push_back(v);
    };
    range(T::Second, 0, 59);
    range(T::Minute, 0, 59);
    range(T::Hour, 0, 23);
    // The month is not known here, so 31 is offered for all of them and the chosen date may not
    // exist.
    range(T::Day, 1, 31);
    range(T::Week, 1, 4);
    range(T::Month, 1, 12);
    return t;
  }();
  return table;
}

// One label for each of those values: the number, or for months their short names.
const std::map<TimePeriodType, std::vector<std::string>>& _pickableLabels() {
  static const std::map<TimePeriodType, std::vector<std::string>> table = [] {
    std::map<TimePeriodType, std::vector<std::string>> t;
    // Walking the value table gives both tables the same keys and lengths, so label i belongs to
    // value i. Month 1 reads MonthNames[0], "Jan".
    for (const auto& [type, values] : _pickableValues())
      for (int v : values)
        t[type].push_back(type == T::Month ? MonthNames[static_cast<std::size_t>(v - 1)]
                                           : std::to_string(v));
    return t;
  }();
  return table;
}

}  // namespace

const std::array<std::string, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::int64_t GetTicks(TimePeriodType type) {
  switch (type) {
    case T::Tick:
      return 1;
    case T::Nanosecond:
      return 10;
    case T::Millisecond:
      return 10'000;
    case T::Second:
      return 10'000'000;
    case T::Minute:
      return 600'000'000;
    case T::Hour:
      return 36'000'000'000;
    case T::Day:
      return 864'000'000'000;
    case T::Week:
      return TicksPerWeek;
    case T::Month:
      return TicksPerMonth;
    case T::Year:
      return TicksPerYear;
  }
  // Reached only by a number cast to the enum that names no unit.
  return 0;
}

double GetSeconds(TimePeriodType type) { return static_cast<double>(GetTicks(type)) / 1e7; }

Engine::TimeSpan ToTimeSpan(TimePeriodType type) { return Engine::TimeSpan(GetTicks(type)); }

// Months and years follow the calendar, so the result can differ from adding GetTicks: 31 January
// 2023 plus one month is 28 February, whereas 30 days later is 2 March.
Engine::DateTime AddPeriod(Engine::DateTime dt, TimePeriodType period, std::int64_t amount) {
  const auto a = static_cast<double>(amount);
  switch (period) {
    case T::Tick:
      // Passes the integer itself, since a double holds whole numbers exactly only up to 2^53.
      return dt.AddTicks(amount);
    case T::Nanosecond:
      return dt.AddSeconds(a / 10'000'000.0);
    case T::Millisecond:
      return dt.AddMilliseconds(a);
    case T::Second:
      return dt.AddSeconds(a);
    case T::Minute:
      return dt.AddMinutes(a);
    case T::Hour:
      return dt.AddHours(a);
    case T::Day:
      return dt.AddDays(a);
    case T::Week:
      return dt.AddDays(7 * a);
    case T::Month:
      return dt.AddMonths(static_cast<int>(amount));
    case T::Year:
      return dt.AddYears(static_cast<int>(amount));
  }
  return dt;
}

// Case carries meaning: "m" is a minute and "M" a month.
std::string GetShortName(TimePeriodType type) {
  switch (type) {
    case T::Tick:
      return "t";
    case T::Nanosecond:
      return "ns";
    case T::Millisecond:
      return "ms";
    case T::Second:
      return "s";
    case T::Minute:
      return "m";
    case T::Hour:
      return "h";
    case T::Day:
      return "D";
    case T::Week:
      return "W";
    case T::Month:
      return "M";
    case T::Year:
      return "Y";
  }
  return "_";
}

TimePeriodType GetUpperPeriod(TimePeriodType type) { return Neighbour(AllTypes, type, 1); }
TimePeriodType GetLowerPeriod(TimePeriodType type) { return Neighbour(AllTypes, type, -1); }
// The common list has no week, so the unit above Day is Month here but Week in GetUpperPeriod.
TimePeriodType GetUpperCommonPeriod(TimePeriodType type) { return Neighbour(CommonTypes, type, 1); }
TimePeriodType GetLowerCommonPeriod(TimePeriodType type) {
  return Neighbour(CommonTypes, type, -1);
}

bool GetPickableValues(TimePeriodType period, std::vector<int>& values,
                       std::vector<std::string>& labels) {
  auto it = _pickableValues().find(period);
  if (it == _pickableValues().end()) {
    // Both outputs are emptied so that a caller reusing its vectors does not keep another unit's
    // choices.
    values.clear();
    labels.clear();
    return false;
  }
  values = it->second;
  labels = _pickableLabels().at(period);
  return true;
}

}  // namespace Lumora::Time::TimePeriodUtils
