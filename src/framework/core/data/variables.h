#pragma once
// The concrete value assets with settable values. VariableNumberCSO and VariableDoubleCSO save
// their value into their node; the others live in memory only. Notifying setters raise the change
// event on every call, also when the value stays the same.

#include <string>

#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/data/value_cso.h"

namespace Lumora::Composition {

class VariableBoolCSO : public BoolCSO {
 public:
  bool Value() const override { return _bool; }
  void SetValue(bool value) { _bool = value; }
  static void Describe(Engine::TypeBuilder<VariableBoolCSO>& type);

 protected:
  bool _bool = false;
};

class NumberCSO : public IntCSO {
 public:
  int Value() const override { return _number; }
  void SetValue(int value) { _number = value; }
  static void Describe(Engine::TypeBuilder<NumberCSO>& type);

 protected:
  int _number = 0;
};

// Saved under "Value"; wakes to 0.
class VariableNumberCSO : public IntCSO {
 public:
  int Value() const override { return _number; }
  void SetValue(int value) { _number = value; }
  void SetValueChanged(int value);
  void Add(int value) { _number += value; }
  void Minus(int value) { _number -= value; }

  void WakeUp() override;
  void SavePersistentData(Core::Data::PersistentData& data) override;
  void LoadPersistentData(Core::Data::PersistentData& data) override;
  static void Describe(Engine::TypeBuilder<VariableNumberCSO>& type);

 protected:
  int _number = 0;
};

// Saved under "CurrentValue"; a node without the key gives the start value.
class VariableDoubleCSO : public DoubleCSO {
 public:
  double CurrentValue = 0;

  double Value() const override { return CurrentValue; }
  void SetValue(double value) { CurrentValue = value; }
  void SetValueOnChanged(double value);
  void Add(double value);
  void Add_Int(int value) { Add(static_cast<double>(value)); }
  void Add_Float(float value) { Add(static_cast<double>(value)); }

  void SavePersistentData(Core::Data::PersistentData& data) override;
  void LoadPersistentData(Core::Data::PersistentData& data) override;
  static void Describe(Engine::TypeBuilder<VariableDoubleCSO>& type);

 protected:
  double _startValue = 0;
};

class VariableLevelCSO : public DoubleCSO {
 public:
  double Value() const override { return _level; }
  void SetValue(double value) { _level = value; }
  static void Describe(Engine::TypeBuilder<VariableLevelCSO>& type);

 protected:
  double _level = 0;
};

class VarialbleDoubleTempCSO : public DoubleCSO {
 public:
  double Value() const override { return _number; }
  void SetValue(double value) { _number = value; }
  void SetValueOnChanged(double value);
  static void Describe(Engine::TypeBuilder<VarialbleDoubleTempCSO>& type);

 protected:
  double _number = 0;
};

class VariableDescriptionCSO : public StringCSO {
 public:
  std::string Value() const override { return _value; }
  static void Describe(Engine::TypeBuilder<VariableDescriptionCSO>& type);

 protected:
  std::string _value;
};

}  // namespace Lumora::Composition
