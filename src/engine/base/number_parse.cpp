// Reading numbers from text under a culture and a set of number styles.
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/ascii_text.h"
#include "engine/base/number_text.h"

namespace Engine {

namespace {

// ASCII white space only: space and tab to carriage return, so a no-break space is not trimmed.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Text that a culture's symbol may also be typed as: a no-break or narrow no-break space
// separator is also accepted as a plain space, and any minus sign as '-'.
bool Match(std::string_view text, std::size_t& at, std::string_view symbol) {
  // An empty symbol would match everywhere; an empty negativeSign, for one, would turn 5 into -5.
  if (symbol.empty()) return false;
  if (text.substr(at, symbol.size()) == symbol) {
    at += symbol.size();
    return true;
  }
  return false;
}

bool MatchSeparator(std::string_view text, std::size_t& at, std::string_view symbol) {
  if (Match(text, at, symbol)) return true;
  bool spaceLike = symbol == "\u00a0" || symbol == "\u202f";
  if (spaceLike && at < text.size() && text[at] == ' ') {
    ++at;
    return true;
  }
  return false;
}

bool MatchNegative(std::string_view text, std::size_t& at, const NumberFormatInfo& info) {
  return Match(text, at, info.negativeSign) || Match(text, at, "-") || Match(text, at, "\u2212");
}

bool MatchPositive(std::string_view text, std::size_t& at, const NumberFormatInfo& info) {
  return Match(text, at, info.positiveSign) || Match(text, at, "+");
}

// The parts of a parsed number, digits in ASCII.
struct Parsed {
  bool negative = false;
  // Hexadecimal digits when hex is set; empty for text such as ".5".
  std::string integer;
  std::string fraction;
  long exponent = 0;
  bool hex = false;
};

// OrThrow turns Bad into FormatError and Overflow into OverflowError, while OrNothing treats both
// alike. ToInteger also uses Overflow for a fraction that is not zero.
enum class Outcome { Ok, Bad, Overflow };

// Moves the cursor at from left to right over white space, leading signs and symbols, digits,
// decimals, exponent and trailing parts, the optional ones only if styles allows them. It collects
// digits and checks no range; success means the whole text was used up.
Outcome Scan(std::string_view text, const NumberFormatInfo& info, NumberStyles styles,
             Parsed& out) {
  std::size_t at = 0;
  std::size_t end = text.size();
  auto allow = [&](NumberStyles flag) { return HasFlag(styles, flag); };
  if (allow(NumberStyles::AllowLeadingWhite)) {
    while (at < end && IsWhite(text[at])) ++at;
  }
  if (allow(NumberStyles::AllowTrailingWhite)) {
    while (end > at && IsWhite(text[end - 1])) --end;
  }
  text = text.substr(0, end);

  // Hexadecimal text takes no sign, separator or "0x" prefix: "1F" passes and "0x1F" is Bad.
  if (allow(NumberStyles::AllowHexSpecifier)) {
    out.hex = true;
    for (; at < text.size(); ++at) {
      if (!std::isxdigit(static_cast<unsigned char>(text[at]))) return Outcome::Bad;
      out.integer += text[at];
    }
    return out.integer.empty() ? Outcome::Bad : Outcome::Ok;
  }

  // Shared by the leading and trailing parts, so a number takes one sign at most: "-5-" leaves its
  // last character unread and is Bad.
  bool signSeen = false;
  bool parentheses = false;
  bool currencySeen = false;
  auto leading = [&] {
    // Repeats until a round finds nothing, so that the sign and the currency symbol may come in
    // either order, as in "-$5" and "$-5".
    for (bool again = true; again;) {
      again = false;
      if (!signSeen && allow(NumberStyles::AllowLeadingSign)) {
        if (MatchNegative(text, at, info)) {
          out.negative = signSeen = again = true;
        } else if (MatchPositive(text, at, info)) {
          signSeen = again = true;
        }
      }
      if (!signSeen && allow(NumberStyles::AllowParentheses) && Match(text, at, "(")) {
        // The parenthesis takes the place of the sign, so "(5)" is -5 and "(-5)" is Bad.
        out.negative = signSeen = parentheses = again = true;
      }
      if (!currencySeen && allow(NumberStyles::AllowCurrencySymbol) &&
          Match(text, at, info.currencySymbol)) {
        currencySeen = again = true;
      }
      // White space may follow a currency symbol, but not a sign: "- 5" is not a number.
      if (currencySeen && again && allow(NumberStyles::AllowLeadingWhite)) {
        while (at < text.size() && IsWhite(text[at])) ++at;
      }
    }
  };
  leading();

  bool anyDigit = false;
  for (;;) {
    // Group sizes are not checked: with ',' as an allowed separator "1,2,3" reads as 123. A
    // separator before the first digit ends the loop.
    if (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      out.integer += text[at++];
      anyDigit = true;
    } else if (anyDigit && allow(NumberStyles::AllowThousands) &&
               MatchSeparator(text, at, info.groupSeparator)) {
      // A group separator must be followed by a digit, else it was something else.
      if (at >= text.size() || text[at] < '0' || text[at] > '9') return Outcome::Bad;
    } else {
      break;
    }
  }
  // Digits are needed on one side of the point only: "5." and ".5" pass, "." does not.
  if (allow(NumberStyles::AllowDecimalPoint) &&
      (Match(text, at, info.decimalSeparator) ||
       (allow(NumberStyles::AllowCurrencySymbol) &&
        Match(text, at, info.currencyDecimalSeparator)))) {
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      out.fraction += text[at++];
      anyDigit = true;
    }
  }
  if (!anyDigit) return Outcome::Bad;
  if (allow(NumberStyles::AllowExponent) && at < text.size() &&
      (text[at] == 'e' || text[at] == 'E')) {
    std::size_t mark = at++;
    bool negativeExponent = false;
    if (MatchNegative(text, at, info)) {
      negativeExponent = true;
    } else {
      MatchPositive(text, at, info);
    }
    std::size_t digitsStart = at;
    long exponent = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      // Stops growing at six digits, so a long exponent cannot overflow; its remaining digits are
      // still read.
      if (exponent < 100'000) exponent = exponent * 10 + (text[at] - '0');
      ++at;
    }
    if (at == digitsStart) {
      at = mark;  // not an exponent after all; the rest decides
    } else {
      out.exponent = negativeExponent ? -exponent : exponent;
    }
  }
  // Trailing parts.
  for (bool again = true; again;) {
    again = false;
    if (allow(NumberStyles::AllowTrailingWhite)) {
      while (at < text.size() && IsWhite(text[at])) ++at;
    }
    if (!signSeen && allow(NumberStyles::AllowTrailingSign)) {
      if (MatchNegative(text, at, info)) {
        out.negative = signSeen = again = true;
      } else if (MatchPositive(text, at, info)) {
        signSeen = again = true;
      }
    }
    if (parentheses && Match(text, at, ")")) {
      // Cleared when closed, so an open parenthesis left over is what makes "(5" fail below.
      parentheses = false;
      again = true;
    }
    if (!currencySeen && allow(NumberStyles::AllowCurrencySymbol) &&
        Match(text, at, info.currencySymbol)) {
      currencySeen = again = true;
    }
  }
  if (parentheses || at != text.size()) return Outcome::Bad;
  return Outcome::Ok;
}

// Works in the unsigned type U and writes value only on Ok. Digits come from Scan; the exponent is
// applied to the digit string, without floating point, so large 64-bit values keep every digit.
template <class T>
Outcome ToInteger(std::string_view text, const CultureInfo& culture, NumberStyles styles,
                  T& value) {
  Parsed parsed;
  Outcome outcome = Scan(text, culture.NumberFormat(), styles, parsed);
  if (outcome != Outcome::Ok) return outcome;
  using U = std::make_unsigned_t<T>;
  if (parsed.hex) {
    U bits = 0;
    auto [ptr, error] = std::from_chars(parsed.integer.data(),
                                        parsed.integer.data() + parsed.integer.size(), bits, 16);
    if (error != std::errc()) return Outcome::Overflow;
    // Hexadecimal text is a bit pattern: "FFFFFFFF" is -1 as a 32-bit integer.
    value = T(bits);
    return Outcome::Ok;
  }
  // An exponent shifts digits between the two parts; what ends up after the point must be zero.
  std::string digits = parsed.integer + parsed.fraction;
  // point is how many digits stand before the decimal point once the exponent is applied. "1.5e1"
  // has digits 15 and point 1 + 1 = 2, giving 15; "1200e-2" has point 2 and drops two zeros,
  // giving 12; "1.5" has point 1 and fails on the 5.
  long point = long(parsed.integer.size()) + parsed.exponent;
  // The value is below one, so all digits must be zero.
  if (point < 0) point = 0;
  for (long k = point; k < long(digits.size()); ++k) {
    if (digits[std::size_t(k)] != '0') return Outcome::Overflow;
  }
  if (point > long(digits.size())) {
    // Bounds the zeros appended for a large exponent: "5e3" needs three, "1e999999" stops here.
    if (point - long(digits.size()) > 40) return Outcome::Overflow;
    digits.append(std::size_t(point) - digits.size(), '0');
  }
  digits.resize(std::size_t(point));
  U magnitude = 0;
  for (char c : digits) {
    // Tested before multiplying, since unsigned arithmetic would wrap without notice.
    if (magnitude > (std::numeric_limits<U>::max() - U(c - '0')) / 10) return Outcome::Overflow;
    magnitude = U(magnitude * 10 + U(c - '0'));
  }
  // The negative range reaches one further: 2147483648 is allowed after a minus sign in 32 bits,
  // 2147483647 without one.
  U limit =
      parsed.negative ? U(std::numeric_limits<T>::max()) + 1 : U(std::numeric_limits<T>::max());
  if (magnitude > limit) return Outcome::Overflow;
  // Negated while unsigned, because the lowest value has no positive counterpart in T.
  value = parsed.negative ? T(U(0) - magnitude) : T(magnitude);
  return Outcome::Ok;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
  return text;
}

template <class F>
Outcome ToFloating(std::string_view text, const CultureInfo& culture, NumberStyles styles,
                   F& value) {
  // Words for NaN and the infinities are tried before Scan, with white space trimmed whatever
  // styles says.
  const NumberFormatInfo& info = culture.NumberFormat();
  std::string_view word = Trimmed(text);
  for (auto [symbol, result] :
       {std::pair<std::string_view, F>{info.nanSymbol, std::numeric_limits<F>::quiet_NaN()},
        {"NaN", std::numeric_limits<F>::quiet_NaN()},
        {info.positiveInfinitySymbol, std::numeric_limits<F>::infinity()},
        {info.negativeInfinitySymbol, -std::numeric_limits<F>::infinity()},
        {"Infinity", std::numeric_limits<F>::infinity()},
        {"-Infinity", -std::numeric_limits<F>::infinity()},
        {"\u221e", std::numeric_limits<F>::infinity()},
        {"-\u221e", -std::numeric_limits<F>::infinity()}}) {
    if (AsciiText::EqualsNoCase(word, symbol)) {
      value = result;
      return Outcome::Ok;
    }
  }
  if (HasFlag(styles, NumberStyles::AllowHexSpecifier)) return Outcome::Bad;
  Parsed parsed;
  Outcome outcome = Scan(text, info, styles, parsed);
  if (outcome != Outcome::Ok) return outcome;
  // from_chars knows no culture, so the number is rebuilt with '-' and '.': "1.234,5" with '.' for
  // groups and ',' for decimals becomes "1234.5".
  std::string ascii = parsed.negative ? "-" : "";
  ascii += parsed.integer.empty() ? "0" : parsed.integer;
  if (!parsed.fraction.empty()) ascii += "." + parsed.fraction;
  if (parsed.exponent != 0) ascii += "e" + std::to_string(parsed.exponent);
  auto [ptr, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  // from_chars leaves value as it was when the result does not fit, so one is chosen here and the
  // outcome is Ok: ToFloating never reports Overflow.
  if (error == std::errc::result_out_of_range) {
    // Too large becomes infinity and too small zero, as a rounding conversion does.
    bool tiny = parsed.exponent < 0 || parsed.integer.find_first_not_of('0') == std::string::npos;
    value = tiny ? F(0) : std::numeric_limits<F>::infinity();
    if (parsed.negative) value = -value;
    return Outcome::Ok;
  }
  return error == std::errc() ? Outcome::Ok : Outcome::Bad;
}

// convert gets a reference to value and returns an Outcome; type only names the target in the
// message.
template <class T, class Convert>
T OrThrow(std::string_view text, const char* type, Convert convert) {
  T value{};
  switch (convert(value)) {
    case Outcome::Ok:
      return value;
    case Outcome::Overflow:
      throw OverflowError(fmt::format("\"{}\" is out of range for {}", text, type));
    default:
      throw FormatError(fmt::format("\"{}\" is not a valid {}", text, type));
  }
}

// The caller cannot tell malformed text from a number out of range.
template <class T, class Convert>
std::optional<T> OrNothing(Convert convert) {
  T value{};
  if (convert(value) != Outcome::Ok) return std::nullopt;
  return value;
}

}  // namespace

// The short forms read the current culture at each call, so the same text can parse differently
// after a culture change.
std::int32_t ParseInt(std::string_view text) {
  return ParseInt(text, CultureInfo::Current(), NumberStyles::Integer);
}
std::int32_t ParseInt(std::string_view text, const CultureInfo& culture, NumberStyles styles) {
  return OrThrow<std::int32_t>(
      text, "32-bit integer", [&](std::int32_t& v) { return ToInteger(text, culture, styles, v); });
}
std::int64_t ParseLong(std::string_view text) {
  return ParseLong(text, CultureInfo::Current(), NumberStyles::Integer);
}
std::int64_t ParseLong(std::string_view text, const CultureInfo& culture, NumberStyles styles) {
  return OrThrow<std::int64_t>(
      text, "64-bit integer", [&](std::int64_t& v) { return ToInteger(text, culture, styles, v); });
}
// Group separators are accepted by default: "1,234.5" is 1234.5 where ',' groups and '.' is the
// decimal point.
double ParseDouble(std::string_view text) {
  return ParseDouble(text, CultureInfo::Current(),
                     NumberStyles::Float | NumberStyles::AllowThousands);
}
double ParseDouble(std::string_view text, const CultureInfo& culture, NumberStyles styles) {
  return OrThrow<double>(text, "number",
                         [&](double& v) { return ToFloating(text, culture, styles, v); });
}
float ParseFloat(std::string_view text) {
  return ParseFloat(text, CultureInfo::Current(),
                    NumberStyles::Float | NumberStyles::AllowThousands);
}
// Converted straight to float, not through double, so it is rounded once.
float ParseFloat(std::string_view text, const CultureInfo& culture, NumberStyles styles) {
  return OrThrow<float>(text, "number",
                        [&](float& v) { return ToFloating(text, culture, styles, v); });
}
bool ParseBool(std::string_view text) {
  std::optional<bool> value = TryParseBool(text);
  if (!value) throw FormatError(fmt::format("\"{}\" is not true or false", text));
  return *value;
}

// The Try functions run the same conversion as their Parse counterparts, so they accept the same
// text and return nullopt where those throw FormatError or OverflowError.
std::optional<std::int32_t> TryParseInt(std::string_view text) {
  return TryParseInt(text, CultureInfo::Current(), NumberStyles::Integer);
}
std::optional<std::int32_t> TryParseInt(std::string_view text, const CultureInfo& culture,
                                        NumberStyles styles) {
  return OrNothing<std::int32_t>(
      [&](std::int32_t& v) { return ToInteger(text, culture, styles, v); });
}
std::optional<std::int64_t> TryParseLong(std::string_view text) {
  return TryParseLong(text, CultureInfo::Current(), NumberStyles::Integer);
}
std::optional<std::int64_t> TryParseLong(std::string_view text, const CultureInfo& culture,
                                         NumberStyles styles) {
  return OrNothing<std::int64_t>(
      [&](std::int64_t& v) { return ToInteger(text, culture, styles, v); });
}
std::optional<double> TryParseDouble(std::string_view text) {
  return TryParseDouble(text, CultureInfo::Current(),
                        NumberStyles::Float | NumberStyles::AllowThousands);
}
std::optional<double> TryParseDouble(std::string_view text, const CultureInfo& culture,
                                     NumberStyles styles) {
  return OrNothing<double>([&](double& v) { return ToFloating(text, culture, styles, v); });
}
std::optional<float> TryParseFloat(std::string_view text) {
  return TryParseFloat(text, CultureInfo::Current(),
                       NumberStyles::Float | NumberStyles::AllowThousands);
}
std::optional<float> TryParseFloat(std::string_view text, const CultureInfo& culture,
                                   NumberStyles styles) {
  return OrNothing<float>([&](float& v) { return ToFloating(text, culture, styles, v); });
}
// No culture or style is involved, and "1" and "0" are not accepted.
std::optional<bool> TryParseBool(std::string_view text) {
  std::string_view word = Trimmed(text);
  if (AsciiText::EqualsNoCase(word, "true")) return true;
  if (AsciiText::EqualsNoCase(word, "false")) return false;
  return std::nullopt;
}

}  // namespace Engine
