#pragma once
// The idle economy's number models: a two-operator formula of the level with closed-form sums
// over level ranges, a step table of values by level with sums and products over ranges, a
// cost per currency, and a currency balance with an in-flight part that the display leaves out.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/data/values/value_interfaces.h"

namespace Lumora::Idle {

enum class CurrencyType : int { Coin = 0, Diamond = 1 };

namespace CurrencyTypeExt {
// "$", "◇", or empty for another number.
std::string Symbol(CurrencyType t);
}  // namespace CurrencyTypeExt

// f(x) = a op1 (b op2 x); by default 1 + x.
class IncrementNumber {
 public:
  enum class Operator : int { Add = 0, Mult = 1, Pow = 2 };

  IncrementNumber() = default;
  IncrementNumber(double va, double vb) : a(va), b(vb) {}
  // With expo, f(x) = va * vb^x.
  IncrementNumber(double va, double vb, bool expo)
      : a(va),
        op1(expo ? Operator::Mult : Operator::Add),
        b(vb),
        op2(expo ? Operator::Pow : Operator::Mult) {}

  double a = 1;
  Operator op1 = Operator::Add;
  double b = 1;
  Operator op2 = Operator::Mult;

  double GetValue(double x) const;
  double GetValueAuto(double x) const;
  // The sum of f over x1, x1 + dx, ... up to x2, in closed form where the range is whole. A walk
  // whose step no longer moves x (far out on the number line) throws std::invalid_argument.
  double GetValue(double x1, double x2, double dx) const;
  double GetValueBrute(double x1, double x2, double dx) const;

  static double _Calc(double x, Operator op, double y);
  static bool _IsInt(double d);
  static double _GeometricProgression(double r, int n1, int n2);
  static double _Aggregate(double y1, double y2, double step, Operator op, int& stepsOut);

  static void Describe(Engine::TypeBuilder<IncrementNumber>& type);
};

// A value by integer level: the value of the last step at or below the level.
class StepNumber {
 public:
  struct Step {
    int step = 0;
    double value = 0;
    static void Describe(Engine::TypeBuilder<Step>& type);
  };

  std::vector<Step> steps;

  void Sort();
  // Null below the first step.
  const Step* GetStep(int step);
  double GetValue(int step, double defaultVal);
  bool IsStep(int step) const;
  double GetSum(int from, int to, bool atStepsOnly);
  double GetProduct(int from, int to, bool atStepsOnly);
  double GetSumBrute(int from, int to, bool atStepsOnly);

  static void Describe(Engine::TypeBuilder<StepNumber>& type);

 private:
  bool _sorted = false;
};

class CurrencyCost {
 public:
  CurrencyType type = CurrencyType::Coin;
  std::shared_ptr<IncrementNumber> cash = std::make_shared<IncrementNumber>();
  std::shared_ptr<IncrementNumber> diamond = std::make_shared<IncrementNumber>();

  // Coin uses cash, any other type diamond; 0 without a formula.
  const IncrementNumber* Formula() const;
  double GetCost(int level) const;
  double GetCost(int levelFrom, int levelTo) const;

  static void Describe(Engine::TypeBuilder<CurrencyCost>& type);
};

class CurrencyValue : public DataArchitecture::IValue, public DataArchitecture::IValueOf<double> {
 public:
  Engine::Event<> OnValueChanged;
  Engine::Event<> OnDisplayValueChanged;

  double Value() const override { return _value; }
  // Every write tells both lists, the value first.
  void SetValue(double value) override;
  double FlyingValue() const { return _flyingValue; }
  void SetFlyingValue(double value);
  double DisplayValue() const { return _value - _flyingValue; }
  operator double() const { return _value; }  // NOLINT: reads as its balance
  std::string ToString() const;

  static void Describe(Engine::TypeBuilder<CurrencyValue>& type);

 private:
  double _value = 0;
  double _flyingValue = 0;
};

void RegisterNumberTypes();

}  // namespace Lumora::Idle
