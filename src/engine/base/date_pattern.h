#pragma once
// Pieces shared by the writing and the reading of date patterns. Used only inside the base
// module.

#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/culture.h"

namespace Engine::DatePattern {

inline int RunLength(std::string_view format, std::size_t at) {
  std::size_t end = at;
  while (end < format.size() && format[end] == format[at]) ++end;
  return int(end - at);
}

// Appends quoted text starting at the quote at `at`; returns the index of the closing quote.
inline std::size_t AppendQuoted(std::string_view format, std::size_t at, std::string& out) {
  char quote = format[at];
  std::size_t i = at + 1;
  for (; i < format.size() && format[i] != quote; ++i) {
    if (format[i] == '\\' && i + 1 < format.size()) ++i;
    out += format[i];
  }
  if (i >= format.size()) throw FormatError(fmt::format("unterminated quote in \"{}\"", format));
  return i;
}

// The pattern of a standard format letter, with the culture it needs (some are invariant) and
// whether the value is shown in UTC.
struct Expanded {
  std::string pattern;
  bool invariant = false;
  bool toUtc = false;
};

inline std::optional<Expanded> ExpandStandard(char letter, const DateTimeFormatInfo& info) {
  switch (letter) {
    case 'd':
      return Expanded{info.shortDatePattern};
    case 'D':
      return Expanded{info.longDatePattern};
    case 'f':
      return Expanded{info.longDatePattern + " " + info.shortTimePattern};
    case 'F':
      return Expanded{info.FullDateTimePattern()};
    case 'g':
      return Expanded{info.shortDatePattern + " " + info.shortTimePattern};
    case 'G':
      return Expanded{info.shortDatePattern + " " + info.longTimePattern};
    case 'm':
    case 'M':
      return Expanded{info.monthDayPattern};
    case 'o':
    case 'O':
      return Expanded{"yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK", true};
    case 'r':
    case 'R':
      return Expanded{"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", true, true};
    case 's':
      return Expanded{"yyyy'-'MM'-'dd'T'HH':'mm':'ss", true};
    case 't':
      return Expanded{info.shortTimePattern};
    case 'T':
      return Expanded{info.longTimePattern};
    case 'u':
      return Expanded{"yyyy'-'MM'-'dd HH':'mm':'ss'Z'", true, true};
    case 'U':
      return Expanded{info.FullDateTimePattern(), false, true};
    case 'y':
    case 'Y':
      return Expanded{info.yearMonthPattern};
    default:
      return std::nullopt;
  }
}

}  // namespace Engine::DatePattern
