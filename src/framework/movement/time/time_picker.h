#pragma once
// A date and time edited field by field, or an amount of years, months, days, hours, minutes
// and seconds (negative ones too) with component-wise arithmetic; and a span in seconds. Every
// date made here is UTC. Calendar addition keeps the day of the month, clamped to the month's
// last day.

#include "engine/base/date_time.h"
#include "engine/reflect/type_builder_fwd.h"

namespace Lumora::Time {

struct TimePicker {
  // Marks for the editor's field drawer.
  struct NoPopupAttribute {};
  struct BoxedAttribute {};

  TimePicker() = default;
  TimePicker(int year, int month, int day) : year(year), month(month), day(day) {}
  TimePicker(int year, int month, int day, int hour, int minute, int second)
      : year(year), month(month), day(day), hour(hour), minute(minute), second(second) {}
  explicit TimePicker(Engine::DateTime dt);

  int Year() const { return year; }
  void SetYear(int v) { year = v; }
  int Month() const { return month; }
  void SetMonth(int v) { month = v; }
  int Day() const { return day; }
  void SetDay(int v) { day = v; }
  int Hour() const { return hour; }
  void SetHour(int v) { hour = v; }
  int Minute() const { return minute; }
  void SetMinute(int v) { minute = v; }
  int Second() const { return second; }
  void SetSecond(int v) { second = v; }

  // Throws for fields that make no date (month 0, 31 April and the like).
  Engine::DateTime GetDateTime() const;
  bool TryGetDateTime(Engine::DateTime& dt) const;
  double GetTimeAsSecondFromEpoch() const;
  static TimePicker FromSecondsSinceEpoch(double seconds, bool utc);
  Engine::DateTime AddToDateTime(Engine::DateTime dt) const;
  // The amount with the shortest (365-day years, 28-day months) and the longest (366, 31)
  // calendar.
  void GetTimeSpans(Engine::TimeSpan& shortest, Engine::TimeSpan& longest) const;

  TimePicker operator+(const TimePicker& o) const;
  TimePicker operator-(const TimePicker& o) const;
  TimePicker operator*(const TimePicker& o) const;
  // Truncates toward zero; a zero component of the divisor throws std::domain_error.
  TimePicker operator/(const TimePicker& o) const;
  TimePicker operator*(int k) const;
  TimePicker operator/(int k) const;
  bool operator==(const TimePicker&) const = default;

  static void Describe(Engine::TypeBuilder<TimePicker>& type);

  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

Engine::DateTime operator+(Engine::DateTime dt, const TimePicker& p);
Engine::DateTime operator-(Engine::DateTime dt, const TimePicker& p);

struct TimeSpanPicker {
  double Seconds() const { return seconds; }
  void SetSeconds(double v) { seconds = v; }
  // Throws for more seconds than a span can count.
  Engine::TimeSpan TimeSpan() const;

  static void Describe(Engine::TypeBuilder<TimeSpanPicker>& type);

  double seconds = 0;
};

}  // namespace Lumora::Time
