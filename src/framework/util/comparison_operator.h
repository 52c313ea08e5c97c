#pragma once
// An operator chosen in a setting, evaluated on two numbers, and a serialisable (a, operator, b)
// triple of floats. A setting holds exactly one operator; any other number never holds.

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Lumora {

enum class ComparisonOperator : int {
  Equal = 1,
  NotEqual = 2,
  Greater = 4,
  GEqual = 8,
  Less = 16,
  LEqual = 32,
};
constexpr ComparisonOperator operator|(ComparisonOperator a, ComparisonOperator b) {
  return ComparisonOperator(int(a) | int(b));
}

namespace ComparisionOperatorUtils {
inline constexpr ComparisonOperator AllOperators[] = {
    ComparisonOperator::Equal,  ComparisonOperator::NotEqual, ComparisonOperator::Greater,
    ComparisonOperator::GEqual, ComparisonOperator::Less,     ComparisonOperator::LEqual};

// Computed in T; with a NaN operand only NotEqual holds, as the comparisons themselves give.
template <class T>
constexpr bool IsTrue(ComparisonOperator comp, const T& a, const T& b) {
  switch (comp) {
    case ComparisonOperator::Equal:
      return a == b;
    case ComparisonOperator::NotEqual:
      return a != b;
    case ComparisonOperator::Greater:
      return a > b;
    case ComparisonOperator::GEqual:
      return a >= b;
    case ComparisonOperator::Less:
      return a < b;
    case ComparisonOperator::LEqual:
      return a <= b;
  }
  return false;
}

// "=", "!=", ">", ">=", "<", "<="; "_?_" for any other number.
std::string OperatorString(ComparisonOperator t);
}  // namespace ComparisionOperatorUtils

class NumericComparison {
 public:
  float a = 0.0f;
  float b = 0.0f;
  ComparisonOperator comp = ComparisonOperator(0);  // no operator: never true

  virtual ~NumericComparison() = default;
  virtual bool IsTrue() const { return Compare(); }
  virtual bool Compare() const { return ComparisionOperatorUtils::IsTrue(comp, a, b); }
};

}  // namespace Lumora
