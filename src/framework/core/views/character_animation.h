#pragma once
// Plays one named state on a figure's animator, and pauses, resumes or reverses it through the
// animator's speed. The customer figures keep one for each of their animation states.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Lumora {

enum class AnimationState : std::int32_t {
  WaitingIdle = 0,
  WaitingUncomfortable = 1,
  WaitingAngry = 2,
  Move = 3,
  Drink = 4,
  Happy = 5,
  Idle = 6,
  Nausea = 7,
};

class CharacterAnimation : public Engine::Component {
 public:
  float _speedOrigin = 0;  // the normal playback speed: 1 once bound

  Engine::Animator* Animator() const { return _animator.Get(); }
  const std::string& StateName() const { return _stateName; }

  void Initialize(Engine::Animator* animator);
  // Cross-fades to the state and plays it forward at normal speed; nothing when unbound.
  virtual void Play();
  // These three expect a bound animator and throw without one.
  void Pause();
  void Resume();
  // True plays forward, false backward.
  void Reverse(bool isReverse);

  static void Describe(Engine::TypeBuilder<CharacterAnimation>& type);

 protected:
  Engine::Ref<Engine::Animator> _animator;
  std::string _stateName;

 private:
  Engine::Animator& Bound() const;
};

// Plays a state drawn from a list each time.
class CharacterAnimationRandom : public CharacterAnimation {
 public:
  std::vector<std::string> _randomStates;

  void Play() override;

  static void Describe(Engine::TypeBuilder<CharacterAnimationRandom>& type);
};

}  // namespace Lumora
