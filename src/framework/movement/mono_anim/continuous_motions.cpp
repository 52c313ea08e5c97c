/*
 * Computes scale, angle or position afresh each step from a value cached in Begin, except for the
 * spin, which adds to the present rotation. Begin must run before DoAnim, since it stores the rest
 * pose that Revert puts back. Elapsed time is multiplied by speedScale as it accumulates, so a
 * speed change alters the pace without a jump in phase.
 */
#include "framework/movement/mono_anim/continuous_motions.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "framework/util/math_utils.h"

namespace Lumora::MonoAnim {

using Engine::Vector3;

namespace {

// 0 at 0, m at m, 0 again at 2m.
float PingPong(float x, float m) { return static_cast<float>(MathUtils::PingPong(x, 0.0, m)); }

}  // namespace

void Pulser::Begin() {
  cachedScale = trans().localScale();
  t = 0;
}

// An empty cache means not begun or already reverted; a second call then leaves the scale alone.
void Pulser::Revert() {
  if (!cachedScale) return;
  trans().SetLocalScale(*cachedScale);
  cachedScale.reset();
}

void Pulser::DoAnim() {
  if (!cachedScale) return;
  // time spans the whole pulse, out and back: with 0.8, t = 0.4 gives p = 1 and t = 0.8 gives 0
  // again.
  float p = PingPong(2 * t / time, 1);
  // The clamp keeps a curve that overshoots from pushing the scale past cachedScale + scale.
  float c = Engine::Mathf::Clamp01(easeCurve.Evaluate(p));
  trans().SetLocalScale(*cachedScale + scale * c);
  t += deltaTime() * speedScale;
}

void Tilter::Begin() {
  cachedEul = trans().localEulerAngles();
  t = 0;
}

void Tilter::Revert() { trans().SetLocalEulerAngles(cachedEul); }

void Tilter::DoAnim() {
  // speed advances the phase, not the angle: at 30 the sine peaks after 3 s, tilting by range, and
  // a full swing takes 12 s.
  float a = range * std::sin(t * speed * Engine::Mathf::Deg2Rad);
  // Fades the swing in: with easeTimeMult 4 the curve's time reaches 1 after 0.25 s.
  if (easing) a *= easeCurve.Evaluate(t * easeTimeMult);
  trans().SetLocalEulerAngles(cachedEul + axis * a);
  t += deltaTime() * speedScale;
}

void Spinner::Begin() { cachedEul = trans().localEulerAngles(); }

void Spinner::Revert() { trans().SetLocalEulerAngles(cachedEul); }

// Turns by a step instead of setting an angle, so no elapsed time is kept: speed 90 with a step of
// 0.02 s turns 1.8 degrees.
void Spinner::DoAnim() { trans().Rotate(axis, speed * deltaTime() * speedScale, space); }

// Takes the present local position as the start of the move. Without a parent, local and world
// coordinates are the same.
Vector3 Mover::TargetWorldPos() const {
  const Engine::Transform& t = target ? *target : GetTransform();
  Vector3 local = t.localPosition() + targetOffset;
  return t.parent() ? t.parent()->TransformPoint(local) : local;
}

// Inverse of TargetWorldPos: with no parent, an object at (1,0,0) and a world point (1,3,0) store
// the offset (0,3,0).
void Mover::SetTargetWorldPos(Vector3 world) {
  const Engine::Transform& t = target ? *target : GetTransform();
  Vector3 local = t.parent() ? t.parent()->InverseTransformPoint(world) : world;
  targetOffset = local - t.localPosition();
}

void Mover::Begin() {
  cachedPos = trans().localPosition();
  _t = 0;
}

void Mover::Revert() {
  trans().SetLocalPosition(cachedPos);
  _t = 0;
}

void Mover::DoAnim() {
  _t += deltaTime() * speedScale;
  float u = 0;
  if (timeMode == TimeMode::TimeBased) {
    // time is one way only: with 1, _t = 1 is the far end and _t = 2 the start. A zero time leaves
    // u at 0 instead of dividing by it.
    if (time != 0) u = PingPong(_t, time) / time;
  } else {
    float l = speedSpace == SpeedSpace::World ? trans().TransformVector(targetOffset).magnitude()
                                              : targetOffset.magnitude();
    // Dividing the distance covered by the length gives the fraction: speed 4 over a length of 2
    // arrives after 0.5 s. A zero offset keeps u at 0.
    if (l != 0) u = PingPong(_t * speed, l) / l;
  }
  // The curve's value is not clamped here, so a curve going above 1 carries the object beyond the
  // offset.
  trans().SetLocalPosition(cachedPos + targetOffset * easeCurve.Evaluate(u));
}

void Pulser::Describe(Engine::TypeBuilder<Pulser>& type) {
  type.Base<AContinuousAnim>()
      .Constructor<>()
      .Field("scale", &Pulser::scale)
      .Field("time", &Pulser::time);
}

void Tilter::Describe(Engine::TypeBuilder<Tilter>& type) {
  type.Base<AContinuousAnim>()
      .Constructor<>()
      .Field("axis", &Tilter::axis)
      .Field("range", &Tilter::range)
      .Field("speed", &Tilter::speed)
      .Field("easing", &Tilter::easing)
      .Field("easeTimeMult", &Tilter::easeTimeMult);
}

void Spinner::Describe(Engine::TypeBuilder<Spinner>& type) {
  type.Base<AContinuousAnim>()
      .Constructor<>()
      .Field("axis", &Spinner::axis)
      .Field("speed", &Spinner::speed)
      .Field("space", &Spinner::space);
}

void Mover::Describe(Engine::TypeBuilder<Mover>& type) {
  type.Base<AContinuousAnim>()
      .Constructor<>()
      .Field("targetOffset", &Mover::targetOffset)
      .Field("timeMode", &Mover::timeMode)
      .Field("speedSpace", &Mover::speedSpace)
      .Field("speed", &Mover::speed)
      .Field("time", &Mover::time)
      .Property("TargetWorldPos", &Mover::TargetWorldPos, &Mover::SetTargetWorldPos);
}

}  // namespace Lumora::MonoAnim
