/*
 * Builds, shifts and converts date-times and time spans as 64-bit tick counts, and supplies the
 * current time. Calendar fields are not stored but decoded from the ticks on demand through
 * DateCalendar. Arithmetic on a date-time throws when the result leaves years 1 to 9999, while
 * conversions between UTC and local time saturate at the ends. Those conversions and the current
 * time depend on Clock, whose process-wide state sits behind one non-recursive mutex, so a clock
 * reading or offset must be obtained before that lock is taken.
 */
#include "engine/base/date_time.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/base/date_time_calendar.h"

namespace Engine {

using namespace DateCalendar;

namespace {

constexpr std::int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000;
// One past the largest value the mask can hold, about 4.61e18 against 3.16e18 for MaxTicks. A
// slightly negative count wrapped by adding it therefore lands above every valid date-time and can
// be recognized on reading.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000;
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Reports a 64-bit overflow and a sum outside [0, MaxTicks] with the same exception, however large
// the step.
std::int64_t AddChecked(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  if (__builtin_add_overflow(a, b, &sum) || sum < 0 || sum > DateTime::MaxTicks)
    throw std::out_of_range("the date-time result is out of range");
  return sum;
}

// Saturates instead of throwing, so applying an offset at either end of the range yields the
// nearest representable time. The excess is lost, and converting back may not restore the
// original.
std::int64_t Clamp(std::int64_t ticks) {
  return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

// Rounds halves away from zero after scaling: 1.5 with the millisecond scale gives 15'000 ticks.
std::int64_t DoubleToTicks(double value, double scale) {
  if (std::isnan(value)) throw std::invalid_argument("a time value is NaN");
  double ticks = std::round(value * scale);
  // The bounds are plus and minus 2^63. Infinity fails the test too, which matters because casting
  // a double outside the 64-bit range is undefined behaviour.
  if (!(ticks > -9.2233720368547748e18 && ticks < 9.2233720368547748e18))
    throw std::overflow_error("a time value is out of range");
  return std::int64_t(ticks);
}

}  // namespace

// ---- DateTime --------------------------------------------------------------------------------

void DateTime::ThrowTicksOutOfRange(std::int64_t ticks) {
  throw std::out_of_range(fmt::format("date-time ticks {} are out of range", ticks));
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

// Date and time are each validated before they are summed, so even 9999-12-31 23:59:59.999 stays
// below MaxTicks.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond),
               kind) {}

DateTime DateTime::UtcNow() { return Clock::UtcNow(); }
DateTime DateTime::Now() { return Clock::UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

DateTime DateTime::FromBinary(std::int64_t data) {
  if (std::uint64_t(data) & kLocalMask) {
    std::int64_t ticks = data & kTicksMask;
    // A local time just after year 1 in UTC may have been stored wrapped below zero.
    if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
    // A day of slack on both sides admits the UTC values that ToBinary stores unclamped for local
    // times near the ends of the range.
    if (ticks < -TimeSpan::TicksPerDay || ticks > MaxTicks + TimeSpan::TicksPerDay)
      throw std::invalid_argument("binary date-time out of range");
    std::int64_t utc = Clamp(ticks);
    // The lookup needs a valid DateTime and so gets the clamped value, but the offset is added to
    // the unclamped ticks. Midnight of 0001-01-01 at +1 h is stored as -36'000'000'000 wrapped,
    // and comes back as exactly 0.
    std::int64_t local = ticks + Clock::LocalOffset(DateTime(utc, DateTimeKind::Utc)).Ticks();
    return DateTime(Clamp(local), DateTimeKind::Local);
  }
  std::int64_t ticks = data & kTicksMask;
  if (ticks > MaxTicks) throw std::invalid_argument("binary date-time out of range");
  // The top bit is clear on this path, so the result is 0 or 1: Unspecified or Utc.
  auto kind = DateTimeKind((std::uint64_t(data) >> 62) & 3);
  return DateTime(ticks, kind);
}

std::int64_t DateTime::ToBinary() const {
  if (kind_ == DateTimeKind::Local) {
    // Subtracts the offset directly because ToUniversalTime would clamp, and a time near the ends
    // would not survive the round trip.
    std::int64_t ticks = ticks_ - Clock::LocalOffsetAtLocal(*this).Ticks();
    if (ticks < 0) ticks += kTicksCeiling;
    return std::int64_t(std::uint64_t(ticks) | kLocalMask);
  }
  return std::int64_t(std::uint64_t(ticks_) | (std::uint64_t(kind_) << 62));
}

// Relabels the same ticks without shifting them, unlike ToUniversalTime and ToLocalTime.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) {
  return DateTime(value.ticks_, kind);
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  constexpr std::int64_t lowest = -kUnixEpochTicks / TimeSpan::TicksPerSecond;
  constexpr std::int64_t highest = (MaxTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
  // Must precede the multiplication, which then cannot overflow. The limits work out to
  // -62'135'596'800 and 253'402'300'799.
  if (seconds < lowest || seconds > highest) throw std::out_of_range("unix time out of range");
  return DateTime(kUnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
  std::int64_t ticks = ToUniversalTime().ticks_ - kUnixEpochTicks;
  // Whole seconds toward minus infinity, so that times before 1970 stay consistent.
  std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
  // Division truncates toward zero: one tick before 1970 gives quotient 0 and remainder -1, which
  // becomes second -1 here.
  if (ticks % TimeSpan::TicksPerSecond < 0) --seconds;
  return seconds;
}

// Each calendar getter decodes the whole date again; code that needs several fields in a hot path
// can call CivilFromTicks once.
int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }
int DateTime::Hour() const { return int(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return int(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return int(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return int(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return Engine::DayOfWeek((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const { return CivilFromTicks(ticks_).dayOfYear; }
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

// Pure tick arithmetic that keeps the kind and ignores the zone: adding 24 hours to a local time
// moves the wall clock by 24 hours even across a change of offset.
DateTime DateTime::AddTicks(std::int64_t ticks) const {
  return DateTime(AddChecked(ticks_, ticks), kind_);
}
DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
DateTime DateTime::AddMilliseconds(double value) const {
  return AddTicks(DoubleToTicks(value, double(TimeSpan::TicksPerMillisecond)));
}
DateTime DateTime::AddSeconds(double value) const {
  return AddTicks(DoubleToTicks(value, double(TimeSpan::TicksPerSecond)));
}
DateTime DateTime::AddMinutes(double value) const {
  return AddTicks(DoubleToTicks(value, double(TimeSpan::TicksPerMinute)));
}
DateTime DateTime::AddHours(double value) const {
  return AddTicks(DoubleToTicks(value, double(TimeSpan::TicksPerHour)));
}
DateTime DateTime::AddDays(double value) const {
  return AddTicks(DoubleToTicks(value, double(TimeSpan::TicksPerDay)));
}

DateTime DateTime::AddMonths(int months) const {
  // Keeps the index arithmetic below far from int overflow while still allowing a step across the
  // whole supported range.
  if (months < -120'000 || months > 120'000) throw std::out_of_range("months out of range");
  Civil date = CivilFromTicks(ticks_);
  int index = date.month - 1 + months;
  // Floor division, since plain division would round negative indexes up. January 2024 minus one
  // month has index -1, giving year 2023 and then month -1 + 12 + 1 = 12.
  int year = date.year + (index >= 0 ? index / 12 : (index - 11) / 12);
  int month = index - (year - date.year) * 12 + 1;
  if (year < 1 || year > 9999) throw std::out_of_range("the date-time result is out of range");
  int day = std::min(date.day, DaysInMonth(year, month));
  return DateTime(DateToTicks(year, month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  if (years < -10'000 || years > 10'000) throw std::out_of_range("years out of range");
  // The check above keeps the product within the limit of AddMonths, and 29 February falls back to
  // the 28th in a common year.
  return AddMonths(years * 12);
}

int DateTime::DaysInMonth(int year, int month) { return DateCalendar::DaysInMonth(year, month); }
bool DateTime::IsLeapYear(int year) { return DateCalendar::IsLeapYear(year); }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(Clamp(ticks_ - Clock::LocalOffsetAtLocal(*this).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  DateTime utc(ticks_, DateTimeKind::Utc);
  return DateTime(Clamp(ticks_ + Clock::LocalOffset(utc).Ticks()), DateTimeKind::Local);
}

// ---- Clock -----------------------------------------------------------------------------------

namespace {

// The mutex guards all the other fields. The source is held by shared_ptr so that a reader can
// keep it alive after releasing the lock.
struct ClockState {
  std::mutex mutex;
  std::shared_ptr<const Clock::Source> source;
  bool fixed = false;
  std::int64_t fixedTicks = 0;
  bool hasOffset = false;
  std::int64_t offsetTicks = 0;
};

// A function-local static is built on first use, with thread-safe initialization, so the clock
// also works during static initialization elsewhere.
ClockState& State() {
  static ClockState state;
  return state;
}

std::int64_t SystemTicks() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks +
         std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

// Asks the system's time zone rules for the offset in force at that instant, in seconds east of
// UTC; a failed conversion counts as no offset.
std::int64_t SystemOffsetSeconds(std::int64_t utcTicks) {
  std::int64_t seconds = (utcTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
  std::time_t t = std::time_t(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

}  // namespace

DateTime Clock::UtcNow() {
  ClockState& state = State();
  std::shared_ptr<const Source> source;
  {
    std::lock_guard lock(state.mutex);
    // A fixed time takes precedence over an installed source.
    if (state.fixed) return DateTime(state.fixedTicks, DateTimeKind::Utc);
    source = state.source;
  }
  // Called after the lock is released, so a source may itself use Clock without deadlock, and a
  // concurrent SetSource cannot destroy it during the call.
  std::int64_t ticks = source && *source ? (*source)() : SystemTicks();
  return DateTime(Clamp(ticks), DateTimeKind::Utc);
}

void Clock::SetSource(Source source) {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  // Installing a source, even a null one, also releases a fixed time.
  state.fixed = false;
  state.source = source ? std::make_shared<const Source>(std::move(source)) : nullptr;
}

void Clock::SetFixed(DateTime time) {
  // Must run before locking: converting a time that is not UTC reaches LocalOffset, which takes
  // the same mutex.
  std::int64_t ticks = time.ToUniversalTime().Ticks();
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  state.fixed = true;
  state.fixedTicks = ticks;
}

void Clock::Advance(TimeSpan span) {
  // Read before locking because UtcNow takes the mutex itself. The value matters only when the
  // clock is still running.
  DateTime now = UtcNow();
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  // A running clock is stopped at its current time plus the span. If AddChecked throws, the state
  // is unchanged, because the flag is set afterwards.
  state.fixedTicks = AddChecked(state.fixed ? state.fixedTicks : now.Ticks(), span.Ticks());
  state.fixed = true;
}

void Clock::SetLocalOffset(std::optional<TimeSpan> offset) {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  // The separate flag distinguishes a fixed offset of zero from no fixed offset.
  state.hasOffset = offset.has_value();
  state.offsetTicks = offset ? offset->Ticks() : 0;
}

// Reads the ticks as UTC whatever the kind of the argument.
TimeSpan Clock::LocalOffset(DateTime utc) {
  ClockState& state = State();
  {
    std::lock_guard lock(state.mutex);
    if (state.hasOffset) return TimeSpan(state.offsetTicks);
  }
  return TimeSpan(SystemOffsetSeconds(utc.Ticks()) * TimeSpan::TicksPerSecond);
}

// Offsets are defined for UTC instants, but only the wall time is known. The first lookup treats
// the wall time as UTC, and the second uses the instant that this guess leads to.
TimeSpan Clock::LocalOffsetAtLocal(DateTime local) {
  std::int64_t ticks = local.Ticks();
  TimeSpan first = LocalOffset(DateTime(ticks, DateTimeKind::Utc));
  TimeSpan second = LocalOffset(DateTime(Clamp(ticks - first.Ticks()), DateTimeKind::Utc));
  if (first == second) return first;
  // Near a change of offset: take an offset that maps back to this wall time, the larger one
  // (the earlier instant) when both do.
  TimeSpan best = first;
  bool found = false;
  for (TimeSpan candidate : {first, second}) {
    // Suppose the offset goes from +1 h to +2 h at 01:00 UTC. For wall time 01:30 the lookups give
    // +2 h and +1 h; only +1 h leads to an instant, 00:30 UTC, that has the same offset.
    if (LocalOffset(DateTime(Clamp(ticks - candidate.Ticks()), DateTimeKind::Utc)) == candidate) {
      if (!found || candidate > best) best = candidate;
      found = true;
    }
  }
  // Neither candidate maps back when the wall clock skipped this time. In the same example 02:30
  // does not exist, and the larger offset, +2 h, places it at 00:30 UTC.
  return found ? best : std::max(first, second);
}

// Returns to the system clock and time zone. The old fixed ticks can stay, as they are read only
// while the fixed flag is set.
void Clock::Reset() {
  ClockState& state = State();
  std::lock_guard lock(state.mutex);
  state.source.reset();
  state.fixed = false;
  state.hasOffset = false;
  state.offsetTicks = 0;
}

// ---- TimeSpan arithmetic ---------------------------------------------------------------------

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// Parts may have mixed signs or exceed their usual range: 90 minutes become 1 h 30 min. The casts
// come before the products because the largest int day count alone makes about 1.9e21 ticks,
// beyond 64 bits.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // Each part fits in 64 bits on its own; only the sum can overflow.
  __int128 total = __int128(days) * TicksPerDay + __int128(hours) * TicksPerHour +
                   __int128(minutes) * TicksPerMinute + __int128(seconds) * TicksPerSecond +
                   __int128(milliseconds) * TicksPerMillisecond;
  if (total > INT64_MAX || total < INT64_MIN) throw std::overflow_error("time span too long");
  ticks_ = std::int64_t(total);
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
  return TimeSpan(DoubleToTicks(value, double(TicksPerMillisecond)));
}
TimeSpan TimeSpan::FromSeconds(double value) {
  return TimeSpan(DoubleToTicks(value, double(TicksPerSecond)));
}
TimeSpan TimeSpan::FromMinutes(double value) {
  return TimeSpan(DoubleToTicks(value, double(TicksPerMinute)));
}
TimeSpan TimeSpan::FromHours(double value) {
  return TimeSpan(DoubleToTicks(value, double(TicksPerHour)));
}
TimeSpan TimeSpan::FromDays(double value) {
  return TimeSpan(DoubleToTicks(value, double(TicksPerDay)));
}

// Division and remainder both truncate toward zero, so the parts share the sign of the span: -90
// minutes gives -1 hour and -30 minutes.
int TimeSpan::Days() const { return int(ticks_ / TicksPerDay); }
int TimeSpan::Hours() const { return int(ticks_ / TicksPerHour % 24); }
int TimeSpan::Minutes() const { return int(ticks_ / TicksPerMinute % 60); }
int TimeSpan::Seconds() const { return int(ticks_ / TicksPerSecond % 60); }
int TimeSpan::Milliseconds() const { return int(ticks_ / TicksPerMillisecond % 1000); }
// Beyond 2^53 ticks, roughly 28 years, a double can no longer hold every tick, so the totals are
// approximate there.
double TimeSpan::TotalDays() const { return double(ticks_) / double(TicksPerDay); }
double TimeSpan::TotalHours() const { return double(ticks_) / double(TicksPerHour); }
double TimeSpan::TotalMinutes() const { return double(ticks_) / double(TicksPerMinute); }
double TimeSpan::TotalSeconds() const { return double(ticks_) / double(TicksPerSecond); }
double TimeSpan::TotalMilliseconds() const { return double(ticks_) / double(TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const {
  // The minimum has no positive counterpart in 64 bits, and negating it would be signed overflow.
  if (ticks_ == INT64_MIN) throw std::overflow_error("the duration of the shortest span overflows");
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

// Subtracting a span from a DateTime also passes through here, so subtracting MinValue throws
// overflow_error rather than out_of_range.
TimeSpan TimeSpan::Negate() const {
  if (ticks_ == INT64_MIN) throw std::overflow_error("the shortest span cannot be negated");
  return TimeSpan(-ticks_);
}

// Throws before anything is assigned, so a failed += leaves its left operand unchanged.
TimeSpan TimeSpan::operator+(TimeSpan other) const {
  std::int64_t sum;
  if (__builtin_add_overflow(ticks_, other.ticks_, &sum))
    throw std::overflow_error("time span too long");
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  std::int64_t difference;
  if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
    throw std::overflow_error("time span too long");
  return TimeSpan(difference);
}

}  // namespace Engine
