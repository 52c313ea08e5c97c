/*
 * Checks dates, time spans, their text and binary forms, and the clock behind them. Values are
 * built from calendar fields or ticks, put through arithmetic, zone conversion or formatting, and
 * compared with results worked out by hand or with the value they started from. The clock's local
 * offset and time source are shared state, so the tests of local time, binary form and text round
 * trips set them before use. The last part works with the system's own zone through TZ and puts
 * the variable back afterwards.
 */
#include "engine/base/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/base/number_text.h"

namespace {

namespace Clock = Engine::Clock;
using Engine::CultureInfo;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DateTimeStyles;
using Engine::TimeSpan;

const CultureInfo& Inv() { return CultureInfo::Invariant(); }

TEST(DateTime, CivilFieldsFromTicks) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpoch.Ticks());
  // A millisecond holds 10,000 ticks, so 9999 more after .999 reach the last tick of year 9999.
  EXPECT_EQ(DateTime::MaxValue, DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999));

  DateTime t(2024, 2, 29, 13, 45, 30, 250);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.Hour(), 13);
  EXPECT_EQ(t.Minute(), 45);
  EXPECT_EQ(t.Second(), 30);
  EXPECT_EQ(t.Millisecond(), 250);
  // 31 days of January and 29 of February make 60.
  EXPECT_EQ(t.DayOfYear(), 60);
  EXPECT_EQ(t.DayOfWeek(), Engine::DayOfWeek::Thursday);
  EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(t.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
  EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);  // a 400-year leap year
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), Engine::DayOfWeek::Monday);

  // Every day of four centuries maps back to itself.
  for (std::int64_t day = 730'000; day < 730'000 + 146'097; day += 1) {
    // 146,097 is 400 * 365 + 97, the days in a full Gregorian cycle. The loop starts late in 1999
    // and so meets every kind of leap and common year.
    DateTime d(day * TimeSpan::TicksPerDay);
    // ASSERT stops at the first bad day; EXPECT could print a failure for each of the 146,097.
    ASSERT_EQ(DateTime(d.Year(), d.Month(), d.Day()), d) << day;
  }
}

TEST(DateTime, InvalidDatesThrow) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
  // Arithmetic is held to the same range as the constructors: a step past either end throws and
  // does not wrap.
  EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime::MaxValue.AddMonths(1), std::out_of_range);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  // 1900 divides by 100 but not by 400, so it is a common year, unlike 2000.
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  EXPECT_THROW(DateTime::DaysInMonth(2023, 0), std::out_of_range);
}

TEST(DateTime, MonthArithmeticClampsAtMonthEnds) {
  // The day is kept where the target month has it and otherwise drops to that month's last day.
  // Going back 13 months from January 2024 crosses two year ends and lands in December 2022.
  struct Case {
    DateTime from;
    int months;
    DateTime expected;
  } cases[] = {
      {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
      {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
      {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
      {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
      {DateTime(2024, 11, 15), 2, DateTime(2025, 1, 15)},
      {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
      {DateTime(2024, 12, 31, 23, 59, 59), 12, DateTime(2025, 12, 31, 23, 59, 59)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.from.AddMonths(c.months), c.expected)
        << c.from.ToString("s", Inv()) << " + " << c.months;
  }
  // Years clamp in the same way: 29 February becomes the 28th in 2025 but survives in 2028.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
  EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2024, 1, 1).AddHours(1.5), DateTime(2024, 1, 1, 1, 30, 0));
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 1) - DateTime(2024, 1, 1), TimeSpan::FromSeconds(1));
  EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc).AddMonths(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, BinaryFormRoundTripsEveryKind) {
  // The binary form of a local time depends on the offset, so it is fixed first.
  Clock::SetLocalOffset(TimeSpan::FromHours(7));
  DateTime unspecified(2024, 6, 1, 12, 0, 0);
  DateTime utc = DateTime::SpecifyKind(unspecified, DateTimeKind::Utc);
  DateTime local = DateTime::SpecifyKind(unspecified, DateTimeKind::Local);
  for (DateTime value : {unspecified, utc, local, DateTime::MinValue, DateTime::MaxValue}) {
    DateTime back = DateTime::FromBinary(value.ToBinary());
    // Equality of dates ignores the kind, so ticks and kind are compared separately.
    EXPECT_EQ(back.Ticks(), value.Ticks());
    EXPECT_EQ(back.Kind(), value.Kind());
  }
  // Bit 62 marks UTC. The ticks of year 9999 stay below that bit, so the two never overlap, and an
  // unspecified time is stored as its bare ticks.
  EXPECT_EQ(utc.ToBinary(), std::int64_t(utc.Ticks() | (1ull << 62)));
  EXPECT_EQ(unspecified.ToBinary(), unspecified.Ticks());
  // A local time is kept as its instant: read in another zone it shows that zone's wall time.
  std::int64_t stored = local.ToBinary();
  Clock::SetLocalOffset(TimeSpan::FromHours(9));
  // Noon at +7 is 05:00 UTC, which is 14:00 at +9.
  EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2024, 6, 1, 14, 0, 0));
  // A local time just after year 1 in a zone ahead of UTC wraps below zero and back.
  DateTime early(1, 1, 1, 3, 0, 0, DateTimeKind::Local);
  // At +9, 03:00 on the first day is six hours before tick 0 in UTC, so the stored instant would
  // be negative.
  EXPECT_EQ(DateTime::FromBinary(early.ToBinary()), early);
}

