#include "framework/util/increment_value.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/mathf.h"
#include "engine/base/number_text.h"
#include "framework/util/big_integer_extensions.h"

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
      return max < value ? max : value;
    case IncrementValue::ClampType::Both:
      return value < min ? min : (max < value ? max : value);
  }
  return value;
}

template <class T>
T Progress(IncrementValue::Type type, T start, T delta, int n) {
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

// Truncated toward zero; floats beyond 64 bits convert exactly too.
BigInteger Whole(float f) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", std::trunc(double(f)));
  return BigInteger::Parse(text);
}

// The float's value as a decimal, at the 7 significant digits that a float carries.
Decimal FloatDecimal(float f) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", double(f));
  return Decimal::FromDouble(std::strtod(text, nullptr));
}

BigInteger Power(BigInteger base, unsigned exponent) {
  BigInteger out = 1;
  for (; exponent > 0; exponent >>= 1) {
    if (exponent & 1) out = out * base;
    if (exponent > 1) base = base * base;
  }
  return out;
}

// The decimal's digits without its point.
std::string Digits(const Decimal& d) {
  std::string text = d.ToString();
  text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
  return text;
}

BigInteger TenTo(int scale) { return Power(10, unsigned(scale)); }
}  // namespace

float IncrementValue::GetValue(int incre) const {
  return Clamp(Progress(type, start, delta, incre), clampType, range.Min(), range.Max());
}

double IncrementValue::GetValueDouble(int incre) const {
  return Clamp(Progress<double>(type, start, delta, incre), clampType, double(range.Min()),
               double(range.Max()));
}

BigInteger IncrementValue::GetValueBigInt(std::int64_t incre) const {
  const BigInteger whole = Whole(start);
  const float frac = start - std::floor(start);
  BigInteger value;
  switch (type) {
    case Type::Pow: {
      const float exponent = delta * float(incre);
      if (exponent < 0) throw std::out_of_range("the exponent must not be negative");
      value = Power(whole, unsigned(Engine::Mathf::ToIntChecked<int>(exponent)));
      break;
    }
    case Type::Mult: {
      const Decimal f = Decimal::FromDouble(std::pow(double(delta), double(incre)));
      // trunc(trunc(m × f) / 10^s) is trunc(m × f / 10^s), so the fraction's digits m with its
      // scale s give the whole part of frac × f exactly.
      const Decimal fraction = FloatDecimal(frac);
      value = MathExtensions::Multiply(whole, f) +
              MathExtensions::Multiply(BigInteger::Parse(Digits(fraction)), f) /
                  TenTo(fraction.Scale());
      break;
    }
    case Type::Add: {
      value = whole;
      float r = frac;
      for (std::int64_t i = 0; i < incre; ++i) {
        r += delta;
        if (r >= 1) {
          value = value + Whole(r);
          r -= std::floor(r);
        }
      }
      value = value + Whole(r);
      break;
    }
    default:
      value = 0;
  }
  return Clamp(value, clampType, Whole(range.Min()), Whole(range.Max()));
}

std::string IncrementValue::GetFormula() const {
  std::string op, step;
  switch (type) {
    case Type::Add:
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
