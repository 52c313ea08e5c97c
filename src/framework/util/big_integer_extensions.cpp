#include "framework/util/big_integer_extensions.h"

#include <cstdint>

namespace Lumora::MathExtensions {

BigInteger Multiply(const BigInteger& val, const Decimal& d) {
  const auto bits = d.GetBits();
  const BigInteger word = BigInteger(std::int64_t(1) << 32);
  auto unsignedWord = [&](int k) { return BigInteger(std::int64_t(std::uint32_t(bits[k]))); };
  BigInteger mantissa = (unsignedWord(2) * word + unsignedWord(1)) * word + unsignedWord(0);
  if (bits[3] < 0) mantissa = BigInteger(0) - mantissa;
  BigInteger power = 1;
  for (int scale = (bits[3] >> 16) & 0xFF; scale > 0; --scale) power = power * BigInteger(10);
  return val * mantissa / power;
}

BigInteger LerpTo(const BigInteger& val, const BigInteger& v2, const Decimal& d) {
  return val + Multiply(v2 - val, d);
}

}  // namespace Lumora::MathExtensions
