/*
 * Holds the operator and function tables that the formula code looks up by text or by enum value,
 * together with the arithmetic behind them. Lookups scan small constant tables, and a failed one
 * writes an enum value of -1 and returns false. Functions with argument lists pull their values
 * one at a time from an ArgumentReader, so some can stop early; a span of ready values is wrapped
 * in such a reader. The one lasting state that changes is the random generator behind Rand, which
 * can be seeded again.
 */
#include "framework/data/formula/formula_tables.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/mathf.h"
#include "engine/base/random.h"
#include "framework/util/array_extensions.h"
#include "framework/util/math_utils.h"

namespace Lumora {

namespace {

// A higher precedence binds tighter.
struct OperatorRow {
  FormulaOperator op;
  const char* text;
  int precedence;
};

// From loosest to tightest: comparisons, + and -, * and /, ^, |, &, !. Since & and | bind tighter
// than comparisons and arithmetic, a<b&c reads as a<(b&c), and joining two comparisons takes
// brackets: (a<b)&(c<d). The parser compares these numbers, so a new operator's value decides how
// it nests.
constexpr OperatorRow kOperators[] = {
    {FormulaOperator::Add, "+", 100},   {FormulaOperator::Subtract, "-", 100},
    {FormulaOperator::Mult, "*", 101},  {FormulaOperator::Divide, "/", 101},
    {FormulaOperator::Pow, "^", 102},   {FormulaOperator::Not, "!", 99999},
    {FormulaOperator::And, "&", 10002}, {FormulaOperator::Or, "|", 10001},
    {FormulaOperator::Equal, "=", 1},   {FormulaOperator::NotEqual, "#", 1},
    {FormulaOperator::Less, "<", 1},    {FormulaOperator::LEqual, "<=", 1},
    {FormulaOperator::Greater, ">", 1}, {FormulaOperator::GEqual, ">=", 1},
};

// Null for a value outside the table, such as the -1 of a failed lookup.
const OperatorRow* Row(FormulaOperator op) {
  for (const OperatorRow& row : kOperators) {
    if (row.op == op) return &row;
  }
  return nullptr;
}

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

namespace FormulaOperatorUtils {

bool GetOperator(std::string_view text, FormulaOperator& op) {
  // Written before any test, so on failure the caller's variable holds no operator from the table.
  op = FormulaOperator(-1);
  if (IsBlank(text)) return false;
  // Accepted when reading but never written: GetParseString gives "=" for Equal, whichever
  // spelling was read.
  static constexpr std::pair<std::string_view, FormulaOperator> kAliases[] = {
      {"==", FormulaOperator::Equal},
      {"=>", FormulaOperator::GEqual},
      {"=<", FormulaOperator::LEqual},
      {"<<", FormulaOperator::Less},
      {">>", FormulaOperator::Greater}};
  for (const auto& [alias, aliased] : kAliases) {
    if (text == alias) {
      op = aliased;
      return true;
    }
  }
  for (const OperatorRow& row : kOperators) {
    if (text == row.text) {
      op = row.op;
      return true;
    }
  }
  return false;
}

const char* GetParseString(FormulaOperator op) {
  const OperatorRow* row = Row(op);
  return row ? row->text : nullptr;
}

int GetPrecedence(FormulaOperator op) {
  const OperatorRow* row = Row(op);
  // The 0 for an unlisted operator lies below the lowest precedence in the table, which is 1.
  return row ? row->precedence : 0;
}

// These can stand without a left operand: the two signs and Not.
bool CanBeFirstPiece(FormulaOperator op) {
  return op == FormulaOperator::Add || op == FormulaOperator::Subtract ||
         op == FormulaOperator::Not;
}

bool IsPreoperator(FormulaOperator op) { return op == FormulaOperator::Not; }

// Not comes out as a word, and a value outside the table as its number, so the result is not
// always a text that GetOperator reads.
std::string ToFormulaString(FormulaOperator op) {
  if (op == FormulaOperator::Not) return "Not";
  if (const char* text = GetParseString(op)) return text;
  return std::to_string(int(op));
}

std::span<const FormulaOperator> AllOperators() {
  // Built on the first call and kept for the rest of the program, so the returned span stays
  // valid.
  static const std::vector<FormulaOperator> all = [] {
    std::vector<FormulaOperator> list;
    for (const OperatorRow& row : kOperators) list.push_back(row.op);
    return list;
  }();
  return all;
}

// Comparisons and logic give 1 or 0, and an operand counts as true only above 0, so -1 is false.
// Division by zero follows floating-point rules and gives an infinity or NaN, without an
// exception.
double Operate(FormulaOperator op, double d1, double d2) {
  switch (op) {
    case FormulaOperator::Add:
      return d1 + d2;
    case FormulaOperator::Subtract:
      return d1 - d2;
    case FormulaOperator::Mult:
      return d1 * d2;
    case FormulaOperator::Divide:
      return d1 / d2;
    case FormulaOperator::Pow:
      return std::pow(d1, d2);
    case FormulaOperator::And:
      return d1 > 0 && d2 > 0 ? 1 : 0;
    case FormulaOperator::Or:
      return d1 > 0 || d2 > 0 ? 1 : 0;
    case FormulaOperator::Equal:
      // The comparison is exact: 0.1+0.2 does not equal 0.3 in doubles, so that gives 0.
      return d1 == d2 ? 1 : 0;
    case FormulaOperator::NotEqual:
      // NaN equals nothing, itself included, so a NaN operand gives 1 here.
      return d1 == d2 ? 0 : 1;
    case FormulaOperator::Less:
      return d1 < d2 ? 1 : 0;
    case FormulaOperator::LEqual:
      return d1 <= d2 ? 1 : 0;
    case FormulaOperator::Greater:
      return d1 > d2 ? 1 : 0;
    case FormulaOperator::GEqual:
      return d1 >= d2 ? 1 : 0;
    default:
      return std::numeric_limits<double>::quiet_NaN();
  }
}

double Operate(FormulaOperator op, double d) {
  // Zero, negative numbers and NaN all give 1.
  if (op == FormulaOperator::Not) return d > 0 ? 0 : 1;
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace FormulaOperatorUtils

namespace {

constexpr std::pair<FormulaFunction, const char*> kFunctions[] = {
    {FormulaFunction::Abs, "Abs"},     {FormulaFunction::Floor, "Floor"},
    {FormulaFunction::Ceil, "Ceil"},   {FormulaFunction::Round, "Round"},
    {FormulaFunction::Min, "Min"},     {FormulaFunction::Max, "Max"},
    {FormulaFunction::Any, "Any"},     {FormulaFunction::All, "All"},
    {FormulaFunction::Rand, "Rand"},   {FormulaFunction::RandInt, "RandInt"},
    {FormulaFunction::Rands, "Rands"}, {FormulaFunction::Repeat, "Repeat"},
    {FormulaFunction::Yoyo, "Yoyo"},   {FormulaFunction::If, "If"},
};

// Has to accept the same bytes as the tokenizer's test of this name, or an opener the tokenizer
// made would not be recognised as a function.
bool IsWordByte(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// Refers to the caller's values without copying them, so they must outlive the reader.
class SpanReader : public ArgumentReader {
 public:
  explicit SpanReader(std::span<const double> values) : values_(values) {}
  bool Next(double& value) override {
    if (next_ >= values_.size()) return false;
    value = values_[next_++];
    return true;
  }

 private:
  std::span<const double> values_;
  std::size_t next_ = 0;
};

// Up to three leading arguments and whether they were there.
struct Leading {
  double v[3] = {0, 0, 0};
  int count = 0;
  Leading(ArgumentReader& arguments, int wanted) {
    while (count < wanted && arguments.Next(v[count])) ++count;
  }
};

}  // namespace

namespace FormulaFunctionUtils {

// The name may be empty, so a bare "(" passes too.
bool IsFunctionFormat(std::string_view text) {
  if (text.empty() || text.back() != '(') return false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (!IsWordByte(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

bool GetFunction(std::string_view text, FormulaFunction& func) {
  func = FormulaFunction(-1);
  if (IsBlank(text)) return false;
  std::string name;
  for (char c : text) {
    // The bracket is skipped and case is ignored, so Max, max( and MAX( all find the same
    // function.
    if (c != '(') name += char(std::tolower(static_cast<unsigned char>(c)));
  }
  for (const auto& [member, memberName] : kFunctions) {
    std::string lower;
    for (const char* p = memberName; *p; ++p) lower += char(std::tolower(*p));
    if (lower == name) {
      func = member;
      return true;
    }
  }
  return false;
}

std::string GetParseString(FormulaFunction func) {
  for (const auto& [member, name] : kFunctions) {
    if (member == func) return name;
  }
  return "_InvalidFunc_";
}

bool IsValid(FormulaFunction func) { return GetParseString(func) != "_InvalidFunc_"; }

// The parser brackets even a single argument of these functions. A new function that takes a list
// needs an entry here, a name in kFunctions and a case in EvaluateMulti, whose default gives 0.
bool IsMultiParams(FormulaFunction func) {
  switch (func) {
    case FormulaFunction::Min:
    case FormulaFunction::Max:
    case FormulaFunction::Any:
    case FormulaFunction::All:
    case FormulaFunction::Rand:
    case FormulaFunction::RandInt:
    case FormulaFunction::Rands:
    case FormulaFunction::Repeat:
    case FormulaFunction::Yoyo:
    case FormulaFunction::If:
      return true;
    default:
      return false;
  }
}

std::span<const FormulaFunction> AllFunctions() {
  static const std::vector<FormulaFunction> all = [] {
    std::vector<FormulaFunction> list;
    for (const auto& entry : kFunctions) list.push_back(entry.first);
    return list;
  }();
  return all;
}

double Evaluate(FormulaFunction func, double value) {
  switch (func) {
    case FormulaFunction::Abs:
      return std::fabs(value);
    case FormulaFunction::Floor:
      return std::floor(value);
    case FormulaFunction::Ceil:
      return std::ceil(value);
    case FormulaFunction::Round:
      // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
      return Engine::Mathf::RoundHalfEven(value);
    default:
      // A function without a case here passes its argument through unchanged.
      return value;
  }
}

namespace {

double MinMax(ArgumentReader& arguments, bool max) {
  double result = 0, v = 0;
  bool first = true, nan = false;
  while (arguments.Next(v)) {
    // Remembered apart from the result, because comparisons with NaN are false and its effect
    // would otherwise depend on its place in the list.
    nan = nan || std::isnan(v);
    // The first value is taken as it is; otherwise the initial 0 would win in Min(3, 5). No
    // arguments at all give 0.
    if (first || (max ? v > result : v < result)) result = v;
    first = false;
  }
  return nan ? std::numeric_limits<double>::quiet_NaN() : result;
}

// RandInt's truncation of an argument to a 32-bit integer; values beyond the range saturate.
int Truncated(double v) {
  // Converting NaN or an out-of-range double to int is undefined, so these cases are settled
  // before the cast. The cast drops the fraction towards zero: -2.7 gives -2.
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return int(v);
}

// v alone; (v, max) over 0 .. max; (v, min, max).
template <class Wrap>
double Wrapped(ArgumentReader& arguments, Wrap wrap) {
  const Leading a(arguments, 3);
  if (a.count == 0) return 0;
  if (a.count == 1) return a.v[0];
  // With two arguments the second is the upper bound: Repeat(7, 5) calls wrap with 7, 0 and 5.
  const double min = a.count == 2 ? 0 : a.v[1];
  const double max = a.count == 2 ? a.v[1] : a.v[2];
  return wrap(a.v[0], min, max);
}

}  // namespace

Engine::RandomState& Rnd() {
  // Created on first use with the fixed seed 0, which stays in effect until SeedRnd replaces the
  // state.
  static Engine::RandomState state = Engine::RandomState::FromSeed(0);
  return state;
}

double _Evaluate_Rand(ArgumentReader& arguments) {
  const Leading a(arguments, 2);
  // One argument is returned as it is, and none gives the 0 that Leading starts with.
  if (a.count < 2) return a.v[0];
  // A draw of 0.25 turns Rand(10, 20) into 12.5. The bounds may also be given in reverse: Rand(20,
  // 10) then gives 17.5.
  return a.v[0] + (a.v[1] - a.v[0]) * Rnd().NextDouble();
}

double _Evaluate_RandInt(ArgumentReader& arguments) {
  const Leading a(arguments, 2);
  if (a.count == 0) return 0;
  if (a.count == 1) return Truncated(a.v[0]);
  // Both bounds are truncated first, so RandInt(1.9, 4.2) asks for a range from 1 to 4. The draw
  // comes from Engine::Random, not from Rnd.
  return Engine::Random::Range(Truncated(a.v[0]), Truncated(a.v[1]));
}

// The whole list is read before the choice, since a reader does not tell how many values it has.
double _Evaluate_Rands(ArgumentReader& arguments) {
  std::vector<double> all;
  double v = 0;
  while (arguments.Next(v)) all.push_back(v);
  return ArrayExtensions::GetRandom(all);
}

double _Evaluate_Repeat(ArgumentReader& arguments) {
  return Wrapped(arguments,
                 [](double v, double min, double max) { return MathUtils::Repeat(v, min, max); });
}

double _Evaluate_Yoyo(ArgumentReader& arguments) {
  return Wrapped(arguments,
                 [](double v, double min, double max) { return MathUtils::PingPong(v, min, max); });
}

// Both branches are pulled before the condition is tested. Without a third argument a false
// condition gives 0, and so does a call with fewer than two arguments.
double _Evaluate_If(ArgumentReader& arguments) {
  const Leading a(arguments, 3);
  if (a.count < 2) return 0;
  return a.v[0] > 0 ? a.v[1] : (a.count >= 3 ? a.v[2] : 0);
}

double EvaluateMulti(FormulaFunction func, ArgumentReader& arguments) {
  double v = 0;
  switch (func) {
    case FormulaFunction::Min:
      return MinMax(arguments, false);
    case FormulaFunction::Max:
      return MinMax(arguments, true);
    case FormulaFunction::Any:
      while (arguments.Next(v)) {
        // The first true value settles the result, and the arguments after it are not pulled. An
        // empty list gives 0.
        if (v > 0) return 1;
      }
      return 0;
    case FormulaFunction::All:
      while (arguments.Next(v)) {
        // Written as a negation so that NaN counts as false. An empty list gives 1.
        if (!(v > 0)) return 0;
      }
      return 1;
    case FormulaFunction::Rand:
      return _Evaluate_Rand(arguments);
    case FormulaFunction::RandInt:
      return _Evaluate_RandInt(arguments);
    case FormulaFunction::Rands:
      return _Evaluate_Rands(arguments);
    case FormulaFunction::Repeat:
      return _Evaluate_Repeat(arguments);
    case FormulaFunction::Yoyo:
      return _Evaluate_Yoyo(arguments);
    case FormulaFunction::If:
      return _Evaluate_If(arguments);
    default:
      return 0;
  }
}

double EvaluateMulti(FormulaFunction func, std::span<const double> arguments) {
  SpanReader reader(arguments);
  return EvaluateMulti(func, reader);
}

// A negative seed wraps around in the unsigned cast, so -1 becomes the largest 64-bit value, a
// seed like any other.
void SeedRnd(int seed) { Rnd() = Engine::RandomState::FromSeed(std::uint64_t(seed)); }

}  // namespace FormulaFunctionUtils

}  // namespace Lumora
