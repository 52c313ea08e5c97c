#pragma once
// Shortcuts for the common tweens, made on the current manager: values through a getter and a
// setter, colours and fades, fills, rotations by Euler angles, sequences and delayed calls. The
// UI and scene modules wrap these for their own components.

#include <functional>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_values.h"

namespace Engine::Tweens {

template <class T>
TweenOf<T> To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  return TweenManager::Current().To<T>(std::move(getter), std::move(setter), std::move(end),
                                       duration);
}

// A value the tween keeps itself, from `from` to `to`, handed to `onValue` at each step.
TweenOf<float> Float(float from, float to, float duration, std::function<void(float)> onValue);

// The alpha of a colour, the other channels left as they are at each step.
TweenOf<float> Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                    float duration);
// A colour with its alpha kept: only red, green and blue move.
TweenOf<Color> ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                       float duration);
// A fill amount, kept within [0, 1] whatever the ease does.
TweenOf<float> Fill(std::function<float()> getter, std::function<void(float)> setter, float amount,
                    float duration);

// Rotations through a rotation's getter and setter. RotateEuler moves the Euler angles (degrees)
// themselves, so that turns of 360 degrees and more are kept; Rotate takes the shortest arc.
TweenOf<Vector3> RotateEuler(std::function<Quaternion()> getter,
                             std::function<void(Quaternion)> setter, Vector3 euler, float duration);
TweenOf<Quaternion> Rotate(std::function<Quaternion()> getter,
                           std::function<void(Quaternion)> setter, Quaternion end, float duration);

Sequence NewSequence();
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = false);
int Kill(const TweenId& idOrTarget, bool complete = false);

}  // namespace Engine::Tweens
