#pragma once
// Float component values that move: a slider that keeps its value as a fraction of a range, and
// two chasers that step a value, or a slider's fraction, toward a target at a fixed speed every
// frame. Each step is an ordinary write, so everything that follows the value sees the motion.

#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/runtime/updater.h"
#include "framework/data/values/value_holders.h"
#include "framework/util/ranges.h"

namespace Lumora::DataArchitecture {

class MonoSlider : public MonoFloat {
 public:
  using MonoFloat::SetValue;
  // The range at the fraction, clamped to 0..1.
  float Value() const override;
  // Keeps the fraction of v within the range, then writes v and notifies.
  void SetValue(float v) override;
  float Slider() const { return slider; }
  void SetSlider(float s);
  RangeFloat Range() const { return range; }
  void SetRange(RangeFloat r);

  static void Describe(Engine::TypeBuilder<MonoSlider>& type);

 protected:
  RangeFloat range{0, 0};
  float slider = 0;
};

class MonoChaseFloat : public MonoFloat, public IUpdatee {
 public:
  float ChaseSpeed() const { return chaseSpeed; }
  void SetChaseSpeed(float speed) { chaseSpeed = speed; }
  float TargetValue() const { return targetValue; }
  void SetTargetValue(float target) { targetValue = target; }

  void DoUpdate(float dt, UpdateType updateType, bool realtime) override;
  void OnEnable() override { Updater::Register(this, UpdateType::Normal, false); }
  void OnDisable() override { Updater::Unregister(this, UpdateType::Normal, false); }

  static void Describe(Engine::TypeBuilder<MonoChaseFloat>& type);

 private:
  float targetValue = 0;
  float chaseSpeed = 1;  // value units per second
};

class MonoChaseSlider : public MonoSlider, public IUpdatee {
 public:
  float ChaseSpeed() const { return chaseSpeed; }
  void SetChaseSpeed(float speed) { chaseSpeed = speed; }
  float TargetSlider() const { return targetSlider; }
  void SetTargetSlider(float target) { targetSlider = target; }

  void DoUpdate(float dt, UpdateType updateType, bool realtime) override;
  void OnEnable() override { Updater::Register(this, UpdateType::Normal, false); }
  void OnDisable() override { Updater::Unregister(this, UpdateType::Normal, false); }

  static void Describe(Engine::TypeBuilder<MonoChaseSlider>& type);

 private:
  float targetSlider = 0;
  float chaseSpeed = 1;  // fraction per second
};

}  // namespace Lumora::DataArchitecture
