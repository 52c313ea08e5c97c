/*
 * Evaluates level formulas and step tables, sums them over level ranges, and turns them into
 * prices and balances. A range sum of a formula uses closed-form arithmetic where one is coded and
 * otherwise walks the range, adding value after value. A step table is sorted on its first lookup
 * and then read as runs of constant value, so the work for a range grows with the steps and not
 * with the levels. Prices go through the formula picked by the currency type, and a balance stores
 * its new number before it tells its listeners.
 */
#include "framework/data/idle/idle_numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/base/mathf.h"
#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "framework/util/math_utils.h"

namespace Lumora::Idle {

using Op = IncrementNumber::Operator;

std::string CurrencyTypeExt::Symbol(CurrencyType t) {
  switch (t) {
    case CurrencyType::Coin:
      return "$";
    case CurrencyType::Diamond:
      return "\u25C7";
  }
  return "";
}

// An operator outside the enum hands x back unchanged, so GetValueAuto yields plain a when op1 is
// such a number.
double IncrementNumber::_Calc(double x, Operator op, double y) {
  switch (op) {
    case Op::Add:
      return x + y;
    case Op::Mult:
      return x * y;
    case Op::Pow:
      return std::pow(x, y);
  }
  return x;
}

// Holds for negative whole numbers too, since fmod gives -0 there, which equals 0. Infinity and
// NaN produce NaN and count as not whole, which keeps them out of the closed forms.
bool IncrementNumber::_IsInt(double d) { return std::fmod(d, 1.0) == 0; }

namespace {
// The sum of r^i for whole i from n1 to n2, for ends beyond the int range too.
double GeometricSum(double r, double n1, double n2) {
  // A ratio of 1 would divide by zero below; every term is then 1, so the sum is the number of
  // terms.
  if (r == 1) return n2 - n1 + 1;
  // With r = 2 from 1 to 3: (2 - 16) / (1 - 2) = 14, which is 2 + 4 + 8.
  return (std::pow(r, n1) - std::pow(r, n2 + 1)) / (1 - r);
}

// Calls visit with x1, x1 + step, ... while x <= x2. A step too small to move x on (far out on
// the number line) would walk for ever, so it throws instead.
template <class F>
void Walk(double x1, double x2, double step, F visit) {
  for (double x = x1; x <= x2; x += step) {
    visit(x);
    // With a step of 1 this happens at 2^53, where x + 1 rounds back to x. The test follows the
    // visit, so the values up to that point have already been handed over when it throws.
    if (x + step == x) {
      throw std::invalid_argument("a step of " + std::to_string(step) + " does not move past " +
                                  std::to_string(x));
    }
  }
}
}  // namespace

// The int ends become doubles in the call, so n2 + 1 cannot overflow even at the largest int.
double IncrementNumber::_GeometricProgression(double r, int n1, int n2) {
  return GeometricSum(r, n1, n2);
}

// An empty range leaves the starting value, 0 for Add and 1 otherwise, with stepsOut at 0. From 1
// to 3 by 1 with Mult, the result is 6 and stepsOut is 3.
double IncrementNumber::_Aggregate(double y1, double y2, double step, Operator op, int& stepsOut) {
  if (step <= 0) step = 1;
  stepsOut = 0;
  double result = op == Op::Add ? 0 : 1;
  Walk(y1, y2, step, [&](double y) {
    ++stepsOut;
    result = op == Op::Add ? result + y : (op == Op::Mult ? result * y : std::pow(result, y));
  });
  return result;
}

double IncrementNumber::GetValueAuto(double x) const { return _Calc(a, op1, _Calc(b, op2, x)); }

// Spells out each operator pair; an operator outside the enum ends up in GetValueAuto. For Mult
// with Mult this multiplies a by b first, while GetValueAuto starts with b * x, so the last digits
// of the two can differ.
double IncrementNumber::GetValue(double x) const {
  switch (op1) {
    case Op::Add:
      if (op2 == Op::Add) return a + b + x;
      if (op2 == Op::Mult) return a + b * x;
      if (op2 == Op::Pow) return a + std::pow(b, x);
      break;
    case Op::Mult:
      if (op2 == Op::Add) return a * (b + x);
      if (op2 == Op::Mult) return a * b * x;
      if (op2 == Op::Pow) return a * std::pow(b, x);
      break;
    case Op::Pow:
      if (op2 == Op::Add) return std::pow(a, b + x);
      if (op2 == Op::Mult) return std::pow(a, b * x);
      if (op2 == Op::Pow) return std::pow(a, std::pow(b, x));
      break;
  }
  return GetValueAuto(x);
}

// The fallback for sums without a closed form, and a reference to compare the closed forms with. A
// dx that is not above 0 counts as 1.
double IncrementNumber::GetValueBrute(double x1, double x2, double dx) const {
  const double step = dx > 0 ? dx : 1;
  double sum = 0;
  Walk(x1, x2, step, [&](double x) { sum += GetValue(x); });
  return sum;
}

double IncrementNumber::GetValue(double x1, double x2, double dx) const {
  // A single point needs no walk, so it works even so far out that Walk would throw.
  if (x2 == x1) return GetValue(x1);
  if (x2 < x1) return 0;
  const double step = dx > 0 ? dx : 1;
  // Compares dx itself and not step, so a dx of 0 is walked in steps of 1 even between whole ends.
  const bool whole = _IsInt(x1) && _IsInt(x2) && dx == 1;
  if (op1 == Op::Pow) return GetValueBrute(x1, x2, step);
  if (op2 == Op::Pow) {
    if (!whole) return GetValueBrute(x1, x2, step);
    // Summing a + b^x gives the geometric sum plus a once per term; with Mult, a is a common
    // factor.
    const double s = GeometricSum(b, x1, x2);
    if (op1 == Op::Add) return s + (x2 - x1 + 1) * a;
    if (op1 == Op::Mult) return a * s;
    return GetValueBrute(x1, x2, step);
  }
  // The remaining pairs are linear in x, so the number of terms and the sum of x are enough. For
  // the default 1 + x from 1 to 3: n = 3, sumX = (1 + 3) * 3 / 2 = 6, and 1 * 6 + 1 * 3 = 9, which
  // is 2 + 3 + 4.
  double n = 0, sumX = 0;
  if (whole) {
    n = x2 - x1 + 1;
    sumX = (x1 + x2) * n / 2;
  } else {
    Walk(x1, x2, step, [&](double x) {
      ++n;
      sumX += x;
    });
  }
  if (op1 == Op::Add && op2 == Op::Add) return sumX + (a + b) * n;
  if (op1 == Op::Add && op2 == Op::Mult) return b * sumX + a * n;
  if (op1 == Op::Mult && op2 == Op::Add) return a * (sumX + b * n);
  if (op1 == Op::Mult && op2 == Op::Mult) return sumX * (a * b);
  return GetValueBrute(x1, x2, step);
}

void IncrementNumber::Describe(Engine::TypeBuilder<IncrementNumber>& type) {
  Engine::TypeBuilder<Operator>()
      .Name("Lumora.Idle.IncrementNumber.Operator")
      .Entry("Add", Op::Add)
      .Entry("Mult", Op::Mult)
      .Entry("Pow", Op::Pow);
  type.Name("Lumora.Idle.IncrementNumber")
      .Attr("Serializable")
      .Constructor<>()
      .Constructor<double, double>()
      .Constructor<double, double, bool>()
      .Field("a", &IncrementNumber::a)
      .Field("op1", &IncrementNumber::op1)
      .Field("b", &IncrementNumber::b)
      .Field("op2", &IncrementNumber::op2);
}

// Lookups sort only while the flag is unset, so code that edits steps after the first lookup must
// call this again. Steps with equal numbers end up in no particular order.
void StepNumber::Sort() {
  std::sort(steps.begin(), steps.end(),
            [](const Step& x, const Step& y) { return x.step < y.step; });
  _sorted = true;
}

// Scans from the back, so the first hit is the highest step not above the level: with steps 0, 10
// and 20, level 15 finds 10. The pointer refers into steps and lasts only until that vector
// changes.
const StepNumber::Step* StepNumber::GetStep(int step) {
  if (!_sorted) Sort();
  for (std::size_t i = steps.size(); i-- > 0;) {
    if (steps[i].step <= step) return &steps[i];
  }
  return nullptr;
}

double StepNumber::GetValue(int step, double defaultVal) {
  const Step* found = GetStep(step);
  return found ? found->value : defaultVal;
}

bool StepNumber::IsStep(int step) const {
  return std::any_of(steps.begin(), steps.end(), [&](const Step& s) { return s.step == step; });
}

namespace {
// Walks the runs of constant value inside [from, to]: each present run's value and length.
template <class F>
void Runs(StepNumber& number, std::vector<StepNumber::Step>& steps, int from, int to, F run) {
  // The run already in force at from, if there is one; levels before the first step belong to no
  // run. With value 5 from step 0 and 7 from step 10, the range 8 to 12 gives 5 with length 10 - 8
  // = 2, then 7 with length 12 - 10 + 1 = 3, a sum of 31.
  std::optional<StepNumber::Step> current;
  if (const StepNumber::Step* p = number.GetStep(from)) current = *p;
  for (const StepNumber::Step& s : steps) {
    if (s.step < from || s.step > to) continue;
    // A step exactly at from is also the current run, so it closes with length 0 before it starts
    // again. The subtraction is in double because the distance between two ints can exceed the int
    // range.
    if (current) run(current->value, double(s.step) - std::max<double>(from, current->step));
    current = s;
  }
  if (current) run(current->value, double(to) - std::max<double>(from, current->step) + 1);
}
}  // namespace

double StepNumber::GetSum(int from, int to, bool atStepsOnly) {
  double sum = 0;
  // Counts each step in the range once, however long its value holds; order does not matter here,
  // so nothing is sorted.
  if (atStepsOnly) {
    for (const Step& s : steps) {
      if (s.step >= from && s.step <= to) sum += s.value;
    }
    return sum;
  }
  if (!_sorted) Sort();
  Runs(*this, steps, from, to, [&](double value, double length) { sum += value * length; });
  return sum;
}

// Each run multiplies by its value raised to its length, so a 2 that holds for three levels
// contributes 8. Levels before the first step leave the product alone, and without steps the
// result is 1.
double StepNumber::GetProduct(int from, int to, bool atStepsOnly) {
  double product = 1;
  if (atStepsOnly) {
    for (const Step& s : steps) {
      if (s.step >= from && s.step <= to) product *= s.value;
    }
    return product;
  }
  if (!_sorted) Sort();
  Runs(*this, steps, from, to, [&](double value, double length) {
    product *= MathUtils::PositiveIntPow(value, Engine::Mathf::ToIntChecked<int>(length));
  });
  return product;
}

double StepNumber::GetSumBrute(int from, int to, bool atStepsOnly) {
  if (atStepsOnly) return GetSum(from, to, true);
  double sum = 0;
  // The counter is wider than int, so the loop can end when to is the largest int. The default of
  // 0 matches GetSum, which adds nothing for levels before the first step.
  for (long long n = from; n <= to; ++n) sum += GetValue(int(n), 0);
  return sum;
}

void StepNumber::Step::Describe(Engine::TypeBuilder<Step>& type) {
  type.Name("Lumora.Idle.StepNumber.Step")
      .Attr("Serializable")
      .Field("step", &Step::step)
      .Field("value", &Step::value);
}

void StepNumber::Describe(Engine::TypeBuilder<StepNumber>& type) {
  type.Name("Lumora.Idle.StepNumber")
      .Attr("Serializable")
      .Constructor<>()
      .Field("steps", &StepNumber::steps);
}

// The pointer is borrowed from the shared_ptr member and is null when that member is empty, which
// both GetCost overloads check.
const IncrementNumber* CurrencyCost::Formula() const {
  return (type == CurrencyType::Coin ? cash : diamond).get();
}

double CurrencyCost::GetCost(int level) const {
  const IncrementNumber* f = Formula();
  return f ? f->GetValue(level) : 0;
}

// Both ends are included, and a levelFrom above levelTo costs 0.
double CurrencyCost::GetCost(int levelFrom, int levelTo) const {
  const IncrementNumber* f = Formula();
  return f ? f->GetValue(levelFrom, levelTo, 1) : 0;
}

void CurrencyCost::Describe(Engine::TypeBuilder<CurrencyCost>& type) {
  type.Name("Lumora.Idle.CurrencyCost")
      .Attr("Serializable")
      .Constructor<>()
      .Field("type", &CurrencyCost::type)
      .Field("cash", &CurrencyCost::cash)
      .Field("diamond", &CurrencyCost::diamond);
}

// Stores first, so a listener that reads Value or DisplayValue sees the new state. The display
// event follows because DisplayValue is derived from the balance.
void CurrencyValue::SetValue(double value) {
  _value = value;
  OnValueChanged.Invoke();
  OnDisplayValueChanged.Invoke();
}

// The balance itself does not change, so only the display event is raised. With a balance of 100,
// a flying value of 30 displays 70, and setting it back to 0 displays 100.
void CurrencyValue::SetFlyingValue(double value) {
  _flyingValue = value;
  OnDisplayValueChanged.Invoke();
}

std::string CurrencyValue::ToString() const { return Engine::ToString(Engine::FormatArg(_value)); }

void CurrencyValue::Describe(Engine::TypeBuilder<CurrencyValue>& type) {
  type.Name("Lumora.Idle.CurrencyValue")
      .Constructor<>()
      .Event("OnValueChanged", &CurrencyValue::OnValueChanged)
      .Event("OnDisplayValueChanged", &CurrencyValue::OnDisplayValueChanged)
      .Property("Value", &CurrencyValue::Value, &CurrencyValue::SetValue)
      .Property("FlyingValue", &CurrencyValue::FlyingValue, &CurrencyValue::SetFlyingValue)
      .Property("DisplayValue", &CurrencyValue::DisplayValue)
      .Method("ToString", &CurrencyValue::ToString);
}

// IncrementNumber::Operator has no line here because IncrementNumber::Describe builds its entry
// itself.
void RegisterNumberTypes() {
  Engine::TypeBuilder<CurrencyType>()
      .Name("Lumora.Idle.CurrencyType")
      .Entry("Coin", CurrencyType::Coin)
      .Entry("Diamond", CurrencyType::Diamond);
  Engine::Register<IncrementNumber>();
  Engine::Register<StepNumber::Step>();
  Engine::Register<StepNumber>();
  Engine::Register<CurrencyCost>();
  Engine::Register<CurrencyValue>();
}

}  // namespace Lumora::Idle
