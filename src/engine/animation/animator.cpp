/*
 * Starts states and fades on an animator's layers and reports what each layer plays. The public
 * Play and CrossFade calls go through DoPlay or DoCrossFade, which let Resolve find the layer and
 * state and turn normalized times into seconds; JumpTo and FadeTo then change the layer. A layer
 * holds a current playback and, while fading is set, a next one. Start builds the layers from the
 * controller, so it has to run before a state can play.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"

namespace Engine {

// Accepts the state's own name or its full path, the layer's name and the state's joined by a dot,
// as Info builds them.
bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = StringToHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

void Animator::SetController(AnimatorController* controller) {
  controller_ = controller;
  // Cleared here and not left to Start, which returns early without a controller and would keep
  // layers whose state indices belong to the old one.
  layers_.clear();
  bindings_.Clear();
  warned_.clear();
  Start();
}

void Animator::Start() {
  AnimatorController* controller = controller_.Get();
  if (!controller) return;
  parameters_.Reset(controller->parameters);
  // Replaces every layer, so running plays, fades and weights set by SetLayerWeight are lost.
  layers_.assign(controller->layers.size(), Layer{});
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorControllerLayer& layer = controller->layers[i];
    Layer& playback = layers_[i];
    playback.weight = i == 0 ? 1.0f : layer.defaultWeight;
    // A layer without states keeps its default playback but still takes its place, so layer
    // numbers match the controller's.
    if (layer.states.empty()) continue;
    const int state =
        layer.defaultState.empty()
            ? 0
            : controller->FindState(static_cast<int>(i), StringToHash(layer.defaultState));
    if (state < 0)
      Log::Error("default state \"" + layer.defaultState + "\" is not in layer " + layer.name,
                 *this);
    // A default state that was not found is -1 here, and the layer starts with its first state
    // instead.
    playback.current = NewPlayback(std::max(state, 0), 0);
  }
}

Animator::Layer& Animator::LayerAt(int layer) {
  if (layer < 0 || layer >= layerCount())
    throw std::out_of_range("the animator has no layer " + std::to_string(layer));
  return layers_[layer];
}

const Animator::Layer& Animator::LayerAt(int layer) const {
  return const_cast<Animator*>(this)->LayerAt(layer);
}

// Checks no bounds: the layer and state must come from Resolve, FindState or a playback whose
// state is not negative.
const AnimatorState& Animator::StateAt(int layer, int state) const {
  return controller_->layers[layer].states[state];
}

// The length in seconds, never zero or negative, because Info divides by it. Without a state, a
// clip or a positive clip length it is 1, so normalized times then count as seconds.
float Animator::LengthOf(int layer, int state) const {
  if (state < 0) return 1;
  const AnimationClip* clip = StateAt(layer, state).motion.Get();
  return clip && clip->length > 0 ? clip->length : 1.0f;
}

bool Animator::Loops(int layer, int state) const {
  const AnimatorState& s = StateAt(layer, state);
  // A loop setting on the state beats the clip's wrap mode, also when it says false.
  if (s.loop) return *s.loop;
  const AnimationClip* clip = s.motion.Get();
  return clip && clip->IsLooping();
}

// Returns the layer and puts the state's index in `state`, or logs an error and returns -1. The
// name serves only the error text; the search goes by hash.
int Animator::Resolve(int stateHash, std::string_view name, int layer, int& state) const {
  const std::string label =
      name.empty() ? std::to_string(stateHash) : "\"" + std::string(name) + "\"";
  if (!controller_ || layers_.empty()) {
    Log::Error("cannot play state " + label + ": the animator has no controller", *this);
    return -1;
  }
  if (layer >= layerCount() || layer < -1) {
    Log::Error("cannot play state " + label + ": no layer " + std::to_string(layer), *this);
    return -1;
  }
  // Layer -1 searches all layers from the first, and the lowest one that has the state wins; any
  // other number searches that layer alone.
  for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? layerCount() : layer + 1); ++l) {
    state = controller_->FindState(l, stateHash);
    if (state >= 0) return l;
  }
  Log::Error("the animator has no state " + label, *this);
  return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
  return controller_ && controller_->FindState(layer, stateHash) >= 0;
}

// Makes the state the layer's only play, at `time` in seconds, and ends any fade, also one towards
// another state.
void Animator::JumpTo(int layer, int state, float time) {
  Layer& l = layers_[layer];
  // A jump to a state that plays already goes on with that play, at the new time.
  if (l.fading && l.next.state == state)
    l.current = l.next;
  else if (l.current.state != state)
    l.current = NewPlayback(state, 0);
  l.current.time = time;
  l.next = Playback{};
  l.fading = false;
}

void Animator::FadeTo(int layer, int state, float duration, float time) {
  Layer& l = layers_[layer];
  // Asking again for the fade that is under way changes nothing, so a caller may repeat the
  // request every frame without restarting it. The new duration and time are ignored.
  if (l.fading && l.next.state == state) return;
  // A NaN duration jumps as well, and so does a layer with no current state, which has nothing to
  // fade from.
  if (!(duration > 0) || l.current.state < 0) {
    JumpTo(layer, state, time);
    return;
  }
  // A fade that interrupts another starts from whichever state weighs more by now.
  if (l.fading && l.fadeTime >= 0.5f * l.fadeDuration) l.current = l.next;
  // If the interrupted fade was 0.1 s into 0.4 s, the old current state stays and the half-started
  // one is dropped; at 0.25 s, past the half of 0.2, the newer one has become current. Fading into
  // the current state itself starts a second play of it.
  l.next = NewPlayback(state, time);
  l.fading = true;
  l.fadeTime = 0;
  l.fadeDuration = duration;
}

void Animator::DoPlay(int stateHash, std::string_view name, int layer, float time, bool fixed) {
  int state = -1;
  layer = Resolve(stateHash, name, layer, state);
  if (layer < 0) return;
  const Layer& l = layers_[layer];
  // Has to be tested before the scaling below, which would change the marker value. It holds for
  // fixed times too: the state that is current keeps its place, another starts at 0.
  if (time == kKeepTime) {
    time = l.current.state == state ? l.current.time : 0;
  } else if (!fixed) {
    // Normalized to seconds: 0.5 in a state of 2 s is 1 s.
    time *= LengthOf(layer, state);
  }
  JumpTo(layer, state, time);
}

void Animator::DoCrossFade(int stateHash, std::string_view name, int layer, float duration,
                           float offset, bool fixed) {
  int state = -1;
  layer = Resolve(stateHash, name, layer, state);
  if (layer < 0) return;
  // An offset that is infinite or NaN means the start of the state; it must not reach the
  // playback's time.
  if (!std::isfinite(offset)) offset = 0;
  if (!fixed) {
    // The duration counts in lengths of the state being left, the offset in lengths of the one
    // entered. From a 2 s state to a 1 s state, a duration of 0.25 is 0.5 s and an offset of 0.5
    // is 0.5 s.
    duration *= LengthOf(layer, layers_[layer].current.state);
    offset *= LengthOf(layer, state);
  }
  FadeTo(layer, state, duration, offset);
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  DoPlay(StringToHash(stateName), stateName, layer, normalizedTime, false);
}
// There is no name to pass on, so an error line shows the hash.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
  DoPlay(stateHash, {}, layer, normalizedTime, false);
}
void Animator::PlayInFixedTime(const std::string& stateName, int layer, float fixedTime) {
  DoPlay(StringToHash(stateName), stateName, layer, fixedTime, true);
}
void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration,
                         int layer, float normalizedTimeOffset) {
  DoCrossFade(StringToHash(stateName), stateName, layer, normalizedTransitionDuration,
              normalizedTimeOffset, false);
}
void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  DoCrossFade(stateHash, {}, layer, normalizedTransitionDuration, normalizedTimeOffset, false);
}
void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration,
                                    int layer, float fixedTimeOffset) {
  DoCrossFade(StringToHash(stateName), stateName, layer, fixedTransitionDuration, fixedTimeOffset,
              true);
}
void Animator::CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
  DoCrossFade(stateHash, {}, layer, fixedTransitionDuration, fixedTimeOffset, true);
}

AnimatorStateInfo Animator::Info(int layer, const Playback& p) const {
  AnimatorStateInfo info;
  info.speedMultiplier = speed;
  // Without a state only the speed multiplier is filled in; the rest keeps its defaults.
  if (p.state < 0) return info;
  const AnimatorState& s = StateAt(layer, p.state);
  info.shortNameHash = StringToHash(s.name);
  info.fullPathHash = StringToHash(controller_->layers[layer].name + "." + s.name);
  info.tagHash = StringToHash(s.tag);
  info.length = LengthOf(layer, p.state);
  // Not wrapped here: 3 s in a state of 2 s gives 1.5, one whole play and a half.
  info.normalizedTime = p.time / info.length;
  info.speed = s.speed;
  info.loop = Loops(layer, p.state);
  return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  return Info(layer, LayerAt(layer).current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  const Layer& l = LayerAt(layer);
  // Outside a fade the result is a default info, but a layer number out of range still throws, in
  // LayerAt.
  return l.fading ? Info(layer, l.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const { return LayerAt(layer).fading; }
float Animator::GetLayerWeight(int layer) const { return LayerAt(layer).weight; }
void Animator::SetLayerWeight(int layer, float weight) {
  // Zero and negative layers are ignored without an error, while a number past the last layer
  // throws. The weight is stored as given, without clamping.
  if (layer > 0) LayerAt(layer).weight = weight;  // the first layer always counts fully
}

// The casts pick one overload of each name, the one that takes a string; the overloads by hash are
// not described. HasState has no cast and takes a hash.
void Animator::Describe(TypeBuilder<Animator>& type) {
  using A = Animator;
  using Name = const std::string&;
  type.Name("Engine.Animator")
      .Base<Component>()
      .Field("speed", &A::speed)
      .Field("updateMode", &A::updateMode)
      .Property("controller", &A::Controller, &A::SetController)
      .Property("layerCount", &A::layerCount)
      .Property("parameterCount", &A::parameterCount)
      .Method("Play", static_cast<void (A::*)(Name, int, float)>(&A::Play))
      .Method("CrossFade", static_cast<void (A::*)(Name, float, int, float)>(&A::CrossFade))
      .Method("CrossFadeInFixedTime",
              static_cast<void (A::*)(Name, float, int, float)>(&A::CrossFadeInFixedTime))
      .Method("HasState", &A::HasState)
      .Method("SetFloat", static_cast<void (A::*)(Name, float)>(&A::SetFloat))
      .Method("SetInteger", static_cast<void (A::*)(Name, int)>(&A::SetInteger))
      .Method("SetBool", static_cast<void (A::*)(Name, bool)>(&A::SetBool))
      .Method("SetTrigger", static_cast<void (A::*)(Name)>(&A::SetTrigger))
      .Method("ResetTrigger", static_cast<void (A::*)(Name)>(&A::ResetTrigger))
      .Method("GetFloat", static_cast<float (A::*)(Name) const>(&A::GetFloat))
      .Method("GetInteger", static_cast<int (A::*)(Name) const>(&A::GetInteger))
      .Method("GetBool", static_cast<bool (A::*)(Name) const>(&A::GetBool))
      .Method("GetCurrentStateInfo", &A::GetCurrentStateInfo)
      .Method("GetNextStateInfo", &A::GetNextStateInfo)
      .Method("IsInTransition", &A::IsInTransition)
      .Method("GetLayerWeight", &A::GetLayerWeight)
      .Method("SetLayerWeight", &A::SetLayerWeight)
      .Method("Update", &A::Update)
      .Method("Rebind", &A::Rebind);
}

}  // namespace Engine
