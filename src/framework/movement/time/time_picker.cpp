/*
 * Converts between six plain integer fields and real dates, and does arithmetic on the fields as
 * amounts. The fields are not checked when set or computed; only GetDateTime, and what calls it,
 * needs them to form a valid date. The operators between pickers go through Each, field by field,
 * whereas adding to a date goes through AddToDateTime and follows the calendar.
 */
#include "framework/movement/time/time_picker.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "framework/util/time_utils.h"

namespace Lumora::Time {

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

// Nothing is carried from field to field: 50 minutes plus 20 minutes stays 70 minutes, and month
// 14 or a negative day is a valid amount.
template <class Op>
TimePicker Each(const TimePicker& a, const TimePicker& b, Op op) {
  return TimePicker(op(a.year, b.year), op(a.month, b.month), op(a.day, b.day), op(a.hour, b.hour),
                    op(a.minute, b.minute), op(a.second, b.second));
}

// Integer division by zero is undefined behaviour, so it is turned into an exception first.
int Divide(int a, int b) {
  if (b == 0) throw std::domain_error("a time amount divided by zero");
  return a / b;
}

}  // namespace

// Parts of a second are dropped, as there is no field for them.
TimePicker::TimePicker(DateTime dt)
    : TimePicker(dt.Year(), dt.Month(), dt.Day(), dt.Hour(), dt.Minute(), dt.Second()) {}

DateTime TimePicker::GetDateTime() const {
  return DateTime(year, month, day, hour, minute, second, Engine::DateTimeKind::Utc);
}

bool TimePicker::TryGetDateTime(DateTime& dt) const {
  try {
    dt = GetDateTime();
    return true;
  } catch (const std::exception&) {
    // Overwrites the caller's value on failure too, so dt never keeps an earlier date.
    dt = DateTime();
    return false;
  }
}

double TimePicker::GetTimeAsSecondFromEpoch() const {
  return static_cast<double>((GetDateTime().Ticks() - TimeUtils::EpochUtc.Ticks()) / 10'000'000);
}

TimePicker TimePicker::FromSecondsSinceEpoch(double seconds, bool utc) {
  return TimePicker((utc ? TimeUtils::EpochUtc : TimeUtils::Epoch).AddSeconds(seconds));
}

// Larger units go first, and the order changes results because months clamp the day: 30 January
// 2023 plus one month and one day is 28 February, then 1 March; adding the day first would end on
// 28 February.
DateTime TimePicker::AddToDateTime(DateTime dt) const {
  if (year != 0) dt = dt.AddYears(year);
  if (month != 0) dt = dt.AddMonths(month);
  if (day != 0) dt = dt.AddDays(day);
  if (hour != 0) dt = dt.AddHours(hour);
  if (minute != 0) dt = dt.AddMinutes(minute);
  if (second != 0) dt = dt.AddSeconds(second);
  return dt;
}

// One year and one month give 393 and 397 days. For month -1 the results are -28 and -31 days, so
// the first is then the greater value.
void TimePicker::GetTimeSpans(TimeSpan& shortest, TimeSpan& longest) const {
  TimeSpan time(0, hour, minute, second);
  shortest = TimeSpan::FromDays(365.0 * year + 28.0 * month + day) + time;
  longest = TimeSpan::FromDays(366.0 * year + 31.0 * month + day) + time;
}

TimePicker TimePicker::operator+(const TimePicker& o) const {
  return Each(*this, o, [](int a, int b) { return a + b; });
}
TimePicker TimePicker::operator-(const TimePicker& o) const {
  return Each(*this, o, [](int a, int b) { return a - b; });
}
TimePicker TimePicker::operator*(const TimePicker& o) const {
  return Each(*this, o, [](int a, int b) { return a * b; });
}
TimePicker TimePicker::operator/(const TimePicker& o) const { return Each(*this, o, &Divide); }
TimePicker TimePicker::operator*(int k) const {
  return Each(*this, TimePicker(k, k, k, k, k, k), [](int a, int b) { return a * b; });
}
// Copies k into all six fields, so k = 0 throws even when this amount is zero.
TimePicker TimePicker::operator/(int k) const {
  return Each(*this, TimePicker(k, k, k, k, k, k), &Divide);
}

DateTime operator+(DateTime dt, const TimePicker& p) { return p.AddToDateTime(dt); }
// Not always the inverse of addition: 31 January 2023 plus one month is 28 February, and minus one
// month is then 28 January.
DateTime operator-(DateTime dt, const TimePicker& p) { return (p * -1).AddToDateTime(dt); }

// The type is written Engine::TimeSpan because the plain name finds this method inside the class.
// 0.5 seconds become 5,000,000 ticks.
TimeSpan TimeSpanPicker::TimeSpan() const {
  // A span longer than the ticks can count throws.
  return Engine::TimeSpan(Engine::Mathf::ToIntChecked<std::int64_t>(seconds * 10'000'000.0));
}

void TimePicker::Describe(Engine::TypeBuilder<TimePicker>& type) {
  type.Name("Lumora.Time.TimePicker")
      .Attr("Serializable")
      .Constructor<>()
      .Field("year", &TimePicker::year)
      .Field("month", &TimePicker::month)
      .Field("day", &TimePicker::day)
      .Field("hour", &TimePicker::hour)
      .Field("minute", &TimePicker::minute)
      .Field("second", &TimePicker::second);
}

void TimeSpanPicker::Describe(Engine::TypeBuilder<TimeSpanPicker>& type) {
  type.Name("Lumora.Time.TimeSpanPicker")
      .Attr("Serializable")
      .Constructor<>()
      .Field("seconds", &TimeSpanPicker::seconds);
}

}  // namespace Lumora::Time
