#pragma once
// Plain objects that hold one value and tell their subscribers whenever it is set, optionally
// dropping writes that change nothing. The lightest of the module's notifying value holders.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/event.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/value.h"
#include "framework/data/values/big_int.h"
#include "framework/data/values/value_interfaces.h"

namespace Lumora::DataArchitecture {

// Equality as the holders test it: NaN equals NaN, +0 equals -0, texts compare by characters and
// an absent text equals only another absent one.
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else {
    return a == b;
  }
}

// True when a boxed value is exactly a T, not merely convertible to one.
template <class T>
bool IsExactly(const Engine::Value& value) {
  if constexpr (requires { typename T::value_type; } &&
                std::is_same_v<T, std::optional<std::string>>) {
    return !value.IsNull() && value.GetType() == &Engine::TypeOf<std::string>();
  } else {
    return !value.IsNull() && value.GetType() == &Engine::TypeOf<T>();
  }
}

class EventedValueBase : public IValue, public IEvent {
 public:
  // Drops writes of a value equal to the held one.
  bool checkEquals = false;
  Engine::Event<> OnValueChanged;

  Engine::Event<> OnMainEvent() const override { return OnValueChanged; }
  void InvokeMainEvent() override { TriggerChanged(); }
  virtual Engine::Value GetObjectValue() const = 0;
  // Sets the value when `value` is exactly of the held type; anything else is ignored.
  virtual void SetObjectValue(const Engine::Value& value) = 0;

  // Subscribes and returns the holder, for chained set-up.
  EventedValueBase& AddCallback(Engine::Event<>::Function callback);

  static void Describe(Engine::TypeBuilder<EventedValueBase>& type);

 protected:
  void TriggerChanged() { OnValueChanged.Invoke(); }
};

template <class T>
class EventedValue : public EventedValueBase, public IValueOf<T> {
 public:
  EventedValue() = default;
  explicit EventedValue(T value) : _value(std::move(value)) {}

  T Value() const final { return _value; }
  void SetValue(T value) final {
    if (checkEquals && SameValue(value, _value)) return;
    ForceSet(std::move(value));
  }
  void ForceSet(T value) {
    _value = std::move(value);
    TriggerChanged();
  }
  void SilentSet(T value) { _value = std::move(value); }
  operator T() const { return _value; }  // NOLINT: reads as the value it holds

  Engine::Value GetObjectValue() const override { return Engine::Value::From(_value); }
  void SetObjectValue(const Engine::Value& value) override {
    if (IsExactly<T>(value)) SetValue(value.As<T>());
  }

  static void Describe(Engine::TypeBuilder<EventedValue>& type) {
    type.Generic("Lumora.DataArchitecture.EventedValue", {&Engine::TypeOf<T>()})
        .template Base<EventedValueBase>()
        .template Constructor<>()
        .Field("_value", &EventedValue::_value)
        .Private()
        .Property("Value", &EventedValue::Value, &EventedValue::SetValue)
        .Method("ForceSet", &EventedValue::ForceSet)
        .Method("SilentSet", &EventedValue::SilentSet);
  }

 private:
  T _value{};
};

using EventedBool = EventedValue<bool>;
using EventedInt = EventedValue<std::int32_t>;
using EventedLong = EventedValue<std::int64_t>;
using EventedBigInt = EventedValue<BigInt>;
using EventedFloat = EventedValue<float>;
using EventedDouble = EventedValue<double>;
// The text may be absent, which differs from the empty text.
using EventedString = EventedValue<std::optional<std::string>>;

void RegisterValueTypes();

}  // namespace Lumora::DataArchitecture
