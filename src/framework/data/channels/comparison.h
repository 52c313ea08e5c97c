#pragma once
// Comparisons that relate two numbers by one operator and keep the answer until an operand
// changes, telling subscribers when it may have changed; and value wrappers that give one number,
// a constant or one numbered value of a value giver, cached until the giver reports a change.

#include <optional>

#include "engine/base/event.h"
#include "engine/reflect/type_builder.h"
#include "framework/data/channels/data_holder.h"
#include "framework/data/values/value_holders.h"
#include "framework/data/values/value_interfaces.h"

namespace Lumora {
// The operator enumeration of the utilities (Equal 1 ... LEqual 32).
enum class ComparisonOperator : int;
}  // namespace Lumora

namespace Lumora::DataArchitecture {

class IComparison {
 public:
  virtual ~IComparison() = default;
  virtual ComparisonOperator Relation() const = 0;
  virtual void SetRelation(ComparisonOperator relation) = 0;
  virtual double A() const = 0;
  virtual void SetA(double a) = 0;
  virtual double B() const = 0;
  virtual void SetB(double b) = 0;
  virtual bool IsTrue() = 0;
  virtual Engine::Event<>& OnResultChanged() = 0;
  virtual void InvokeOnResultChanged() = 0;
};

// Notes the result now and, at Dispose, notifies when it has flipped since.
class ComparisionChangeCheck {
 public:
  explicit ComparisionChangeCheck(IComparison& co) : icomp(co), prevTrue(co.IsTrue()) {}
  void Dispose() {
    if (icomp.IsTrue() != prevTrue) icomp.InvokeOnResultChanged();
  }

  IComparison& icomp;
  bool prevTrue;
};

// Trackable, so that the wrappers of a comparison copied after Setup do not call back into the
// comparison they were copied from once it is gone.
class AComparison : public Engine::Trackable, public IComparison {
 public:
  ComparisonOperator Relation() const final { return _Relation(); }
  void SetRelation(ComparisonOperator relation) final {
    Write([&] { _SetRelation(relation); });
  }
  double A() const final { return _A(); }
  void SetA(double a) final {
    Write([&] { _SetA(a); });
  }
  double B() const final { return _B(); }
  void SetB(double b) final {
    Write([&] { _SetB(b); });
  }
  // Cached until an operand write or InvokeOnResultChanged drops it.
  bool IsTrue() final;
  Engine::Event<>& OnResultChanged() final { return onResultChanged_; }
  void InvokeOnResultChanged() final;

  static void Describe(Engine::TypeBuilder<AComparison>& type);

 protected:
  virtual ComparisonOperator _Relation() const = 0;
  virtual void _SetRelation(ComparisonOperator relation) = 0;
  virtual double _A() const = 0;
  virtual void _SetA(double a) = 0;
  virtual double _B() const = 0;
  virtual void _SetB(double b) = 0;

 private:
  template <class F>
  void Write(F assign) {
    ComparisionChangeCheck check(*this);
    try {
      assign();
    } catch (...) {
      _isTrue.reset();
      check.Dispose();
      throw;
    }
    _isTrue.reset();
    check.Dispose();
  }

  std::optional<bool> _isTrue;
  Engine::Event<> onResultChanged_;
};

class Comparison : public AComparison {
 public:
  ComparisonOperator relation = ComparisonOperator(0);
  double a = 0;
  double b = 0;
  static void Describe(Engine::TypeBuilder<Comparison>& type);

 protected:
  ComparisonOperator _Relation() const override { return relation; }
  void _SetRelation(ComparisonOperator r) override { relation = r; }
  double _A() const override { return a; }
  void _SetA(double v) override { a = v; }
  double _B() const override { return b; }
  void _SetB(double v) override { b = v; }
};

// Trackable, so that a giver drops the subscription of a wrapper that goes away without
// CleanUp instead of calling into freed memory.
class ValueWrapperBase : public Engine::Trackable, public IEvent {
 public:
  double constant = 0;
  Engine::Event<> OnValueChanged;

  Engine::Event<> OnMainEvent() const override { return OnValueChanged; }
  void InvokeMainEvent() override { OnValueChanged.Invoke(); }
  virtual double Value() { return constant; }
  virtual void CleanUp() {}
  virtual void Setup() {}

