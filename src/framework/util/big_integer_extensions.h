#pragma once
// Exact scaling of big whole numbers by decimal factors, and their short text.

#include <string>
#include <string_view>

#include "framework/util/big_numbers.h"
#include "framework/util/string_utils.h"

namespace Lumora::MathExtensions {

// val * d, exact, truncated toward zero: Multiply(10, 0.15) is 1, Multiply(-10, 0.15) is -1.
// The factor is read as a decimal does: at most 28 significant digits, at most 28 decimals.
BigInteger Multiply(const BigInteger& val, const Decimal& d);
// val + Multiply(v2 - val, d).
BigInteger LerpTo(const BigInteger& val, const BigInteger& v2, const Decimal& d);

}  // namespace Lumora::MathExtensions

namespace Lumora::StringUtils {

// ShortFormat for integers, with decimals truncated, not rounded.
std::string ShortFormat(const BigInteger& d, int maxDecimal = 0,
                        std::string_view format = _shortFormatDefaultFormat);

}  // namespace Lumora::StringUtils
