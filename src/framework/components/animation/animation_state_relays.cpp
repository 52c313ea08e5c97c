/*
 * Describes the animation state listeners and tellers to the reflection registry and clears the
 * tellers' caches on request. Each concrete type passes its name to DescribeListener or
 * DescribeTeller, which add the base and constructor that its kind shares.
 * AnimationStateRandomizer stands apart, outside the namespace: it sets an animator parameter to a
 * random integer when a state is entered.
 */
#include "framework/components/animation/animation_state_relays.h"

#include "engine/reflect/type_builder.h"

namespace Lumora {

namespace {
// A listener adds only a name and a constructor; onEvent and Listen are described once, on the
// abstract base.
template <class T>
void DescribeListener(Engine::TypeBuilder<T>& type, const char* name) {
  type.Name(name).template Base<AbstractAnimationStateListener>().template Constructor<>();
}
// The generic teller of a listener type is described once, as the base of its concrete teller.
template <class T, class L>
void DescribeTeller(Engine::TypeBuilder<T>& type, const char* name) {
  // Each listener type makes a different C++ base class, so every teller describes its own. They
  // share the generic name and differ by the type argument. A second teller for the same listener
  // type would describe that base again.
  Engine::TypeBuilder<AbstractAnimationStateTeller<L>>()
      .Generic("Lumora.AbstractAnimationStateTeller", {&Engine::TypeOf<L>()})
      .Abstract()
      .template Base<Engine::StateMachineBehaviour>();
  type.Name(name).template Base<AbstractAnimationStateTeller<L>>().template Constructor<>();
}
}  // namespace

void AnimationStateEvent::Describe(Engine::TypeBuilder<AnimationStateEvent>& type) {
  // Content passes its three values on to a method that takes as many.
  type.Name("Lumora.AnimationStateEvent")
      .Attr("EventArity", 3)
      .Base<Engine::PersistentCallList>()
      .Constructor<>();
}

// Abstract and without a constructor, unlike the concrete listeners, which each add one.
void AbstractAnimationStateListener::Describe(
    Engine::TypeBuilder<AbstractAnimationStateListener>& type) {
  type.Name("Lumora.AbstractAnimationStateListener")
      .Abstract()
      .Base<Engine::Component>()
      .Field("onEvent", &AbstractAnimationStateListener::onEvent)
      .Method("Listen", &AbstractAnimationStateListener::Listen);
}

void AnimationStateEnterListener::Describe(Engine::TypeBuilder<AnimationStateEnterListener>& t) {
  DescribeListener(t, "Lumora.AnimationStateEnterListener");
}
void AnimationStateExitListener::Describe(Engine::TypeBuilder<AnimationStateExitListener>& t) {
  DescribeListener(t, "Lumora.AnimationStateExitListener");
}
void AnimationStateIKListener::Describe(Engine::TypeBuilder<AnimationStateIKListener>& t) {
  DescribeListener(t, "Lumora.AnimationStateIKListener");
}
void AnimationStateMoveListener::Describe(Engine::TypeBuilder<AnimationStateMoveListener>& t) {
  DescribeListener(t, "Lumora.AnimationStateMoveListener");
}
void AnimationStateUpdateListener::Describe(Engine::TypeBuilder<AnimationStateUpdateListener>& t) {
  DescribeListener(t, "Lumora.AnimationStateUpdateListener");
}

// The second argument must be the listener type that the teller class itself is built on, because
// it selects the base named in the description.
void AnimationStateEnterTeller::Describe(Engine::TypeBuilder<AnimationStateEnterTeller>& t) {
  DescribeTeller<AnimationStateEnterTeller, AnimationStateEnterListener>(
      t, "Lumora.AnimationStateEnterTeller");
}
void AnimationStateExitTeller::Describe(Engine::TypeBuilder<AnimationStateExitTeller>& t) {
  DescribeTeller<AnimationStateExitTeller, AnimationStateExitListener>(
      t, "Lumora.AnimationStateExitTeller");
}
void AnimationStateIKTeller::Describe(Engine::TypeBuilder<AnimationStateIKTeller>& t) {
  DescribeTeller<AnimationStateIKTeller, AnimationStateIKListener>(t,
                                                                   "Lumora.AnimationStateIKTeller");
}
void AnimationStateMoveTeller::Describe(Engine::TypeBuilder<AnimationStateMoveTeller>& t) {
  DescribeTeller<AnimationStateMoveTeller, AnimationStateMoveListener>(
      t, "Lumora.AnimationStateMoveTeller");
}
void AnimationStateUpdateTeller::Describe(Engine::TypeBuilder<AnimationStateUpdateTeller>& t) {
  DescribeTeller<AnimationStateUpdateTeller, AnimationStateUpdateListener>(
      t, "Lumora.AnimationStateUpdateTeller");
}

// The caches are cleared through the types, with no teller object needed. A new kind of teller
// needs its own line here, or its cache is left as it was.
void ClearAnimationStateTellers() {
  AnimationStateEnterTeller::ClearCache();
  AnimationStateExitTeller::ClearCache();
  AnimationStateIKTeller::ClearCache();
  AnimationStateMoveTeller::ClearCache();
  AnimationStateUpdateTeller::ClearCache();
}

}  // namespace Lumora

// A value is drawn on every entry, so coming back to the state draws again. The state info and the
// last argument are not used.
void AnimationStateRandomizer::OnStateEnter(Engine::Animator& animator,
                                            const Engine::AnimatorStateInfo&, int) {
  animator.SetInteger(paramName, valueRange.Rnd());
}

// The registered name has no "Lumora." prefix, in keeping with the class being outside that
// namespace. Both fields are described, so content can choose the parameter and the range.
void AnimationStateRandomizer::Describe(Engine::TypeBuilder<AnimationStateRandomizer>& type) {
  type.Name("AnimationStateRandomizer")
      .Base<Engine::StateMachineBehaviour>()
      .Constructor<>()
      .Field("paramName", &AnimationStateRandomizer::paramName)
      .Field("valueRange", &AnimationStateRandomizer::valueRange);
}
