#include "engine/base/number_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// A decimal number as a digit string: value = 0.d1d2d3... × 10^scale. The digits carry no leading
// or trailing zeros, and none at all for zero. Rounding works on these digits, half away from zero.
struct DecimalDigits {
  std::string digits;
  int scale = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }

  static DecimalDigits OfInteger(std::uint64_t magnitude, bool negative) {
    DecimalDigits d;
    d.negative = negative;
    if (magnitude == 0) return d;
    d.digits = std::to_string(magnitude);
    d.scale = int(d.digits.size());
    d.Trim();
    return d;
  }
  // The value correctly rounded to `significant` digits (at least 1).
  template <class F>
  static DecimalDigits OfFloating(F value, int significant) {
    char buffer[1024];
    significant = std::clamp(significant, 1, 800);
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                std::chars_format::scientific, significant - 1);
    return Parse(std::string_view(buffer, std::size_t(result.ptr - buffer)));
  }
  static DecimalDigits OfDouble(double value, int significant) {
    return OfFloating(value, significant);
  }
  static DecimalDigits OfFloat(float value, int significant) {
    return OfFloating(value, significant);
  }
  template <class F>
  static DecimalDigits Shortest(F value) {
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    return Parse(std::string_view(buffer, std::size_t(result.ptr - buffer)));
  }
  static DecimalDigits ShortestDouble(double value) { return Shortest(value); }
  static DecimalDigits ShortestFloat(float value) { return Shortest(value); }

  // Keeps the first `count` digits, rounding half away from zero.
  void RoundTo(int count) {
    if (count >= int(digits.size())) return;
    if (count < 0) {
      digits.clear();
      scale = 0;
      return;
    }
    bool up = digits[std::size_t(count)] >= '5';
    digits.resize(std::size_t(count));
    if (up) {
      while (!digits.empty() && digits.back() == '9') digits.pop_back();
      if (digits.empty()) {
        digits = "1";
        ++scale;
      } else {
        ++digits.back();
      }
    }
    Trim();
  }

  std::string IntegerDigits() const {
    if (scale <= 0 || digits.empty()) return {};
    std::string out = digits.substr(0, std::size_t(std::min<int>(scale, int(digits.size()))));
    out.append(std::size_t(scale) - out.size(), '0');
    return out;
  }
  // Exactly `count` digits after the decimal point.
  std::string FractionDigits(int count) const {
    std::string out;
    for (int k = 0; k < count; ++k) {
      int at = scale + k;
      out += at >= 0 && at < int(digits.size()) ? digits[std::size_t(at)] : '0';
    }
    return out;
  }

 private:
  // Reads "-d.ddde+xx".
  static DecimalDigits Parse(std::string_view text) {
    DecimalDigits d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
      d.negative = true;
      ++i;
    }
    std::size_t e = text.find('e', i);
    for (std::size_t k = i; k < e; ++k) {
      if (text[k] != '.') d.digits += text[k];
    }
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    exponent);
    d.scale = exponent + 1;
    std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
      d.digits.clear();
      d.scale = 0;
      return d;
    }
    d.Trim();
    return d;
  }
  void Trim() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) scale = 0;
  }
};

using Text = std::string;

// Extra digits taken beyond a rounding position, so that rounding the digit string half away from
// zero sees the value's own digits and not a tie that the conversion produced.
constexpr int kMargin = 30;

[[noreturn]] void BadFormat(std::string_view format, std::string_view why) {
  throw FormatError(fmt::format("invalid format \"{}\": {}", format, why));
}

