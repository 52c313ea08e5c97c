// Reading dates and times: exact patterns, and the usual forms of a culture.
#include <fmt/format.h>

#include <cctype>

#include "engine/base/ascii_text.h"
#include "engine/base/date_pattern.h"
#include "engine/base/date_time.h"
#include "engine/base/date_time_calendar.h"

namespace Engine {

namespace {

using namespace DateCalendar;
using namespace DatePattern;

// Turns text into a DateTime in two stages. ReadExact expands a one-letter format, lets a Reader
// match the text against the pattern and collect raw numbers in Fields, and passes those to Build,
// which fills in missing parts, checks ranges and decides between UTC, local and unspecified time.
// TryParseExact makes one strict pass with the caller's format, while TryParse tries a list of
// patterns leniently and returns the first that yields a value. The Try forms report a mismatch as
// nullopt; Parse and ParseExact turn that into FormatError.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// What the pattern has found so far, not yet checked or combined. -1 marks a part that was not
// read, which Build needs to tell apart from a value of 0; the 24-hour time parts start at 0
// instead, so a date alone means midnight.
struct Fields {
  int year = -1, month = -1, day = -1;
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;  // ticks
  // Kept apart from hour because the AM/PM mark may come before or after the number; Build joins
  // them once everything is read.
  int hour12 = -1;
  // 0 for AM, 1 for PM.
  int pm = -1;
  bool hasOffset = false;
  // Set along with hasOffset when the offset was written as 'Z', so that Build can keep such a
  // value in UTC under RoundtripKind.
  bool zulu = false;
  std::int64_t offsetTicks = 0;
};

// Matches one text against one pattern, with at_ as the position in the text. at_ is not rewound
// after a failed or finished Read, so a Reader serves for a single Read. It holds a view and a
// reference, so the text and the DateTimeFormatInfo must outlive it.
class Reader {
 public:
  Reader(std::string_view text, const DateTimeFormatInfo& info, DateTimeStyles styles, bool lenient)
      : text_(text), info_(info), styles_(styles), lenient_(lenient) {}

