/*
 * Reads, builds and prints scaled decimals on a 128-bit integer, which leaves spare bits above the
 * 96-bit mantissa. A double is first written as text, so it shares one path with parsed text:
 * digits are gathered, the exponent is folded into the scale, and the result is fitted to the
 * limits. Printing and bit export only read the finished fields.
 */
#include "framework/util/decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace Lumora {

namespace {
constexpr unsigned __int128 kLimit = static_cast<unsigned __int128>(1) << 96;
constexpr int kMaxScale = 28;

std::string Digits(unsigned __int128 v) {
  if (v == 0) return "0";
  std::string out;
  while (v > 0) out.insert(out.begin(), char('0' + int(v % 10))), v /= 10;
  return out;
}
}  // namespace

// Adding 1 before negating keeps the lowest int64 in range, as its magnitude 2^63 fits only the
// wider type; -5 becomes 4, then 5.
Decimal::Decimal(std::int64_t value)
    : mantissa_(value < 0 ? static_cast<unsigned __int128>(-(value + 1)) + 1
                          : static_cast<unsigned __int128>(value)),
      negative_(value < 0) {}

Decimal Decimal::FromDouble(double value) {
  if (!std::isfinite(value)) throw std::overflow_error("no decimal for a NaN or an infinity");
  char text[64];
  // 0.15 prints as 1.50000000000000e-01, which Parse reads as 150000000000000 with scale 14 + 1 =
  // 15 and trims to 15 with scale 2.
  std::snprintf(text, sizeof text, "%.14e", value);  // 15 significant digits
  return Parse(text);
}

Decimal Decimal::Parse(std::string_view text) {
  Decimal d;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) d.negative_ = text[i++] == '-';
  bool any = false, point = false;
  int scale = 0;
  unsigned __int128 m = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      any = true;
      m = m * 10 + unsigned(c - '0');
      // The bound is 2^104, not 2^96, so surplus digits can still be rounded off below, and m * 10
      // stays well inside 128 bits.
      if (m >= (kLimit << 8)) throw std::overflow_error("too many digits for a decimal");
      if (point) ++scale;
    } else {
      break;
    }
  }
  if (!any) throw std::invalid_argument("not a decimal number: " + std::string(text));
  int exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    const std::string rest(text.substr(i + 1));
    char* end = nullptr;
    exponent = static_cast<int>(std::strtol(rest.c_str(), &end, 10));
    if (end == rest.c_str() || *end != '\0') throw std::invalid_argument("bad exponent");
  } else if (i != text.size()) {
    throw std::invalid_argument("not a decimal number: " + std::string(text));
  }
  scale -= exponent;
  for (; scale < 0; ++scale) {
    m *= 10;
    if (m >= kLimit) throw std::overflow_error("too large for a decimal");
  }
  // Beyond the finest scale, round half to even; then drop trailing zeros.
  while (scale > kMaxScale || m >= kLimit) {
    const unsigned digit = unsigned(m % 10);
    m /= 10, --scale;
    if (digit > 5 || (digit == 5 && m % 2 == 1)) ++m;
  }
  while (scale > 0 && m % 10 == 0) m /= 10, --scale;
  d.mantissa_ = m;
  d.scale_ = scale;
  // Equality compares the sign too, so -0 must become plain 0.
  if (m == 0) d.negative_ = false;
  return d;
}

std::array<std::int32_t, 4> Decimal::GetBits() const {
  auto word = [this](int k) {
    return static_cast<std::int32_t>(std::uint32_t(mantissa_ >> (32 * k)));
  };
  const std::uint32_t flags = (std::uint32_t(scale_) << 16) | (negative_ ? 0x80000000u : 0u);
  return {word(0), word(1), word(2), static_cast<std::int32_t>(flags)};
}

std::string Decimal::ToString() const {
  std::string digits = Digits(mantissa_);
  if (scale_ > 0) {
    // Zeros are added until one digit stands before the point: 5 with scale 2 becomes 005, then
    // 0.05.
    if (static_cast<int>(digits.size()) <= scale_) {
      digits.insert(0, std::string(scale_ - digits.size() + 1, '0'));
    }
    digits.insert(digits.size() - scale_, ".");
  }
  return negative_ ? "-" + digits : digits;
}

}  // namespace Lumora