// Appends the integer digits of a number with group separators where the sizes say.
void AppendGrouped(Text& out, std::string_view digits, const std::vector<int>& sizes,
                   std::string_view separator) {
  // Mark the positions, counted from the right, after which a separator follows.
  std::vector<bool> breakAfter(digits.size() + 1, false);
  std::size_t at = 0;
  std::size_t group = 0;
  while (!sizes.empty()) {
    int size = sizes[std::min(group, sizes.size() - 1)];
    if (size <= 0) break;
    at += std::size_t(size);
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
  Text integer = number.IntegerDigits();
  if (integer.empty()) integer = "0";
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

Text ExponentText(int exponent, char letter, int minDigits, bool plusSign,
                  const NumberFormatInfo& info) {
  Text out(1, letter);
  if (exponent < 0) {
    out += info.negativeSign;
  } else if (plusSign) {
    out += info.positiveSign;
  }
  Text digits = std::to_string(std::abs(exponent));
  if (int(digits.size()) < minDigits) out.append(std::size_t(minDigits) - digits.size(), '0');
  return out + digits;
}

// The standard format letter and its precision (-1 when absent), or nullopt for a custom format.
struct Standard {
  char letter;
  int precision;
};
std::optional<Standard> ParseStandard(std::string_view format) {
  if (format.empty()) return Standard{'G', -1};
  char c = format[0];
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

// A format section without ';' split out, quotes and escapes respected.
std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      std::size_t close = format.find(c, i + 1);
      i = close == std::string_view::npos ? format.size() : close;
    } else if (c == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

struct SectionShape {
  int digitCount = 0;   // digit placeholders in all
  int decimalPos = -1;  // placeholders before the decimal point
  int firstZero = -1;   // index of the first '0', -1 without one
  int lastZero = 0;     // one past the index of the last '0'
  bool groups = false;  // ',' between placeholders of the integer part
  int scaleAdjust = 0;  // powers of ten: +2 per '%', +3 per per-mille, -3 per scaling ','
  bool scientific = false;
};

bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// Index past an exponent specifier starting at `at` ('E' or 'e'), or npos when the letter is a
// plain literal there.
std::size_t ExponentEnd(std::string_view section, std::size_t at) {
  std::size_t i = at + 1;
  if (i < section.size() && (section[i] == '+' || section[i] == '-')) ++i;
  if (i >= section.size() || section[i] != '0') return std::string_view::npos;
  while (i < section.size() && section[i] == '0') ++i;
  return i;
}

SectionShape Shape(std::string_view section) {
  SectionShape shape;
  int thousandPos = -1;
  int thousandCount = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    switch (c) {
      case '#':
        ++shape.digitCount;
        break;
      case '0':
        if (shape.firstZero < 0) shape.firstZero = shape.digitCount;
        ++shape.digitCount;
        shape.lastZero = shape.digitCount;
        break;
      case '.':
        if (shape.decimalPos < 0) shape.decimalPos = shape.digitCount;
        break;
      case ',':
        if (shape.digitCount > 0 && shape.decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == shape.digitCount) {
              ++thousandCount;
              break;
            }
            shape.groups = true;
          }
          thousandPos = shape.digitCount;
          thousandCount = 1;
        }
        break;
      case '%':
        shape.scaleAdjust += 2;
        break;
      case '\\':
        ++i;
        break;
      case '\'':
      case '"': {
        std::size_t close = section.find(c, i + 1);
        i = close == std::string_view::npos ? section.size() : close;
        break;
      }
      case 'E':
      case 'e': {
        std::size_t end = ExponentEnd(section, i);
        if (end != std::string_view::npos && !shape.scientific) {
          shape.scientific = true;
          i = end - 1;
        }
        break;
      }
      default:
        if (StartsWith(section, i, "\u2030")) {
          shape.scaleAdjust += 3;
          i += 2;
        }
    }
  }
  if (shape.decimalPos < 0) shape.decimalPos = shape.digitCount;
  if (thousandPos >= 0) {
    if (thousandPos == shape.decimalPos) {
      shape.scaleAdjust -= 3 * thousandCount;
    } else {
      shape.groups = true;
    }
  }
  return shape;
}