  // Walks the pattern in the same runs as FormatCustom, each piece consuming its share of the
  // text. Stops at the first piece that does not fit, in which case f may be partly filled. An
  // unterminated quote in the pattern throws FormatError from AppendQuoted.
  bool Read(std::string_view format, Fields& f) {
    if (HasFlag(styles_, DateTimeStyles::AllowLeadingWhite) || lenient_) SkipSpaces();
    for (std::size_t i = 0; i < format.size(); ++i) {
      char c = format[i];
      int run = RunLength(format, i);
      std::size_t skip = std::size_t(run) - 1;
      bool ok = true;
      switch (c) {
        case 'd':
          if (run <= 2)
            ok = Number(run, 2, f.day);
          else
            ok = Name(run == 3 ? info_.abbreviatedDayNames : info_.dayNames) >= 0;
          break;
        case 'M':
          if (run <= 2) {
            ok = Number(run, 2, f.month);
          } else {
            // The genitive names are tried first, then the plain ones. The second try starts at
            // the same place because Name does not move at_ when nothing matches.
            int m = run == 3 ? Name(info_.abbreviatedMonthGenitiveNames)
                             : Name(info_.monthGenitiveNames);
            if (m < 0) m = run == 3 ? Name(info_.abbreviatedMonthNames) : Name(info_.monthNames);
            ok = m >= 0;
            f.month = m + 1;
          }
          break;
        case 'y': {
          int year = 0;
          std::size_t start = at_;
          // One or two letters read at most two digits. Longer runs read up to four, or up to the
          // run's length if that is more, and a strict read needs as many digits as there are
          // letters.
          ok = Number(run <= 2 ? run : run, run <= 2 ? 2 : std::max(run, 4), year);
          // Two digits name a year from 1950 to 2049.
          if (ok && at_ - start <= 2 && run <= 2) year += year < 50 ? 2000 : 1900;
          f.year = year;
          break;
        }
        case 'H':
          ok = Number(run, 2, f.hour);
          break;
        case 'h':
          ok = Number(run, 2, f.hour12);
          break;
        case 'm':
          ok = Number(run, 2, f.minute);
          break;
        case 's':
          ok = Number(run, 2, f.second);
          break;
        case 'f':
        case 'F': {
          std::size_t start = at_;
          std::int64_t value = 0;
          while (at_ < text_.size() && at_ - start < std::size_t(run) &&
                 std::isdigit(static_cast<unsigned char>(text_[at_])))
            value = value * 10 + (text_[at_++] - '0');
          std::size_t count = at_ - start;
          // 'f' wants exactly as many digits as letters, even in a lenient read; 'F' takes what is
          // there, down to none.
          if (c == 'f' && count != std::size_t(run)) ok = false;
          // Scales the digits to ticks: "25" is 25 with two digits read, and five more zeros make
          // 2500000 ticks, a quarter of a second.
          for (std::size_t k = count; k < 7; ++k) value *= 10;
          f.fraction = value;
          break;
        }
        case 't': {
          int which = -1;
          if (run == 1) {
            for (int k = 0; k < 2 && which < 0; ++k) {
              const std::string& d = k == 0 ? info_.amDesignator : info_.pmDesignator;
              if (!d.empty() && at_ < text_.size() &&
                  std::tolower(static_cast<unsigned char>(text_[at_])) ==
                      std::tolower(static_cast<unsigned char>(d[0]))) {
                which = k;
                ++at_;
              }
            }
          } else {
            which = Name(std::array<std::string, 2>{info_.amDesignator, info_.pmDesignator});
          }
          ok = which >= 0;
          f.pm = which;
          break;
        }
        case 'K':
        case 'z':
          // 'K' may match nothing, as it writes nothing for an Unspecified value; 'z' requires an
          // offset.
          ok = Offset(f, c == 'K');
          break;
        case 'g':
          ok = Literal("A.D.");
          break;
        case ':':
          // A plain ':' is accepted even where the culture has another separator. Literal leaves
          // at_ alone on a mismatch, so the second try starts at the same place.
          ok = Literal(info_.timeSeparator) || Literal(":");
          skip = 0;
          break;
        case '/':
          ok = Literal(info_.dateSeparator) || Literal("/");
          skip = 0;
          break;
        case '\'':
        case '"': {
          std::string literal;
          i = AppendQuoted(format, i, literal);
          ok = Literal(literal);
          skip = 0;
          break;
        }
        case '%':
          // The '%' takes no text; the specifier after it is read in the next turn of the loop.
          skip = 0;
          break;
        case '\\':
          if (i + 1 < format.size()) ok = Literal(std::string(1, format[++i]));
          skip = 0;
          break;
        default:
          skip = 0;
          if (IsSpace(c)) {
            // One pattern space takes the whole stretch of white space in the text. A strict read
            // needs at least one character of it, unless AllowInnerWhite is set.
            bool any = at_ < text_.size() && IsSpace(text_[at_]);
            SkipSpaces();
            ok = any || lenient_ || HasFlag(styles_, DateTimeStyles::AllowInnerWhite);
          } else {
            ok = Literal(std::string(1, c));
          }
      }
      if (!ok) return false;
      i += skip;
      if (lenient_ || HasFlag(styles_, DateTimeStyles::AllowInnerWhite)) {
        // Nothing is skipped after the last piece, so under AllowInnerWhite alone, trailing spaces
        // still make the read fail.
        if (i + 1 < format.size() && !IsSpace(format[i + 1])) SkipSpaces();
      }
    }
    if (HasFlag(styles_, DateTimeStyles::AllowTrailingWhite) || lenient_) SkipSpaces();
    // Left-over text is a mismatch. TryParse relies on this: a date-only pattern does not accept a
    // text that goes on with a time.
    return at_ == text_.size();
  }

