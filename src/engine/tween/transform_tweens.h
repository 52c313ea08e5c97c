#pragma once
// Tweens of a transform's position, rotation and scale, made on the current manager. Each has
// the transform as its target and dies with it, so `Tweens::Kill(transform)` stops them all.

#include "engine/scene/transform.h"
#include "engine/tween/shortcuts.h"

namespace Engine::Tweens {

// World or local position, all axes or one.
TweenOf<Vector3> Move(Transform& transform, Vector3 to, float duration);
TweenOf<Vector3> LocalMove(Transform& transform, Vector3 to, float duration);
TweenOf<float> MoveX(Transform& transform, float to, float duration);
TweenOf<float> MoveY(Transform& transform, float to, float duration);
TweenOf<float> MoveZ(Transform& transform, float to, float duration);
TweenOf<float> LocalMoveX(Transform& transform, float to, float duration);
TweenOf<float> LocalMoveY(Transform& transform, float to, float duration);
TweenOf<float> LocalMoveZ(Transform& transform, float to, float duration);

// How a rotation given as Euler angles turns.
enum class RotateMode {
  Shortest,  // along the shortest arc to the end rotation
  Euler,     // the angles themselves move, so that turns of 360 degrees and more are made
};
// World or local rotation to Euler angles (degrees) or to a rotation.
Tween Rotate(Transform& transform, Vector3 euler, float duration,
             RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Transform& transform, Vector3 euler, float duration,
                  RotateMode mode = RotateMode::Shortest);
TweenOf<Quaternion> RotateTo(Transform& transform, Quaternion to, float duration);
TweenOf<Quaternion> LocalRotateTo(Transform& transform, Quaternion to, float duration);
// Turns the forward axis toward a world point (as it is now), keeping up near `up`.
TweenOf<Quaternion> LookAt(Transform& transform, Vector3 worldPoint, float duration,
                           Vector3 up = Vector3::up);

TweenOf<Vector3> Scale(Transform& transform, Vector3 to, float duration);
TweenOf<Vector3> Scale(Transform& transform, float to, float duration);
TweenOf<float> ScaleX(Transform& transform, float to, float duration);
TweenOf<float> ScaleY(Transform& transform, float to, float duration);
TweenOf<float> ScaleZ(Transform& transform, float to, float duration);

// Swings the local position, local Euler angles or local scale toward `punch` and back, ending
// exactly where it began (see PunchTweener for vibrato and elasticity).
TweenOf<Vector3> PunchPosition(Transform& transform, Vector3 punch, float duration,
                               int vibrato = 10, float elasticity = 1);
TweenOf<Vector3> PunchRotation(Transform& transform, Vector3 punch, float duration,
                               int vibrato = 10, float elasticity = 1);
TweenOf<Vector3> PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);

}  // namespace Engine::Tweens
