/*
 * Builds rotation tweens on To, one moving Euler angles as a plain vector and one moving the
 * quaternion itself.
 */
#include "engine/tween/shortcuts.h"

namespace Engine::Tweens {

TweenOf<Vector3> RotateEuler(std::function<Quaternion()> getter,
                             std::function<void(Quaternion)> setter, Vector3 euler,
                             float duration) {
  // From 0 to 720 degrees an angle passes through 360 at the halfway value, so the setter is led
  // through two full turns.
  return To<Vector3>([getter = std::move(getter)] { return getter().eulerAngles(); },
                     [setter = std::move(setter)](Vector3 e) { setter(Quaternion::Euler(e)); },
                     euler, duration);
}

TweenOf<Quaternion> Rotate(std::function<Quaternion()> getter,
                           std::function<void(Quaternion)> setter, Quaternion end, float duration) {
  return To<Quaternion>(std::move(getter), std::move(setter), end, duration);
}

}  // namespace Engine::Tweens
