/*
 * Starts a named animator state with a cross-fade and steers its playback by writing the
 * animator's one speed value. Initialize has to run before Play, because it binds the animator and
 * sets the normal speed that Play restores. Pause, Resume and Reverse reach the animator through
 * Bound and so throw when none is set, while Play just returns. The random variant only swaps the
 * state name and then runs the same Play.
 */
#include "framework/core/views/character_animation.h"

#include <stdexcept>

#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"

namespace Lumora {

void CharacterAnimation::Initialize(Engine::Animator* animator) {
  _animator = animator;
  _speedOrigin = 1;
}

void CharacterAnimation::Play() {
  Engine::Animator* animator = _animator.Get();
  if (!animator) return;
  // A short fade, as a share of the current state's length, on the first layer.
  animator->CrossFade(_stateName, 0.025f, 0);
  // Pause leaves the speed at 0 and a backward run leaves it at -1; without this step the new
  // state would stand still or run backward.
  if (animator->speed != _speedOrigin) animator->speed = _speedOrigin;
}

Engine::Animator& CharacterAnimation::Bound() const {
  Engine::Animator* animator = _animator.Get();
  if (!animator) throw std::logic_error(LogName() + " has no animator bound");
  return *animator;
}

void CharacterAnimation::Pause() { Bound().speed = 0; }

void CharacterAnimation::Resume() { Bound().speed = 1; }

void CharacterAnimation::Reverse(bool isReverse) { Bound().speed = isReverse ? 1.0f : -1.0f; }

void CharacterAnimation::Describe(Engine::TypeBuilder<CharacterAnimation>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("_animator", &CharacterAnimation::_animator)
      .Protected()
      .Field("_stateName", &CharacterAnimation::_stateName)
      .Protected()
      .Field("_speedOrigin", &CharacterAnimation::_speedOrigin)
      .Property("StateName", &CharacterAnimation::StateName)
      .Method("Play", &CharacterAnimation::Play)
      .Method("Pause", &CharacterAnimation::Pause)
      .Method("Resume", &CharacterAnimation::Resume)
      .Method("Reverse", &CharacterAnimation::Reverse);
}

void CharacterAnimationRandom::Play() {
  // The drawn name overwrites _stateName, so StateName() reports the latest draw. An empty list
  // keeps the name that was already set.
  if (!_randomStates.empty()) {
    _stateName = _randomStates[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(_randomStates.size())))];
  }
  CharacterAnimation::Play();
}

void CharacterAnimationRandom::Describe(Engine::TypeBuilder<CharacterAnimationRandom>& type) {
  type.Base<CharacterAnimation>().Constructor<>().Field("_randomStates",
                                                        &CharacterAnimationRandom::_randomStates);
}

}  // namespace Lumora
