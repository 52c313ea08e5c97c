#pragma once
// Settings that turn a count or a number into a value by a rule set in content: n increments of
// a start value (adding, multiplying or raising to a power, optionally clamped), and a formula in
// x. Both serve idle-style progressions such as costs and yields per level.

#include <cstdint>
#include <string>

#include "framework/util/big_numbers_fwd.h"
#include "framework/util/ranges.h"

namespace Lumora {

class IncrementValue {
 public:
  enum class Type : int { Add = 0, Mult = 1, Pow = 2 };
  enum class ClampType : int { None = 0, Min = 1, Max = 2, Both = 3 };

  Type type = Type::Add;
  float start = 0.0f;  // the value after 0 increments
  float delta = 0.0f;
  ClampType clampType = ClampType::None;
  RangeFloat range;  // its ends may come in either order

  float GetValue(int incre) const;
  double GetValueDouble(int incre) const;
  // Exact. Pow with a negative exponent throws std::out_of_range; Mult with a factor beyond the
  // decimal range throws Engine::OverflowError. Add runs one round per increment. A BigInteger:
  // callers include big_numbers.h.
  template <class Tag = void>
  BigIntegerOf<Tag> GetValueBigInt(std::int64_t incre) const;
  // "f(x) = 10 + 2.5*x" and the clamp, such as " , 0 <= f(x) <= 100".
  std::string GetFormula() const;
};

class ExpressionValue {
 public:
  std::string expression;  // a formula in x

  float GetValue(float x) const { return GetValue(expression, x); }
  // x is bound as the formula's variable; an empty or rejected formula gives 0.
  static float GetValue(const std::string& exp, float x);
};

}  // namespace Lumora