TEST(DateTime, LocalAndUniversalTimeUseTheInjectedZone) {
  Clock::SetLocalOffset(TimeSpan::FromHours(-5));
  DateTime utc(2024, 1, 1, 3, 0, 0, DateTimeKind::Utc);
  DateTime local = utc.ToLocalTime();
  // 03:00 UTC less five hours is 22:00 on the day before, which here also changes the year.
  EXPECT_EQ(local, DateTime(2023, 12, 31, 22, 0, 0));
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  // Unspecified counts as local going to UTC, and as UTC going to local.
  DateTime plain(2024, 1, 1, 3, 0, 0);
  // Read as local at -5, 03:00 is 08:00 UTC.
  EXPECT_EQ(plain.ToUniversalTime(), DateTime(2024, 1, 1, 8, 0, 0));
  EXPECT_EQ(plain.ToLocalTime(), DateTime(2023, 12, 31, 22, 0, 0));
}

TEST(WallClock, FixedAndInjectedSources) {
  Clock::SetLocalOffset(TimeSpan::FromHours(2));
  Clock::SetFixed(DateTime(2025, 3, 10, 23, 30, 0, DateTimeKind::Utc));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 3, 10, 23, 30, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  // 23:30 UTC plus two hours is 01:30 on the 11th, so the local date is already a day ahead of the
  // UTC date.
  EXPECT_EQ(DateTime::Now(), DateTime(2025, 3, 11, 1, 30, 0));
  EXPECT_EQ(DateTime::Today(), DateTime(2025, 3, 11));
  Clock::Advance(TimeSpan::FromMinutes(45));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 3, 11, 0, 15, 0));

  std::int64_t ticks = DateTime(2030, 1, 1).Ticks();
  // The source refers to a local variable, so it must not be read after this test returns.
  // Counting up on each call shows that every UtcNow reads the source exactly once.
  Clock::SetSource([&ticks] { return ticks++; });
  EXPECT_EQ(DateTime::UtcNow().Ticks(), DateTime(2030, 1, 1).Ticks());
  EXPECT_EQ(DateTime::UtcNow().Ticks(), DateTime(2030, 1, 1).Ticks() + 1);

  Clock::Reset();
  DateTime now = DateTime::UtcNow();
  EXPECT_GT(now.Year(), 2020);
  EXPECT_LT(DateTime::UtcNow() - now, TimeSpan::FromSeconds(5));
}

TEST(DateTime, UnixSeconds) {
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch);
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToUnixTimeSeconds(), 1704067200);
  // Half a second before the epoch rounds down to -1; cutting the fraction off would give 0.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
}

