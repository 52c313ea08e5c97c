#include <muParser.h>

#include "framework/util/increment_value.h"

namespace Lumora {

float ExpressionValue::GetValue(const std::string& exp, float x) {
  if (exp.empty()) return 0.0f;
  try {
    mu::Parser parser;
    // A variable, not text put in place of every letter x, so max() and exp() stay whole.
    double variable = x;
    parser.DefineVar("x", &variable);
    parser.SetExpr(exp);
    return float(parser.Eval());
  } catch (const mu::Parser::exception_type&) {
    return 0.0f;
  } catch (const std::exception&) {
    return 0.0f;
  }
}

}  // namespace Lumora