 private:
  void SkipSpaces() {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
  }
  // Reads up to maxDigits digits and fails on fewer than minDigits, leaving value untouched.
  // Strictly, "HH" refuses the "7" of "7:30" while "H" takes it, and "H" also takes both digits of
  // "12". A lenient read is content with one digit.
  bool Number(int minDigits, int maxDigits, int& value) {
    if (lenient_) minDigits = 1;
    std::size_t start = at_;
    std::int64_t v = 0;
    while (at_ < text_.size() && int(at_ - start) < maxDigits &&
           std::isdigit(static_cast<unsigned char>(text_[at_])))
      v = v * 10 + (text_[at_++] - '0');
    // The run length is passed as minDigits and may exceed maxDigits; without the min, a run such
    // as "HHH" could not match.
    if (int(at_ - start) < std::min(minDigits, maxDigits)) return false;
    value = int(v);
    return true;
  }
  template <class Names>
  int Name(const Names& names) {
    // The longest matching name wins, so "June" is not read as "Jun".
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t k = 0; k < names.size(); ++k) {
      const std::string& name = names[k];
      // Empty entries would match anywhere, so they are left out. Among equally long matches the
      // first one stays.
      if (name.empty() || name.size() <= bestLength) continue;
      // at_ may equal text_.size(), where substr gives an empty view instead of throwing.
      if (AsciiText::EqualsNoCase(text_.substr(at_, name.size()), name)) {
        best = int(k);
        bestLength = name.size();
      }
    }
    at_ += bestLength;
    return best;
  }
  // Compares without regard to case, so a quoted 'T' in a pattern also accepts "t". An empty
  // literal matches without consuming anything.
  bool Literal(std::string_view literal) {
    if (literal.empty()) return true;
    if (AsciiText::EqualsNoCase(text_.substr(at_, literal.size()), literal)) {
      at_ += literal.size();
      return true;
    }
    return false;
  }
  bool Offset(Fields& f, bool allowZ) {
    if (at_ < text_.size() && (text_[at_] == 'Z' || text_[at_] == 'z')) {
      ++at_;
      f.hasOffset = f.zulu = true;
      f.offsetTicks = 0;
      return true;
    }
    // With 'K', the absence of a sign means no offset was given: this succeeds with hasOffset
    // still false, and the styles then decide the kind in Build.
    if (allowZ && (at_ >= text_.size() || (text_[at_] != '+' && text_[at_] != '-'))) return true;
    if (at_ >= text_.size() || (text_[at_] != '+' && text_[at_] != '-')) return false;
    bool negative = text_[at_++] == '-';
    int hours = 0, minutes = 0;
    bool saved = lenient_;
    // Lets the hour and minute be single digits even in a strict read, so "+5" is accepted; the
    // reader's own setting is put back once both are read.
    lenient_ = true;
    if (!Number(1, 2, hours)) return false;
    // The colon is optional: "+0530" reads 05 as the hours, sees another digit and reads 30 as the
    // minutes.
    if (Literal(":") ||
        (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])))) {
      if (!Number(2, 2, minutes)) return false;
    }
    lenient_ = saved;
    if (hours > 14 || minutes > 59) return false;
    f.hasOffset = true;
    // The sign covers hours and minutes together, so "-03:30" is minus 210 minutes, not minus 3
    // hours plus 30 minutes.
    f.offsetTicks =
        (negative ? -1 : 1) * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
    return true;
  }

  std::string_view text_;
  const DateTimeFormatInfo& info_;
  DateTimeStyles styles_;
  bool lenient_;
  std::size_t at_ = 0;
};

// Combines the fields into a value, or gives nullopt when they do not form a valid date and time.
// The order matters: the hour is settled first, then missing date parts are filled in, and only
// then are the ranges checked.
std::optional<DateTime> Build(const Fields& input, DateTimeStyles styles) {
  Fields f = input;
  if (f.hour12 >= 0) {
    if (f.hour12 < 1 || f.hour12 > 12) return std::nullopt;
    // 12 becomes 0, so that adding 12 for PM works for every hour: 12 PM is 0 + 12 = 12, 3 PM is 3
    // + 12 = 15, and 12 AM stays 0.
    f.hour = f.hour12 % 12;
  }
  if (f.pm >= 0) {
    // An hour above 12 contradicts an AM or PM mark, so "15:00 PM" is refused.
    if (f.hour > 12) return std::nullopt;
    // Applies to a pattern that pairs 'H' with a designator; an hour read through 'h' has already
    // had its 12 turned into 0.
    if (f.hour12 < 0 && f.pm == 0 && f.hour == 12) f.hour = 0;
    if (f.pm == 1 && f.hour < 12) f.hour += 12;
  }
  if (f.year < 0 || f.month < 0 || f.day < 0) {
    DateTime today =
        HasFlag(styles, DateTimeStyles::NoCurrentDateDefault) ? DateTime() : DateTime::Now();
    // Must be worked out before the fields are filled in. A time alone falls on today's date, or
    // on that of the default DateTime under NoCurrentDateDefault. If some date part was given, a
    // missing month or day becomes 1 instead: May 2024 gives 2024-05-01.
    bool noDate = f.year < 0 && f.month < 0 && f.day < 0;
    if (f.year < 0) f.year = today.Year();
    if (f.month < 0) f.month = noDate ? today.Month() : 1;
    if (f.day < 0) f.day = noDate ? today.Day() : 1;
  }
  // The month is checked before DaysInMonth is called with it. Hour 24 and second 60 are refused.
  if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12 || f.day < 1 ||
      f.day > DaysInMonth(f.year, f.month) || f.hour > 23 || f.minute > 59 || f.second > 59)
    return std::nullopt;
  std::int64_t ticks =
      DateToTicks(f.year, f.month, f.day) + TimeToTicks(f.hour, f.minute, f.second, 0) + f.fraction;
  bool adjust = HasFlag(styles, DateTimeStyles::AdjustToUniversal);
  if (f.hasOffset) {
    // Local time minus offset is UTC: 10:00 at +02:00 is 08:00. Near the ends of the calendar this
    // can leave the valid range, hence the check before a DateTime is made.
    std::int64_t utc = ticks - f.offsetTicks;
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    DateTime universal(utc, DateTimeKind::Utc);
    // An offset in the text outweighs the Assume styles, which are consulted further down. The
    // result is converted to local time unless UTC was asked for, or the text said 'Z' and
    // RoundtripKind is set.
    if (adjust || (f.zulu && HasFlag(styles, DateTimeStyles::RoundtripKind))) return universal;
    return universal.ToLocalTime();
  }
  // The Assume styles say how to take a text without an offset. With both set, AssumeUniversal
  // wins by being tested first.
  if (HasFlag(styles, DateTimeStyles::AssumeUniversal)) {
    DateTime universal(ticks, DateTimeKind::Utc);
    return adjust ? universal : universal.ToLocalTime();
  }
  if (HasFlag(styles, DateTimeStyles::AssumeLocal)) {
    DateTime local(ticks, DateTimeKind::Local);
    return adjust ? local.ToUniversalTime() : local;
  }
  return DateTime(ticks, DateTimeKind::Unspecified);
}

