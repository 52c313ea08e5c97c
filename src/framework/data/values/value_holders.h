#pragma once
// Notifying value holders that live as scene components (MonoValue) or as data assets shared by
// every scene that references them (ScriptableValue). Each write tells, in order, the code
// subscribers, the data channel (always -1), the component's typed event, and the event without
// argument. One template serves every value type; the number kinds also give their value as a
// numbered double and raise OnGivingValueChanged(0) after each notification, so that value
// wrappers follow the writes.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/persistent_call.h"
#include "framework/core/runtime/typed_events.h"
#include "framework/data/channels/data_holder.h"
#include "framework/data/values/value_interfaces.h"

namespace Lumora::DataArchitecture {

// The host is Engine::Component or Engine::DataAsset.
template <class Host>
class ValueHolderBase : public Host, public IValue, public IEvent, public IDataHolder {
 public:
  Engine::PersistentCallList OnAfterValueChanged;
  Engine::Event<> OnValueChanged;

  // A fresh list at each read: changing it changes nothing in the holder.
  Engine::Event<> OnMainEvent() const override {
    Engine::Event<> list;
    auto* self = const_cast<ValueHolderBase*>(this);
    list.Add([subscribers = OnValueChanged] { subscribers.Invoke(); });
    list.Add([self] { self->InvokeDataGiver(); });
    list.Add([self] { self->InvokeValueChanged(); });
    list.Add([self] { self->InvokeAfterValueChanged(); });
    return list;
  }
  void InvokeMainEvent() override { OnMainEvent().Invoke(); }
  Engine::Event<int>& OnDataChanged() override { return onDataChanged_; }
  std::vector<std::string> DataChannelLabels() const override { return {"Value"}; }

  // Sets the value when `o` is exactly of the held kind (any engine object for an object
  // holder); anything else is ignored.
  virtual void SetValue(const Engine::Value& o) = 0;
  virtual Engine::Value GetValue() const = 0;

  static void Describe(Engine::TypeBuilder<ValueHolderBase>& type) {
    type.Abstract()
        .template Base<Host>()
        .template Interface<IValue>()
        .template Interface<IEvent>()
        .template Interface<IDataHolder>()
        .Field("OnAfterValueChanged", &ValueHolderBase::OnAfterValueChanged)
        .Event("OnValueChanged", &ValueHolderBase::OnValueChanged)
        .Method("InvokeMainEvent", &ValueHolderBase::InvokeMainEvent)
        .Method("GetValue", &ValueHolderBase::GetValue);
  }

 protected:
  // The component's typed event; data assets have none.
  virtual void InvokeValueChanged() {}

 private:
  // The data channel hears of every write as a change of all its channels.
  void InvokeDataGiver() { IDataHolderUtils::InvokeDataChanged(*this, -1); }
  void InvokeAfterValueChanged() { OnAfterValueChanged.Invoke(); }

  Engine::Event<int> onDataChanged_;
};

template <class T>
bool HoldsKind(const Engine::Value& o) {
  if (o.IsNull()) return false;
  if constexpr (std::is_same_v<T, Engine::Ref<Engine::Object>>) {
    return o.GetObject() != nullptr;
  } else {
    return o.GetType() == &Engine::TypeOf<T>();
  }
}

template <class Host, class T>
class ValueHolder : public ValueHolderBase<Host>, public IValueOf<T> {
 public:
  using ValueHolderBase<Host>::SetValue;
  T Value() const override { return _value; }
  // Every write notifies, also one that changes nothing.
  void SetValue(T value) override {
    _value = std::move(value);
    this->InvokeMainEvent();
  }
  void SetValue(const Engine::Value& o) override {
    if (HoldsKind<T>(o)) SetValue(o.As<T>());
  }
  Engine::Value GetValue() const override { return Engine::Value::From(Value()); }

  static void Describe(Engine::TypeBuilder<ValueHolder>& type) {
    type.Abstract()
        .template Base<ValueHolderBase<Host>>()
        .Field("_value", &ValueHolder::_value)
        .Protected()
        .Property("Value", &ValueHolder::Value,
                  static_cast<void (ValueHolder::*)(T)>(&ValueHolder::SetValue));
  }

