/*
 * Holds the notifying setters and the persistence of the value assets, and registers them with
 * reflection. Setters store first and raise the event second, so a listener that reads the asset
 * sees the new value. The wake-up, save and load overrides call the base first, which handles the
 * child assets, and then treat their own number.
 */
#include "framework/core/data/variables.h"

#include "engine/reflect/type_builder.h"

namespace Lumora::Composition {

void VariableNumberCSO::SetValueChanged(int value) {
  _number = value;
  InvokeValueChanged();
}

// Wake-up discards the number in memory, so it has to run before the load: 7 becomes 0 here, and a
// saved 5 then makes it 5.
void VariableNumberCSO::WakeUp() {
  ComposedSO::WakeUp();
  _number = 0;
}

void VariableNumberCSO::SavePersistentData(Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  data.Set("Value", _number);
}

// Falls back to the same 0 as wake-up. The number is assigned directly, so listeners get no event
// for a loaded value.
void VariableNumberCSO::LoadPersistentData(Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  _number = data.Get<int>("Value", 0);
}

void VariableDoubleCSO::SetValueOnChanged(double value) {
  CurrentValue = value;
  InvokeValueChanged();
}

// Add_Int and Add_Float end up here as well, so they also notify: 10 plus 2.5 gives 12.5 and one
// event.
void VariableDoubleCSO::Add(double value) {
  CurrentValue += value;
  InvokeValueChanged();
}

void VariableDoubleCSO::SavePersistentData(Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  data.Set("CurrentValue", CurrentValue);
}

// The start value is only a fallback for a missing key: with a start of 100, an empty node gives
// 100, but a saved 0 stays 0. The key must match the one used by the save.
void VariableDoubleCSO::LoadPersistentData(Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  CurrentValue = data.Get<double>("CurrentValue", _startValue);
}

void VarialbleDoubleTempCSO::SetValueOnChanged(double value) {
  _number = value;
  InvokeValueChanged();
}

void VariableBoolCSO::Describe(Engine::TypeBuilder<VariableBoolCSO>& type) {
  type.Base<BoolCSO>()
      .Constructor<>()
      .Field("_bool", &VariableBoolCSO::_bool)
      .Method("SetValue", &VariableBoolCSO::SetValue);
}

void NumberCSO::Describe(Engine::TypeBuilder<NumberCSO>& type) {
  type.Base<IntCSO>()
      .Constructor<>()
      .Field("_number", &NumberCSO::_number)
      .Method("SetValue", &NumberCSO::SetValue);
}

// Of the methods offered here only SetValueChanged raises the event; Add and Minus change the
// number silently, unlike Add of VariableDoubleCSO.
void VariableNumberCSO::Describe(Engine::TypeBuilder<VariableNumberCSO>& type) {
  type.Base<IntCSO>()
      .Constructor<>()
      .Field("_number", &VariableNumberCSO::_number)
      .Method("SetValue", &VariableNumberCSO::SetValue)
      .Method("SetValueChanged", &VariableNumberCSO::SetValueChanged)
      .Method("Add", &VariableNumberCSO::Add)
      .Method("Minus", &VariableNumberCSO::Minus);
}

void VariableDoubleCSO::Describe(Engine::TypeBuilder<VariableDoubleCSO>& type) {
  type.Base<DoubleCSO>()
      .Constructor<>()
      .Field("_startValue", &VariableDoubleCSO::_startValue)
      .Field("CurrentValue", &VariableDoubleCSO::CurrentValue)
      .Method("SetValue", &VariableDoubleCSO::SetValue)
      .Method("SetValueOnChanged", &VariableDoubleCSO::SetValueOnChanged)
      .Method("Add", &VariableDoubleCSO::Add)
      .Method("Add_Int", &VariableDoubleCSO::Add_Int)
      .Method("Add_Float", &VariableDoubleCSO::Add_Float);
}

void VariableLevelCSO::Describe(Engine::TypeBuilder<VariableLevelCSO>& type) {
  type.Base<DoubleCSO>()
      .Constructor<>()
      .Field("_level", &VariableLevelCSO::_level)
      .Method("SetValue", &VariableLevelCSO::SetValue);
}

void VarialbleDoubleTempCSO::Describe(Engine::TypeBuilder<VarialbleDoubleTempCSO>& type) {
  type.Base<DoubleCSO>()
      .Constructor<>()
      .Field("_number", &VarialbleDoubleTempCSO::_number)
      .Method("SetValue", &VarialbleDoubleTempCSO::SetValue)
      .Method("SetValueOnChanged", &VarialbleDoubleTempCSO::SetValueOnChanged);
}

// This asset has no setter, so its text comes from the registered field.
void VariableDescriptionCSO::Describe(Engine::TypeBuilder<VariableDescriptionCSO>& type) {
  type.Base<StringCSO>().Constructor<>().Field("_value", &VariableDescriptionCSO::_value);
}

}  // namespace Lumora::Composition
