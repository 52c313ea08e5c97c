#pragma once
// A 96-bit scaled decimal number: value = sign * mantissa / 10^scale, the mantissa below 2^96 and
// the scale from 0 to 28. Exact decimal fractions for money-like factors (0.15 is exactly 0.15).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Lumora {

class Decimal {
 public:
  Decimal() = default;
  Decimal(std::int64_t value);  // NOLINT: whole numbers convert exactly
  // Rounded to 15 significant digits, trailing zeros dropped. NaN, infinities and values beyond
  // the 96-bit range throw std::overflow_error.
  static Decimal FromDouble(double value);
  // "-12.034" and the like; anything else, or more than the range holds, throws
  // std::invalid_argument or std::overflow_error.
  static Decimal Parse(std::string_view text);

  // The four 32-bit words: the mantissa from low to high, then the flags (scale in bits 16 to 23,
  // the sign in bit 31).
  std::array<std::int32_t, 4> GetBits() const;
  int Scale() const { return scale_; }
  bool Negative() const { return negative_; }
  std::string ToString() const;

  bool operator==(const Decimal&) const = default;  // the same digits and scale

 private:
  unsigned __int128 mantissa_ = 0;
  int scale_ = 0;
  bool negative_ = false;
};

}  // namespace Lumora
