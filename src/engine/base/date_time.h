#pragma once
// Dates, times and durations: a DateTime is a count of 100 ns ticks since 0001-01-01 00:00:00
// with a kind (UTC, local or unspecified); a TimeSpan is a signed count of ticks. "Now" comes
// from Clock, whose source can be replaced so that tests and the playtest tool fix the time.

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/culture.h"

namespace Engine {

class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = TicksPerSecond * 60;
  static constexpr std::int64_t TicksPerHour = TicksPerMinute * 60;
  static constexpr std::int64_t TicksPerDay = TicksPerHour * 24;

  static const TimeSpan Zero;
  static const TimeSpan MaxValue;
  static const TimeSpan MinValue;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Throws std::overflow_error when the total does not fit in 64-bit ticks.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  // The From* functions round to the nearest tick and throw std::overflow_error on values out
  // of range, and std::invalid_argument on NaN.
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);

  constexpr std::int64_t Ticks() const { return ticks_; }
  // Components; for a negative span every component is negative or zero.
  int Days() const;
  int Hours() const;
  int Minutes() const;
  int Seconds() const;
  int Milliseconds() const;
  double TotalDays() const;
  double TotalHours() const;
  double TotalMinutes() const;
  double TotalSeconds() const;
  double TotalMilliseconds() const;

  TimeSpan Duration() const;  // the absolute value
  TimeSpan Negate() const;

  // "c" (constant) form: [-][d.]hh:mm:ss[.fffffff]. Also "g" and "G", and custom formats with
  // d, h, hh, m, mm, s, ss, f... and quoted literals.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const CultureInfo& culture) const;
  // Reads the "c" form ([-][d.]h:mm[:ss[.fffffff]], or a plain number of days); throws
  // FormatError or std::overflow_error.
  static TimeSpan Parse(std::string_view text);
  static std::optional<TimeSpan> TryParse(std::string_view text);

  constexpr auto operator<=>(const TimeSpan&) const = default;
  TimeSpan operator-() const { return Negate(); }
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  std::int64_t ticks_ = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : std::uint8_t {
  Sunday = 0,
  Monday,
  Tuesday,
  Wednesday,
  Thursday,
  Friday,
  Saturday
};

// Flags that steer parsing.
enum class DateTimeStyles : std::uint32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowInnerWhite = 4,
  AllowWhiteSpaces = 7,
  NoCurrentDateDefault = 8,
  AdjustToUniversal = 16,
  AssumeLocal = 32,
  AssumeUniversal = 64,
  RoundtripKind = 128,
};
constexpr DateTimeStyles operator|(DateTimeStyles a, DateTimeStyles b) {
  return DateTimeStyles(std::uint32_t(a) | std::uint32_t(b));
}
constexpr bool HasFlag(DateTimeStyles set, DateTimeStyles flag) {
  return (std::uint32_t(set) & std::uint32_t(flag)) != 0;
}

class DateTime {
 public:
  static constexpr std::int64_t MaxTicks =
      3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  static const DateTime MinValue;
  static const DateTime MaxValue;
  static const DateTime UnixEpoch;  // 1970-01-01 00:00:00 UTC

  constexpr DateTime() = default;
  // Throws std::out_of_range when ticks lie outside [0, MaxTicks].
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) ThrowTicksOutOfRange(ticks);
  }
  // Throws std::out_of_range for an invalid date or time.
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // The injected clock's time: local, UTC, and local midnight of today.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime Today();

  // The 64-bit form that save files keep: ticks in the low 62 bits, the kind in the top two.
  // A local time is stored as its UTC ticks with a marker, so it reads back in the reader's zone.
  static DateTime FromBinary(std::int64_t data);
  std::int64_t ToBinary() const;
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind);
  // Seconds since 1970-01-01 UTC, and back (the result is UTC).
  static DateTime FromUnixTimeSeconds(std::int64_t seconds);
  std::int64_t ToUnixTimeSeconds() const;

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  Engine::DayOfWeek DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const;

  // All throw std::out_of_range when the result leaves [MinValue, MaxValue]. AddMonths and
  // AddYears keep the day, clamped to the last day of the target month (Jan 31 + 1 month is
  // Feb 28 or 29). The double forms round to the nearest tick.
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime Add(TimeSpan span) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  static int DaysInMonth(int year, int month);  // throws std::out_of_range for a bad month
  static bool IsLeapYear(int year);

  // An unspecified time counts as local for ToUniversalTime and as UTC for ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Comparison looks at the ticks only, never the kind.
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }

  // Standard formats (d D f F g G M m O o R r s t T u U Y y) and custom ones (yyyy MM MMM MMMM
  // dd ddd dddd HH hh mm ss f..fffffff F..FFFFFFF tt K z zz zzz, '/' ':' and quoted literals).
  // Without a culture the current one is used; an invalid format throws FormatError.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const CultureInfo& culture) const;

  // Parse reads the culture's standard patterns, the round-trip "o" form, RFC 1123 and the
  // sortable form; ParseExact reads exactly one format. Parse throws FormatError.
  static DateTime Parse(std::string_view text);
  static DateTime Parse(std::string_view text, const CultureInfo& culture,
                        DateTimeStyles styles = DateTimeStyles::None);
  static std::optional<DateTime> TryParse(std::string_view text);
  static std::optional<DateTime> TryParse(std::string_view text, const CultureInfo& culture,
                                          DateTimeStyles styles = DateTimeStyles::None);
  static DateTime ParseExact(std::string_view text, std::string_view format,
                             const CultureInfo& culture,
                             DateTimeStyles styles = DateTimeStyles::None);
  static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view format,
                                               const CultureInfo& culture,
                                               DateTimeStyles styles = DateTimeStyles::None);

 private:
  [[noreturn]] static void ThrowTicksOutOfRange(std::int64_t ticks);

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{621'355'968'000'000'000, DateTimeKind::Utc};

// The wall clock behind DateTime::Now and UtcNow. The system clock by default; a test or the
// playtest tool sets a source, or fixes the time, and may fix the local zone's offset.
namespace Clock {
// Returns the current UTC time as ticks since 0001-01-01.
using Source = std::function<std::int64_t()>;

DateTime UtcNow();
// A null source restores the system clock.
void SetSource(Source source);
// Stops the clock at the given time (converted to UTC); Advance moves a stopped clock on.
void SetFixed(DateTime time);
void Advance(TimeSpan span);
// A fixed offset of local time from UTC; nullopt uses the system's time zone.
void SetLocalOffset(std::optional<TimeSpan> offset);
// Offset of local time from UTC at the given UTC instant.
TimeSpan LocalOffset(DateTime utc);
// Offset at a local wall-clock time (the earlier one when the wall clock repeats).
TimeSpan LocalOffsetAtLocal(DateTime local);
void Reset();
}  // namespace Clock

}  // namespace Engine
