/*
 * Turns calls and property writes from wired events into calls on an Animator. The layer and
 * parameter components go through their own Found(), which looks the animator up on demand and
 * keeps it in a slot, so without an animator a write does nothing and a read gives 0. The numbered
 * layer properties are made by expanding a sequence of layer indices over the name tables, so
 * table rows and sequence lengths have to agree. Weight tweens outlive the call that starts them
 * and therefore hold their own reference to the animator. The random offset and the time matcher
 * work from engine callbacks instead.
 */
#include "framework/components/animation/animator_components.h"

#include <utility>

#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/shortcuts.h"

namespace Lumora {

namespace {
using Engine::Animator;

// The properties by name, a row for each layer.
constexpr const char* kStateProperties[4][4] = {
    {"State_0", "State_0_Crossfade", "State_0_Int", "State_0_Int_Crossfade"},
    {"State_1", "State_1_Crossfade", "State_1_Int", "State_1_Int_Crossfade"},
    {"State_2", "State_2_Crossfade", "State_2_Int", "State_2_Int_Crossfade"},
    {"State_3", "State_3_Crossfade", "State_3_Int", "State_3_Int_Crossfade"}};
// Five rows here against four for states. The row count must match the sequence length that
// Describe passes, because the row index is also the template argument L.
constexpr const char* kWeightProperties[5][3] = {
    {"Weight_0", "Weight_0_Tween", "Weight_0_Tween_Switch"},
    {"Weight_1", "Weight_1_Tween", "Weight_1_Tween_Switch"},
    {"Weight_2", "Weight_2_Tween", "Weight_2_Tween_Switch"},
    {"Weight_3", "Weight_3_Tween", "Weight_3_Tween_Switch"},
    {"Weight_4", "Weight_4_Tween", "Weight_4_Tween_Switch"}};

// Each fold registers one kind of property for all layers before the next kind starts. For L = 2,
// "State_2_Int" reads StateOf<2> and writes SetStateByHash<2>. The name-based properties have no
// getter, since only a hash can be read back from the animator. Both hash properties read the
// layer's current state, not the value last written.
template <int... L>
void LayerStateProperties(Engine::TypeBuilder<AnimatorLayerState>& type,
                          std::integer_sequence<int, L...>) {
  using T = AnimatorLayerState;
  (type.Property(kStateProperties[L][0], nullptr, &T::SetStateByName<L>), ...);
  (type.Property(kStateProperties[L][1], nullptr, &T::CrossfadeByName<L>), ...);
  (type.Property(kStateProperties[L][2], &T::StateOf<L>, &T::SetStateByHash<L>), ...);
  (type.Property(kStateProperties[L][3], &T::StateOf<L>, &T::CrossfadeByHash<L>), ...);
}

// The plain and the tweened property share a getter and differ in how they write. The switch reads
// as on for a weight above 0, so a layer at 0.3 on its way down to 0 still reads as on.
template <int... L>
void LayerWeightProperties(Engine::TypeBuilder<AnimatorLayerWeight>& type,
                           std::integer_sequence<int, L...>) {
  using T = AnimatorLayerWeight;
  (type.Property(kWeightProperties[L][0], &T::WeightOf<L>, &T::SetWeightOf<L>), ...);
  (type.Property(kWeightProperties[L][1], &T::WeightOf<L>, &T::TweenWeightOf<L>), ...);
  (type.Property(kWeightProperties[L][2], &T::SwitchOf<L>, &T::SetSwitchOf<L>), ...);
}
}  // namespace

// AnimatorLayerState

Animator* AnimatorLayerState::Found() {
  // The slot is filled on first use, so callers ask here for every call instead of keeping the
  // pointer, and test the result for null.
  return ObjectExtensions::AutoGetAndCache(this, _animator, true);
}

void AnimatorLayerState::SetState(int layer, const std::string& state) {
  if (Animator* animator = Found()) animator->Play(state, layer);
}
// The layer comes first here but second in Play. Both are ints, so swapping them would still
// compile and play the wrong thing.
void AnimatorLayerState::SetState(int layer, int stateHash) {
  if (Animator* animator = Found()) animator->Play(stateHash, layer);
}
// Only an absent duration takes the default; an explicit 0 is passed on as 0.
void AnimatorLayerState::Crossfade(int layer, const std::string& state, std::optional<float> dur) {
  if (Animator* animator = Found())
    animator->CrossFadeInFixedTime(state, dur.value_or(defaultCrossfadeDuration), layer);
}
void AnimatorLayerState::Crossfade(int layer, int stateHash, std::optional<float> dur) {
  if (Animator* animator = Found())
    animator->CrossFadeInFixedTime(stateHash, dur.value_or(defaultCrossfadeDuration), layer);
}
int AnimatorLayerState::GetState(int layer) {
  Animator* animator = Found();
  // 0 stands for "no animator" here, so a caller should not treat it as the hash of a state.
  return animator ? animator->GetCurrentStateInfo(layer).shortNameHash : 0;
}

// SetState and Crossfade are overloaded, so each address needs a cast to one exact signature;
// without it the compiler cannot choose. A new overload needs its own alias and entry.
void AnimatorLayerState::Describe(Engine::TypeBuilder<AnimatorLayerState>& type) {
  using T = AnimatorLayerState;
  using ByName = void (T::*)(int, const std::string&);
  using ByHash = void (T::*)(int, int);
  using FadeByName = void (T::*)(int, const std::string&, std::optional<float>);
  using FadeByHash = void (T::*)(int, int, std::optional<float>);
  type.Name("Lumora.AnimatorLayerState")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("defaultCrossfadeDuration", &T::defaultCrossfadeDuration)
      .Method("SetState", static_cast<ByName>(&T::SetState))
      .Method("SetState", static_cast<ByHash>(&T::SetState))
      .Method("Crossfade", static_cast<FadeByName>(&T::Crossfade))
      .Method("Crossfade", static_cast<FadeByHash>(&T::Crossfade))
      .Method("GetState", &T::GetState);
  // Makes layers 0 to 3; raising the number needs a further row in kStateProperties and nothing
  // else.
  LayerStateProperties(type, std::make_integer_sequence<int, 4>());
}

// AnimatorLayerWeight

Animator* AnimatorLayerWeight::Found() {
  return ObjectExtensions::AutoGetAndCache(this, _animator, true);
}

float AnimatorLayerWeight::GetWeight(int layer) {
  Animator* animator = Found();
  return animator ? animator->GetLayerWeight(layer) : 0.0f;
}

void AnimatorLayerWeight::SetWeight(int layer, float w) {
  if (Animator* animator = Found()) animator->SetLayerWeight(layer, w);
}

// The id joins this component and the layer, so a new tween on layer 1 ends the earlier one on
// layer 1 and leaves layer 2 running. With the old tween stopped at 0.4, a call with w = 1 runs
// from 0.4 to 1 over the full duration.
void AnimatorLayerWeight::TweenWeight(int layer, float w, std::optional<float> dur) {
  Animator* found = Found();
  if (!found) return;
  const Engine::TweenId id(*this, static_cast<std::int64_t>(layer));
  Engine::Tweens::Kill(id);
  // The callbacks run after this function has returned, so they capture a reference they can test,
  // not the raw pointer. The link below covers only this component's object, while the animator
  // may sit on another one and go first.
  Engine::Ref<Animator> animator = found;
  Engine::Tweens::To<float>(
      [animator, layer] { return animator ? animator->GetLayerWeight(layer) : 0.0f; },
      [animator, layer](float v) {
        if (animator) animator->SetLayerWeight(layer, v);
      },
      w, dur.value_or(defaultWeightTweenDuration))
      .SetEase(Engine::Ease::Linear)
      .SetId(id)
      .SetLink(Owner());
}

void AnimatorLayerWeight::Describe(Engine::TypeBuilder<AnimatorLayerWeight>& type) {
  using T = AnimatorLayerWeight;
  type.Name("Lumora.AnimatorLayerWeight")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("defaultWeightTweenDuration", &T::defaultWeightTweenDuration)
      .Method("GetWeight", &T::GetWeight)
      .Method("SetWeight", &T::SetWeight)
      .Method("TweenWeight", &T::TweenWeight);
  // Layers 0 to 4, one for each row of kWeightProperties.
  LayerWeightProperties(type, std::make_integer_sequence<int, 5>());
}

// AnimatorParamSetter

Animator* AnimatorParamSetter::Found() {
  // Passes false where the two layer components pass true, which keeps this lookup to active
  // objects.
  return ObjectExtensions::AutoGetAndCache(this, _animator, false);
}
// The event supplies only the value; paramName is read at each call, so changing it redirects the
// next one.
void AnimatorParamSetter::SetBool(bool value) {
  if (Animator* animator = Found()) animator->SetBool(paramName, value);
}
void AnimatorParamSetter::SetInt(int value) {
  if (Animator* animator = Found()) animator->SetInteger(paramName, value);
}
void AnimatorParamSetter::SetFloat(float value) {
  if (Animator* animator = Found()) animator->SetFloat(paramName, value);
}

void AnimatorParamSetter::Describe(Engine::TypeBuilder<AnimatorParamSetter>& type) {
  type.Name("Lumora.AnimatorParamSetter")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("paramName", &AnimatorParamSetter::paramName)
      .Method("SetBool", &AnimatorParamSetter::SetBool)
      .Method("SetInt", &AnimatorParamSetter::SetInt)
      .Method("SetFloat", &AnimatorParamSetter::SetFloat);
}

// AnimatorRandomOffset

void AnimatorRandomOffset::OnStart() {
  // Looks on this object only, not below it as Found() does, and keeps nothing, as the value is
  // written once.
  if (Animator* animator = Owner().GetComponent<Animator>())
    animator->SetFloat(paramName, Engine::Random::value());
}

void AnimatorRandomOffset::Describe(Engine::TypeBuilder<AnimatorRandomOffset>& type) {
  type.Name("Lumora.AnimatorRandomOffset")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("paramName", &AnimatorRandomOffset::paramName);
}

// AnimatorTimeMatcher

void AnimatorTimeMatcher::OnUpdate() {
  Animator* source = baseAnimator.Get();
  // The layer count is tested before layer 0 is asked for its state.
  if (!source || targetAnimators.empty() || source->layerCount() == 0) return;
  // Read once, so that all targets get the same time in a frame. It is passed on without wrapping:
  // 2.5 is written as 2.5.
  const float time = source->GetCurrentStateInfo(0).normalizedTime;
  // An entry whose animator is gone is skipped and the others are still written.
  for (const TargetAnimator& target : targetAnimators)
    if (Animator* animator = target.animator.Get()) animator->SetFloat(target.paramName, time);
}

// A plain value without a component base; the matcher holds a list of these.
void AnimatorTimeMatcher::TargetAnimator::Describe(Engine::TypeBuilder<TargetAnimator>& type) {
  type.Name("Lumora.AnimatorTimeMatcher.TargetAnimator")
      .Field("animator", &TargetAnimator::animator)
      .Field("paramName", &TargetAnimator::paramName);
}

void AnimatorTimeMatcher::Describe(Engine::TypeBuilder<AnimatorTimeMatcher>& type) {
  type.Name("Lumora.AnimatorTimeMatcher")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("baseAnimator", &AnimatorTimeMatcher::baseAnimator)
      .Field("targetAnimators", &AnimatorTimeMatcher::targetAnimators);
}

// AnimatorMaintainState

void AnimatorMaintainState::OnCreate() { _animator = Owner().GetComponent<Animator>(); }

// OnCreate assigns the result of its lookup to the described field, so whatever the field held
// before is replaced.
void AnimatorMaintainState::Describe(Engine::TypeBuilder<AnimatorMaintainState>& type) {
  type.Name("Lumora.AnimatorMaintainState")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("_animator", &AnimatorMaintainState::_animator)
      .Private();
}

}  // namespace Lumora
