/*
 * Registers the value triggers with reflection. Two helper templates hold the shared part: Common
 * adds what all of them expose and returns the builder, Single goes on from there with the
 * required value, and each concrete trigger's Describe calls one of the two with its name. The
 * event struct is a template, described once and instantiated for each pair of value and event
 * types.
 */
#include "framework/components/triggers/value_trigger.h"

#include "engine/reflect/type_builder.h"

namespace Lumora {

template <class T, class TUevent>
void AConfigEvents<T, TUevent>::Describe(Engine::TypeBuilder<AConfigEvents>& type) {
  // The two type arguments go in beside the name, so instantiations that share the name can still
  // be told apart.
  type.Generic("Lumora.AValueTrigger.AConfigEvents",
               {&Engine::TypeOf<T>(), &Engine::TypeOf<TUevent>()})
      .template Constructor<>()
      .Field("onValue", &AConfigEvents::onValue)
      .Field("onCondition", &AConfigEvents::onCondition)
      .Field("onMeet", &AConfigEvents::onMeet)
      .Field("onFail", &AConfigEvents::onFail)
      .Field("onConditionChange", &AConfigEvents::onConditionChange)
      .Field("onNewlyMeet", &AConfigEvents::onNewlyMeet)
      .Field("onNewlyFail", &AConfigEvents::onNewlyFail);
}

// The template body above is defined in this source file, so other files link against these
// instantiations; a new pair needs its own line here.
template struct AConfigEvents<bool, BoolEvent>;
template struct AConfigEvents<int, IntEvent>;
template struct AConfigEvents<float, FloatEvent>;
// Optional, so absent text stays distinct from empty text.
template struct AConfigEvents<std::optional<std::string>, StringEvent>;
template struct AConfigEvents<double, DoubleEvent>;

namespace {
// The members every condition trigger shows to content.
template <class Trigger>
Engine::TypeBuilder<Trigger>& Common(Engine::TypeBuilder<Trigger>& type, const char* name) {
  return type.Name(name)
      .template Base<AValueTriggerBase>()
      .template Constructor<>()
      .Field("events", &Trigger::events)
      .Field("initValue", &Trigger::initValue)
      .Field("Inited", &Trigger::Inited)
      .Field("LastValue", &Trigger::LastValue)
      .Method("TryInit", &Trigger::TryInit);
}
// Fits triggers that have all four members named here; one that lacks any of them fails to
// compile.
template <class Trigger>
void Single(Engine::TypeBuilder<Trigger>& type, const char* name) {
  Common(type, name)
      .Field("requiredValue", &Trigger::requiredValue)
      .Property("RequiredValue", &Trigger::RequiredValue)
      .Method("OnValue", &Trigger::OnValue)
      .Method("CheckMeet", &Trigger::CheckMeet);
}
}  // namespace

void AValueTriggerBase::Describe(Engine::TypeBuilder<AValueTriggerBase>& type) {
  type.Name("Lumora.AValueTrigger")
      .Abstract()
      .Base<Engine::Component>()
      .Method("TryInit", &AValueTriggerBase::TryInit);
}

void BoolTrigger::Describe(Engine::TypeBuilder<BoolTrigger>& type) {
  Single(type, "Lumora.BoolTrigger");
}
void IntTrigger::Describe(Engine::TypeBuilder<IntTrigger>& type) {
  Single(type, "Lumora.IntTrigger");
}
void FloatTrigger::Describe(Engine::TypeBuilder<FloatTrigger>& type) {
  Single(type, "Lumora.FloatTrigger");
}

// Uses Common directly, because the reflected name OnValue stands for OnText here.
void StringTrigger::Describe(Engine::TypeBuilder<StringTrigger>& type) {
  Common(type, "Lumora.StringTrigger")
      .Field("requiredValue", &StringTrigger::requiredValue)
      .Method("OnValue", &StringTrigger::OnText);
}

// Builds on Common too, with a comparison and its operand in place of requiredValue.
void NumberCompareTrigger::Describe(Engine::TypeBuilder<NumberCompareTrigger>& type) {
  Common(type, "Lumora.NumberCompareTrigger")
      .Field("comparison", &NumberCompareTrigger::comparison)
      .Field("compareAgainst", &NumberCompareTrigger::compareAgainst)
      .Method("OnValue", &NumberCompareTrigger::OnValue)
      .Method("CheckMeet", &NumberCompareTrigger::CheckMeet);
}

}  // namespace Lumora
