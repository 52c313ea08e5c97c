#pragma once
// Number text: the one composite formatter ("{0:F2} and {1,5:0.##}"), the standard and custom
// numeric formats, and parsing of numbers under a culture. Every text that shows a number to the
// player, and every number read from text, goes through here.

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/culture.h"
#include "engine/base/date_time.h"

namespace Engine {

// Thrown when a parsed number does not fit its type.
class OverflowError : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

// One argument of the composite formatter. Integers keep their width (so "X" of -1 as a 32-bit
// value gives FFFFFFFF), and a char is a one-letter text. A Custom argument formats itself, which
// lets boxed values and other types join in.
class FormatArg {
 public:
  using Custom = std::function<std::string(std::string_view format, const CultureInfo& culture)>;
  using Storage =
      std::variant<std::monostate, bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                   std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double,
                   std::string, DateTime, TimeSpan, Custom>;

  FormatArg() = default;  // formats as the empty text
  FormatArg(std::nullptr_t) {}
  FormatArg(bool value) : value_(value) {}
  FormatArg(char value) : value_(std::string(1, value)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
      : value_(Widen(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string(value ? value : "")) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(std::string value) : value_(std::move(value)) {}
  FormatArg(const DateTime& value) : value_(value) {}
  FormatArg(TimeSpan value) : value_(value) {}
  FormatArg(Custom value) : value_(std::move(value)) {}

  const Storage& Value() const { return value_; }
  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }

 private:
  template <class T>
  static Storage Widen(T value) {
    if constexpr (std::is_signed_v<T>) {
      if constexpr (sizeof(T) == 1)
        return std::int8_t(value);
      else if constexpr (sizeof(T) == 2)
        return std::int16_t(value);
      else if constexpr (sizeof(T) == 4)
        return std::int32_t(value);
      else
        return std::int64_t(value);
    } else {
      if constexpr (sizeof(T) == 1)
        return std::uint8_t(value);
      else if constexpr (sizeof(T) == 2)
        return std::uint16_t(value);
      else if constexpr (sizeof(T) == 4)
        return std::uint32_t(value);
      else
        return std::uint64_t(value);
    }
  }

  Storage value_;
};

// Formats one value. Numbers take the standard formats C, D, E, F, G, N, P, R and X, each with an
// optional precision ("F2", "X8"), or a custom format ("0.##", "#,##0", "0%", "0.0;(0.0);zero",
// quotes and backslash escapes). Custom and fixed formats round half away from zero on the
// decimal digits; a double keeps 15 significant digits before custom rounding, a float 7. An
// empty format is "G" (a double's shortest round-trip text). Booleans give "True"/"False", texts
// themselves, date-times and time spans their own formats. Throws FormatError on a bad format.
std::string ToString(const FormatArg& value, std::string_view format = {});
std::string ToString(const FormatArg& value, std::string_view format, const CultureInfo& culture);

// The composite formatter: "{index[,alignment][:format]}" items, "{{" and "}}" for braces. A
// positive alignment pads on the left, a negative one on the right. Throws FormatError for a
// malformed item or an index beyond the arguments.
std::string FormatList(const CultureInfo& culture, std::string_view format,
                       std::span<const FormatArg> args);

template <class... Args>
std::string Format(const CultureInfo& culture, std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(), FormatArg(args)...};  // the first is a placeholder
  return FormatList(culture, format, std::span<const FormatArg>(list + 1, sizeof...(Args)));
}

// Under the current culture.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return Format(CultureInfo::Current(), format, args...);
}

// What number text may contain besides digits.
enum class NumberStyles : std::uint32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowTrailingSign = 8,
  AllowParentheses = 16,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  AllowCurrencySymbol = 256,
  AllowHexSpecifier = 512,
  Integer = 7,
  HexNumber = 515,
  Number = 111,
  Float = 167,
  Currency = 383,
  Any = 511,
};
constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return NumberStyles(std::uint32_t(a) | std::uint32_t(b));
}
constexpr bool HasFlag(NumberStyles set, NumberStyles flag) {
  return (std::uint32_t(set) & std::uint32_t(flag)) != 0;
}

// Parse* throw FormatError for text that is not a number in the given styles and OverflowError
// for a number that does not fit; TryParse* return nullopt for either. Floating-point parsing
// rounds to the nearest value and accepts the culture's NaN and infinity symbols.
std::int32_t ParseInt(std::string_view text);
std::int32_t ParseInt(std::string_view text, const CultureInfo& culture,
                      NumberStyles styles = NumberStyles::Integer);
std::int64_t ParseLong(std::string_view text);
std::int64_t ParseLong(std::string_view text, const CultureInfo& culture,
                       NumberStyles styles = NumberStyles::Integer);
double ParseDouble(std::string_view text);
double ParseDouble(std::string_view text, const CultureInfo& culture,
                   NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
float ParseFloat(std::string_view text);
float ParseFloat(std::string_view text, const CultureInfo& culture,
                 NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
// "true" or "false" in any letter case, with surrounding white space.
bool ParseBool(std::string_view text);

std::optional<std::int32_t> TryParseInt(std::string_view text);
std::optional<std::int32_t> TryParseInt(std::string_view text, const CultureInfo& culture,
                                        NumberStyles styles = NumberStyles::Integer);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text, const CultureInfo& culture,
                                         NumberStyles styles = NumberStyles::Integer);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text, const CultureInfo& culture,
                                     NumberStyles styles = NumberStyles::Float |
                                                           NumberStyles::AllowThousands);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text, const CultureInfo& culture,
                                   NumberStyles styles = NumberStyles::Float |
                                                         NumberStyles::AllowThousands);
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace Engine