TEST(DateTimeText, StandardAndCustomFormats) {
  Clock::SetLocalOffset(TimeSpan::FromHours(7));
  DateTime t(2024, 3, 5, 14, 7, 9, 123);
  const CultureInfo& en = CultureInfo::Get("en-US");
  // One letter alone names a standard format, so the custom day number needs "%d". F digits drop
  // trailing zeros, which is why FFFF prints .123. A backslash makes the next character literal,
  // so "yyyy\MM" gives 2024, the letter M and then month 3.
  struct Case {
    const char* format;
    const CultureInfo& culture;
    const char* expected;
  } cases[] = {
      {"d", en, "3/5/2024"},
      {"D", en, "Tuesday, March 5, 2024"},
      {"G", en, "3/5/2024 2:07:09 PM"},
      {"t", en, "2:07 PM"},
      {"M", en, "March 5"},
      {"Y", en, "March 2024"},
      {"d", CultureInfo::Get("vi-VN"), "05/03/2024"},
      {"G", Inv(), "03/05/2024 14:07:09"},
      {"o", en, "2024-03-05T14:07:09.1230000"},
      {"s", en, "2024-03-05T14:07:09"},
      {"R", en, "Tue, 05 Mar 2024 14:07:09 GMT"},
      {"yyyy-MM-dd HH:mm:ss,fff", en, "2024-03-05 14:07:09,123"},
      {"ddd d MMM yy h:mm tt", en, "Tue 5 Mar 24 2:07 PM"},
      {"%d", en, "5"},
      {"HH:mm:ss.FFFF", en, "14:07:09.123"},
      {"ss.FFF", Inv(), "09.123"},
      {"'Day' dd 'of' MMMM", en, "Day 05 of March"},
      {"yyyy\\MM", en, "2024M3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(t.ToString(c.format, c.culture), c.expected) << c.format;
  }
  // With no fraction to print, FFF also removes the point before it.
  EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9).ToString("HH:mm:ss.FFF", en), "14:07:09");
  // The ending of "o" follows the kind: nothing for unspecified, Z for UTC and the offset for
  // local.
  EXPECT_EQ(DateTime::SpecifyKind(t, DateTimeKind::Utc).ToString("o", en),
            "2024-03-05T14:07:09.1230000Z");
  EXPECT_EQ(DateTime::SpecifyKind(t, DateTimeKind::Local).ToString("o", en),
            "2024-03-05T14:07:09.1230000+07:00");
  // "u" converts a local time first: 14:07 at +7 is 07:07 UTC.
  EXPECT_EQ(DateTime::SpecifyKind(t, DateTimeKind::Local).ToString("u", en),
            "2024-03-05 07:07:09Z");
  // Genitive month names stand next to a day number.
  const CultureInfo& ru = CultureInfo::Get("ru-RU");
  EXPECT_EQ(t.ToString("d MMMM", ru), "5 марта");
  EXPECT_EQ(t.ToString("MMMM", ru), "март");
  EXPECT_THROW(t.ToString("Q", en), Engine::FormatError);
  EXPECT_EQ(Engine::Format(en, "{0:yyyy}/{1}", t, TimeSpan::FromMinutes(90)), "2024/01:30:00");
}