// Formats with a custom pattern. `makeDigits` gives the digits of the magnitude.
Text FormatCustom(std::string_view format, const DecimalDigits& value,
                  const NumberFormatInfo& info) {
  std::vector<std::string_view> sections = SplitSections(format);
  auto pick = [&](int wanted) -> int {
    if (wanted < int(sections.size()) && !sections[std::size_t(wanted)].empty()) return wanted;
    return 0;
  };
  int index = pick(value.IsZero() ? 2 : value.negative ? 1 : 0);
  DecimalDigits number;
  SectionShape shape;
  for (;;) {
    number = value;
    shape = Shape(sections[std::size_t(index)]);
    if (number.IsZero()) break;
    number.scale += shape.scaleAdjust;
    int keep =
        shape.scientific ? shape.digitCount : number.scale + shape.digitCount - shape.decimalPos;
    number.RoundTo(keep);
    if (number.IsZero()) {
      int zero = pick(2);
      if (zero != index) {
        index = zero;
        continue;
      }
    }
    break;
  }
  std::string_view section = sections[std::size_t(index)];

  int decimalPos = shape.decimalPos;
  int minInteger =
      shape.firstZero >= 0 && shape.firstZero < decimalPos ? decimalPos - shape.firstZero : 0;
  int minFraction = shape.lastZero > decimalPos ? shape.lastZero - decimalPos : 0;
  int exponent = 0;
  Text integer;
  Text fraction;
  if (shape.scientific) {
    exponent = number.IsZero() ? 0 : number.scale - decimalPos;
    DecimalDigits shifted = number;
    shifted.scale = number.IsZero() ? 0 : decimalPos;
    integer = shifted.IntegerDigits();
    fraction = shifted.FractionDigits(shape.digitCount - decimalPos);
  } else {
    integer = number.IntegerDigits();
    fraction = number.FractionDigits(shape.digitCount - decimalPos);
  }
  while (!fraction.empty() && int(fraction.size()) > minFraction && fraction.back() == '0')
    fraction.pop_back();
  if (int(integer.size()) < minInteger)
    integer.insert(0, std::size_t(minInteger) - integer.size(), '0');

  Text out;
  bool negative = number.negative && !number.IsZero() && index == 0;
  if (negative) out += info.negativeSign;

  // Integer placeholders take digits from the right; the first one also takes any surplus.
  int integerSlots = decimalPos;
  int integerLeft = int(integer.size());
  int slot = 0;
  std::size_t nextFraction = 0;
  bool decimalWritten = false;
  auto emitInteger = [&](int count) {
    for (int k = 0; k < count; ++k) {
      std::size_t at = integer.size() - std::size_t(integerLeft);
      out += integer[at];
      --integerLeft;
      if (shape.groups && integerLeft > 0) {
        // A separator follows when the digits left form whole groups.
        int left = integerLeft;
        std::size_t g = 0;
        int edge = 0;
        while (edge < left) {
          int size = info.groupSizes.empty()
                         ? 0
                         : info.groupSizes[std::min(g, info.groupSizes.size() - 1)];
          if (size <= 0) break;
          edge += size;
          ++g;
        }
        if (edge == left && !info.groupSizes.empty() && info.groupSizes[0] > 0)
          out += info.groupSeparator;
      }
    }
  };
  for (std::size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    switch (c) {
      case '#':
      case '0':
        if (slot < integerSlots) {
          int remainingSlots = integerSlots - slot;
          int take = slot == 0 ? std::max(0, integerLeft - (remainingSlots - 1))
                               : (integerLeft >= remainingSlots ? 1 : 0);
          emitInteger(take);
        } else if (nextFraction < fraction.size()) {
          out += fraction[nextFraction++];
        }
        ++slot;
        break;
      case '.':
        // Digits left over when no integer placeholder precedes the point go here.
        if (integerLeft > 0 && slot >= integerSlots) emitInteger(integerLeft);
        if (!decimalWritten && slot == decimalPos && !fraction.empty()) {
          out += info.decimalSeparator;
          decimalWritten = true;
        }
        break;
      case ',':
        break;
      case '%':
        out += info.percentSymbol;
        break;
      case '\\':
        if (i + 1 < section.size()) out += section[++i];
        break;
      case '\'':
      case '"': {
        std::size_t close = section.find(c, i + 1);
        if (close == std::string_view::npos) close = section.size();
        out += section.substr(i + 1, close - i - 1);
        i = close;
        break;
      }
      case 'E':
      case 'e': {
        std::size_t end = ExponentEnd(section, i);
        if (shape.scientific && end != std::string_view::npos) {
          bool plus = section[i + 1] == '+';
          std::size_t zerosStart = i + 1 + (section[i + 1] == '+' || section[i + 1] == '-');
          out += ExponentText(exponent, c, int(end - zerosStart), plus, info);
          shape.scientific = false;
          i = end - 1;
        } else {
          out += c;
        }
        break;
      }
      default:
        if (StartsWith(section, i, "\u2030")) {
          out += info.perMilleSymbol;
          i += 2;
        } else {
          out += c;
        }
    }
  }
  return out;
}

Text FormatGeneral(DecimalDigits number, int maxDigits, char expLetter,
                   const NumberFormatInfo& info) {
  int pos = number.scale;
  bool scientific = false;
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
      if (isInteger && s.precision <= 0) {
        DecimalDigits n = shortest;
        return FormatGeneral(n, std::numeric_limits<int>::max(), letter, info);
      }
      if (s.precision <= 0) {
        return FormatGeneral(shortest, std::max(int(shortest.digits.size()), generalDigits), letter,
                             info);
      }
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
  if (std::isnan(value)) return info.nanSymbol;
  if (std::isinf(value))
    return value > 0 ? info.positiveInfinitySymbol : info.negativeInfinitySymbol;
  auto exact = [&](int significant) {
    return isFloat ? DecimalDigits::OfFloat(float(value), significant)
                   : DecimalDigits::OfDouble(value, significant);
  };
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
  std::uint64_t magnitude =
      negative ? std::uint64_t(0) - std::uint64_t(std::int64_t(value)) : std::uint64_t(value);
  DecimalDigits digits = DecimalDigits::OfInteger(magnitude, negative);
  std::optional<Standard> standard = ParseStandard(format);
  if (!standard) return FormatCustom(format, digits, info);
  char upper = char(std::toupper(static_cast<unsigned char>(standard->letter)));
  if (upper == 'D') {
    Text body = std::to_string(magnitude);
    if (int(body.size()) < standard->precision)
      body.insert(0, std::size_t(standard->precision) - body.size(), '0');
    return negative ? info.negativeSign + body : body;
  }
  if (upper == 'X') {
    Text body =
        standard->letter == 'X' ? fmt::format("{:X}", U(value)) : fmt::format("{:x}", U(value));
    if (int(body.size()) < standard->precision)
      body.insert(0, std::size_t(standard->precision) - body.size(), '0');
    return body;
  }
  auto exact = [&](int) { return digits; };
  return FormatStandard(*standard, format, exact, digits, 0, true, info);
}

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
    std::size_t width = std::size_t(std::abs(alignment));
    std::size_t length = CodePoints(text);
    if (length < width && alignment > 0) out.append(width - length, ' ');
    out += text;
    if (length < width && alignment < 0) out.append(width - length, ' ');
  }
  return out;
}

}  // namespace Engine
