#pragma once
// Components that let wired events drive the animator on their object or below it: play or
// cross-fade states by layer, set or tween layer weights, set one parameter, start copies of a
// loop out of step, and keep animators' time in step with another's.

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/scene/object_lookups.h"

namespace Lumora {

class AnimatorLayerState : public Engine::Component {
 public:
  float defaultCrossfadeDuration = 0.25f;

  void SetState(int layer, const std::string& state);
  void SetState(int layer, int stateHash);
  // Over `dur` seconds, defaultCrossfadeDuration when absent.
  void Crossfade(int layer, const std::string& state, std::optional<float> dur = std::nullopt);
  void Crossfade(int layer, int stateHash, std::optional<float> dur = std::nullopt);
  // The short-name hash of the layer's current state; 0 without an animator.
  int GetState(int layer);

  // One property of each kind for each of the first four layers, for wired events.
  template <int L>
  void SetStateByName(const std::string& state) {
    SetState(L, state);
  }
  template <int L>
  void CrossfadeByName(const std::string& state) {
    Crossfade(L, state);
  }
  template <int L>
  int StateOf() {
    return GetState(L);
  }
  template <int L>
  void SetStateByHash(int hash) {
    SetState(L, hash);
  }
  template <int L>
  void CrossfadeByHash(int hash) {
    Crossfade(L, hash);
  }

  static void Describe(Engine::TypeBuilder<AnimatorLayerState>& type);

 private:
  Engine::Animator* Found();
  ObjectExtensions::Slot<Engine::Animator> _animator;
};

class AnimatorLayerWeight : public Engine::Component {
 public:
  float defaultWeightTweenDuration = 0.25f;

  float GetWeight(int layer);
  void SetWeight(int layer, float w);
  // Replaces the layer's running weight tween of this component, where it stands, by a linear
  // one from the weight now to `w`.
  void TweenWeight(int layer, float w, std::optional<float> dur = std::nullopt);

  template <int L>
  float WeightOf() {
    return GetWeight(L);
  }
  template <int L>
  void SetWeightOf(float w) {
    SetWeight(L, w);
  }
  template <int L>
  void TweenWeightOf(float w) {
    TweenWeight(L, w);
  }
  template <int L>
  bool SwitchOf() {
    return GetWeight(L) > 0;
  }
  template <int L>
  void SetSwitchOf(bool on) {
    TweenWeight(L, on ? 1.0f : 0.0f);
  }

  static void Describe(Engine::TypeBuilder<AnimatorLayerWeight>& type);

 private:
  Engine::Animator* Found();
  ObjectExtensions::Slot<Engine::Animator> _animator;
};

// Sets the parameter paramName of the first animator on its active object or active ones below.
class AnimatorParamSetter : public Engine::Component {
 public:
  std::string paramName;

  void SetBool(bool value);
  void SetInt(int value);
  void SetFloat(float value);

  static void Describe(Engine::TypeBuilder<AnimatorParamSetter>& type);

 private:
  Engine::Animator* Found();
  ObjectExtensions::Slot<Engine::Animator> _animator;
};

// Before its first frame, sets a float parameter of its object's animator to a random value in
// [0, 1], so that copies of one looping animation that read it as their start run out of step.
class AnimatorRandomOffset : public Engine::Component {
 public:
  std::string paramName = "cycleOffset";

  void OnStart() override;
  static void Describe(Engine::TypeBuilder<AnimatorRandomOffset>& type);
};

// Every frame, writes the normalised time of baseAnimator's first layer into a float parameter
// of each target animator, so that their states can follow it.
class AnimatorTimeMatcher : public Engine::Component {
 public:
  struct TargetAnimator {
    Engine::Ref<Engine::Animator> animator;
    std::string paramName = "atm_norm_time";
    static void Describe(Engine::TypeBuilder<TargetAnimator>& type);
  };

  Engine::Ref<Engine::Animator> baseAnimator;
  std::vector<TargetAnimator> targetAnimators;

  void OnUpdate() override;
  static void Describe(Engine::TypeBuilder<AnimatorTimeMatcher>& type);
};

// Looks up its object's animator when created and does nothing further: a marker for objects
// whose animator keeps its state.
class AnimatorMaintainState : public Engine::Component {
 public:
  void OnCreate() override;
  static void Describe(Engine::TypeBuilder<AnimatorMaintainState>& type);

 private:
  Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Lumora