TEST(DateTimeText, RoundTripsThroughParse) {
  Clock::SetLocalOffset(TimeSpan::FromHours(7));
  // Fixes today for the time-only parse at the end. Midnight UTC is 07:00 at +7, so both zones
  // agree on 1 July.
  Clock::SetFixed(DateTime(2024, 7, 1, DateTimeKind::Utc));
  DateTime t(2024, 3, 5, 14, 7, 9, 123);
  DateTime utc = DateTime::SpecifyKind(t, DateTimeKind::Utc);
  for (const char* name : {"", "en-US", "vi-VN", "ar-SA", "ja-JP", "es-ES"}) {
    const CultureInfo& culture = CultureInfo::Get(name);
    for (const char* format : {"G", "g", "d", "F"}) {
      std::string text = t.ToString(format, culture);
      std::optional<DateTime> back = DateTime::TryParseExact(text, format, culture);
      // ASSERT is needed because the optional is dereferenced below.
      ASSERT_TRUE(back) << name << " " << format << " " << text;
      // The expected value loses what the format does not print: "G" and "F" drop the
      // milliseconds, "g" also the seconds, and "d" the whole time. Wrapping the literal in
      // std::string compares text and not pointers.
      DateTime expected = format == std::string("G") || format == std::string("F")
                              ? DateTime(2024, 3, 5, 14, 7, 9)
                          : format == std::string("g") ? DateTime(2024, 3, 5, 14, 7, 0)
                                                       : DateTime(2024, 3, 5);
      EXPECT_EQ(*back, expected) << name << " " << format << " " << text;
      // Parse is not told the format, yet it must reach the same value under the same culture.
      EXPECT_EQ(DateTime::Parse(text, culture), expected) << name << " " << text;
    }
  }
  // The round-trip form keeps every tick and the kind.
  std::optional<DateTime> o = DateTime::TryParseExact(utc.ToString("o", Inv()), "o", Inv());
  ASSERT_TRUE(o);
  EXPECT_EQ(*o, utc);
  EXPECT_EQ(o->Kind(), DateTimeKind::Utc);
  // An offset gives local time; AdjustToUniversal gives UTC.
  EXPECT_EQ(DateTime::Parse("2024-03-05T14:07:09+02:00", Inv()), DateTime(2024, 3, 5, 19, 7, 9));
  // 14:07 at +02:00 is 12:07 UTC. The default style shows it as 19:07 at the local +7, while this
  // style leaves it in UTC.
  DateTime adjusted =
      DateTime::Parse("2024-03-05T14:07:09+02:00", Inv(), DateTimeStyles::AdjustToUniversal);
  EXPECT_EQ(adjusted, DateTime(2024, 3, 5, 12, 7, 9));
  EXPECT_EQ(adjusted.Kind(), DateTimeKind::Utc);
  // The web's date header: UTC, shown in local time.
  DateTime header =
      DateTime::ParseExact("Tue, 05 Mar 2024 14:07:09 GMT", "ddd, dd MMM yyyy HH:mm:ss 'GMT'",
                           Inv(), DateTimeStyles::AssumeUniversal);
  // The quoted 'GMT' is matched as plain text and sets no zone; AssumeUniversal does that, and
  // 14:07 UTC then becomes 21:07 at +7.
  EXPECT_EQ(header, DateTime(2024, 3, 5, 21, 7, 9));
  EXPECT_EQ(header.Kind(), DateTimeKind::Local);
  // A time alone takes today's date.
  EXPECT_EQ(DateTime::ParseExact("08:30", "HH:mm", Inv()), DateTime(2024, 7, 1, 8, 30, 0));
}

TEST(DateTimeText, BadTextDoesNotParse) {
  const CultureInfo& en = CultureInfo::Get("en-US");
  // The entries fail for different reasons, among them a day that February lacks, a month 13 in
  // en-US order, an hour 25 and an unknown AM/PM mark.
  for (const char* text : {"", "2024-02-30", "13/45/2024", "yesterday", "2024-03-05T25:00:00",
                           "3/5/2024 2:07:09 XM"}) {
    EXPECT_FALSE(DateTime::TryParse(text, en)) << text;
  }
  // "MM" and "dd" demand two digits when the format is exact.
  EXPECT_FALSE(DateTime::TryParseExact("2024-3-5", "yyyy-MM-dd", en));
  EXPECT_THROW(DateTime::ParseExact("2024/03/05 x", "yyyy/MM/dd", en), Engine::FormatError);
}

TEST(TimeSpan, PartsTotalsAndText) {
  TimeSpan span(1, 2, 3, 4, 567);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 567);
  // 86,400 + 7,200 + 180 + 4.567 seconds.
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.567);
  EXPECT_EQ(span.ToString(), "1.02:03:04.5670000");
  EXPECT_EQ((-span).ToString(), "-1.02:03:04.5670000");
  // The sign applies to each part, not only to the days.
  EXPECT_EQ((-span).Hours(), -2);
  EXPECT_EQ(TimeSpan::FromSeconds(90).ToString(), "00:01:30");
  EXPECT_EQ(span.ToString("g", Inv()), "1:2:03:04.567");
  EXPECT_EQ(span.ToString("G", Inv()), "1:02:03:04.5670000");
  EXPECT_EQ(span.ToString("hh\\:mm\\:ss", Inv()), "02:03:04");
  EXPECT_EQ(span.ToString("d'd 'h'h'", Inv()), "1d 2h");
  EXPECT_THROW(span.ToString("hh:mm", Inv()), Engine::FormatError);  // ':' must be quoted
  // The smallest span has no positive counterpart in 64 bits, so simply negating it before
  // printing would overflow. Duration throws below for the same reason.
  EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");

  // 1.23456789 s is 12,345,678.9 ticks, which rounds to the nearest tick.
  EXPECT_EQ(TimeSpan::FromSeconds(1.23456789), TimeSpan(12'345'679));
  EXPECT_EQ(TimeSpan::FromDays(-0.5), TimeSpan(0, -12, 0, 0));
  EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
  EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
  EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
}

