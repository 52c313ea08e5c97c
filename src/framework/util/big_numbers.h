#pragma once
// The framework's arbitrary-size integer and its scaled decimal (28 significant digits, the
// range of a 96-bit mantissa), for progressions and number text that outgrow 64 bits.

#include <boost/multiprecision/cpp_dec_float.hpp>
#include <boost/multiprecision/cpp_int.hpp>

#include "framework/util/big_numbers_fwd.h"

namespace Lumora {

using BigInteger = boost::multiprecision::cpp_int;
using Decimal = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<28>>;

template <class Tag>
struct BigNumberTypes {
  using Integer = BigInteger;
};

// The largest decimal, about 7.9e28; conversions beyond it throw Engine::OverflowError.
inline const Decimal& DecimalMax() {
  static const Decimal max("79228162514264337593543950335");
  return max;
}
// A double as a decimal, rounded to 15 significant digits as the decimal conversion does.
Decimal ToDecimal(double value);

}  // namespace Lumora