std::optional<DateTime> ReadExact(std::string_view text, std::string_view format,
                                  const CultureInfo& culture, DateTimeStyles styles, bool lenient) {
  // A pointer rather than a reference, because an invariant standard format switches it to the
  // invariant culture below.
  const DateTimeFormatInfo* info = &culture.DateTimeFormat();
  std::string pattern(format);
  if (format.size() == 1) {
    std::optional<Expanded> standard = ExpandStandard(format[0], *info);
    if (!standard) return std::nullopt;
    pattern = standard->pattern;
    if (standard->invariant) info = &CultureInfo::Invariant().DateTimeFormat();
    // In the "r" and "u" patterns, GMT and 'Z' are quoted literals that set no offset in Fields,
    // so the style has to tell Build that the time is UTC.
    if (standard->toUtc) {
      // Text in these forms is UTC.
      styles = styles | DateTimeStyles::AssumeUniversal;
    }
    if (format[0] == 'o' || format[0] == 'O') styles = styles | DateTimeStyles::RoundtripKind;
  }
  Fields fields;
  Reader reader(text, *info, styles, lenient);
  // A malformed pattern counts as no match here, so the Try functions return nullopt for it too.
  try {
    if (!reader.Read(pattern, fields)) return std::nullopt;
  } catch (const FormatError&) {
    return std::nullopt;
  }
  return Build(fields, styles);
}

}  // namespace

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const CultureInfo& culture, DateTimeStyles styles) {
  return ReadExact(text, format, culture, styles, false);
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format,
                              const CultureInfo& culture, DateTimeStyles styles) {
  std::optional<DateTime> value = TryParseExact(text, format, culture, styles);
  if (!value)
    throw FormatError(fmt::format("\"{}\" does not match the date format \"{}\"", text, format));
  return *value;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const CultureInfo& culture,
                                           DateTimeStyles styles) {
  const DateTimeFormatInfo& info = culture.DateTimeFormat();
  // The round-trip and sortable forms first, then the culture's own patterns.
  const std::string patterns[] = {
      "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'FFFFFFFK",
      "yyyy'-'MM'-'dd'T'HH':'mm':'ssK",
      "yyyy'-'MM'-'dd'T'HH':'mmK",
      "yyyy'-'MM'-'dd HH':'mm':'ss'.'FFFFFFFK",
      "yyyy'-'MM'-'dd HH':'mm':'ssK",
      "yyyy'-'MM'-'dd HH':'mm",
      "yyyy'-'MM'-'dd",
      "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'",
      info.shortDatePattern + " " + info.longTimePattern,
      info.shortDatePattern + " " + info.shortTimePattern,
      info.shortDatePattern,
      info.FullDateTimePattern(),
      info.longDatePattern + " " + info.shortTimePattern,
      info.longDatePattern,
      info.longTimePattern,
      info.shortTimePattern,
      info.monthDayPattern,
      info.yearMonthPattern,
  };
  // The first pattern that matches and builds a valid value wins, so the order of the list decides
  // how ambiguous text is read. A pattern that matches but gives an impossible date does not end
  // the search.
  for (std::size_t k = 0; k < std::size(patterns); ++k) {
    DateTimeStyles used = styles;
    // Index 7 is the GMT pattern, whose names are English whatever the culture. The number is tied
    // to its place in the list, so adding or removing a pattern before it means changing both
    // tests.
    const CultureInfo& source = k == 7 ? CultureInfo::Invariant() : culture;
    if (k == 7) used = used | DateTimeStyles::AssumeUniversal;
    if (std::optional<DateTime> value = ReadExact(text, patterns[k], source, used, true))
      return value;
  }
  return std::nullopt;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  return TryParse(text, CultureInfo::Current());
}

DateTime DateTime::Parse(std::string_view text) { return Parse(text, CultureInfo::Current()); }

DateTime DateTime::Parse(std::string_view text, const CultureInfo& culture, DateTimeStyles styles) {
  std::optional<DateTime> value = TryParse(text, culture, styles);
  if (!value) throw FormatError(fmt::format("\"{}\" is not a date and time", text));
  return *value;
}

}  // namespace Engine
