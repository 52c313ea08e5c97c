/*
 * Drives the life of a self-running animation: enabling calls Begin, each frame or physics step
 * calls DoAnim, and disabling calls Revert. Frame-driven subclasses scale deltaTime() by
 * speedScale themselves, while tween-driven ones pass their tweens through Own. The shared tween
 * id lets later speed changes and kills find those tweens.
 */
#include "framework/movement/mono_anim/continuous_anim.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_manager.h"

namespace Lumora::MonoAnim {

void AContinuousAnim::TurnOn() {
  if (!Enabled()) SetEnabled(true);
}

void AContinuousAnim::TurnOff(bool revert) {
  if (!Enabled()) return;
  // Disabling reverts once more, so a subclass's Revert must bear being called twice in a row.
  if (revert) Revert();
  SetEnabled(false);
}

void AContinuousAnim::SetSpeed(float f) {
  speedScale = f;
  UpdateTweensTimeScale();
}

void AContinuousAnim::OnEnable() {
  Begin();
  UpdateTweensTimeScale();
}

// usePhysicsStep lets just one of the two update hooks through, so DoAnim isn't run on both
// clocks.
void AContinuousAnim::OnUpdate() {
  if (!usePhysicsStep) DoAnim();
}

void AContinuousAnim::OnFixedUpdate() {
  if (usePhysicsStep) DoAnim();
}

// Must follow the same flag as the update hooks, or motion would advance by the wrong step.
// speedScale is not included.
float AContinuousAnim::deltaTime() const {
  if (usePhysicsStep)
    return realtime ? Engine::Time::FixedUnscaledDeltaTime() : Engine::Time::FixedDeltaTime();
  return realtime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
}

// Compares with the last factor applied, so unchanged speeds skip the tween search. A direct write
// to speedScale reaches running tweens only when this runs again.
void AContinuousAnim::UpdateTweensTimeScale() {
  if (speedScale != cachedCurrentSpeedScale)
    for (Engine::Tween& t : Engine::TweenManager::Current().TweensWith(tweenID()))
      t.SetTimeScale(speedScale);
  cachedCurrentSpeedScale = speedScale;
}

Engine::Tween AContinuousAnim::Own(Engine::Tween tween) const {
  tween.SetId(tweenID()).SetTimeScale(speedScale).SetLink(Owner());
  return tween;
}

void AContinuousAnim::KillTweens() const { Engine::Tweens::Kill(tweenID(), false); }

void AContinuousAnim::Describe(Engine::TypeBuilder<AContinuousAnim>& type) {
  type.Name("Lumora.MonoAnim.AContinuousAnim")
      .Base<Engine::Component>()
      .Field("target", &AContinuousAnim::target)
      .Field("realtime", &AContinuousAnim::realtime)
      .Field("usePhysicsStep", &AContinuousAnim::usePhysicsStep)
      .Field("speedScale", &AContinuousAnim::speedScale)
      .Field("easeCurve", &AContinuousAnim::easeCurve)
      .Method("TurnOn", &AContinuousAnim::TurnOn)
      .Method("TurnOff", &AContinuousAnim::TurnOff)
      .Method("SetSpeed", &AContinuousAnim::SetSpeed);
}

}  // namespace Lumora::MonoAnim
