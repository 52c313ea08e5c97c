/*
 * Fits getters and setters to colours and fill amounts and passes the other calls straight to the
 * current TweenManager. That manager is looked up at the call, so Kill reaches the tweens of
 * whichever one is current then.
 */
#include "engine/tween/shortcuts.h"

#include <algorithm>

namespace Engine::Tweens {

TweenOf<float> Float(float from, float to, float duration, std::function<void(float)> onValue) {
  return TweenManager::Current().Float(from, to, duration, std::move(onValue));
}

TweenOf<float> Fade(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                    float duration) {
  // Both closures need the getter, so it is copied rather than moved.
  return To<float>([getter] { return getter().a; },
                   [getter, setter](float a) {
                     Color c = getter();
                     c.a = a;
                     setter(c);
                   },
                   alpha, duration);
}

TweenOf<Color> ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                       float duration) {
  return To<Color>(
      getter,
      [getter, setter](Color c) {
        // Puts the present alpha over the tweened one, so the alpha of `end` has no effect and a
        // Fade can run on the same colour meanwhile.
        c.a = getter().a;
        setter(c);
      },
      end, duration);
}

TweenOf<float> Fill(std::function<float()> getter, std::function<void(float)> setter, float amount,
                    float duration) {
  // The clamp sits in the setter: an overshooting ease that yields 1.1 hands on 1, while the
  // tween's own value stays unclamped.
  return To<float>(
      std::move(getter),
      [setter = std::move(setter)](float v) { setter(std::clamp(v, 0.0f, 1.0f)); }, amount,
      duration);
}

Sequence NewSequence() { return TweenManager::Current().NewSequence(); }

Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
  return TweenManager::Current().DelayedCall(delay, std::move(callback), ignoreTimeScale);
}

int Kill(const TweenId& idOrTarget, bool complete) {
  return TweenManager::Current().Kill(idOrTarget, complete);
}

}  // namespace Engine::Tweens
