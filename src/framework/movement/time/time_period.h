#pragma once
// Units of time with their sizes in ticks (a month is 30 days, a year 365.25), calendar
// addition, short names and the values a picker control offers for each unit.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace Lumora::Time {

enum class TimePeriodType {
  Tick = 1,
  Nanosecond = 10,
  Millisecond = 20,
  Second = 30,
  Minute = 40,
  Hour = 50,
  Day = 60,
  Week = 70,
  Month = 80,
  Year = 90,
};

namespace TimePeriodUtils {

inline constexpr std::array<TimePeriodType, 10> AllTypes = {
    TimePeriodType::Tick,   TimePeriodType::Nanosecond, TimePeriodType::Millisecond,
    TimePeriodType::Second, TimePeriodType::Minute,     TimePeriodType::Hour,
    TimePeriodType::Day,    TimePeriodType::Week,       TimePeriodType::Month,
    TimePeriodType::Year};
inline constexpr std::array<TimePeriodType, 6> CommonTypes = {
    TimePeriodType::Second, TimePeriodType::Minute, TimePeriodType::Hour,
    TimePeriodType::Day,    TimePeriodType::Month,  TimePeriodType::Year};
extern const std::array<std::string, 12> MonthNames;
inline constexpr std::int64_t TicksPerWeek = 6'048'000'000'000;
inline constexpr std::int64_t TicksPerMonth = 25'920'000'000'000;
inline constexpr std::int64_t TicksPerYear = 315'576'000'000'000;

// A nanosecond counts as ten ticks here, though adding one adds a single tick: no tick holds a
// nanosecond, and both sizes are kept as callers know them.
std::int64_t GetTicks(TimePeriodType type);
double GetSeconds(TimePeriodType type);
Engine::TimeSpan ToTimeSpan(TimePeriodType type);
Engine::DateTime AddPeriod(Engine::DateTime dt, TimePeriodType period, std::int64_t amount);
std::string GetShortName(TimePeriodType type);
TimePeriodType GetUpperPeriod(TimePeriodType type);
TimePeriodType GetLowerPeriod(TimePeriodType type);
TimePeriodType GetUpperCommonPeriod(TimePeriodType type);
TimePeriodType GetLowerCommonPeriod(TimePeriodType type);
// False for a unit without lists.
bool GetPickableValues(TimePeriodType period, std::vector<int>& values,
                       std::vector<std::string>& labels);

}  // namespace TimePeriodUtils

}  // namespace Lumora::Time
