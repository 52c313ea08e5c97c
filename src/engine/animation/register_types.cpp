/*
 * Gives the reflection registry the text names by which content reaches the animation enums,
 * controller records and classes. RegisterTypes opens a module scope, runs Enums and Records,
 * whose builders pair each text with an enumerator or a pointer to member, and then asks TypeOf
 * for the remaining types. The texts stand apart from the C++ identifiers, so changing one breaks
 * content that still uses the old text, even though the code compiles.
 */
#include "engine/animation/register_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/avatar_mask.h"
#include "engine/reflect/type_builder.h"

namespace Engine::Animation {

namespace {

// Each builder is a temporary that ends with its statement, so an enum's name and entries stay in
// one chain. A new enumerator needs its own Entry here, because nothing collects them by itself.
void Enums() {
  TypeBuilder<WrapMode>()
      .Name("Engine.WrapMode")
      .Entry("Default", WrapMode::Default)
      .Entry("Once", WrapMode::Once)
      .Entry("Clamp", WrapMode::Clamp)
      .Entry("Loop", WrapMode::Loop)
      .Entry("PingPong", WrapMode::PingPong)
      .Entry("ClampForever", WrapMode::ClampForever);
  TypeBuilder<AnimatorControllerParameterType>()
      .Name("Engine.AnimatorControllerParameterType")
      .Entry("Float", AnimatorControllerParameterType::Float)
      .Entry("Int", AnimatorControllerParameterType::Int)
      .Entry("Bool", AnimatorControllerParameterType::Bool)
      .Entry("Trigger", AnimatorControllerParameterType::Trigger);
  TypeBuilder<AnimatorConditionMode>()
      .Name("Engine.AnimatorConditionMode")
      .Entry("If", AnimatorConditionMode::If)
      .Entry("IfNot", AnimatorConditionMode::IfNot)
      .Entry("Greater", AnimatorConditionMode::Greater)
      .Entry("Less", AnimatorConditionMode::Less)
      .Entry("Equals", AnimatorConditionMode::Equals)
      .Entry("NotEqual", AnimatorConditionMode::NotEqual);
  TypeBuilder<AnimatorUpdateMode>()
      .Name("Engine.AnimatorUpdateMode")
      .Entry("Normal", AnimatorUpdateMode::Normal)
      .Entry("UnscaledTime", AnimatorUpdateMode::UnscaledTime)
      .Entry("Manual", AnimatorUpdateMode::Manual);
}

// Pointers to members make the compiler reject a field that was renamed or removed, but the text
// beside it goes unchecked and has to be kept right by hand.
void Records() {
  using Parameter = AnimatorControllerParameter;
  TypeBuilder<Parameter>()
      .Name("Engine.AnimatorControllerParameter")
      .Field("name", &Parameter::name)
      .Field("parameterType", &Parameter::parameterType)
      .Field("defaultFloat", &Parameter::defaultFloat)
      .Field("defaultInt", &Parameter::defaultInt)
      .Field("defaultBool", &Parameter::defaultBool);
  TypeBuilder<AnimatorState>()
      .Name("Engine.AnimatorState")
      .Field("name", &AnimatorState::name)
      .Field("motion", &AnimatorState::motion)
      .Field("speed", &AnimatorState::speed)
      .Field("loop", &AnimatorState::loop)
      .Field("tag", &AnimatorState::tag)
      .Field("behaviours", &AnimatorState::behaviours);
  TypeBuilder<AnimatorCondition>()
      .Name("Engine.AnimatorCondition")
      .Field("mode", &AnimatorCondition::mode)
      .Field("parameter", &AnimatorCondition::parameter)
      .Field("threshold", &AnimatorCondition::threshold);
  using Transition = AnimatorStateTransition;
  TypeBuilder<Transition>()
      .Name("Engine.AnimatorStateTransition")
      .Field("from", &Transition::from)
      .Field("to", &Transition::to)
      .Field("conditions", &Transition::conditions)
      .Field("hasExitTime", &Transition::hasExitTime)
      .Field("exitTime", &Transition::exitTime)
      .Field("duration", &Transition::duration)
      .Field("hasFixedDuration", &Transition::hasFixedDuration)
      .Field("offset", &Transition::offset)
      .Field("canTransitionToSelf", &Transition::canTransitionToSelf);
  using Layer = AnimatorControllerLayer;
  // The texts repeat the members' exact spelling, "iKPass" with its small i included.
  TypeBuilder<Layer>()
      .Name("Engine.AnimatorControllerLayer")
      .Field("name", &Layer::name)
      .Field("defaultState", &Layer::defaultState)
      .Field("states", &Layer::states)
      .Field("transitions", &Layer::transitions)
      .Field("defaultWeight", &Layer::defaultWeight)
      .Field("iKPass", &Layer::iKPass);
  // The same record that StateMachineBehaviour's notices receive by const reference.
  TypeBuilder<AnimatorStateInfo>()
      .Name("Engine.AnimatorStateInfo")
      .Field("fullPathHash", &AnimatorStateInfo::fullPathHash)
      .Field("shortNameHash", &AnimatorStateInfo::shortNameHash)
      .Field("tagHash", &AnimatorStateInfo::tagHash)
      .Field("normalizedTime", &AnimatorStateInfo::normalizedTime)
      .Field("length", &AnimatorStateInfo::length)
      .Field("speed", &AnimatorStateInfo::speed)
      .Field("speedMultiplier", &AnimatorStateInfo::speedMultiplier)
      .Field("loop", &AnimatorStateInfo::loop);
}

}  // namespace

void RegisterTypes() {
  // The scope has to be a named local: it then lives to the end of the function and spans every
  // registration below, where a temporary would end at its own semicolon.
  TypeRegistry::ModuleScope module("Animation");
  // Runs before Records, so the enums behind parameterType and mode are described before the
  // records that hold them.
  Enums();
  Records();
  // No builder chain is needed here, as the class carries its own static Describe.
  TypeOf<StateMachineBehaviour>();
  TypeOf<AnimationEvent>();
  TypeOf<AnimationClip>();
  TypeOf<AnimatorController>();
  TypeOf<Animator>();
  TypeOf<AvatarMaskEntry>();
  TypeOf<AvatarMask>();
}

}  // namespace Engine::Animation
