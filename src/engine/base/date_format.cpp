// Text of dates and times: the standard and custom DateTime formats, and reading them back.
#include <fmt/format.h>

#include <cctype>
#include <cstdlib>

#include "engine/base/date_pattern.h"
#include "engine/base/date_time.h"
#include "engine/base/date_time_calendar.h"

namespace Engine {

namespace {

using namespace DateCalendar;
using namespace DatePattern;

// Writes a DateTime as text. The ToString overloads lead to the one taking a culture, which turns
// a one-letter format into its full pattern, settles which names to use and whether to shift to
// UTC, then calls FormatCustom. That walks the pattern run by run, appending numbers through
// Padded, names and separators from the DateTimeFormatInfo, and offsets through OffsetOf and
// OffsetText. A pattern that breaks off, such as one ending in a backslash, raises FormatError
// instead of giving partial text.
std::string Padded(std::int64_t value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (int(digits.size()) < width) digits.insert(0, std::size_t(width) - digits.size(), '0');
  return value < 0 ? "-" + digits : digits;
}

// Whether a month name should take its genitive form: the pattern shows a day number.
bool ShowsDayNumber(std::string_view format) {
  // Quoted and escaped characters are passed over, so a 'd' among them does not count: "MMMM 'd'"
  // shows no day number.
  bool quoted = false;
  char quote = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (quoted) {
      if (c == quote) quoted = false;
      continue;
    }
    if (c == '\'' || c == '"') {
      quoted = true;
      quote = c;
    } else if (c == '\\') {
      ++i;
    } else if (c == 'd') {
      int run = RunLength(format, i);
      if (run <= 2) return true;
      // Three or more letters give a weekday name, not a number. The whole run is stepped over, or
      // the tail of "dddd" would be met again as a shorter run and count as a day number.
      i += std::size_t(run) - 1;
    }
  }
  return false;
}

std::string OffsetText(TimeSpan offset, int letters) {
  // The sign is taken before abs, so an offset of minus 30 minutes keeps its '-' although its hour
  // is 0. For -210 minutes, one letter gives "-3", two give "-03" and three give "-03:30".
  std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  char sign = minutes < 0 ? '-' : '+';
  minutes = std::abs(minutes);
  if (letters == 1) return fmt::format("{}{}", sign, minutes / 60);
  if (letters == 2) return fmt::format("{}{:02}", sign, minutes / 60);
  return fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

// An Unspecified value takes the same path as a Local one, so 'z' writes the local offset for it,
// while 'K' in FormatCustom writes nothing.
TimeSpan OffsetOf(const DateTime& value) {
  if (value.Kind() == DateTimeKind::Utc) return TimeSpan::Zero;
  return Clock::LocalOffsetAtLocal(value);
}

std::string FormatCustom(const DateTime& value, std::string_view format,
                         const DateTimeFormatInfo& info) {
  std::string out;
  Civil civil = CivilFromTicks(value.Ticks());
  // Settled once for the entire pattern, because the day number may come after the month, as in
  // "MMMM d".
  bool genitive = ShowsDayNumber(format);
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    int run = RunLength(format, i);
    // By default the whole run is consumed: skip, plus the loop's own ++i. Cases that take a
    // single character, or move i themselves, set skip to 0.
    std::size_t skip = std::size_t(run) - 1;
    switch (c) {
      case 'd':
        if (run <= 2) {
          out += Padded(civil.day, run);
        } else {
          int day = int(value.DayOfWeek());
          out += run == 3 ? info.abbreviatedDayNames[std::size_t(day)]
                          : info.dayNames[std::size_t(day)];
        }
        break;
      case 'f':
      case 'F': {
        if (run > 7) throw FormatError(fmt::format("too many '{}' in \"{}\"", c, format));
        // The fraction is cut, not rounded. At 1230000 ticks past the second, "ff" gives "12",
        // "fffffff" gives "1230000" and "FFFFFFF" gives "123".
        std::string digits =
            Padded(value.Ticks() % TimeSpan::TicksPerSecond, 7).substr(0, std::size_t(run));
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // With no fraction to show, a point just before it goes too.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 'g':
        out += "A.D.";
        break;
      case 'h':
        // Midnight and noon both show as 12: (0 + 11) % 12 + 1 = 12 and (12 + 11) % 12 + 1 = 12,
        // while 13 gives 1.
        out += Padded((value.Hour() + 11) % 12 + 1, std::min(run, 2));
        break;
      case 'H':
        out += Padded(value.Hour(), std::min(run, 2));
        break;
      case 'K':
        if (value.Kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (value.Kind() == DateTimeKind::Local)
          out += OffsetText(OffsetOf(value), 3);
        skip = 0;
        break;
      case 'm':
        out += Padded(value.Minute(), std::min(run, 2));
        break;
      case 'M':
        if (run <= 2) {
          out += Padded(civil.month, run);
        } else {
          std::size_t m = std::size_t(civil.month - 1);
          if (run == 3)
            out += genitive ? info.abbreviatedMonthGenitiveNames[m] : info.abbreviatedMonthNames[m];
          else
            out += genitive ? info.monthGenitiveNames[m] : info.monthNames[m];
        }
        break;
      case 's':
        out += Padded(value.Second(), std::min(run, 2));
        break;
      case 't': {
        const std::string& designator = value.Hour() < 12 ? info.amDesignator : info.pmDesignator;
        if (run == 1) {
          if (!designator.empty()) out += designator.substr(0, 1);
        } else {
          out += designator;
        }
        break;
      }
      case 'y':
        // For the year 2005, "y" gives "5", "yy" gives "05", "yyyy" gives "2005" and "yyyyy" gives
        // "02005".
        out += run <= 2 ? Padded(civil.year % 100, run) : Padded(civil.year, run);
        break;
      case 'z':
        out += OffsetText(OffsetOf(value), std::min(run, 3));
        break;
      case ':':
        out += info.timeSeparator;
        skip = 0;
        break;
      case '/':
        out += info.dateSeparator;
        skip = 0;
        break;
      case '\'':
      case '"':
        // AppendQuoted returns the index of the closing quote, and the loop's ++i then steps past
        // it.
        i = AppendQuoted(format, i, out);
        skip = 0;
        break;
      case '%':
        // "%d": one custom specifier on its own.
        if (i + 1 < format.size() && format[i + 1] != '%') {
          std::size_t next = i + 1;
          std::size_t length = std::size_t(RunLength(format, next));
          // The recursive call gets just the run after the '%' and goes straight to the custom
          // specifiers, since standard letters are expanded in ToString alone.
          out += FormatCustom(value, format.substr(next, length), info);
          i = next + length - 1;
        } else {
          throw FormatError(fmt::format("a lone '%' in \"{}\"", format));
        }
        skip = 0;
        break;
      case '\\':
        if (i + 1 >= format.size())
          throw FormatError(fmt::format("trailing '\\' in \"{}\"", format));
        out += format[++i];
        skip = 0;
        break;
      default:
        out += c;
        skip = 0;
    }
    i += skip;
  }
  return out;
}

}  // namespace

std::string DateTime::ToString() const { return ToString("G", CultureInfo::Current()); }

std::string DateTime::ToString(std::string_view format) const {
  return ToString(format, CultureInfo::Current());
}

std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
  if (format.empty()) format = "G";
  const DateTimeFormatInfo& info = culture.DateTimeFormat();
  // A single letter is looked up as a standard format, so "d" means the short date and the day
  // number on its own has to be written "%d".
  if (format.size() == 1) {
    std::optional<Expanded> standard = ExpandStandard(format[0], info);
    if (!standard) throw FormatError(fmt::format("unknown date format \"{}\"", format));
    DateTime shown = *this;
    // Only a Local value is converted; an Unspecified one keeps its clock reading.
    if (standard->toUtc && kind_ == DateTimeKind::Local) shown = ToUniversalTime();
    // An invariant pattern needs invariant names as well, or "r" would write its weekday and month
    // in the culture's language.
    const DateTimeFormatInfo& used =
        standard->invariant ? CultureInfo::Invariant().DateTimeFormat() : info;
    return FormatCustom(shown, standard->pattern, used);
  }
  return FormatCustom(*this, format, info);
}

}  // namespace Engine
