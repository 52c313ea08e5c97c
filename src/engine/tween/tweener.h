#pragma once
// A tween of one value through a getter and a setter, and the arithmetic it needs of the value's
// type. Numbers work as they are; a type with its own rules (a rotation, a whole number)
// specialises TweenMath, and must do so before any tween of it is made.

#include <cmath>
#include <functional>
#include <type_traits>

#include "engine/base/mathf.h"
#include "engine/tween/tween_core.h"

namespace Engine {

namespace detail {

// Blends, offsets and relative ends for any type with +, - and * float.
template <class T>
struct LinearTweenMath {
  static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
  // The end of a relative tween: the start moved by `by`.
  static T Add(const T& start, const T& by) { return start + by; }
  // A value shifted by `times` whole changes, as incremental loops do.
  static T Repeat(const T& value, const T& start, const T& end, int times) {
    return value + (end - start) * static_cast<float>(times);
  }
};

}  // namespace detail

// How a tween blends, offsets and measures values of T. The general form serves numbers; other
// types specialise it (tween_values.h has the engine's value types).
template <class T>
struct TweenMath : detail::LinearTweenMath<T> {
  static float Distance(const T& a, const T& b) {
    static_assert(std::is_arithmetic_v<T>, "speed-based tweens of this type need TweenMath");
    return std::fabs(static_cast<float>(b - a));
  }
};

// Whole numbers step at the nearest value, halves going to the even one.
template <>
struct TweenMath<int> {
  static int Lerp(int a, int b, float t) {
    return static_cast<int>(
        Mathf::RoundHalfEven(static_cast<float>(a) + static_cast<float>(b - a) * t));
  }
  static int Add(int start, int by) { return start + by; }
  static int Repeat(int value, int start, int end, int times) {
    return value + (end - start) * times;
  }
  static float Distance(int a, int b) { return std::fabs(static_cast<float>(b - a)); }
};

namespace detail {

template <class T>
class Tweener : public TweenCore {
 public:
  using ValueType = T;
  using Math = TweenMath<T>;
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  Tweener(TweenManager* owner, Getter get, Setter set, T endValue)
      : TweenCore(owner),
        getter(std::move(get)),
        setter(std::move(set)),
        end(std::move(endValue)) {}

  Getter getter;
  Setter setter;
  T start{}, end{};
  bool startSet = false;  // the start was given, so starting does not read it

  // Fixes start and end now (From, ChangeValues), with the length a speed implies.
  void Settle() {
    relative = false;
    if (speed > 0) duration = Math::Distance(start, end) / speed;
    initialised = true;
    firstStart = start, firstEnd = end, rebased = false;
  }

  void Rebase() override {
    if (initialised) rebasing = true, initialised = false;
  }
  void Unrebase() override {
    if (rebased || rebasing) start = firstStart, end = firstEnd, initialised = true;
    rebased = rebasing = false;
  }

 protected:
  void Startup() override {
    if (rebasing) {
      T now = getter();
      end = Math::Repeat(now, start, end, 1);
      start = now;
      rebasing = false, rebased = true;
      return;
    }
    if (!startSet) start = getter();
    if (relative) end = Math::Add(start, end);
    relative = false;
    if (speed > 0) duration = Math::Distance(start, end) / speed;
    firstStart = start, firstEnd = end;
  }

  void Apply(float eased, int loop) override {
    T value = Value(eased);
    if (loopType == LoopType::Incremental && loop != 0)
      value = Math::Repeat(value, start, end, loop);
    setter(value);
  }

 private:
  T firstStart{}, firstEnd{};
  bool rebasing = false;  // takes a new start when next reached
  bool rebased = false;   // runs on values moved by an incremental sequence

  virtual T Value(float eased) const { return Math::Lerp(start, end, eased); }
};

// Shakes a value about its start toward `punch` and back, in a swing that dies away: it leaves
// the start, overshoots to the other side by `elasticity` of each swing, and ends exactly at the
// start. `vibrato` is the number of swings.
template <class T>
class PunchTweener : public Tweener<T> {
 public:
  PunchTweener(TweenManager* owner, typename Tweener<T>::Getter get,
               typename Tweener<T>::Setter set, T punchBy, int vibratoCount, float elastic)
      : Tweener<T>(owner, std::move(get), std::move(set), T{}),
        punch(std::move(punchBy)),
        vibrato(vibratoCount < 1 ? 1 : vibratoCount),
        elasticity(elastic < 0 ? 0 : (elastic > 1 ? 1 : elastic)) {}

  T punch;
  int vibrato;
  float elasticity;

 protected:
  T Value(float eased) const override {
    if (eased >= 1) return this->start;
    constexpr float kPi = 3.14159265358979f;
    float wave = std::sin(kPi * static_cast<float>(vibrato) * eased);
    if (wave < 0) wave *= elasticity;
    return this->start + punch * (wave * (1 - eased));
  }
};

}  // namespace detail
}  // namespace Engine
