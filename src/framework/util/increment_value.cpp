/*
 * Computes a progression's value after a number of steps in float, double or big-integer
 * arithmetic, then clamps it, and also writes the rule out as a formula. The float and double
 * paths share one closed-form template, while the big-integer path splits start into a whole and a
 * fractional part.
 */
#include "framework/util/increment_value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/mathf.h"
#include "engine/base/number_text.h"
#include "framework/util/big_numbers.h"

namespace Lumora {

namespace {
template <class T>
T Clamp(T value, IncrementValue::ClampType clampType, T min, T max) {
  switch (clampType) {
    case IncrementValue::ClampType::None:
      return value;
    case IncrementValue::ClampType::Min:
      return value < min ? min : value;
    case IncrementValue::ClampType::Max:
      return value > max ? max : value;
    case IncrementValue::ClampType::Both:
      return value < min ? min : (value > max ? max : value);
  }
  return value;
}

template <class T>
T Progress(IncrementValue::Type type, T start, T delta, int n) {
  // With start 2, delta 0.5 and n 4, Add gives 4, Mult 0.125 and Pow 2^2 = 4. At n = 0 Pow gives
  // 1, whatever start is.
  switch (type) {
    case IncrementValue::Type::Add:
      return start + delta * T(n);
    case IncrementValue::Type::Mult:
      return start * std::pow(delta, T(n));
    case IncrementValue::Type::Pow:
      return std::pow(start, delta * T(n));
  }
  return start;
}

// A decimal as digits × 10^exponent, exact, from a number rounded to the given significant
// digits the way the decimal conversions round.
struct Scaled {
  BigInteger digits;
  int exponent = 0;
};

Scaled ToScaled(double value, int significant) {
  char text[48];
  // 0.25 at 7 digits prints as 2.500000e-01, giving digits 2500000 and exponent -1 - 6 = -7.
  std::snprintf(text, sizeof text, "%.*e", significant - 1, value);
  std::string s(text);
  const std::size_t e = s.find('e');
  const int exp = std::atoi(s.c_str() + e + 1);
  std::string mantissa = s.substr(0, e);
  mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
  return {BigInteger(mantissa), exp - (significant - 1)};
}

// The product truncated toward zero.
BigInteger Truncated(BigInteger value, int exponent) {
  if (exponent >= 0) return value * boost::multiprecision::pow(BigInteger(10), unsigned(exponent));
  return value / boost::multiprecision::pow(BigInteger(10), unsigned(-exponent));
}
}  // namespace

float IncrementValue::GetValue(int incre) const {
  return Clamp(Progress(type, start, delta, incre), clampType, range.Min(), range.Max());
}

// The count is converted to double here, so values above 2^24, which float can't all represent,
// stay exact.
double IncrementValue::GetValueDouble(int incre) const {
  return Clamp(Progress<double>(type, start, delta, incre), clampType, double(range.Min()),
               double(range.Max()));
}

template <class Tag>
BigIntegerOf<Tag> IncrementValue::GetValueBigInt(std::int64_t incre) const {
  const BigInteger whole(std::trunc(start));
  const float frac = start - std::floor(start);
  BigInteger value;
  switch (type) {
    case Type::Pow: {
      const float exponent = delta * float(incre);
      // Must come before the cast to unsigned, which would turn a negative power into a huge one.
      if (exponent < 0) throw std::out_of_range("the exponent must not be negative");
      value =
          boost::multiprecision::pow(whole, unsigned(Engine::Mathf::ToIntChecked<int>(exponent)));
      break;
    }
    case Type::Mult: {
      const double f = std::pow(double(delta), double(incre));
      ToDecimal(f);  // throws beyond the decimal range
      const Scaled factor = ToScaled(f, 15);
      const Scaled fraction = ToScaled(frac, 7);
      // For start 2.5, delta 2 and 3 steps the factor is 8: the whole part gives 2 * 8 = 16, the
      // fraction 0.5 * 8 = 4, together 20.
      value = Truncated(whole * factor.digits, factor.exponent) +
              Truncated(fraction.digits * factor.digits, fraction.exponent + factor.exponent);
      break;
    }
    case Type::Add: {
      value = whole;
      float r = frac;
      // Whole units move from r into value as they arise, so with a positive delta r falls back
      // below 1 and float keeps its fraction. Start 1.5 and delta 0.75 go 1 + 0.5, 2 + 0.25, 3 +
      // 0, 3 + 0.75 over three steps, giving 3.
      for (std::int64_t i = 0; i < incre; ++i) {
        r += delta;
        if (r >= 1) {
          value += BigInteger(std::trunc(r));
          r -= std::floor(r);
        }
      }
      value += BigInteger(std::trunc(r));
      break;
    }
    default:
      value = 0;
  }
  // The bounds lose their fractions too, so an upper bound of 9.9 acts as 9.
  return Clamp(value, clampType, BigInteger(std::trunc(range.Min())),
               BigInteger(std::trunc(range.Max())));
}

// The template's body is visible only here, so this instantiation is what callers link against;
// another Tag would need its own.
template BigInteger IncrementValue::GetValueBigInt<void>(std::int64_t incre) const;

std::string IncrementValue::GetFormula() const {
  std::string op, step;
  switch (type) {
    case Type::Add:
      // The sign moves into the operator: start 10 and delta -2.5 read "f(x) = 10 - 2.5*x".
      op = delta > 0 ? "+" : "-";
      step = Engine::ToString(std::fabs(delta)) + "*x";
      break;
    case Type::Mult:
      op = "*";
      step = Engine::ToString(delta) + "^x";
      break;
    case Type::Pow:
      op = "^";
      step = "(" + Engine::ToString(delta) + "*x)";
      break;
  }
  const std::string min = Engine::ToString(range.Min()), max = Engine::ToString(range.Max());
  std::string clamp;
  switch (clampType) {
    case ClampType::None:
      break;
    case ClampType::Min:
      clamp = " , " + min + " <= f(x)";
      break;
    case ClampType::Max:
      clamp = " , f(x) <= " + max;
      break;
    case ClampType::Both:
      clamp = " , " + min + " <= f(x) <= " + max;
      break;
    default:
      clamp = " , f(x)";
  }
  return Engine::Format("{0} = {1} {2} {3} {4}", "f(x)", start, op, step, clamp);
}

}  // namespace Lumora
