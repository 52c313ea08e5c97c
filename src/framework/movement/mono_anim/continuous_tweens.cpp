/*
 * Starts tweens in Begin and leaves the motion to them, so DoAnim stays empty and usePhysicsStep
 * has no effect on the motion. Each Begin kills the component's earlier tweens, saves the state to
 * return to, and passes the new tween through Own, which gives it the id KillTweens looks for.
 * Revert kills before it restores, or a running tween could overwrite the restored value.
 */
#include "framework/movement/mono_anim/continuous_tweens.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/transform_tweens.h"

namespace Lumora::MonoAnim {

using Engine::Vector3;

// Stores what it finds in the subclass's own reference, so later calls reuse it and an assigned
// target takes precedence.
template <class T>
T* AlphaFade<T>::Faded() {
  Engine::Ref<T>& target = Target();
  if (!target) target = Owner().template GetComponent<T>();
  return target.Get();
}

template <class T>
void AlphaFade<T>::Begin() {
  T* faded = Faded();
  if (!faded) return;
  KillTweens();
  cachedAlpha = Alpha(*faded);
  // The callbacks test this reference on each use, because the faded component can vanish while
  // the tween still runs.
  Engine::Ref<T> ref(faded);
  Own(Engine::Tweens::To<float>([this, ref] { return ref ? Alpha(*ref) : 0.0f; },
                                [this, ref](float a) {
                                  if (ref) SetAlpha(*ref, a);
                                },
                                toAlpha, time)
          .SetUpdate(realtime)
          .SetDelay(delay)
          .SetLoops(loops)
          .SetEase(easeCurve)
          .OnStart([this] { onStart.Invoke(); })
          .OnComplete([this] { onComplete.Invoke(); }));
}

template <class T>
void AlphaFade<T>::Revert() {
  KillTweens();
  // The saved alpha is kept, so the second Revert of a TurnOff(true) just writes it again.
  if (T* faded = Faded()) SetAlpha(*faded, cachedAlpha);
}

// The template's bodies live in this source file, so each faded type needs its instantiation here;
// a new one without it would fail to link.
template class AlphaFade<Engine::CanvasGroup>;
template class AlphaFade<Engine::Graphic>;
template class AlphaFade<Engine::SpriteRenderer>;

// The colour is reached through a getter and a setter, so it is read, changed in alpha alone and
// written back whole.
void SpriteFader::SetAlpha(Engine::SpriteRenderer& s, float a) const {
  Engine::Color c = s.color();
  c.a = a;
  s.SetColor(c);
}

// From (1,0,0) with offset (0,2,0), the destination is (1,2,0) when relative and (0,2,0)
// otherwise.
void Glider::Begin() {
  KillTweens();
  Engine::Transform& t = trans();
  Vector3 here = t.localPosition();
  cachedPos = here;
  Vector3 destination = relative ? offset + here : offset;
  Vector3 to = destination;
  if (from) {
    // The jump happens at once, before any delay, and the tween then leads back to the place read
    // above.
    t.SetLocalPosition(destination);
    to = here;
  }
  Own(Engine::Tweens::LocalMove(t, to, time)
          .SetUpdate(realtime)
          .SetDelay(delay)
          .SetEase(easeCurve)
          .OnStart([this] { onStart.Invoke(); })
          .OnComplete([this] { onComplete.Invoke(); }));
}

void Glider::Revert() {
  KillTweens();
  // Empty until the first Begin, so an early Revert doesn't move the object.
  if (cachedPos) trans().SetLocalPosition(*cachedPos);
}

void Zoomer::Begin() {
  KillTweens();
  Engine::Transform& t = trans();
  // Must be read before the next line overwrites the scale; it serves both as the default end and
  // as the value to revert to.
  cachedScale = t.localScale();
  t.SetLocalScale(Vector3(from, from, from));
  // An object of scale 2 with from 0 grows back to 2; with specifyTo and to 1 it ends at 1, yet
  // Revert still gives 2.
  Vector3 end = specifyTo ? Vector3(to, to, to) : *cachedScale;
  Own(Engine::Tweens::Scale(t, end, time)
          .SetUpdate(realtime)
          .SetDelay(delay)
          .SetEase(easeCurve)
          .OnStart([this] { onStart.Invoke(); })
          .OnComplete([this] { onComplete.Invoke(); }));
}

void Zoomer::Revert() {
  KillTweens();
  if (cachedScale) trans().SetLocalScale(*cachedScale);
}

void Roller::Begin() {
  cachedEul = trans().localEulerAngles();
  KillTweens();
  if (!Enabled()) return;
  // Uses ease, not the base's easeCurve. The roll is not passed to Own itself: the sequence around
  // it carries the id, speed factor and link.
  Engine::Tween roll =
      Engine::Tweens::LocalRotate(trans(), angle, singleDuration, Engine::Tweens::RotateMode::Euler)
          .SetRelative(true)
          .SetEase(ease)
          .SetUpdate(realtime);
  Own(Engine::Tweens::NewSequence()
          .Append(roll)
          .AppendInterval(interval)
          .SetLoops(loopCount, Engine::LoopType::Incremental)
          .SetUpdate(realtime));
}

void Roller::Revert() {
  KillTweens();
  trans().SetLocalEulerAngles(cachedEul);
}

namespace {

// Registers the AlphaFade fields on each concrete fader, with AContinuousAnim as the base, since
// AlphaFade has no description of its own. The target field is added by the caller under its own
// name.
template <class T>
void DescribeFade(Engine::TypeBuilder<T>& type) {
  type.template Base<AContinuousAnim>()
      .template Constructor<>()
      .Field("toAlpha", &T::toAlpha)
      .Field("delay", &T::delay)
      .Field("time", &T::time)
      .Field("loops", &T::loops)
      .Field("onStart", &T::onStart)
      .Field("onComplete", &T::onComplete);
}

}  // namespace

void CanvasGroupFader::Describe(Engine::TypeBuilder<CanvasGroupFader>& type) {
  DescribeFade(type);
  type.Field("targetCanvasGroup", &CanvasGroupFader::targetCanvasGroup);
}

void Fader::Describe(Engine::TypeBuilder<Fader>& type) {
  DescribeFade(type);
  type.Field("targetGraphic", &Fader::targetGraphic);
}

void SpriteFader::Describe(Engine::TypeBuilder<SpriteFader>& type) {
  DescribeFade(type);
  type.Field("targetSprite", &SpriteFader::targetSprite);
}

void Glider::Describe(Engine::TypeBuilder<Glider>& type) {
  type.Base<AContinuousAnim>()
      .Constructor<>()
      .Field("offset", &Glider::offset)
      .Field("from", &Glider::from)
      .Field("relative", &Glider::relative)
      .Field("time", &Glider::time)
      .Field("delay", &Glider::delay)
      .Field("onStart", &Glider::onStart)
      .Field("onComplete", &Glider::onComplete);
}

void Zoomer::Describe(Engine::TypeBuilder<Zoomer>& type) {
  type.Base<AContinuousAnim>()
      .Constructor<>()
      .Field("time", &Zoomer::time)
      .Field("delay", &Zoomer::delay)
      .Field("from", &Zoomer::from)
      .Field("specifyTo", &Zoomer::specifyTo)
      .Field("to", &Zoomer::to)
      .Field("onStart", &Zoomer::onStart)
      .Field("onComplete", &Zoomer::onComplete);
}

void Roller::Describe(Engine::TypeBuilder<Roller>& type) {
  type.Base<AContinuousAnim>()
      .Constructor<>()
      .Field("angle", &Roller::angle)
      .Field("singleDuration", &Roller::singleDuration)
      .Field("interval", &Roller::interval)
      .Field("loopCount", &Roller::loopCount)
      .Field("ease", &Roller::ease);
}

}  // namespace Lumora::MonoAnim
