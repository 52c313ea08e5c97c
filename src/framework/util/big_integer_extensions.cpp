#include "framework/util/big_integer_extensions.h"

#include <ios>
#include <string>

namespace Lumora::MathExtensions {

namespace {
// The factor as a whole mantissa over a power of ten, from its 28 significant digits.
struct Scaled {
  BigInteger mantissa;
  int scale = 0;
};

Scaled ToScaled(const Decimal& d) {
  const std::string text = d.str(28, std::ios_base::scientific);
  Scaled out;
  bool negative = false;
  std::string digits;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int decimals = 0;
  bool point = false;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      point = true;
    } else {
      digits += text[i];
      if (point) ++decimals;
    }
  }
  const int exponent = i < text.size() ? std::stoi(text.substr(i + 1)) : 0;
  int scale = decimals - exponent;
  while (scale > 0 && digits.size() > 1 && digits.back() == '0') digits.pop_back(), --scale;
  // A decimal keeps at most 28 decimals; finer digits are rounded away, halves to even.
  while (scale > 28) {
    const char last = digits.back();
    digits.pop_back(), --scale;
    if (digits.empty()) digits = "0";
    BigInteger m(digits);
    if (last > '5' || (last == '5' && m % 2 == 1)) digits = BigInteger(m + 1).str();
  }
  out.mantissa = BigInteger(digits);
  for (; scale < 0; ++scale) out.mantissa *= 10;
  if (negative) out.mantissa = -out.mantissa;
  out.scale = scale;
  return out;
}
}  // namespace

BigInteger Multiply(const BigInteger& val, const Decimal& d) {
  const Scaled factor = ToScaled(d);
  BigInteger power = 1;
  for (int k = 0; k < factor.scale; ++k) power *= 10;
  return BigInteger(val * factor.mantissa) / power;  // cpp_int division truncates toward zero
}

BigInteger LerpTo(const BigInteger& val, const BigInteger& v2, const Decimal& d) {
  return val + Multiply(v2 - val, d);
}

}  // namespace Lumora::MathExtensions