TEST(TimeSpan, ParsesTheConstantForm) {
  // Includes both ends of the range and a span with ticks below a millisecond, so that neither the
  // sign nor the seventh decimal gets lost.
  for (TimeSpan span : {TimeSpan(1, 2, 3, 4, 567), TimeSpan::Zero, -TimeSpan::FromMinutes(5),
                        TimeSpan::MaxValue, TimeSpan::MinValue, TimeSpan(1234567)}) {
    EXPECT_EQ(TimeSpan::Parse(span.ToString()), span) << span.ToString();
  }
  // A bare number counts days, while two fields are hours and minutes.
  EXPECT_EQ(TimeSpan::Parse("3"), TimeSpan::FromDays(3));
  EXPECT_EQ(TimeSpan::Parse(" 1:30 "), TimeSpan::FromMinutes(90));
  EXPECT_EQ(TimeSpan::Parse("0:0:1.5"), TimeSpan::FromSeconds(1.5));
  // Fields must stay in range, so a full day cannot be written as 24:00. Days are set off by a
  // point and need a time after them, which rules out both "1:2:3:4" and "1.2".
  for (const char* bad : {"", "1:60", "24:00", "1:2:3:4", "abc", "1.2", "-", "1:30:"}) {
    EXPECT_FALSE(TimeSpan::TryParse(bad)) << bad;
  }
}

}  // namespace

namespace {

// Runs a check under a named system time zone, restoring the previous one afterwards.
class SystemZone {
 public:
  explicit SystemZone(const char* zone) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    // Copied before setenv runs, since changing the variable may invalidate the pointer from
    // getenv.
    if (old) old_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  // As a destructor this also runs when a failed ASSERT leaves the test early. tzset makes the C
  // library read TZ again.
  ~SystemZone() {
    if (had_)
      ::setenv("TZ", old_.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

 private:
  // Tells an unset TZ from an empty one, which the C library treats differently.
  bool had_ = false;
  std::string old_;
};

TEST(DateTime, SystemZoneWithDaylightSaving) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/America/New_York"))
    GTEST_SKIP() << "no time zone data";
  SystemZone zone("America/New_York");
  EXPECT_EQ(Clock::LocalOffset(DateTime(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc)),
            TimeSpan::FromHours(-5));
  EXPECT_EQ(Clock::LocalOffset(DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc)),
            TimeSpan::FromHours(-4));
  // 2024-11-03 01:30 happens twice; the earlier instant (daylight time) is taken.
  DateTime repeated(2024, 11, 3, 1, 30, 0, DateTimeKind::Local);
  // 01:30 at -4 is 05:30 UTC; the second 01:30, at -5, would be 06:30.
  EXPECT_EQ(repeated.ToUniversalTime(), DateTime(2024, 11, 3, 5, 30, 0));
  // Local times survive the binary form across the change.
  for (int hour = 0; hour < 4; ++hour) {
    DateTime local(2024, 3, 10, hour, 15, 0, DateTimeKind::Local);
    if (hour == 2) continue;  // 02:15 does not exist that night
    // Hours 0 and 1 lie at -5 and hour 3 at -4, so the offset must be found for each instant and
    // not once for the day.
    EXPECT_EQ(DateTime::FromBinary(local.ToBinary()), local) << hour;
  }
  // 07:00 UTC is the moment of the change, when clocks go from 02:00 straight to 03:00.
  EXPECT_EQ(DateTime(2024, 3, 10, 7, 0, 0, DateTimeKind::Utc).ToLocalTime(),
            DateTime(2024, 3, 10, 3, 0, 0));
}

}  // namespace
