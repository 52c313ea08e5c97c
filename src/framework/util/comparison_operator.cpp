#include "framework/util/comparison_operator.h"

#include "framework/util/big_integer.h"

namespace Lumora::ComparisionOperatorUtils {

namespace {
// The decimal as a whole number of 10^-28ths, so two decimals of any scales compare exactly.
BigInteger Scaled(const Decimal& d) {
  std::string text = d.ToString();
  const std::size_t point = text.find('.');
  int scale = 0;
  if (point != std::string::npos) {
    scale = int(text.size() - point - 1);
    text.erase(point, 1);
  }
  BigInteger value = BigInteger::Parse(text);
  for (; scale < 28; ++scale) value = value * 10;
  return value;
}
}  // namespace

bool IsTrue(ComparisonOperator comp, const Decimal& a, const Decimal& b) {
  const BigInteger x = Scaled(a), y = Scaled(b);
  const bool less = x < y, equal = x == y;
  switch (comp) {
    case ComparisonOperator::Equal:
      return equal;
    case ComparisonOperator::NotEqual:
      return !equal;
    case ComparisonOperator::Greater:
      return !less && !equal;
    case ComparisonOperator::GEqual:
      return !less;
    case ComparisonOperator::Less:
      return less;
    case ComparisonOperator::LEqual:
      return less || equal;
  }
  return false;
}

std::string OperatorString(ComparisonOperator t) {
  switch (t) {
    case ComparisonOperator::Equal:
      return "=";
    case ComparisonOperator::NotEqual:
      return "!=";
    case ComparisonOperator::Greater:
      return ">";
    case ComparisonOperator::GEqual:
      return ">=";
    case ComparisonOperator::Less:
      return "<";
    case ComparisonOperator::LEqual:
      return "<=";
  }
  return "_?_";
}

}  // namespace Lumora::ComparisionOperatorUtils
