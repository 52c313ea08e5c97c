#pragma once
// Named doubles that notify when they change, and combiners that compute theirs from child
// parameters (count, min, max, sum, average, boosted sum, products). A change climbs the graph
// at once as a notification; combined values are recomputed only when read.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/mathf.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/data/values/value_interfaces.h"

namespace Lumora::DataArchitecture {

enum class ParameterType : int {
  Value = 0,
  Count = 10,
  Min = 50,
  Max = 51,
  Sum = 100,
  Average = 101,
  BoostSum = 102,
  Product = 200,
  AddOneProduct = 201,
};

class AParameter : public Engine::Trackable, public IValue, public IValueOf<double> {
 public:
  ~AParameter() override { Expire(); }

  std::string name;
  Engine::Event<> OnValueChanged;

  // Truncated toward zero (a value that does not fit throws std::out_of_range); narrowed.
  int ValueInt() const { return Engine::Mathf::ToIntChecked<int>(Value()); }
  long long ValueLong() const { return Engine::Mathf::ToIntChecked<long long>(Value()); }
  float ValueFloat() const { return float(Value()); }
  // Marks the parameter changed and tells its listeners.
  virtual void InvokeChange();

  static void Describe(Engine::TypeBuilder<AParameter>& type);

 protected:
  bool dirty = false;
};

class Parameter : public AParameter {
 public:
  Parameter() = default;
  Parameter(double d) : _value(d) {}  // NOLINT: a number reads as a parameter holding it
  double Value() const override { return _value; }
  // Only a different value notifies.
  void SetValue(double value) override;
  static void Describe(Engine::TypeBuilder<Parameter>& type);

 private:
  double _value = 0;
};

class AParameterCombiner : public AParameter {
 public:
  explicit AParameterCombiner(std::vector<std::shared_ptr<AParameter>> childsArr = {});
  ~AParameterCombiner() override;

  // The cached value, computed again when a child has changed since the last read.
  double Value() const override;
  void SetValue(double) override {}
  // False for this combiner itself, a child it has, or a parameter that reaches this combiner
  // through its own children (which would close a loop; that one is logged).
  bool AddParam(const std::shared_ptr<AParameter>& p);
  bool RemoveParam(const std::shared_ptr<AParameter>& p);
  const std::vector<std::shared_ptr<AParameter>>& Childs() const { return childs; }

  virtual double CalculateValue() const = 0;

  static void Describe(Engine::TypeBuilder<AParameterCombiner>& type);

 protected:
  std::vector<std::shared_ptr<AParameter>> childs;

 private:
  bool Reaches(const AParameter& from) const;
  mutable double _CachedCalculatedValue = 0;
};

// One combiner class per kind; the kinds differ only in their calculation.
template <ParameterType Kind>
class ParameterCombiner : public AParameterCombiner {
 public:
  ParameterCombiner() = default;
  double CalculateValue() const override;
  static void Describe(Engine::TypeBuilder<ParameterCombiner>& type);
};

extern template class ParameterCombiner<ParameterType::Count>;
extern template class ParameterCombiner<ParameterType::Min>;
extern template class ParameterCombiner<ParameterType::Max>;
extern template class ParameterCombiner<ParameterType::Sum>;
extern template class ParameterCombiner<ParameterType::Average>;
extern template class ParameterCombiner<ParameterType::BoostSum>;
extern template class ParameterCombiner<ParameterType::Product>;
extern template class ParameterCombiner<ParameterType::AddOneProduct>;

using CountParameterCombiner = ParameterCombiner<ParameterType::Count>;
using MinParameterCombiner = ParameterCombiner<ParameterType::Min>;
using MaxParameterCombiner = ParameterCombiner<ParameterType::Max>;
using SumParameterCombiner = ParameterCombiner<ParameterType::Sum>;
using AverageParameterCombiner = ParameterCombiner<ParameterType::Average>;
using BoostSumParameterCombine = ParameterCombiner<ParameterType::BoostSum>;
using ProductParameterCombiner = ParameterCombiner<ParameterType::Product>;
using AddOneProductParameterCombiner = ParameterCombiner<ParameterType::AddOneProduct>;

namespace ParameterTypeExt {
// A parameter of value 0 or an empty combiner of the kind; null for another number.
std::shared_ptr<AParameter> CreateInstance(ParameterType type);
}  // namespace ParameterTypeExt

void RegisterParameterTypes();

}  // namespace Lumora::DataArchitecture
