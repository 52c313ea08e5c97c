/*
 * Builds tweens that read and write a Transform through pairs of accessors. On serves whole
 * properties, Axis single components by way of OnWith, and Make the punch tweeners; all of them
 * set the transform as both target and link. The closures keep a Ref handle, not the reference
 * passed in, since a tween outlives the call that makes it. The public functions choose the
 * accessor pair and the end value.
 */
#include "engine/tween/transform_tweens.h"

namespace Engine::Tweens {
namespace {

// Does the work of On for accessors that carry data, such as the axis number in Axis, which has to
// be stored in the closures beside the handle.
template <class T, class Get, class Set>
TweenOf<T> OnWith(Transform& transform, Get get, Set set, T to, float duration) {
  Ref<Transform> t(&transform);
  return To<T>([t, get] { return get(*t); }, [t, set](T v) { set(*t, v); }, to, duration)
      .SetTarget(transform)
      .SetLink(transform);
}

// The accessors are template arguments so that each closure holds the handle alone: small
// enough for the function to keep it inline, so a tween of a transform allocates no closures.
template <class T, T (*Get)(Transform&), void (*Set)(Transform&, T)>
TweenOf<T> On(Transform& transform, T to, float duration) {
  Ref<Transform> t(&transform);
  return To<T>([t] { return Get(*t); }, [t](T v) { Set(*t, v); }, to, duration)
      .SetTarget(transform)
      .SetLink(transform);
}

// On and Axis take plain functions of a fixed shape as template arguments, so these wrap the
// Transform members to fit it.
Vector3 Position(Transform& t) { return t.position(); }
Vector3 LocalPosition(Transform& t) { return t.localPosition(); }
Vector3 LocalScale(Transform& t) { return t.localScale(); }
void SetPosition(Transform& t, Vector3 v) { t.SetPosition(v); }
void SetLocalPosition(Transform& t, Vector3 v) { t.SetLocalPosition(v); }
void SetLocalScale(Transform& t, Vector3 v) { t.SetLocalScale(v); }
// The Euler pairs let the angles themselves be tweened as vectors; the Rotation pairs below tween
// quaternions.
Vector3 LocalEuler(Transform& t) { return t.localEulerAngles(); }
void SetLocalEuler(Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }
Vector3 Euler(Transform& t) { return t.eulerAngles(); }
void SetEuler(Transform& t, Vector3 v) { t.SetEulerAngles(v); }
Quaternion Rotation(Transform& t) { return t.rotation(); }
void SetRotation(Transform& t, Quaternion q) { t.SetRotation(q); }
Quaternion LocalRotation(Transform& t) { return t.localRotation(); }
void SetLocalRotation(Transform& t, Quaternion q) { t.SetLocalRotation(q); }

// One axis of a vector property, the others read afresh at each step.
template <Vector3 (*Get)(Transform&), void (*Set)(Transform&, Vector3)>
TweenOf<float> Axis(Transform& transform, int axis, float to, float duration) {
  return OnWith<float>(
      transform, [axis](Transform& t) { return Get(t)[axis]; },
      [axis](Transform& t, float v) {
        // Reading the whole vector again lets MoveX and MoveY run together: if y has been moved to
        // 5 meanwhile, writing x = 3 keeps that 5.
        Vector3 p = Get(t);
        p[axis] = v;
        Set(t, p);
      },
      to, duration);
}

// For tweeners with a class of their own: `args` go on to the manager's Make after the getter and
// setter. The accessors are ordinary arguments here, so each closure stores a function pointer
// beside the handle.
template <class Core, class... A>
TweenOf<Vector3> Make(Transform& transform, Vector3 (*get)(Transform&),
                      void (*set)(Transform&, Vector3), float duration, A&&... args) {
  Ref<Transform> t(&transform);
  return TweenManager::Current()
      .Make<Core>(
          duration, [t, get] { return get(*t); }, [t, set](Vector3 v) { set(*t, v); },
          std::forward<A>(args)...)
      .SetTarget(transform)
      .SetLink(transform);
}

}  // namespace

TweenOf<Vector3> Move(Transform& t, Vector3 to, float duration) {
  return On<Vector3, Position, SetPosition>(t, to, duration);
}
TweenOf<Vector3> LocalMove(Transform& t, Vector3 to, float duration) {
  return On<Vector3, LocalPosition, SetLocalPosition>(t, to, duration);
}
// The axis number indexes the vector: 0 is x, 1 is y and 2 is z.
TweenOf<float> MoveX(Transform& t, float to, float d) {
  return Axis<Position, SetPosition>(t, 0, to, d);
}
TweenOf<float> MoveY(Transform& t, float to, float d) {
  return Axis<Position, SetPosition>(t, 1, to, d);
}
TweenOf<float> MoveZ(Transform& t, float to, float d) {
  return Axis<Position, SetPosition>(t, 2, to, d);
}
TweenOf<float> LocalMoveX(Transform& t, float to, float d) {
  return Axis<LocalPosition, SetLocalPosition>(t, 0, to, d);
}
TweenOf<float> LocalMoveY(Transform& t, float to, float d) {
  return Axis<LocalPosition, SetLocalPosition>(t, 1, to, d);
}
TweenOf<float> LocalMoveZ(Transform& t, float to, float d) {
  return Axis<LocalPosition, SetLocalPosition>(t, 2, to, d);
}

// The modes yield tweens of different value types, hence the plain Tween as result. From 0, a turn
// of 450 degrees about one axis makes one and a quarter turns in Euler mode but a quarter turn in
// Shortest mode, as 450 and 90 give the same rotation.
Tween Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  if (mode == RotateMode::Euler) return On<Vector3, Euler, SetEuler>(t, euler, duration);
  return RotateTo(t, Quaternion::Euler(euler), duration);
}

