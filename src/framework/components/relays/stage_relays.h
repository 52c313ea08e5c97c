/*
 * Forwards update passes, life moments and animation clip calls to events wired in content. The
 * two stage relays share the LifecycleStage flags: each keeps a stages mask and raises a stage
 * event only if its flag is set, so wiring a listener is not enough by itself. The animation
 * relays have no such mask and pass on each call directly, with its values.
 */
#pragma once
// Relays for content: OnUpdateStage passes on the update hub's frame, late and physics passes and
// a repeating interval; OnLifecycleStage passes on its own life moments; the animation catchers
// pass on the calls that animation clips make by name at their keyed times.

#include <string>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/persistent_call.h"
#include "framework/core/runtime/typed_events.h"
#include "framework/core/runtime/updater.h"
#include "framework/util/small_flags.h"

namespace Lumora {

namespace Detail {
// An event wired in content that carries several values.
template <class... A>
class ValuesEvent : public Engine::PersistentCallList {
 public:
  // Takes any number of values and hands them to the inherited call list in the order given.
  void Invoke(const A&... values) const { InvokeWith(values...); }
  static void Describe(Engine::TypeBuilder<ValuesEvent>& type);
};
// Declared here so that other source files use the one definition in stage_relays.cpp and do not
// instantiate the primary template, which has no body. Another combination of value types needs
// its own specialization before it can be described.
template <>
void ValuesEvent<std::string, float>::Describe(Engine::TypeBuilder<ValuesEvent>& type);
}  // namespace Detail

class OnUpdateStage : public Engine::Component, public IUpdatee, public IIntervalUpdatee {
 public:
  using UpdateEvent = FloatEvent;

  // Just the frame event is raised by default; onLateFrame and onPhysicsStep stay silent until
  // LateFrame or PhysicsStep is added.
  LifecycleStage stages = LifecycleStage::Frame;
  // Independent of stages: this flag alone turns the repeating event on, and it is read in
  // OnEnable.
  bool interval = false;
  float intervalSeconds = 1;
  bool intervalRealtime = false;
  UpdateEvent onFrame;
  UpdateEvent onLateFrame;
  UpdateEvent onPhysicsStep;
  UpdateEvent onIntervalUpdate;

  bool HasStage(LifecycleStage stage) const { return LifecycleStageUtils::Contains(stages, stage); }
  void DoUpdate(float dt, UpdateType updateType, bool realtime) override;
  void DoUpdateInterval(Updater::IntervalUpdate& entry) override;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Engine::TypeBuilder<OnUpdateStage>& type);
};

class OnLifecycleStage : public Engine::Component {
 public:
  // By default the creation and enable events go out, and the others are held back even if they
  // have listeners.
  LifecycleStage stages = LifecycleStage::Created | LifecycleStage::Enabled;
  Engine::PersistentCallList onCreated;
  Engine::PersistentCallList onEnabled;
  Engine::PersistentCallList onFirstFrame;
  Engine::PersistentCallList onDisabled;
  Engine::PersistentCallList onDestroyed;
  Engine::PersistentCallList onAppPause;
  Engine::PersistentCallList onAppResume;

  bool HasStage(LifecycleStage stage) const { return LifecycleStageUtils::Contains(stages, stage); }

  void OnCreate() override { Raise(LifecycleStage::Created, onCreated); }
  void OnEnable() override { Raise(LifecycleStage::Enabled, onEnabled); }
  void OnStart() override { Raise(LifecycleStage::FirstFrame, onFirstFrame); }
  // One flag, AppPause, covers both directions: true raises onAppPause, false raises onAppResume,
  // and neither can be chosen without the other.
  void OnPause(bool paused) override {
    Raise(LifecycleStage::AppPause, paused ? onAppPause : onAppResume);
  }
  void OnDisable() override { Raise(LifecycleStage::Disabled, onDisabled); }
  void OnDestroy() override { Raise(LifecycleStage::Destroyed, onDestroyed); }

  static void Describe(Engine::TypeBuilder<OnLifecycleStage>& type);

 private:
  // The single gate for every event of this class, so a new life moment should go through it to
  // respect stages.
  void Raise(LifecycleStage stage, const Engine::PersistentCallList& event) const {
    if (HasStage(stage)) event.Invoke();
  }
};

class EventCatcherAnimation : public Engine::Component {
 public:
  using AnimEvtStr = StringEvent;
  using AnimEvtFl = FloatEvent;
  using AnimEvtStrFl = Detail::ValuesEvent<std::string, float>;

  AnimEvtStr stringEvents;
  AnimEvtFl floatEvents;
  AnimEvtStrFl stringFloatEvents;

  void AnimEventString(const std::string& s) { stringEvents.Invoke(s); }
  void AnimEventFloat(float f) { floatEvents.Invoke(f); }
  void AnimEventStringFloat(const std::string& s, float f) { stringFloatEvents.Invoke(s, f); }

  static void Describe(Engine::TypeBuilder<EventCatcherAnimation>& type);
};

// Offers one method for each kind of argument, including none, where EventCatcherAnimation handles
// a string, a float or both.
class AnimationClipEventTeller : public Engine::Component {
 public:
  Engine::PersistentCallList onEvent;
  FloatEvent onFloatEvent;
  IntEvent onIntEvent;
  StringEvent onStringEvent;
  ObjectEvent onObjectEvent;

  void OnEvent() { onEvent.Invoke(); }
  void OnFloat(float f) { onFloatEvent.Invoke(f); }
  void OnInt(int i) { onIntEvent.Invoke(i); }
  void OnString(const std::string& s) { onStringEvent.Invoke(s); }
  void OnObject(Engine::Object* o) { onObjectEvent.Invoke(o); }

  static void Describe(Engine::TypeBuilder<AnimationClipEventTeller>& type);
};

}  // namespace Lumora
