/*
 * Works out a comparison's answer on demand, keeps it, and describes the comparison and wrapper
 * types for reflection. The setters take the old answer first, assign, drop the cache and compare
 * again, so a write that leaves the answer as it was raises nothing. A wrapper that reports a new
 * value goes straight to InvokeOnResultChanged, which notifies without comparing.
 */
#include "framework/data/channels/comparison.h"

#include "framework/util/comparison_operator.h"

namespace Lumora::DataArchitecture {

bool AComparison::IsTrue() {
  // Operands are read only while the cache is empty, so assigning the fields relation, a or b
  // directly leaves the old answer standing until something drops it.
  if (!_isTrue) _isTrue = ComparisionOperatorUtils::IsTrue(_Relation(), _A(), _B());
  return *_isTrue;
}

void AComparison::InvokeOnResultChanged() {
  // Dropped before the event is raised, so that a subscriber calling IsTrue gets an answer from
  // the current operands.
  _isTrue.reset();
  onResultChanged_.Invoke();
}

void AComparison::Describe(Engine::TypeBuilder<AComparison>& type) {
  type.Name("Lumora.DataArchitecture.AComparison")
      .Abstract()
      .Property("Relation", &AComparison::Relation, &AComparison::SetRelation)
      .Property("A", &AComparison::A, &AComparison::SetA)
      .Property("B", &AComparison::B, &AComparison::SetB)
      .Property("IsTrue", &AComparison::IsTrue)
      .Method("InvokeOnResultChanged", &AComparison::InvokeOnResultChanged);
}

void Comparison::Describe(Engine::TypeBuilder<Comparison>& type) {
  type.Name("Lumora.DataArchitecture.Comparison")
      .Base<AComparison>()
      .Constructor<>()
      .Attr("Serializable")
      .Field("relation", &Comparison::relation)
      .Field("a", &Comparison::a)
      .Field("b", &Comparison::b);
}

void ValueWrapperBase::Describe(Engine::TypeBuilder<ValueWrapperBase>& type) {
  type.Name("Lumora.DataArchitecture.ValueWrapper")
      .Interface<IEvent>()
      .Constructor<>()
      .Attr("Serializable")
      .Field("constant", &ValueWrapperBase::constant)
      .Event("OnValueChanged", &ValueWrapperBase::OnValueChanged)
      .Property("Value", &ValueWrapperBase::Value);
}

namespace {
// Names one wrapper type, whose own Describe sets no name, and registers the comparison of that
// wrapper with itself; pairs of two different wrappers are not registered here.
template <class W>
void Wrapper(const std::string& name) {
  Engine::TypeBuilder<W>().Name("Lumora.DataArchitecture." + name);
  Engine::Register<ValueComparison<W, W>>();
}
}  // namespace

void RegisterComparisonTypes() {
  Engine::Register<AComparison>();
  Engine::Register<Comparison>();
  Engine::Register<ValueWrapperBase>();
  Engine::Register<ValueComparison<ValueWrapperBase, ValueWrapperBase>>();
  Wrapper<MonoBoolValueWrapper>("MonoBoolValueWrapper");
  Wrapper<MonoIntValueWrapper>("MonoIntValueWrapper");
  Wrapper<MonoFloatValueWrapper>("MonoFloatValueWrapper");
  Wrapper<MonoDoubleValueWrapper>("MonoDoubleValueWrapper");
  Wrapper<ScriptableBoolValueWrapper>("ScriptableBoolValueWrapper");
  Wrapper<ScriptableIntValueWrapper>("ScriptableIntValueWrapper");
  Wrapper<ScriptableFloatValueWrapper>("ScriptableFloatValueWrapper");
  Wrapper<ScriptableDoubleValueWrapper>("ScriptableDoubleValueWrapper");
}

}  // namespace Lumora::DataArchitecture
