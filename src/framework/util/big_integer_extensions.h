#pragma once
// Exact scaling of big whole numbers by decimal factors.

#include "framework/util/big_numbers.h"

namespace Lumora::MathExtensions {

// val * d, exact, truncated toward zero: Multiply(10, 0.15) is 1, Multiply(-10, 0.15) is -1.
// The factor is read as a decimal does: at most 28 significant digits, at most 28 decimals.
BigInteger Multiply(const BigInteger& val, const Decimal& d);
// val + Multiply(v2 - val, d).
BigInteger LerpTo(const BigInteger& val, const BigInteger& v2, const Decimal& d);

}  // namespace Lumora::MathExtensions
