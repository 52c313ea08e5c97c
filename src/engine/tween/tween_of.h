#pragma once
// The handle of a tween of one value, with the calls that need the value's type: from-tweens,
// relative ends and retargeting while it runs.

#include "engine/tween/tween.h"
#include "engine/tween/tweener.h"

namespace Engine {

template <class T>
class TweenOf : public TweenApi<TweenOf<T>> {
 public:
  TweenOf() = default;
  explicit TweenOf(std::weak_ptr<detail::TweenCore> core) : TweenApi<TweenOf<T>>(std::move(core)) {}

  // Plays from the end value back to the current one, showing the end value at once.
  TweenOf& From() {
    if (auto* t = Typed()) return From(t->end, t->relative);
    return *this;
  }
  // Plays from `value` (or the current value plus `value`) to the current value, showing the
  // start at once.
  TweenOf& From(T value, bool relative = false) {
    if (auto* t = Typed()) {
      t->end = t->getter();
      t->start = relative ? detail::Tweener<T>::Math::Add(t->end, value) : value;
      t->startSet = true;
      t->Settle();
      t->setter(t->start);
    }
    return *this;
  }
  // A new end. With `snapStartValue` the tween goes on from the value the target has now and
  // starts its time again; otherwise it keeps its time and moves toward the new end from its
  // old start. The value is absolute, also for a relative tween.
  TweenOf& ChangeEndValue(T value, bool snapStartValue = false) {
    if (auto* t = Typed()) {
      t->end = std::move(value);
      t->relative = false;
      if (snapStartValue) Resnap(*t);
    }
    return *this;
  }
  // A new start, and a new length when `duration` is 0 or more (a new speed, for a speed-based
  // tween).
  TweenOf& ChangeStartValue(T value, float duration = -1) {
    return Change([&](detail::Tweener<T>& t) { t.start = std::move(value); }, duration);
  }
  // New start and end, and a new length (or speed) when `duration` is 0 or more. A running tween
  // keeps its time; rewind or restart it to play the new values from the beginning.
  TweenOf& ChangeValues(T start, T end, float duration = -1) {
    return Change(
        [&](detail::Tweener<T>& t) { t.start = std::move(start), t.end = std::move(end); },
        duration);
  }

  // The values the tween runs between; the start is known once the tween has started.
  T StartValue() const { return Typed() ? Typed()->start : T{}; }
  T EndValue() const { return Typed() ? Typed()->end : T{}; }

 private:
  detail::Tweener<T>* Typed() const { return static_cast<detail::Tweener<T>*>(this->Live()); }

  template <class F>
  TweenOf& Change(F&& set, float duration) {
    if (auto* t = Typed()) {
      if (!t->initialised) {
        t->start = t->getter();
        if (t->relative) t->end = detail::Tweener<T>::Math::Add(t->start, t->end);
      }
      set(*t);
      t->startSet = true;
      if (duration >= 0) t->speed > 0 ? void(t->speed = duration) : void(t->duration = duration);
      t->Settle();
    }
    return *this;
  }

  void Resnap(detail::Tweener<T>& t) {
    t.start = t.getter();
    t.startSet = true;
    t.Settle();
    t.ResetAsChild(false);
    t.started = true;  // a retarget goes on; it does not start again
    t.delayElapsed = t.delay;
  }
};

}  // namespace Engine
