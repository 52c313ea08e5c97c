#pragma once
// The number pair: groupees that hold a single-precision number, and a grouper that folds them
// by sum or product from a seed and sends the result to content as double, float, long and int.

#include "framework/components/grouping/grouper.h"

namespace Lumora {

class NumberGrouper;

class NumberGroupee : public AGroupee<double, NumberGrouper> {
 public:
  // Kept in single precision: 0.1 reads back as 0.100000001490116...
  double Value() const override { return value; }

  static void Describe(Engine::TypeBuilder<NumberGroupee>& type);

 protected:
  void DoSetValue(double val) override { value = static_cast<float>(val); }

 private:
  float value = 0.0f;
};

class NumberGrouper : public AGrouper<double, NumberGroupee> {
 public:
  enum class Aggregation { Sum = 0, Product = 1 };
  struct ConfigNumber {
    Aggregation aggregation = Aggregation::Sum;
    float seedValue = 0.0f;
    bool triggerValueEvents = true;
    DoubleEvent onValueChanged_Double;
    FloatEvent onValueChanged_Float;
    LongEvent onValueChanged_Long;
    IntEvent onValueChanged_Int;
    static void Describe(Engine::TypeBuilder<ConfigNumber>& type);
  };

  const ConfigNumber& NumberConfig() const { return numberConfig; }

  // The seed folded with every aggregable child's value, computed on each read.
  double GroupValue() const override;
  // The grouper's change, then the group value to each content event that is set.
  void InvokeChanged() override;

  static void Describe(Engine::TypeBuilder<NumberGrouper>& type);

 private:
  ConfigNumber numberConfig;
};

}  // namespace Lumora
