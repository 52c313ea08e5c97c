// Text of time spans: the constant "c", general "g" and "G" forms, custom formats, and reading
// the constant form back.
#include <fmt/format.h>

#include <cctype>

#include "engine/base/date_time.h"

namespace Engine {

namespace {

// Magnitudes only: a span of minus 90 minutes is negative = true, hours = 1, minutes = 30. With
// the sign kept apart, the formats below print plain non-negative numbers.
struct Parts {
  bool negative;
  std::int64_t days;
  int hours, minutes, seconds;
  std::int64_t fraction;  // ticks within the second
};

Parts Split(std::int64_t ticks) {
  Parts p{};
  p.negative = ticks < 0;
  // The magnitude, computed without negating the shortest span.
  std::uint64_t magnitude =
      p.negative ? std::uint64_t(0) - std::uint64_t(ticks) : std::uint64_t(ticks);
  p.days = std::int64_t(magnitude / std::uint64_t(TimeSpan::TicksPerDay));
  std::uint64_t rest = magnitude % std::uint64_t(TimeSpan::TicksPerDay);
  // rest is already less than one day, so hours needs no % and stays within 0 to 23, while minutes
  // and seconds wrap at 60.
  p.hours = int(rest / std::uint64_t(TimeSpan::TicksPerHour));
  p.minutes = int(rest / std::uint64_t(TimeSpan::TicksPerMinute) % 60);
  p.seconds = int(rest / std::uint64_t(TimeSpan::TicksPerSecond) % 60);
  p.fraction = std::int64_t(rest % std::uint64_t(TimeSpan::TicksPerSecond));
  return p;
}

// Reads the format in runs of one repeated character, the run length giving the field width.
// p.negative is not used, so the text carries no sign.
std::string Custom(const Parts& p, std::string_view format) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    switch (c) {
      case 'd':
        if (run > 8) throw FormatError(fmt::format("too many 'd' in \"{}\"", format));
        // run is a minimum width: 12 days gives "12" for "d" and "012" for "ddd".
        out += fmt::format("{:0{}}", p.days, run);
        break;
      case 'h':
      case 'm':
      case 's': {
        if (run > 2) throw FormatError(fmt::format("too many '{}' in \"{}\"", c, format));
        int value = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
        out += fmt::format("{:0{}}", value, run);
        break;
      }
      case 'f':
      case 'F': {
        if (run > 7) throw FormatError(fmt::format("too many '{}' in \"{}\"", c, format));
        // Cuts rather than rounds: a fraction of 1239999 ticks under "fff" gives "123".
        std::string digits = fmt::format("{:07}", p.fraction).substr(0, run);
        // 'F' trims after the cut, so 5000000 ticks under "FFF" go from "500" to "5", and a zero
        // fraction writes nothing.
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        out += digits;
        break;
      }
      case '\'':
      case '"': {
        std::size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos)
          throw FormatError(fmt::format("unterminated quote in \"{}\"", format));
        out += format.substr(i + 1, close - i - 1);
        // Jumps to the closing quote; continue skips the run arithmetic below, and the loop's own
        // ++i steps past the quote.
        i = close;
        continue;
      }
      case '\\':
        if (i + 1 >= format.size())
          throw FormatError(fmt::format("trailing '\\' in \"{}\"", format));
        out += format[++i];
        continue;
      // '%' writes nothing itself. It makes a lone specifier two characters long, so "%d" passes
      // the single-letter check in ToString and arrives here.
      case '%':
        continue;
      default:
        // Time span formats have no free literals: everything else must be quoted.
        throw FormatError(fmt::format("'{}' must be quoted in \"{}\"", c, format));
    }
    i += run - 1;
  }
  return out;
}

}  // namespace

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
  return ToString(format, CultureInfo::Current());
}

