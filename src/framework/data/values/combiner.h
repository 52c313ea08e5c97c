#pragma once
// Number assets whose value is computed, not written: a constant combined with a list of other
// number assets by a sum, a product, or the two offset rules. A combiner listens to its
// variables and recomputes, and so announces, whenever one of them is written.

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "engine/reflect/value.h"
#include "framework/data/values/value_holders.h"

namespace Lumora::DataArchitecture {

enum class CombinerType : int { Sum = 0, Product = 10, SubOneSum = 100, AddOneProduct = 110 };

class ICombiner {
 public:
  virtual ~ICombiner() = default;
  virtual std::vector<Engine::Value> ObjectVariables() const = 0;
  virtual std::string GetFormulaString() const = 0;
  virtual void Setup() = 0;
  virtual void Recalculate() = 0;
  virtual void CleanUp() = 0;
};

template <class T>
class ICombinerOf : public ICombiner {
 public:
  virtual T GetCombinedValue() const = 0;
};

namespace CombinerExt {
// "{0} + sum(variables) = {1}" and its kin, under the device's number format; empty for a type
// outside the enumeration.
std::string Internal_GetFormulaString(CombinerType type, double constant, double finalValue);
std::string Internal_GetFormulaString(CombinerType type, float constant, float finalValue);

// Calls modify with each present item; nothing without a sequence or a callback.
template <class T, class Sequence>
void Internal_HelpModifyListen(ICombiner&, const Sequence* ie,
                               const std::function<void(const Engine::Ref<T>&)>& modify) {
  if (!ie || !modify) return;
  for (const auto& item : *ie) {
    if (item) modify(item);
  }
}

// True when `start` is reached again through the variables of the combiners below `from`.
bool Reaches(const ICombiner& from, const Engine::Object* start);
}  // namespace CombinerExt

// T is double or float; all arithmetic stays in T.
template <class T>
class ScriptableCombiner : public NumberGiver<ScriptableValue<T>>, public ICombinerOf<T> {
 public:
  using Variable = NumberGiver<ScriptableValue<T>>;
  using ValueHolder<Engine::DataAsset, T>::SetValue;

  T constant{};
  std::vector<Engine::Ref<Variable>> variables;
  CombinerType type = CombinerType::Sum;

  // A direct write is refused with an error and becomes a recalculation.
  void SetValue(T) override;
  void Recalculate() override {
    this->_value = GetCombinedValue();
    this->InvokeMainEvent();
  }
  std::vector<Engine::Value> ObjectVariables() const override {
    std::vector<Engine::Value> list;
    for (const auto& v : variables) list.push_back(Engine::Value::From(v));
    return list;
  }
  std::string GetFormulaString() const override {
    return CombinerExt::Internal_GetFormulaString(type, constant, GetCombinedValue());
  }
  // Each listed variable carries this combiner once; the combiner does not listen to itself,
  // nor to a variable through which it would hear its own change again.
  void Setup() override;
  void CleanUp() override {
    CombinerExt::Internal_HelpModifyListen<Variable>(
        *this, &variables, [this](const Engine::Ref<Variable>& v) {
          v->OnValueChanged.Remove(this, kRecalculateKey);
        });
  }
  T GetCombinedValue() const override {
    T x = constant;
    for (const auto& v : variables) {
      if (!v) continue;
      const T value = v->Value();
      switch (type) {
        case CombinerType::Sum:
          x = x + value;
          break;
        case CombinerType::Product:
          x = x * value;
          break;
        case CombinerType::SubOneSum:
          x = x + (value - T(1));
          break;
        case CombinerType::AddOneProduct:
          x = x * (value + T(1));
          break;
      }
    }
    return x;
  }

  // Loading the asset starts the listening.
  void OnLoaded() override { Setup(); }
  ~ScriptableCombiner() override { CleanUp(); }

  static void Describe(Engine::TypeBuilder<ScriptableCombiner>& type) {
    type.template Base<Variable>()
        .template Interface<ICombiner>()
        .template Constructor<>()
        .Field("constant", &ScriptableCombiner::constant)
        .Field("variables", &ScriptableCombiner::variables)
        .Field("type", &ScriptableCombiner::type)
        .Method("Recalculate", &ScriptableCombiner::Recalculate)
        .Method("GetFormulaString", &ScriptableCombiner::GetFormulaString)
        .Method("Setup", &ScriptableCombiner::Setup)
        .Method("CleanUp", &ScriptableCombiner::CleanUp);
  }

 private:
  static constexpr std::uintptr_t kRecalculateKey = 1;
};

extern template class ScriptableCombiner<double>;
extern template class ScriptableCombiner<float>;
using ScriptableCombinerDouble = ScriptableCombiner<double>;
using ScriptableCombinerFloat = ScriptableCombiner<float>;

void RegisterCombinerTypes();

}  // namespace Lumora::DataArchitecture
