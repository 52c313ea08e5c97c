/*
 * Turns argument values into text for a culture and fills composite formats such as "{0,8:F2}".
 * FormatList cuts the format into literals and items and hands each item's argument to ToString,
 * which branches on the type it holds. A finite number becomes DecimalDigits, a digit string with
 * a decimal scale, and ParseStandard then decides the route: a letter with an optional precision
 * is laid out here, other formats go to FormatCustom. Rounding is done on the digit string before
 * layout, and the culture's NumberFormatInfo supplies signs, separators, symbols and patterns.
 */
#include "engine/base/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/decimal_digits.h"

namespace Engine {

namespace {

using namespace NumberFormatting;
using Text = std::string;

// Extra digits taken beyond a rounding position, so that rounding the digit string half away from
// zero sees the value's own digits and not a tie that the conversion produced.
constexpr int kMargin = 30;

// Appends the integer digits of a number with group separators where the sizes say.
void AppendGrouped(Text& out, std::string_view digits, const std::vector<int>& sizes,
                   std::string_view separator) {
  // Mark the positions, counted from the right, after which a separator follows.
  std::vector<bool> breakAfter(digits.size() + 1, false);
  std::size_t at = 0;
  std::size_t group = 0;
  while (!sizes.empty()) {
    int size = sizes[std::min(group, sizes.size() - 1)];
    // A size of 0 ends grouping, so sizes 3 and 0 turn 1234567 into "1234,567"; going on would add
    // nothing to at and never finish.
    if (size <= 0) break;
    at += std::size_t(size);
    // Stops before a separator would land in front of the first digit. Sizes 3 and 2 on seven
    // digits mark 3 and 5, then stop at 7: "12,34,567".
    if (at >= digits.size()) break;
    breakAfter[at] = true;
    ++group;
  }
  for (std::size_t i = 0; i < digits.size(); ++i) {
    out += digits[i];
    std::size_t fromRight = digits.size() - 1 - i;
    if (fromRight > 0 && breakAfter[fromRight]) out += separator;
  }
}

// "ddd.ffff" of a rounded number with exactly `decimals` decimals.
Text FixedText(const DecimalDigits& number, int decimals, const std::vector<int>* groups,
               std::string_view groupSeparator, std::string_view decimalSeparator) {
  // number must be rounded to decimals already; nothing is rounded here. A value without integer
  // digits gets a "0".
  Text integer = number.IntegerDigits();
  if (integer.empty()) integer.push_back('0');
  Text out;
  if (groups) {
    AppendGrouped(out, integer, *groups, groupSeparator);
  } else {
    out = integer;
  }
  if (decimals > 0) {
    out += decimalSeparator;
    out += number.FractionDigits(decimals);
  }
  return out;
}

// Fills a pattern such as "-$n" or "n %": 'n' is the number, '$' the currency, '%' the percent
// symbol and '-' the negative sign.
Text ApplyPattern(std::string_view pattern, std::string_view number, const NumberFormatInfo& info) {
  Text out;
  for (char c : pattern) {
    switch (c) {
      case 'n':
        out += number;
        break;
      case '$':
        out += info.currencySymbol;
        break;
      case '%':
        out += info.percentSymbol;
        break;
      case '-':
        out += info.negativeSign;
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The standard format letter and its precision (-1 when absent), or nullopt for a custom format.
struct Standard {
  char letter;
  int precision;
};
std::optional<Standard> ParseStandard(std::string_view format) {
  if (format.empty()) return Standard{'G', -1};
  char c = format[0];
  // A format that starts with another character, such as "0.00", is custom, and so is a letter
  // followed by anything but digits. An unknown letter such as "Q" still counts as standard and is
  // rejected later.
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  if (format.size() == 1) return Standard{c, -1};
  if (format.size() > 10) return std::nullopt;
  int precision = 0;
  for (char d : format.substr(1)) {
    if (d < '0' || d > '9') return std::nullopt;
    precision = precision * 10 + (d - '0');
  }
  if (precision > 999'999'999) return std::nullopt;
  return Standard{c, precision};
}

Text FormatGeneral(DecimalDigits number, int maxDigits, char expLetter,
                   const NumberFormatInfo& info) {
  // scale is the number of digits before the point, and below zero the number of zeros after it:
  // digits 125 print as 12.5 with scale 2 and as 0.0125 with scale -1.
  int pos = number.scale;
  bool scientific = false;
  // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and becomes "1E-05".
  if (!number.IsZero() && (pos > maxDigits || pos < -3)) {
    pos = 1;
    scientific = true;
  }
  Text out;
  if (number.negative) out += info.negativeSign;
  const Text& d = number.digits;
  std::size_t next = 0;
  if (pos > 0) {
    for (int k = 0; k < pos; ++k) out += next < d.size() ? d[next++] : '0';
  } else {
    out += '0';
  }
  if (next < d.size() || pos < 0) {
    out += info.decimalSeparator;
    for (int k = pos; k < 0; ++k) out += '0';
    while (next < d.size()) out += d[next++];
  }
  if (scientific) out += ExponentText(number.scale - 1, expLetter, 2, true, info);
  return out;
}

Text FormatScientific(DecimalDigits number, int precision, char letter,
                      const NumberFormatInfo& info) {
  // One digit before the point plus precision after it: 1234.5 with precision 2 keeps 123 and
  // gives "1.23E+003". The exponent is read after rounding, since 9.99 kept to two digits is 10
  // and needs a higher one.
  number.RoundTo(precision + 1);
  Text out;
  if (number.negative) out += info.negativeSign;
  const Text& d = number.digits;
  out += d.empty() ? '0' : d[0];
  if (precision > 0) {
    out += info.decimalSeparator;
    for (int k = 1; k <= precision; ++k) out += std::size_t(k) < d.size() ? d[std::size_t(k)] : '0';
  }
  out += ExponentText(number.IsZero() ? 0 : number.scale - 1, letter, 3, true, info);
  return out;
}

// The standard formats shared by integers and floating-point numbers. `exact` gives the digits
// of the value for a rounding position; `shortest` its shortest round-trip digits.
template <class Exact>
Text FormatStandard(const Standard& s, std::string_view format, Exact exact,
                    const DecimalDigits& shortest, int generalDigits, bool isInteger,
                    const NumberFormatInfo& info) {
  char upper = char(std::toupper(static_cast<unsigned char>(s.letter)));
  switch (upper) {
    case 'C': {
      int decimals = s.precision < 0 ? info.currencyDecimalDigits : s.precision;
      // exact and RoundTo count significant digits, so the last decimal lies at scale + decimals:
      // 1234.5 with 2 decimals asks for 4 + 2 + 30 digits and is then cut to 6.
      DecimalDigits n = exact(shortest.scale + decimals + kMargin);
      n.RoundTo(n.scale + decimals);
      Text body = FixedText(n, decimals, &info.groupSizes, info.currencyGroupSeparator,
                            info.currencyDecimalSeparator);
      return ApplyPattern(n.negative ? info.currencyNegativePattern : info.currencyPositivePattern,
                          body, info);
    }
    case 'F':
    case 'N': {
      int decimals = s.precision < 0 ? info.numberDecimalDigits : s.precision;
      DecimalDigits n = exact(shortest.scale + decimals + kMargin);
      n.RoundTo(n.scale + decimals);
      Text body = FixedText(n, decimals, upper == 'N' ? &info.groupSizes : nullptr,
                            info.groupSeparator, info.decimalSeparator);
      return n.negative ? info.negativeSign + body : body;
    }
    case 'P': {
      int decimals = s.precision < 0 ? info.percentDecimalDigits : s.precision;
      DecimalDigits n = exact(shortest.scale + 2 + decimals + kMargin);
      // Times 100 by moving the point, which adds no floating-point error: 0.125 goes from scale 0
      // to 2 and prints as 12.5 with one decimal.
      if (!n.IsZero()) n.scale += 2;
      n.RoundTo(n.scale + decimals);
      Text body =
          FixedText(n, decimals, &info.groupSizes, info.groupSeparator, info.decimalSeparator);
      return ApplyPattern(n.negative ? info.percentNegativePattern : info.percentPositivePattern,
                          body, info);
    }
    case 'E': {
      int precision = s.precision < 0 ? 6 : s.precision;
      return FormatScientific(exact(precision + 1 + kMargin), precision,
                              s.letter == 'e' ? 'e' : 'E', info);
    }
    case 'G': {
      char letter = s.letter == 'g' ? 'e' : 'E';
      // With no digit limit an integer is never put in scientific form; a precision above 0 goes
      // on to the rounding below.
      if (isInteger && s.precision <= 0) {
        DecimalDigits n = shortest;
        return FormatGeneral(n, std::numeric_limits<int>::max(), letter, info);
      }
      if (s.precision <= 0) {
        // The limit is 15 digits for a double, or more when the shortest form needs them. 1E14 has
        // scale 15 and prints in full, 1E15 has scale 16 and prints as "1E+15".
        return FormatGeneral(shortest, std::max(int(shortest.digits.size()), generalDigits), letter,
                             info);
      }
      // precision is both the digits kept and the limit for plain form: 123456 under G3 keeps 123,
      // and scale 6 is above 3, so it reads "1.23E+05".
      DecimalDigits n = exact(s.precision + kMargin);
      n.RoundTo(s.precision);
      return FormatGeneral(n, s.precision, letter, info);
    }
    case 'R':
      if (isInteger) break;
      return FormatGeneral(shortest, std::max(int(shortest.digits.size()), generalDigits),
                           s.letter == 'r' ? 'e' : 'E', info);
    default:
      break;
  }
  BadFormat(format, "unknown standard format");
}

Text FormatFloating(double value, bool isFloat, std::string_view format,
                    const NumberFormatInfo& info) {
  // NaN and the infinities ignore the format, even a malformed one.
  if (std::isnan(value)) return info.nanSymbol;
  if (std::isinf(value))
    return value > 0 ? info.positiveInfinitySymbol : info.negativeInfinitySymbol;
  auto exact = [&](int significant) {
    return isFloat ? DecimalDigits::OfFloat(float(value), significant)
                   : DecimalDigits::OfDouble(value, significant);
  };
  // A float arrives widened to double and is narrowed back without loss; taking the shortest
  // digits as a float gives 0.1f as "0.1" and not the longer digits of the double.
  DecimalDigits shortest =
      isFloat ? DecimalDigits::ShortestFloat(float(value)) : DecimalDigits::ShortestDouble(value);
  std::optional<Standard> standard = ParseStandard(format);
  if (standard) {
    char upper = char(std::toupper(static_cast<unsigned char>(standard->letter)));
    if (upper == 'D' || upper == 'X') BadFormat(format, "only integers take this format");
    return FormatStandard(*standard, format, exact, shortest, isFloat ? 7 : 15, false, info);
  }
  // Custom formats round a double to 15 significant digits first, a float to 7.
  DecimalDigits digits = exact(isFloat ? 7 : 15);
  return FormatCustom(format, digits, info);
}

template <class T>
Text FormatInteger(T value, std::string_view format, const NumberFormatInfo& info) {
  using U = std::make_unsigned_t<T>;
  bool negative = value < 0;
  // Negated as unsigned, so the lowest 64-bit value gives 9223372036854775808, which the signed
  // type cannot hold.
  std::uint64_t magnitude =
      negative ? std::uint64_t(0) - std::uint64_t(std::int64_t(value)) : std::uint64_t(value);
  DecimalDigits digits = DecimalDigits::OfInteger(magnitude, negative);
  std::optional<Standard> standard = ParseStandard(format);
  if (!standard) return FormatCustom(format, digits, info);
  char upper = char(std::toupper(static_cast<unsigned char>(standard->letter)));
  if (upper == 'D') {
    Text body = std::to_string(magnitude);
    // Precision counts digits without the sign: -42 under D5 is "-00042". An absent precision is
    // -1 and pads nothing.
    if (int(body.size()) < standard->precision)
      body.insert(0, std::size_t(standard->precision) - body.size(), '0');
    return negative ? info.negativeSign + body : body;
  }
  if (upper == 'X') {
    // The two's complement bits at the width of T, with no sign: -1 as a 32-bit integer is
    // "FFFFFFFF".
    Text body =
        standard->letter == 'X' ? fmt::format("{:X}", U(value)) : fmt::format("{:x}", U(value));
    if (int(body.size()) < standard->precision)
      body.insert(0, std::size_t(standard->precision) - body.size(), '0');
    return body;
  }
  auto exact = [&](int) { return digits; };
  return FormatStandard(*standard, format, exact, digits, 0, true, info);
}

// Counts the bytes that do not continue a UTF-8 sequence, so a three-byte euro sign counts as 1;
// padding by bytes would leave columns with such text short.
std::size_t CodePoints(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

std::string ToString(const FormatArg& value, std::string_view format) {
  return ToString(value, format, CultureInfo::Current());
}

std::string ToString(const FormatArg& value, std::string_view format, const CultureInfo& culture) {
  const NumberFormatInfo& info = culture.NumberFormat();
  return std::visit(
      [&](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, bool>) {
          // bool is an integral type as well, so it must be caught before the is_integral_v
          // branch. Its format is ignored.
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, float>) {
          return FormatFloating(v, true, format, info);
        } else if constexpr (std::is_same_v<T, double>) {
          return FormatFloating(v, false, format, info);
        } else if constexpr (std::is_integral_v<T>) {
          return FormatInteger(v, format, info);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, DateTime>) {
          return v.ToString(format.empty() ? std::string_view("G") : format, culture);
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
          return v.ToString(format.empty() ? std::string_view("c") : format, culture);
        } else {
          // The last kind is a callable; an empty one prints nothing and is not called.
          return v ? v(format, culture) : std::string();
        }
      },
      value.Value());
}

std::string FormatList(const CultureInfo& culture, std::string_view format,
                       std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::size_t i = 0;
  auto fail = [&](std::string_view why) { BadFormat(format, why); };
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      // Braces are doubled to stand for themselves: "{{0}}" gives "{0}".
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      fail("unmatched '}'");
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // An item is an index, then optionally ',' with a width and ':' with a format, as in
    // "{0,-8:F2}". Spaces may follow the index and surround the width, but not precede the index.
    ++i;
    auto skipSpaces = [&] {
      while (i < format.size() && format[i] == ' ') ++i;
    };
    std::size_t index = 0;
    std::size_t digits = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + std::size_t(format[i] - '0');
      if (index > 1'000'000) fail("index too large");
      ++i;
      ++digits;
    }
    if (digits == 0) fail("a format item needs an index");
    skipSpaces();
    int alignment = 0;
    if (i < format.size() && format[i] == ',') {
      ++i;
      skipSpaces();
      bool left = false;
      if (i < format.size() && format[i] == '-') {
        left = true;
        ++i;
      }
      std::size_t width = 0;
      std::size_t widthDigits = 0;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        width = width * 10 + std::size_t(format[i] - '0');
        if (width > 100'000) fail("alignment too large");
        ++i;
        ++widthDigits;
      }
      if (widthDigits == 0) fail("alignment needs a number");
      alignment = left ? -int(width) : int(width);
      skipSpaces();
    }
    std::string_view itemFormat;
    if (i < format.size() && format[i] == ':') {
      std::size_t start = ++i;
      // The item format runs to the first '}', so it cannot contain a brace, not even a doubled
      // one.
      while (i < format.size() && format[i] != '}') {
        if (format[i] == '{') fail("'{' inside a format item");
        ++i;
      }
      itemFormat = format.substr(start, i - start);
    }
    if (i >= format.size() || format[i] != '}') fail("unterminated format item");
    ++i;
    if (index >= args.size()) {
      throw FormatError(
          fmt::format("format \"{}\" names argument {} of {}", format, index, args.size()));
    }
    std::string text = ToString(args[index], itemFormat, culture);
    // The width is a minimum and text is never cut. 2.5 under "{0,6:F1}" gets 6 - 3 = 3 spaces in
    // front, under "{0,-6:F1}" 3 behind.
    std::size_t width = std::size_t(std::abs(alignment));
    std::size_t length = CodePoints(text);
    if (length < width && alignment > 0) out.append(width - length, ' ');
    out += text;
    if (length < width && alignment < 0) out.append(width - length, ' ');
  }
  return out;
}

}  // namespace Engine
