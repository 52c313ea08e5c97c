/*
 * Tweens the position, rotation or scale of the object's own transform. Each DoRun stores the
 * local value first and hands its tweens to SetupTween, which brings the settings and event
 * callbacks. DoRevert kills those tweens and writes the stored value back, so it counts on an
 * earlier run. Rotate, scale and translate get their two ends from Ends and may jump to a start
 * value, while the punch works with amounts alone.
 */
#include "framework/movement/mono_anim/transform_anims.h"

#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "framework/movement/mono_anim/mono_anim_describe.h"
#include "framework/util/axis_utils.h"

namespace Lumora::MonoAnim {

using Engine::Vector3;

// The flags are independent: with Position and Scale set, two tweens are made and the rotation is
// neither stored nor touched.
void MonoPunch::DoRun() {
  Engine::Transform& t = GetTransform();
  const PunchConfig& c = animConfig;
  if (TransformPropertyExt::Contains(c.transformProperty, TransformProperty::Position)) {
    prevPosition = t.localPosition();
    SetupTween(
        Engine::Tweens::PunchPosition(t, c.amountPosition, Duration(), c.vibrato, c.elasticity));
  }
  if (TransformPropertyExt::Contains(c.transformProperty, TransformProperty::Rotation)) {
    prevEuler = t.localEulerAngles();
    SetupTween(
        Engine::Tweens::PunchRotation(t, c.amountRotation, Duration(), c.vibrato, c.elasticity));
  }
  if (TransformPropertyExt::Contains(c.transformProperty, TransformProperty::Scale)) {
    prevScale = t.localScale();
    SetupTween(Engine::Tweens::PunchScale(t, c.amountScale, Duration(), c.vibrato, c.elasticity));
  }
}

void MonoPunch::DoRevert() {
  // The tweens go first; one still running could write over the restored values.
  AMonoTweenAnimBase::DoRevert();
  Engine::Transform& t = GetTransform();
  TransformProperty p = animConfig.transformProperty;
  if (TransformPropertyExt::Contains(p, TransformProperty::Position))
    t.SetLocalPosition(prevPosition);
  if (TransformPropertyExt::Contains(p, TransformProperty::Rotation))
    t.SetLocalEulerAngles(prevEuler);
  if (TransformPropertyExt::Contains(p, TransformProperty::Scale)) t.SetLocalScale(prevScale);
}

// Without useFrom the target passes through as configured, and relative is left to the tween
// through ConfigTween::Apply. The caller must pass current in the space it will write to, world or
// local.
void AMonoTransformAnim::Ends(Vector3 current, Vector3& from, Vector3& target) const {
  from = animConfig.from;
  target = animConfig.target;
  if (animConfig.useFrom && tweenConfig.relative) {
    from = from + current;
    target = target + current;
  }
}

void MonoRotate::DoRun() {
  Engine::Transform& t = GetTransform();
  // Stored in local space even for a world-space run, because DoRevert writes local angles.
  prevValue = t.localEulerAngles();
  Vector3 from, target;
  // Called before the jump below, so current is the value the object had before it was set to
  // from.
  Ends(animConfig.worldSpace ? t.eulerAngles() : t.localEulerAngles(), from, target);
  // The jump comes at once, before the tween is made, so the object already stands at from during
  // a configured delay.
  if (animConfig.useFrom) {
    if (animConfig.worldSpace)
      t.SetEulerAngles(from);
    else
      t.SetLocalEulerAngles(from);
  }
  SetupTween(animConfig.worldSpace ? Engine::Tweens::Rotate(t, target, Duration())
                                   : Engine::Tweens::LocalRotate(t, target, Duration()));
}

void MonoRotate::DoRevert() {
  AMonoTweenAnimBase::DoRevert();
  GetTransform().SetLocalEulerAngles(prevValue);
}

void MonoScale::DoRun() {
  Engine::Transform& t = GetTransform();
  prevValue = t.localScale();
  Vector3 from, target;
  Ends(t.localScale(), from, target);
  Axis axis = animConfig.axis;
  // Tested ahead of the check for zero or less: the all-axes default is Axis(-1), which that check
  // would throw out.
  if (AxisUtils::IsAll(axis)) {
    if (animConfig.useFrom) t.SetLocalScale(from);
    SetupTween(Engine::Tweens::Scale(t, target, Duration()));
    return;
  }
  // No axis chosen means no tween, and as onStart and onComplete come from the tweens, neither is
  // raised.
  if (static_cast<int>(axis) <= 0) return;
  for (Axis a : AxisUtils::Separate(axis)) {
    if (animConfig.useFrom) {
      // Read again for each axis to keep what earlier passes wrote. With scale (1, 2, 3), from (0,
      // 0, 0) and X and Z chosen, it becomes (0, 2, 3) and then (0, 2, 0).
      Vector3 s = t.localScale();
      AxisUtils::SetValue(a, s, AxisUtils::GetValue(a, from));
      t.SetLocalScale(s);
    }
    float to = AxisUtils::GetValue(a, target);
    SetupTween(a == Axis::X   ? Engine::Tweens::ScaleX(t, to, Duration())
               : a == Axis::Y ? Engine::Tweens::ScaleY(t, to, Duration())
                              : Engine::Tweens::ScaleZ(t, to, Duration()));
  }
}

void MonoScale::DoRevert() {
  AMonoTweenAnimBase::DoRevert();
  GetTransform().SetLocalScale(prevValue);
}

void MonoTranslate::DoRun() {
  Engine::Transform& t = GetTransform();
  const bool world = animConfig.worldSpace;
  // Local whichever space the move uses; if the parent moves meanwhile, a revert returns to the
  // same place relative to it.
  prevValue = t.localPosition();
  Vector3 from, target;
  Ends(world ? t.position() : t.localPosition(), from, target);
  auto place = [&](Vector3 p) { world ? t.SetPosition(p) : t.SetLocalPosition(p); };
  Axis axis = animConfig.axis;
  if (AxisUtils::IsAll(axis)) {
    if (animConfig.useFrom) place(from);
    SetupTween(world ? Engine::Tweens::Move(t, target, Duration())
                     : Engine::Tweens::LocalMove(t, target, Duration()));
    return;
  }
  if (static_cast<int>(axis) <= 0) return;
  for (Axis a : AxisUtils::Separate(axis)) {
    if (animConfig.useFrom) {
      // Read in the same space that place writes, or the axes not chosen would shift.
      Vector3 p = world ? t.position() : t.localPosition();
      AxisUtils::SetValue(a, p, AxisUtils::GetValue(a, from));
      place(p);
    }
    float to = AxisUtils::GetValue(a, target);
    if (a == Axis::X)
      SetupTween(world ? Engine::Tweens::MoveX(t, to, Duration())
                       : Engine::Tweens::LocalMoveX(t, to, Duration()));
    else if (a == Axis::Y)
      SetupTween(world ? Engine::Tweens::MoveY(t, to, Duration())
                       : Engine::Tweens::LocalMoveY(t, to, Duration()));
    else
      SetupTween(world ? Engine::Tweens::MoveZ(t, to, Duration())
                       : Engine::Tweens::LocalMoveZ(t, to, Duration()));
  }
}

void MonoTranslate::DoRevert() {
  AMonoTweenAnimBase::DoRevert();
  GetTransform().SetLocalPosition(prevValue);
}

void PunchConfig::Describe(Engine::TypeBuilder<PunchConfig>& type) {
  // Described as nested in MonoPunch, although the struct itself stands in the namespace.
  type.Name("Lumora.MonoAnim.MonoPunch.PunchConfig")
      .Base<AMonoAnimBase::ConfigAnim>()
      .Constructor<>()
      .Field("vibrato", &PunchConfig::vibrato)
      .Field("elasticity", &PunchConfig::elasticity)
      .Field("transformProperty", &PunchConfig::transformProperty)
      .Field("amountPosition", &PunchConfig::amountPosition)
      .Field("amountRotation", &PunchConfig::amountRotation)
      .Field("amountScale", &PunchConfig::amountScale);
}

void SharedTransformConfig::Describe(Engine::TypeBuilder<SharedTransformConfig>& type) {
  type.Name("Lumora.MonoAnim.AMonoTransformAnim.SharedTransformConfig")
      .Base<AMonoAnimBase::ConfigAnimWithFrom>()
      .Constructor<>()
      .Field("from", &SharedTransformConfig::from)
      .Field("target", &SharedTransformConfig::target)
      .Field("axis", &SharedTransformConfig::axis)
      .Field("worldSpace", &SharedTransformConfig::worldSpace);
}

void MonoPunch::Describe(Engine::TypeBuilder<MonoPunch>& type) {
  AMonoTweenAnimBase::DescribeCommon(type);
}
void MonoRotate::Describe(Engine::TypeBuilder<MonoRotate>& type) {
  AMonoTweenAnimBase::DescribeCommon(type);
}
void MonoScale::Describe(Engine::TypeBuilder<MonoScale>& type) {
  AMonoTweenAnimBase::DescribeCommon(type);
}
void MonoTranslate::Describe(Engine::TypeBuilder<MonoTranslate>& type) {
  AMonoTweenAnimBase::DescribeCommon(type);
}

}  // namespace Lumora::MonoAnim
