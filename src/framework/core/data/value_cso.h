#pragma once
// Composed data assets that hold one value and announce its changes. Each kind gives the value a
// typed view (Value), a boxed one (GenericValue) and a number (NumberValue), so that generic code
// can read any of them.

#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"
#include "framework/core/data/composed_so.h"

namespace Lumora::Composition {

class ValueCSOBase : public ComposedSO {
 public:
  Engine::Event<ValueCSOBase*> OnValueChanged;

  virtual Engine::Value GenericValue() const = 0;
  virtual double NumberValue() const = 0;
  virtual void InvokeValueChanged();

  static void Describe(Engine::TypeBuilder<ValueCSOBase>& type);
};

template <class T>
class ValueCSO : public ValueCSOBase {
 public:
  Engine::Value GenericValue() const override { return Engine::Value::From<T>(Value()); }
  virtual T Value() const = 0;

  static void Describe(Engine::TypeBuilder<ValueCSO>& type) {
    type.Generic("Lumora.Composition.ValueCSO", {&Engine::TypeOf<T>()})
        .Abstract()
        .template Base<ValueCSOBase>()
        .Property("Value", &ValueCSO::Value);
  }
};

class BoolCSO : public ValueCSO<bool> {
 public:
  double NumberValue() const override { return Value() ? 1 : 0; }
  static void Describe(Engine::TypeBuilder<BoolCSO>& type);
};

class IntCSO : public ValueCSO<int> {
 public:
  double NumberValue() const override { return Value(); }
  static void Describe(Engine::TypeBuilder<IntCSO>& type);
};

class DoubleCSO : public ValueCSO<double> {
 public:
  double NumberValue() const override { return Value(); }
  static void Describe(Engine::TypeBuilder<DoubleCSO>& type);
};

class StringCSO : public ValueCSO<std::string> {
 public:
  double NumberValue() const override { return Value().empty() ? 0 : 1; }
  static void Describe(Engine::TypeBuilder<StringCSO>& type);
};

class ColorCSO : public ValueCSO<Engine::Color> {
 public:
  double NumberValue() const override { return Value().r; }
  static void Describe(Engine::TypeBuilder<ColorCSO>& type);
};

// T is an engine object type; the value is a reference to one.
template <class T>
class ObjectCSO : public ValueCSO<Engine::Ref<T>> {
 public:
  double NumberValue() const override { return this->Value().Get() ? 1 : 0; }

  static void Describe(Engine::TypeBuilder<ObjectCSO>& type) {
    type.Generic("Lumora.Composition.ObjectCSO", {&Engine::TypeOf<T>()})
        .Abstract()
        .template Base<ValueCSO<Engine::Ref<T>>>();
  }
};

}  // namespace Lumora::Composition
