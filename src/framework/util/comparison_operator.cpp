/*
 * Spells a single operator as its symbol; a combination such as Greater | Equal (4 | 1 = 5)
 * matches no case and gives "_?_" rather than ">=".
 */
#include "framework/util/comparison_operator.h"

namespace Lumora::ComparisionOperatorUtils {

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