  static void Describe(Engine::TypeBuilder<ValueWrapperBase>& type);
};

// T is a value giver (a number kind of the component or asset holders).
template <class T>
class ValueWrapper : public ValueWrapperBase {
 public:
  bool useConstant = false;
  Engine::Ref<T> data;
  int index = 0;

  // The constant, or the giver's value read once and kept until it reports this index. Without
  // a giver it reads as the constant.
  double Value() override {
    if (useConstant || !data) return constant;
    if (!_cachedDataValue) _cachedDataValue = data->GetGivingValue(index);
    return *_cachedDataValue;
  }
  void Setup() override {
    ValueWrapperBase::Setup();
    if (!data) return;
    data->OnGivingValueChanged().Remove(this, &ValueWrapper::OnDataChanged);
    data->OnGivingValueChanged().Add(this, &ValueWrapper::OnDataChanged);
  }
  void CleanUp() override {
    ValueWrapperBase::CleanUp();
    if (data) data->OnGivingValueChanged().Remove(this, &ValueWrapper::OnDataChanged);
  }

  static void Describe(Engine::TypeBuilder<ValueWrapper>& type) {
    type.template Base<ValueWrapperBase>()
        .template Constructor<>()
        .Attr("Serializable")
        .Field("useConstant", &ValueWrapper::useConstant)
        .Field("data", &ValueWrapper::data)
        .Field("index", &ValueWrapper::index);
  }

 private:
  void OnDataChanged(int i) {
    if (i != index) return;
    _cachedDataValue.reset();
    if (!useConstant) OnValueChanged.Invoke();
  }

  std::optional<double> _cachedDataValue;
};

using MonoBoolValueWrapper = ValueWrapper<MonoBool>;
using MonoIntValueWrapper = ValueWrapper<MonoInt>;
using MonoFloatValueWrapper = ValueWrapper<MonoFloat>;
using MonoDoubleValueWrapper = ValueWrapper<MonoDouble>;
using ScriptableBoolValueWrapper = ValueWrapper<ScriptableBool>;
using ScriptableIntValueWrapper = ValueWrapper<ScriptableInt>;
using ScriptableFloatValueWrapper = ValueWrapper<ScriptableFloat>;
using ScriptableDoubleValueWrapper = ValueWrapper<ScriptableDouble>;

// Compares two wrapped values; writes of A and B change nothing. Live between Setup and
// CleanUp, which its owner calls.
template <class TA, class TB>
class ValueComparison : public AComparison {
 public:
  ComparisonOperator relation = ComparisonOperator(0);
  TA a;
  TB b;

  // Subscribes once to each wrapper and reports once, changed or not.
  virtual void Setup() {
    a.Setup();
    a.OnValueChanged.Remove(Self(), &AComparison::InvokeOnResultChanged);
    a.OnValueChanged.Add(Self(), &AComparison::InvokeOnResultChanged);
    b.Setup();
    b.OnValueChanged.Remove(Self(), &AComparison::InvokeOnResultChanged);
    b.OnValueChanged.Add(Self(), &AComparison::InvokeOnResultChanged);
    InvokeOnResultChanged();
  }
  virtual void CleanUp() {
    a.CleanUp();
    a.OnValueChanged.Remove(Self(), &AComparison::InvokeOnResultChanged);
    b.CleanUp();
    b.OnValueChanged.Remove(Self(), &AComparison::InvokeOnResultChanged);
  }

  static void Describe(Engine::TypeBuilder<ValueComparison>& type) {
    type.Generic("Lumora.DataArchitecture.ValueComparison",
                 {&Engine::TypeOf<TA>(), &Engine::TypeOf<TB>()})
        .template Base<AComparison>()
        .template Constructor<>()
        .Attr("Serializable")
        .Field("relation", &ValueComparison::relation)
        .Field("a", &ValueComparison::a)
        .Field("b", &ValueComparison::b)
        .Method("Setup", &ValueComparison::Setup)
        .Method("CleanUp", &ValueComparison::CleanUp);
  }

 protected:
  AComparison* Self() { return this; }
  ComparisonOperator _Relation() const override { return relation; }
  void _SetRelation(ComparisonOperator r) override { relation = r; }
  double _A() const override { return const_cast<TA&>(a).Value(); }
  void _SetA(double) override {}
  double _B() const override { return const_cast<TB&>(b).Value(); }
  void _SetB(double) override {}
};

void RegisterComparisonTypes();

}  // namespace Lumora::DataArchitecture