std::string TimeSpan::ToString(std::string_view format, const CultureInfo& culture) const {
  Parts p = Split(ticks_);
  std::string sign = p.negative ? "-" : "";
  if (format.empty() || format == "c" || format == "t" || format == "T") {
    std::string out = sign;
    // One day, 2:03:04 and half a second gives "1.02:03:04.5000000"; a zero day count or a zero
    // fraction is left out.
    if (p.days) out += fmt::format("{}.", p.days);
    out += fmt::format("{:02}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
    if (p.fraction) out += fmt::format(".{:07}", p.fraction);
    return out;
  }
  const std::string& point = culture.NumberFormat().decimalSeparator;
  if (format == "g") {
    std::string out = sign;
    if (p.days) out += fmt::format("{}:", p.days);
    out += fmt::format("{}:{:02}:{:02}", p.hours, p.minutes, p.seconds);
    if (p.fraction) {
      // The fraction is non-zero here, so trimming stops at a digit and cannot empty the string.
      std::string digits = fmt::format("{:07}", p.fraction);
      while (digits.back() == '0') digits.pop_back();
      out += point + digits;
    }
    return out;
  }
  // "G" leaves nothing out: 90 minutes is "0:01:30:00", then the culture's separator and seven
  // zeros.
  if (format == "G") {
    return sign + fmt::format("{}:{:02}:{:02}:{:02}", p.days, p.hours, p.minutes, p.seconds) +
           point + fmt::format("{:07}", p.fraction);
  }
  if (format.size() == 1 && format != "%")
    throw FormatError(fmt::format("unknown time span format \"{}\"", format));
  return Custom(p, format);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  std::size_t at = 0;
  auto spaces = [&] {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  };
  auto number = [&](std::int64_t& value, std::size_t maxDigits) {
    std::size_t start = at;
    value = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      // Fails on the first digit too many, which also keeps value far from overflow.
      if (at - start >= maxDigits) return false;
      value = value * 10 + (text[at++] - '0');
    }
    return at > start;
  };
  spaces();
  bool negative = false;
  if (at < text.size() && text[at] == '-') {
    negative = true;
    ++at;
  }
  // What follows this number decides its meaning: "5" is five days, "5:30" is five hours and
  // thirty minutes, "5.06:30" is five days and then six hours.
  std::int64_t first = 0;
  if (!number(first, 8)) return std::nullopt;
  std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  if (at < text.size() && text[at] == '.') {
    // "d.hh:mm..." — a point before any colon separates days.
    days = first;
    ++at;
    if (!number(hours, 2)) return std::nullopt;
  } else if (at < text.size() && text[at] == ':') {
    hours = first;
  } else {
    spaces();
    if (at != text.size() || first > 10'675'199) return std::nullopt;
    return TimeSpan((negative ? -1 : 1) * first * TicksPerDay);
  }
  if (at >= text.size() || text[at] != ':') return std::nullopt;
  ++at;
  if (!number(minutes, 2)) return std::nullopt;
  if (at < text.size() && text[at] == ':') {
    ++at;
    if (!number(seconds, 2)) return std::nullopt;
    if (at < text.size() && text[at] == '.') {
      ++at;
      std::size_t start = at;
      if (!number(fraction, 7)) return std::nullopt;
      // Scales a short fraction to ticks: "0:00:01.5" reads 5 from one digit, and six
      // multiplications make it 5000000.
      for (std::size_t k = at - start; k < 7; ++k) fraction *= 10;
    }
  }
  spaces();
  // Ranges are checked once the text has been read; leftover text, such as a fourth colon group,
  // fails here too.
  if (at != text.size() || hours > 23 || minutes > 59 || seconds > 59 || days > 10'675'199)
    return std::nullopt;
  // Summed in 128 bits because the day limit alone does not keep the total within 64.
  __int128 total = __int128(days) * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                   seconds * TicksPerSecond + fraction;
  // Negating before the range check lets the shortest span, whose magnitude is INT64_MAX + 1, be
  // read back.
  if (negative) total = -total;
  if (total > INT64_MAX || total < INT64_MIN) return std::nullopt;
  return TimeSpan(std::int64_t(total));
}

TimeSpan TimeSpan::Parse(std::string_view text) {
  std::optional<TimeSpan> value = TryParse(text);
  if (!value) throw FormatError(fmt::format("\"{}\" is not a time span", text));
  return *value;
}

}  // namespace Engine
