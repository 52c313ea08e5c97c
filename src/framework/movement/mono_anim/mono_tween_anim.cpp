/*
 * Turns the tween settings into calls on a tween and keeps hold of the tweens of a run. A kind's
 * DoRun makes a tween and hands it to SetupTween, which stores it, applies tweenConfig and
 * attaches the event callbacks. Pause, resume, revert and stop then work on the stored list, where
 * finished tweens stay until a revert or stop empties it.
 */
#include "framework/movement/mono_anim/mono_tween_anim.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_manager.h"

namespace Lumora::MonoAnim {

// Copies the manager's default when the config is built; a later change of the defaults does not
// reach it.
AMonoTweenAnimBase::ConfigEase::ConfigEase()
    : ease(Engine::TweenManager::Current().Defaults().ease) {}

// With None neither branch runs, so an ease the kind set beforehand stays, such as the linear one
// of the value runs.
Engine::Tween& AMonoTweenAnimBase::ConfigEase::Apply(Engine::Tween& tween) const {
  if (type == EaseType::Curve) tween.SetEase(curve);
  if (type == EaseType::Ease) tween.SetEase(ease);
  return tween;
}

AMonoTweenAnimBase::ConfigTween::ConfigTween()
    : loopType(Engine::TweenManager::Current().Defaults().loopType),
      realTime(Engine::TweenManager::Current().Defaults().ignoreTimeScale),
      updateType(Engine::TweenManager::Current().Defaults().step) {}

Engine::Tween& AMonoTweenAnimBase::ConfigTween::Apply(Engine::Tween& tween) const {
  tween.SetLoops(loops, loopType).SetRelative(relative).SetUpdate(updateType, realTime);
  easing.Apply(tween);
  if (delay > 0) tween.SetDelay(delay);
  return tween;
}

Engine::Tween AMonoTweenAnimBase::SetupTween(Engine::Tween tween) {
  if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) tweens_.push_back(tween);
  tweenConfig.Apply(tween);
  // Each tween carries its own callbacks, so a run of three tweens raises onStart and onComplete
  // three times.
  tween.SetId(Engine::TweenId(this))
      .SetLink(Owner())
      .OnStart([this] { InvokeOnStart(); })
      .OnComplete([this] { InvokeOnComplete(); });
  return tween;
}

void AMonoTweenAnimBase::DoRevert() {
  for (const Engine::Tween& t : tweens_) t.Kill(false);
  tweens_.clear();
}

// The qualified call skips a kind's own DoRevert, which would put the old value back; a stop must
// leave the value where it is.
void AMonoTweenAnimBase::DoStop() { AMonoTweenAnimBase::DoRevert(); }

void AMonoTweenAnimBase::Pause() {
  for (Engine::Tween& t : tweens_) t.Pause();
}

void AMonoTweenAnimBase::Resume() {
  for (Engine::Tween& t : tweens_) t.Play();
}

void AMonoTweenAnimBase::Describe(Engine::TypeBuilder<AMonoTweenAnimBase>& type) {
  type.Name("Lumora.MonoAnim.AMonoTweenAnim").Base<AMonoAnimBase>();
}

void AMonoTweenAnimBase::ConfigEase::Describe(Engine::TypeBuilder<ConfigEase>& type) {
  type.Name("Lumora.MonoAnim.AMonoTweenAnim.ConfigEase")
      .Constructor<>()
      .Field("type", &ConfigEase::type)
      .Field("ease", &ConfigEase::ease)
      .Field("curve", &ConfigEase::curve);
}

void AMonoTweenAnimBase::ConfigTween::Describe(Engine::TypeBuilder<ConfigTween>& type) {
  type.Name("Lumora.MonoAnim.AMonoTweenAnim.ConfigTween")
      .Constructor<>()
      .Field("delay", &ConfigTween::delay)
      .Field("loops", &ConfigTween::loops)
      .Field("loopType", &ConfigTween::loopType)
      .Field("relative", &ConfigTween::relative)
      .Field("realTime", &ConfigTween::realTime)
      .Field("updateType", &ConfigTween::updateType)
      .Field("easing", &ConfigTween::easing);
}

}  // namespace Lumora::MonoAnim
