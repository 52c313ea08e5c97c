#pragma once
// Runs of a colour or a number from a start to an end, reported step by step through an event,
// for anything that content wires to it.

#include "engine/base/color.h"
#include "framework/core/runtime/typed_events.h"
#include "framework/movement/mono_anim/mono_tween_anim.h"

namespace Lumora::MonoAnim {

struct ColorRunConfig : AMonoAnimBase::ConfigAnim {
  Engine::Color start{1, 1, 1, 1};
  Engine::Color end{0, 0, 0, 1};
  ColorEvent onValue;
  static void Describe(Engine::TypeBuilder<ColorRunConfig>& type);
};

class MonoColorRun : public AMonoTweenAnim<ColorRunConfig> {
 public:
  Engine::Color LatestValue() const { return latestValue_; }
  static void Describe(Engine::TypeBuilder<MonoColorRun>& type);

 protected:
  void DoRun() override;
  void DoRevert() override;

 private:
  void SetValue(float t);
  void SetValue(Engine::Color c);
  Engine::Color latestValue_;
};

struct FloatRunConfig : AMonoAnimBase::ConfigAnim {
  float start = 0;
  float end = 1;
  FloatEvent onValue;
  static void Describe(Engine::TypeBuilder<FloatRunConfig>& type);
};

class MonoFloatRun : public AMonoTweenAnim<FloatRunConfig> {
 public:
  float LatestValue() const { return latestValue_; }
  static void Describe(Engine::TypeBuilder<MonoFloatRun>& type);

 protected:
  void DoRun() override;
  void DoRevert() override;

 private:
  void SetValue(float f);
  float latestValue_ = 0;
};

}  // namespace Lumora::MonoAnim
