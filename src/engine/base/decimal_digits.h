#pragma once
// The digit strings that number formatting works on, and the pieces of the formatter that its
// standard and custom halves share. Used only inside the base module.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/culture.h"

namespace Engine::NumberFormatting {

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
        digits.push_back('1');  // every digit carried: 999 -> 1000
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

[[noreturn]] void BadFormat(std::string_view format, std::string_view why);

// "E+004": the letter, a sign (a plus only when asked) and at least minDigits digits.
std::string ExponentText(int exponent, char letter, int minDigits, bool plusSign,
                         const NumberFormatInfo& info);

// Formats a number with a custom format ("0.##", "#,##0;(#,##0);zero", "0.0E+00"...).
std::string FormatCustom(std::string_view format, const DecimalDigits& value,
                         const NumberFormatInfo& info);

}  // namespace Engine::NumberFormatting
