/*
 * Converts validated civil dates and times of day to ticks, and ticks back to civil dates. Both
 * directions count whole days from 0001-01-01 and share the cumulative month tables. The functions
 * keep no state.
 */
#pragma once
// The proleptic Gregorian calendar behind DateTime: conversions between ticks and civil dates.
// Used only inside the base module.

#include <cstdint>
#include <stdexcept>

#include "engine/base/date_time.h"

namespace Engine::DateCalendar {

// Entry m - 1 holds the days before month m, and entry 12 the length of the year.
inline constexpr int kDaysToMonth365[13] = {0,   31,  59,  90,  120, 151, 181,
                                            212, 243, 273, 304, 334, 365};
inline constexpr int kDaysToMonth366[13] = {0,   31,  60,  91,  121, 152, 182,
                                            213, 244, 274, 305, 335, 366};

inline bool IsLeapYear(int year) {
  if (year < 1 || year > 9999) throw std::out_of_range("year out of range");
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

inline int DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("month out of range");
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

inline std::int64_t DateToTicks(int year, int month, int day) {
  // Year and month are tested first, so DaysInMonth is reached only with valid arguments.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month))
    throw std::out_of_range("the date is not valid");
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  std::int64_t y = year - 1;
  // For 1970-01-01, y is 1969: 718'685 + 492 - 19 + 4 = 719'162 days.
  std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
  return days * TimeSpan::TicksPerDay;
}

inline std::int64_t TimeToTicks(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999)
    throw std::out_of_range("the time of day is not valid");
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
         second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

struct Civil {
  int year, month, day, dayOfYear;
};

// Expects non-negative ticks. Peels off cycles of 400, 100, 4 and 1 years, leaving the zero-based
// day of the year in n.
inline Civil CivilFromTicks(std::int64_t ticks) {
  std::int64_t n = ticks / TimeSpan::TicksPerDay;
  std::int64_t y400 = n / 146097;
  n -= y400 * 146097;
  std::int64_t y100 = n / 36524;
  // Day 146'096 divides to 4 here; capping it at 3 yields 31 December 400 instead of a day in year
  // 401.
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * 36524;
  std::int64_t y4 = n / 1461;
  n -= y4 * 1461;
  std::int64_t y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap cycle
  n -= y1 * 365;
  Civil civil{};
  civil.year = int(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  civil.dayOfYear = int(n) + 1;
  // The fourth year of a group is leap unless it ends a century, as 1900 does; the fourth
  // century's end, such as 2000, stays leap.
  bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* table = leap ? kDaysToMonth366 : kDaysToMonth365;
  int month = 1;
  while (n >= table[month]) ++month;
  civil.month = month;
  civil.day = int(n) - table[month - 1] + 1;
  return civil;
}

}  // namespace Engine::DateCalendar