Tween LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  if (mode == RotateMode::Euler) return On<Vector3, LocalEuler, SetLocalEuler>(t, euler, duration);
  return LocalRotateTo(t, Quaternion::Euler(euler), duration);
}

TweenOf<Quaternion> RotateTo(Transform& t, Quaternion to, float duration) {
  return On<Quaternion, Rotation, SetRotation>(t, to, duration);
}

TweenOf<Quaternion> LocalRotateTo(Transform& t, Quaternion to, float duration) {
  return On<Quaternion, LocalRotation, SetLocalRotation>(t, to, duration);
}

TweenOf<Quaternion> LookAt(Transform& t, Vector3 worldPoint, float duration, Vector3 up) {
  const Vector3 direction = worldPoint - t.position();
  // A point at the transform's own position gives no direction to look in, so the present rotation
  // becomes the end. Either way the end is fixed at this call and does not follow later movement,
  // even during a delay.
  const Quaternion end =
      direction.sqrMagnitude() > 0 ? Quaternion::LookRotation(direction, up) : t.rotation();
  return RotateTo(t, end, duration);
}

TweenOf<Vector3> Scale(Transform& t, Vector3 to, float duration) {
  return On<Vector3, LocalScale, SetLocalScale>(t, to, duration);
}
// Sets all three axes to `to`; it does not multiply the present scale.
TweenOf<Vector3> Scale(Transform& t, float to, float duration) {
  return Scale(t, Vector3{to, to, to}, duration);
}
TweenOf<float> ScaleX(Transform& t, float to, float d) {
  return Axis<LocalScale, SetLocalScale>(t, 0, to, d);
}
TweenOf<float> ScaleY(Transform& t, float to, float d) {
  return Axis<LocalScale, SetLocalScale>(t, 1, to, d);
}
TweenOf<float> ScaleZ(Transform& t, float to, float d) {
  return Axis<LocalScale, SetLocalScale>(t, 2, to, d);
}

// Works on the local position, so the swing goes along with a parent that is itself moving.
TweenOf<Vector3> PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato,
                               float elasticity) {
  return Make<detail::PunchTweener<Vector3>>(t, LocalPosition, SetLocalPosition, duration, punch,
                                             vibrato, elasticity);
}

TweenOf<Vector3> PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato,
                               float elasticity) {
  // `punch` holds Euler angles here, swung as numbers and not as a rotation.
  return Make<detail::PunchTweener<Vector3>>(t, LocalEuler, SetLocalEuler, duration, punch, vibrato,
                                             elasticity);
}

TweenOf<Vector3> PunchScale(Transform& t, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  return Make<detail::PunchTweener<Vector3>>(t, LocalScale, SetLocalScale, duration, punch, vibrato,
                                             elasticity);
}

}  // namespace Engine::Tweens
