#pragma once
// Condition triggers: components that take values from events wired in content, remember the
// last one, and tell content whether each value meets their condition and whether that changed.
// The first value is judged against the condition of the initial value.

#include <cmath>
#include <optional>
#include <string>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/persistent_call.h"
#include "framework/core/runtime/typed_events.h"
#include "framework/util/comparison_operator.h"

namespace Lumora {

class AValueTriggerBase : public Engine::Component {
 public:
  virtual void TryInit() {}
  static void Describe(Engine::TypeBuilder<AValueTriggerBase>& type);
};

// The events of a condition trigger, in the order they are raised; an unset one is skipped.
template <class T, class TUevent>
struct AConfigEvents {
  TUevent onValue;
  BoolEvent onCondition;
  Engine::PersistentCallList onMeet;
  Engine::PersistentCallList onFail;
  BoolEvent onConditionChange;
  Engine::PersistentCallList onNewlyMeet;
  Engine::PersistentCallList onNewlyFail;
  static void Describe(Engine::TypeBuilder<AConfigEvents>& type);  // for the kinds below
};

template <class T, class TUevent, class TEvents>
class AValueTrigger : public AValueTriggerBase {
 public:
  TEvents events;
  T initValue{};
  bool Inited = false;
  T LastValue{};

  void TryInit() override {
    if (Inited) return;
    Inited = true;
    LastValue = initValue;
  }

  // The value, the condition and whether it changed, in that order. The previous value is
  // judged again after the listeners ran, with the settings as they are then.
  virtual void OnValue(T value) {
    TryInit();
    const bool meet = CheckMeet(value);
    RaiseValue(value);
    events.onCondition.Invoke(meet);
    (meet ? events.onMeet : events.onFail).Invoke();
    if (CheckMeet(LastValue) != meet) {
      events.onConditionChange.Invoke(meet);
      (meet ? events.onNewlyMeet : events.onNewlyFail).Invoke();
    }
    LastValue = std::move(value);
  }

  virtual bool CheckMeet(const T& value) const = 0;

 protected:
  // Text that is none goes out as the empty text.
  void RaiseValue(const T& value) {
    if constexpr (std::is_same_v<T, std::optional<std::string>>)
      events.onValue.Invoke(value.value_or(std::string()));
    else
      events.onValue.Invoke(value);
  }
};

// A trigger whose condition is equality with one required value.
template <class T, class TUevent, class TEvents>
class AValueTrigger_Single : public AValueTrigger<T, TUevent, TEvents> {
 public:
  T requiredValue{};
  virtual const T& RequiredValue() const { return requiredValue; }

  // Equal values meet; a NaN meets a NaN, and text compares by its bytes.
  bool CheckMeet(const T& value) const override {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(value) && std::isnan(RequiredValue())) return true;
    }
    return value == RequiredValue();
  }
};

class BoolTrigger : public AValueTrigger_Single<bool, BoolEvent, AConfigEvents<bool, BoolEvent>> {
 public:
  using ConfigEvents = AConfigEvents<bool, BoolEvent>;
  static void Describe(Engine::TypeBuilder<BoolTrigger>& type);
};

class IntTrigger : public AValueTrigger_Single<int, IntEvent, AConfigEvents<int, IntEvent>> {
 public:
  using ConfigEvents = AConfigEvents<int, IntEvent>;
  static void Describe(Engine::TypeBuilder<IntTrigger>& type);
};

class FloatTrigger
    : public AValueTrigger_Single<float, FloatEvent, AConfigEvents<float, FloatEvent>> {
 public:
  using ConfigEvents = AConfigEvents<float, FloatEvent>;
  static void Describe(Engine::TypeBuilder<FloatTrigger>& type);
};

// Text that may be none: a required none meets only none, and the empty text only itself.
class StringTrigger
    : public AValueTrigger_Single<std::optional<std::string>, StringEvent,
                                  AConfigEvents<std::optional<std::string>, StringEvent>> {
 public:
  using ConfigEvents = AConfigEvents<std::optional<std::string>, StringEvent>;
  // The entry that content wires: a text value.
  void OnText(const std::string& value) { OnValue(value); }
  static void Describe(Engine::TypeBuilder<StringTrigger>& type);
};

// Meets when the value stands in the chosen relation to compareAgainst (the value on the left);
// an operator outside the six fails.
class NumberCompareTrigger
    : public AValueTrigger<double, DoubleEvent, AConfigEvents<double, DoubleEvent>> {
 public:
  using ConfigEvents = AConfigEvents<double, DoubleEvent>;
  ComparisonOperator comparison = static_cast<ComparisonOperator>(0);
  double compareAgainst = 0.0;

  bool CheckMeet(const double& value) const override {
    return ComparisionOperatorUtils::IsTrue(comparison, value, compareAgainst);
  }
  static void Describe(Engine::TypeBuilder<NumberCompareTrigger>& type);
};

}  // namespace Lumora
