#pragma once
// The formula language's operators and functions: their texts, precedences and results.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {
struct RandomState;
}  // namespace Engine

namespace Lumora {

enum class FormulaOperator : int {
  Add = 1,
  Subtract = 2,
  Mult = 3,
  Divide = 4,
  Pow = 5,
  Not = 201,
  And = 202,
  Or = 203,
  Equal = 401,
  NotEqual = 402,
  Less = 403,
  LEqual = 404,
  Greater = 405,
  GEqual = 406,
};

enum class FormulaFunction : int {
  Abs = 1,
  Floor = 10,
  Ceil = 11,
  Round = 12,
  Min = 20,
  Max = 21,
  Any = 31,
  All = 32,
  Rand = 40,
  RandInt = 41,
  Rands = 42,
  Repeat = 50,
  Yoyo = 51,
  If = 100,
};

namespace FormulaOperatorUtils {
// Also "==", "=>", "=<", "<<" and ">>"; false and -1 for anything else.
bool GetOperator(std::string_view text, FormulaOperator& op);
// Null for a value without a member.
const char* GetParseString(FormulaOperator op);
// A larger number binds tighter; 0 for a value without a member.
int GetPrecedence(FormulaOperator op);
bool CanBeFirstPiece(FormulaOperator op);
bool IsPreoperator(FormulaOperator op);
std::string ToFormulaString(FormulaOperator op);
std::span<const FormulaOperator> AllOperators();
double Operate(FormulaOperator op, double d1, double d2);
double Operate(FormulaOperator op, double d);
}  // namespace FormulaOperatorUtils

// Hands a function its arguments one at a time, each computed when it is read.
class ArgumentReader {
 public:
  virtual ~ArgumentReader() = default;
  virtual bool Next(double& value) = 0;
};

namespace FormulaFunctionUtils {
// A run of word characters, possibly empty, followed by "(": the whole text.
bool IsFunctionFormat(std::string_view text);
// By member name in any letter case, the "(" removed; false and -1 for no member.
bool GetFunction(std::string_view text, FormulaFunction& func);
std::string GetParseString(FormulaFunction func);
bool IsValid(FormulaFunction func);
bool IsMultiParams(FormulaFunction func);
std::span<const FormulaFunction> AllFunctions();
double Evaluate(FormulaFunction func, double value);
double EvaluateMulti(FormulaFunction func, ArgumentReader& arguments);
double EvaluateMulti(FormulaFunction func, std::span<const double> arguments);
// The functions that read only their leading arguments, each reading no more than it needs.
double _Evaluate_Rand(ArgumentReader& arguments);
double _Evaluate_RandInt(ArgumentReader& arguments);
double _Evaluate_Rands(ArgumentReader& arguments);
double _Evaluate_Repeat(ArgumentReader& arguments);
double _Evaluate_Yoyo(ArgumentReader& arguments);
double _Evaluate_If(ArgumentReader& arguments);
// The generator behind rand, made once with a default seed.
Engine::RandomState& Rnd();
// Restarts the generator behind rand from a seed (it starts from a default one).
void SeedRnd(int seed);
}  // namespace FormulaFunctionUtils

}  // namespace Lumora
