/*
 * Passes each incoming value to the event of its kind and keeps nothing of it. The typed methods
 * share one pattern: raise their own event, then call AfterValueTrigger, which adds a plain
 * trigger if the setting asks for it. Trigger_Auto looks at the type of a reflected value and
 * hands it to one of them, so both paths end in the same events. The Describe functions register
 * the components and their event structs.
 */
#include "framework/components/triggers/simple_triggers.h"

#include "engine/reflect/type_builder.h"

namespace Lumora {

void SimpleTrigger::Trigger_Object(Engine::Object* o) {
  events.onObject.Invoke(o);
  AfterValueTrigger();
}
// Kinds are not widened: 3 raises onInt, while onLong, onFloat and onDouble stay quiet.
void SimpleTrigger::Trigger_Int(int v) {
  events.onInt.Invoke(v);
  AfterValueTrigger();
}
void SimpleTrigger::Trigger_Long(long long v) {
  events.onLong.Invoke(v);
  AfterValueTrigger();
}
void SimpleTrigger::Trigger_Float(float v) {
  events.onFloat.Invoke(v);
  AfterValueTrigger();
}
void SimpleTrigger::Trigger_Double(double v) {
  events.onDouble.Invoke(v);
  AfterValueTrigger();
}
void SimpleTrigger::Trigger_String(const std::string& v) {
  events.onString.Invoke(v);
  AfterValueTrigger();
}
void SimpleTrigger::Trigger_Bool(bool v) {
  events.onBool.Invoke(v);
  AfterValueTrigger();
}
void SimpleTrigger::Trigger_Color(Engine::Color v) {
  events.onColor.Invoke(v);
  AfterValueTrigger();
}
void SimpleTrigger::Trigger_Vector2(Engine::Vector2 v) {
  events.onVector2.Invoke(v);
  AfterValueTrigger();
}
void SimpleTrigger::Trigger_Vector3(Engine::Vector3 v) {
  events.onVector3.Invoke(v);
  AfterValueTrigger();
}

// Runs after the typed event, so by the time onTrigger is raised the value has been sent out.
void SimpleTrigger::AfterValueTrigger() {
  if (triggerDefaultOnAnyValue) Trigger();
}

// Each branch returns, so one value takes one route. A float of 2.5 goes to Trigger_Float, which
// raises onFloat and, with triggerDefaultOnAnyValue on, onTrigger.
void SimpleTrigger::Trigger_Auto(const Engine::Value& o) {
  const Engine::Type* type = o.IsNull() ? nullptr : o.GetType();
  // Calls Trigger directly, not through AfterValueTrigger, so the setting neither blocks nor
  // doubles it.
  if (!type) return Trigger();
  // Objects are asked for first, as they may be of many classes; the tests below compare type
  // addresses and so match exact types.
  if (Engine::Object* object = o.GetObject()) return Trigger_Object(object);
  if (type == &Engine::TypeOf<int>()) return Trigger_Int(o.As<int>());
  // On some platforms std::int64_t is long, a distinct type from long long, so both are tested.
  if (type == &Engine::TypeOf<long long>() || type == &Engine::TypeOf<std::int64_t>())
    return Trigger_Long(o.As<long long>());
  if (type == &Engine::TypeOf<float>()) return Trigger_Float(o.As<float>());
  if (type == &Engine::TypeOf<double>()) return Trigger_Double(o.As<double>());
  if (type == &Engine::TypeOf<std::string>()) return Trigger_String(o.As<std::string>());
  if (type == &Engine::TypeOf<bool>()) return Trigger_Bool(o.As<bool>());
  if (type == &Engine::TypeOf<Engine::Color>()) return Trigger_Color(o.As<Engine::Color>());
  if (type == &Engine::TypeOf<Engine::Vector3>()) return Trigger_Vector3(o.As<Engine::Vector3>());
  if (type == &Engine::TypeOf<Engine::Vector2>()) return Trigger_Vector2(o.As<Engine::Vector2>());
  // A short, say, ends here: its value is dropped and the bare trigger remains.
  Trigger();
}

// The general event comes first, then one of the two branches: true gives onBool with true, then
// onTrue.
void SimpleBoolTrigger::OnValue(bool b) {
  events.onBool.Invoke(b);
  (b ? events.onTrue : events.onFalse).Invoke();
}

void SimpleTrigger::ConfigEvents::Describe(Engine::TypeBuilder<ConfigEvents>& type) {
  type.Name("Lumora.SimpleTrigger.ConfigEvents")
      .Constructor<>()
      .Field("onTrigger", &ConfigEvents::onTrigger)
      .Field("onObject", &ConfigEvents::onObject)
      .Field("onBool", &ConfigEvents::onBool)
      .Field("onInt", &ConfigEvents::onInt)
      .Field("onLong", &ConfigEvents::onLong)
      .Field("onString", &ConfigEvents::onString)
      .Field("onFloat", &ConfigEvents::onFloat)
      .Field("onDouble", &ConfigEvents::onDouble)
      .Field("onColor", &ConfigEvents::onColor)
      .Field("onVector2", &ConfigEvents::onVector2)
      .Field("onVector3", &ConfigEvents::onVector3);
}

// A suffix for each kind, instead of overloads, keeps the member pointers unambiguous without
// casts and gives every method its own reflected name.
void SimpleTrigger::Describe(Engine::TypeBuilder<SimpleTrigger>& type) {
  type.Name("Lumora.SimpleTrigger")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("triggerDefaultOnAnyValue", &SimpleTrigger::triggerDefaultOnAnyValue)
      .Field("events", &SimpleTrigger::events)
      .Property("Events", &SimpleTrigger::Events)
      .Method("Trigger", &SimpleTrigger::Trigger)
      .Method("Trigger_", &SimpleTrigger::Trigger_)
      .Method("Trigger_Object", &SimpleTrigger::Trigger_Object)
      .Method("Trigger_Int", &SimpleTrigger::Trigger_Int)
      .Method("Trigger_Long", &SimpleTrigger::Trigger_Long)
      .Method("Trigger_Float", &SimpleTrigger::Trigger_Float)
      .Method("Trigger_Double", &SimpleTrigger::Trigger_Double)
      .Method("Trigger_String", &SimpleTrigger::Trigger_String)
      .Method("Trigger_Bool", &SimpleTrigger::Trigger_Bool)
      .Method("Trigger_Color", &SimpleTrigger::Trigger_Color)
      .Method("Trigger_Vector2", &SimpleTrigger::Trigger_Vector2)
      .Method("Trigger_Vector3", &SimpleTrigger::Trigger_Vector3)
      .Method("AfterValueTrigger", &SimpleTrigger::AfterValueTrigger)
      .Method("Trigger_Auto", &SimpleTrigger::Trigger_Auto);
}

// The outer class is part of the name, which keeps this struct apart from the ConfigEvents of
// SimpleTrigger.
void SimpleBoolTrigger::ConfigEvents::Describe(Engine::TypeBuilder<ConfigEvents>& type) {
  type.Name("Lumora.SimpleBoolTrigger.ConfigEvents")
      .Constructor<>()
      .Field("onBool", &ConfigEvents::onBool)
      .Field("onTrue", &ConfigEvents::onTrue)
      .Field("onFalse", &ConfigEvents::onFalse);
}

void SimpleBoolTrigger::Describe(Engine::TypeBuilder<SimpleBoolTrigger>& type) {
  type.Name("Lumora.SimpleBoolTrigger")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("events", &SimpleBoolTrigger::events)
      .Method("OnValue", &SimpleBoolTrigger::OnValue);
}

// Trigger_ accepts a value and ignores it, so both methods raise the same event.
void SingleTrigger::Describe(Engine::TypeBuilder<SingleTrigger>& type) {
  type.Name("Lumora.SingleTrigger")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("onTrigger", &SingleTrigger::onTrigger)
      .Property("OnTrigger", &SingleTrigger::OnTrigger)
      .Method("Trigger", &SingleTrigger::Trigger)
      .Method("Trigger_", &SingleTrigger::Trigger_);
}

}  // namespace Lumora
