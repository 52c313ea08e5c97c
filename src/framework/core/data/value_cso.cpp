/*
 * Raises the change event of value assets and registers their kinds with reflection. The event
 * hands over the asset and not the value, so a setter must store the new value before raising it.
 */
#include "framework/core/data/value_cso.h"

#include "engine/reflect/type_builder.h"

namespace Lumora::Composition {

void ValueCSOBase::InvokeValueChanged() {
  if (!OnValueChanged.Empty()) OnValueChanged.Invoke(this);
}

void ValueCSOBase::Describe(Engine::TypeBuilder<ValueCSOBase>& type) {
  type.Name("Lumora.Composition.ValueCSO")
      .Abstract()
      .Base<ComposedSO>()
      .Event("OnValueChanged", &ValueCSOBase::OnValueChanged)
      .Property("GenericValue", &ValueCSOBase::GenericValue)
      .Property("NumberValue", &ValueCSOBase::NumberValue)
      .Method("InvokeValueChanged", &ValueCSOBase::InvokeValueChanged);
}

// This kind and the four after it are abstract because Value is still pure in them. The Value
// property itself is registered one layer up, in ValueCSO.
void BoolCSO::Describe(Engine::TypeBuilder<BoolCSO>& type) {
  type.Abstract().Base<ValueCSO<bool>>();
}
void IntCSO::Describe(Engine::TypeBuilder<IntCSO>& type) { type.Abstract().Base<ValueCSO<int>>(); }
void DoubleCSO::Describe(Engine::TypeBuilder<DoubleCSO>& type) {
  type.Abstract().Base<ValueCSO<double>>();
}
void StringCSO::Describe(Engine::TypeBuilder<StringCSO>& type) {
  type.Abstract().Base<ValueCSO<std::string>>();
}
void ColorCSO::Describe(Engine::TypeBuilder<ColorCSO>& type) {
  type.Abstract().Base<ValueCSO<Engine::Color>>();
}

// The generic kind has no user in the game; made once here so that it stays whole.
template class ObjectCSO<Engine::Object>;

}  // namespace Lumora::Composition
