/*
 * Drives a number or a colour with a float tween and reports each step through onValue. The
 * tween's setter calls SetValue, which records the latest value and then raises the event. The
 * colour runs a factor from 0 to 1 and mixes its two ends, while the number is tweened directly
 * between its own. A revert reports the configured start value, not one remembered from before the
 * run.
 */
#include "framework/movement/mono_anim/value_runs.h"

#include "engine/base/mathf.h"
#include "engine/tween/shortcuts.h"
#include "framework/movement/mono_anim/mono_anim_describe.h"

namespace Lumora::MonoAnim {

void MonoColorRun::DoRun() {
  // Linear is set before SetupTween gets the tween, so an ease or curve from tweenConfig replaces
  // it and None keeps it.
  SetupTween(Engine::Tweens::Float(0, 1, Duration(), [this](float t) {
               SetValue(t);
             }).SetEase(Engine::Ease::Linear));
}

void MonoColorRun::DoRevert() {
  AMonoTweenAnimBase::DoRevert();
  SetValue(animConfig.start);
}

void MonoColorRun::SetValue(float t) {
  // Holds back an ease that overshoots: 1.1 gives the end colour. The float run has no such limit.
  t = Engine::Mathf::Clamp01(t);
  const Engine::Color& a = animConfig.start;
  const Engine::Color& b = animConfig.end;
  SetValue(Engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t));
}

void MonoColorRun::SetValue(Engine::Color c) {
  latestValue_ = c;
  animConfig.onValue.Invoke(c);
}

void MonoFloatRun::DoRun() {
  SetupTween(Engine::Tweens::Float(animConfig.start, animConfig.end, Duration(), [this](float f) {
               SetValue(f);
             }).SetEase(Engine::Ease::Linear));
}

void MonoFloatRun::DoRevert() {
  AMonoTweenAnimBase::DoRevert();
  SetValue(animConfig.start);
}

void MonoFloatRun::SetValue(float f) {
  // Stored before the event, so a handler that reads LatestValue gets the new value.
  latestValue_ = f;
  animConfig.onValue.Invoke(f);
}

void ColorRunConfig::Describe(Engine::TypeBuilder<ColorRunConfig>& type) {
  type.Name("Lumora.MonoAnim.MonoColorRun.ColorRunConfig")
      .Base<AMonoAnimBase::ConfigAnim>()
      .Constructor<>()
      .Field("start", &ColorRunConfig::start)
      .Field("end", &ColorRunConfig::end)
      .Field("onValue", &ColorRunConfig::onValue);
}

void FloatRunConfig::Describe(Engine::TypeBuilder<FloatRunConfig>& type) {
  type.Name("Lumora.MonoAnim.MonoFloatRun.FloatRunConfig")
      .Base<AMonoAnimBase::ConfigAnim>()
      .Constructor<>()
      .Field("start", &FloatRunConfig::start)
      .Field("end", &FloatRunConfig::end)
      .Field("onValue", &FloatRunConfig::onValue);
}

void MonoColorRun::Describe(Engine::TypeBuilder<MonoColorRun>& type) {
  AMonoTweenAnimBase::DescribeCommon(type);
  type.Property("LatestValue", &MonoColorRun::LatestValue);
}

void MonoFloatRun::Describe(Engine::TypeBuilder<MonoFloatRun>& type) {
  AMonoTweenAnimBase::DescribeCommon(type);
  type.Property("LatestValue", &MonoFloatRun::LatestValue);
}

}  // namespace Lumora::MonoAnim
