/*
 * Holds the update hub side of OnUpdateStage and the reflection descriptions of the stage and
 * animation relays. Enabling the component signs it up for the hub's passes and, if asked, for an
 * interval; the hub then calls DoUpdate or DoUpdateInterval, which raise the matching event;
 * disabling it undoes both. The other relays do their forwarding inline in the header.
 */
#include "framework/components/relays/stage_relays.h"

#include "engine/reflect/type_builder.h"

namespace Lumora {

// Content reads the inherited call list.
template <>
void Detail::ValuesEvent<std::string, float>::Describe(Engine::TypeBuilder<ValuesEvent>& type) {
  // Registered under the alias that EventCatcherAnimation gives it. The name belongs to the string
  // and float pair, so another class using the same pair would share it.
  type.Name("Lumora.EventCatcherAnimation.AnimEvtStrFl")
      .Base<Engine::PersistentCallList>()
      .Constructor<>();
}

// Raises at most one event for each call: the pass picks the candidate and the stages mask decides
// whether it goes out. With stages set to Frame, a Normal pass raises onFrame, while a Fixed pass
// fails every test and raises nothing.
void OnUpdateStage::DoUpdate(float dt, UpdateType updateType, bool) {
  if (updateType == UpdateType::Fixed && HasStage(LifecycleStage::PhysicsStep))
    onPhysicsStep.Invoke(dt);
  else if (updateType == UpdateType::Late && HasStage(LifecycleStage::LateFrame))
    onLateFrame.Invoke(dt);
  else if (updateType == UpdateType::Normal && HasStage(LifecycleStage::Frame))
    onFrame.Invoke(dt);
}

// Does not look at stages: the interval has its own switch, applied at registration.
void OnUpdateStage::DoUpdateInterval(Updater::IntervalUpdate& entry) {
  onIntervalUpdate.Invoke(entry.interval);
}

// Signs up for all three passes whatever stages holds, and DoUpdate filters later. A change to
// stages while enabled thus takes effect at the next pass without registering again.
void OnUpdateStage::OnEnable() {
  for (UpdateType pass : {UpdateType::Normal, UpdateType::Late, UpdateType::Fixed})
    Updater::Register(this, pass, false);
  // The interval settings are read here alone, so changing them while enabled has no effect until
  // the component is disabled and enabled again.
  if (interval) Updater::RegisterInterval(this, intervalSeconds, -1, intervalRealtime);
}

// Must mirror OnEnable, with the same passes and the same last argument.
void OnUpdateStage::OnDisable() {
  for (UpdateType pass : {UpdateType::Normal, UpdateType::Late, UpdateType::Fixed})
    Updater::Unregister(this, pass, false);
  // Not conditional on interval, since that flag may have been switched off after OnEnable
  // registered it.
  Updater::UnregisterInterval(this);
}

void OnUpdateStage::Describe(Engine::TypeBuilder<OnUpdateStage>& type) {
  type.Name("Lumora.OnUpdateStage")
      .Base<Engine::Component>()
      .Interface<IUpdatee>()
      .Constructor<>()
      .Field("stages", &OnUpdateStage::stages)
      .Field("interval", &OnUpdateStage::interval)
      .Field("intervalSeconds", &OnUpdateStage::intervalSeconds)
      .Field("intervalRealtime", &OnUpdateStage::intervalRealtime)
      .Field("onFrame", &OnUpdateStage::onFrame)
      .Field("onLateFrame", &OnUpdateStage::onLateFrame)
      .Field("onPhysicsStep", &OnUpdateStage::onPhysicsStep)
      .Field("onIntervalUpdate", &OnUpdateStage::onIntervalUpdate)
      .Method("HasStage", &OnUpdateStage::HasStage);
}

void OnLifecycleStage::Describe(Engine::TypeBuilder<OnLifecycleStage>& type) {
  type.Name("Lumora.OnLifecycleStage")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("stages", &OnLifecycleStage::stages)
      .Field("onCreated", &OnLifecycleStage::onCreated)
      .Field("onEnabled", &OnLifecycleStage::onEnabled)
      .Field("onFirstFrame", &OnLifecycleStage::onFirstFrame)
      .Field("onDisabled", &OnLifecycleStage::onDisabled)
      .Field("onDestroyed", &OnLifecycleStage::onDestroyed)
      .Field("onAppPause", &OnLifecycleStage::onAppPause)
      .Field("onAppResume", &OnLifecycleStage::onAppResume)
      .Method("HasStage", &OnLifecycleStage::HasStage);
}

void EventCatcherAnimation::Describe(Engine::TypeBuilder<EventCatcherAnimation>& type) {
  // The method names are what animation clips call, so changing one of these strings breaks the
  // clips that use it.
  type.Name("Lumora.EventCatcherAnimation")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("stringEvents", &EventCatcherAnimation::stringEvents)
      .Field("floatEvents", &EventCatcherAnimation::floatEvents)
      .Field("stringFloatEvents", &EventCatcherAnimation::stringFloatEvents)
      .Method("AnimEventString", &EventCatcherAnimation::AnimEventString)
      .Method("AnimEventFloat", &EventCatcherAnimation::AnimEventFloat)
      .Method("AnimEventStringFloat", &EventCatcherAnimation::AnimEventStringFloat);
}

void AnimationClipEventTeller::Describe(Engine::TypeBuilder<AnimationClipEventTeller>& type) {
  type.Name("Lumora.AnimationClipEventTeller")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("onEvent", &AnimationClipEventTeller::onEvent)
      .Field("onFloatEvent", &AnimationClipEventTeller::onFloatEvent)
      .Field("onIntEvent", &AnimationClipEventTeller::onIntEvent)
      .Field("onStringEvent", &AnimationClipEventTeller::onStringEvent)
      .Field("onObjectEvent", &AnimationClipEventTeller::onObjectEvent)
      .Method("OnEvent", &AnimationClipEventTeller::OnEvent)
      .Method("OnFloat", &AnimationClipEventTeller::OnFloat)
      .Method("OnInt", &AnimationClipEventTeller::OnInt)
      .Method("OnString", &AnimationClipEventTeller::OnString)
      .Method("OnObject", &AnimationClipEventTeller::OnObject);
}

}  // namespace Lumora
