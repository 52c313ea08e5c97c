#pragma once
// Stateless relays for content: SimpleTrigger passes a value on by its kind (and, if asked, a
// plain trigger after it), SimpleBoolTrigger splits a truth value into true and false events,
// and SingleTrigger passes on a trigger.

#include "engine/base/color.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/reflect/value.h"
#include "engine/scene/component.h"
#include "engine/scene/persistent_call.h"
#include "framework/core/runtime/typed_events.h"

namespace Lumora {

class SimpleTrigger : public Engine::Component {
 public:
  struct ConfigEvents {
    Engine::PersistentCallList onTrigger;
    ObjectEvent onObject;
    BoolEvent onBool;
    IntEvent onInt;
    LongEvent onLong;
    StringEvent onString;
    FloatEvent onFloat;
    DoubleEvent onDouble;
    ColorEvent onColor;
    Vector2Event onVector2;
    Vector3Event onVector3;
    static void Describe(Engine::TypeBuilder<ConfigEvents>& type);
  };

  bool triggerDefaultOnAnyValue = false;
  ConfigEvents events;
  const ConfigEvents& Events() const { return events; }

  void Trigger() { events.onTrigger.Invoke(); }
  void Trigger_(const Engine::Value&) { Trigger(); }
  void Trigger_Object(Engine::Object* o);
  void Trigger_Int(int v);
  void Trigger_Long(long long v);
  void Trigger_Float(float v);
  void Trigger_Double(double v);
  void Trigger_String(const std::string& v);
  void Trigger_Bool(bool v);
  void Trigger_Color(Engine::Color v);
  void Trigger_Vector2(Engine::Vector2 v);
  void Trigger_Vector3(Engine::Vector3 v);
  void AfterValueTrigger();
  // By the value's kind: an engine object, int, long, float, double, text, bool, colour, 3D
  // vector, 2D vector; none, or anything else, is a plain trigger whatever the setting says.
  void Trigger_Auto(const Engine::Value& o);

  static void Describe(Engine::TypeBuilder<SimpleTrigger>& type);
};

class SimpleBoolTrigger : public Engine::Component {
 public:
  struct ConfigEvents {
    BoolEvent onBool;
    Engine::PersistentCallList onTrue;
    Engine::PersistentCallList onFalse;
    static void Describe(Engine::TypeBuilder<ConfigEvents>& type);
  };
  ConfigEvents events;

  void OnValue(bool b);
  static void Describe(Engine::TypeBuilder<SimpleBoolTrigger>& type);
};

class SingleTrigger : public Engine::Component {
 public:
  Engine::PersistentCallList onTrigger;
  const Engine::PersistentCallList& OnTrigger() const { return onTrigger; }

  void Trigger() { onTrigger.Invoke(); }
  void Trigger_(const Engine::Value&) { Trigger(); }
  static void Describe(Engine::TypeBuilder<SingleTrigger>& type);
};

}  // namespace Lumora