 protected:
  T _value{};
};

// The editor event that carries a component value of each kind.
template <class T>
struct ValueEventOf;
#define LUMORA_VALUE_EVENT_OF(T, E) \
  template <>                       \
  struct ValueEventOf<T> {          \
    using type = E;                 \
  };
LUMORA_VALUE_EVENT_OF(bool, BoolEvent)
LUMORA_VALUE_EVENT_OF(std::int32_t, IntEvent)
LUMORA_VALUE_EVENT_OF(float, FloatEvent)
LUMORA_VALUE_EVENT_OF(double, DoubleEvent)
LUMORA_VALUE_EVENT_OF(std::string, StringEvent)
LUMORA_VALUE_EVENT_OF(Engine::Color, ColorEvent)
LUMORA_VALUE_EVENT_OF(Engine::Vector2, Vector2Event)
LUMORA_VALUE_EVENT_OF(Engine::Vector3, Vector3Event)
LUMORA_VALUE_EVENT_OF(Engine::Ref<Engine::Object>, ObjectEvent)
#undef LUMORA_VALUE_EVENT_OF

using MonoValueBase = ValueHolderBase<Engine::Component>;
using ScriptableValueBase = ValueHolderBase<Engine::DataAsset>;

template <class T>
class MonoValue : public ValueHolder<Engine::Component, T> {
 public:
  static void Describe(Engine::TypeBuilder<MonoValue>& type) {
    type.Abstract()
        .template Base<ValueHolder<Engine::Component, T>>()
        .Field("onValue", &MonoValue::onValue)
        .Protected();
  }

 protected:
  void InvokeValueChanged() override {
    if constexpr (std::is_same_v<T, Engine::Ref<Engine::Object>>) {
      onValue.Invoke(this->Value().Get());
    } else {
      onValue.Invoke(this->Value());
    }
  }

 private:
  // Protected to content, so that the kinds built on this one can be filled by name.
  typename ValueEventOf<T>::type onValue;
};

template <class T>
using ScriptableValue = ValueHolder<Engine::DataAsset, T>;

// A holder of a number kind that is also a source of one numbered value.
template <class Holder>
class NumberGiver : public Holder, public IValuesGiver {
 public:
  void InvokeMainEvent() override {
    Holder::InvokeMainEvent();
    if (!givingValueChanged_.Empty()) givingValueChanged_.Invoke(0);
  }
  std::vector<std::string> GivingLabels() const override { return {"Value"}; }
  double GetGivingValue(int) const override { return double(this->Value()); }
  Engine::Event<int>& OnGivingValueChanged() override { return givingValueChanged_; }

  static void Describe(Engine::TypeBuilder<NumberGiver>& type) {
    type.template Base<Holder>().template Interface<IValuesGiver>().template Constructor<>();
  }

 private:
  Engine::Event<int> givingValueChanged_;
};

// A holder that is complete as it is.
template <class Holder>
class Holding : public Holder {
 public:
  static void Describe(Engine::TypeBuilder<Holding>& type) {
    type.template Base<Holder>().template Constructor<>();
  }
};

class MonoBool : public NumberGiver<MonoValue<bool>> {
 public:
  void Toggle() { SetValue(!Value()); }
  static void Describe(Engine::TypeBuilder<MonoBool>& type);
};
using MonoInt = NumberGiver<MonoValue<std::int32_t>>;
using MonoFloat = NumberGiver<MonoValue<float>>;
using MonoDouble = NumberGiver<MonoValue<double>>;
using MonoString = Holding<MonoValue<std::string>>;
using MonoColor = Holding<MonoValue<Engine::Color>>;
using MonoVector2 = Holding<MonoValue<Engine::Vector2>>;
using MonoVector3 = Holding<MonoValue<Engine::Vector3>>;
using MonoEngineObject = Holding<MonoValue<Engine::Ref<Engine::Object>>>;

using ScriptableBool = NumberGiver<ScriptableValue<bool>>;
using ScriptableInt = NumberGiver<ScriptableValue<std::int32_t>>;
using ScriptableFloat = NumberGiver<ScriptableValue<float>>;
using ScriptableDouble = NumberGiver<ScriptableValue<double>>;
using ScriptableString = Holding<ScriptableValue<std::string>>;
using ScriptableColor = Holding<ScriptableValue<Engine::Color>>;
using ScriptableVector2 = Holding<ScriptableValue<Engine::Vector2>>;
using ScriptableVector3 = Holding<ScriptableValue<Engine::Vector3>>;
using ScriptableEngineObject = Holding<ScriptableValue<Engine::Ref<Engine::Object>>>;

void RegisterHolderTypes();

}  // namespace Lumora::DataArchitecture
