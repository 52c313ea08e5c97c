#pragma once
// Punches, rotations, scalings and moves of the animation's own transform, all axes at once or
// one tween for each chosen axis.

#include "engine/base/vector.h"
#include "framework/movement/mono_anim/mono_tween_anim.h"
#include "framework/util/axis.h"

namespace Lumora::MonoAnim {

struct PunchConfig : AMonoAnimBase::ConfigAnim {
  int vibrato = 8;
  float elasticity = 1;
  TransformProperty transformProperty = TransformProperty::Scale;
  Engine::Vector3 amountPosition{1, 1, 1}, amountRotation{1, 1, 1}, amountScale{1, 1, 1};
  static void Describe(Engine::TypeBuilder<PunchConfig>& type);
};

// One punch tween for each flagged property, position, rotation and scale in that order.
class MonoPunch : public AMonoTweenAnim<PunchConfig> {
 public:
  static void Describe(Engine::TypeBuilder<MonoPunch>& type);

 protected:
  void DoRun() override;
  void DoRevert() override;

 private:
  Engine::Vector3 prevPosition, prevEuler, prevScale;
};

struct SharedTransformConfig : AMonoAnimBase::ConfigAnimWithFrom {
  Engine::Vector3 from, target;
  Axis axis = Axis(-1);  // all axes
  bool worldSpace = false;
  static void Describe(Engine::TypeBuilder<SharedTransformConfig>& type);
};

class AMonoTransformAnim : public AMonoTweenAnim<SharedTransformConfig> {
 protected:
  // from and target, with the current value added when both useFrom and relative are set.
  void Ends(Engine::Vector3 current, Engine::Vector3& from, Engine::Vector3& target) const;
  Engine::Vector3 prevValue;
};

class MonoRotate : public AMonoTransformAnim {
 public:
  static void Describe(Engine::TypeBuilder<MonoRotate>& type);

 protected:
  void DoRun() override;
  void DoRevert() override;
};

class MonoScale : public AMonoTransformAnim {
 public:
  static void Describe(Engine::TypeBuilder<MonoScale>& type);

 protected:
  void DoRun() override;
  void DoRevert() override;
};

class MonoTranslate : public AMonoTransformAnim {
 public:
  static void Describe(Engine::TypeBuilder<MonoTranslate>& type);

 protected:
  void DoRun() override;
  void DoRevert() override;
};

}  // namespace Lumora::MonoAnim
