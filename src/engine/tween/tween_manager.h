#pragma once
// The scheduler that owns and advances tweens. The frame loop calls Step once for each update
// step of a frame; manual tweens move only through ManualUpdate. Killed tweens leave the lists
// when the outermost Step ends, so callbacks may kill anything at any time.

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/sequence.h"
#include "engine/tween/tween_of.h"
#include "engine/tween/tween_values.h"

namespace Engine {

// What a new tween starts with.
struct TweenDefaults {
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool autoKill = true;
  bool ignoreTimeScale = false;
  UpdateStep step = UpdateStep::Normal;
};

class TweenManager {
 public:
  using Callback = detail::TweenCore::Callback;
  // Reports a linked object's state; the scene installs one that knows about activity.
  using LinkQuery = std::function<LinkState(ObjectId)>;
  using ErrorHandler = std::function<void(const std::exception&)>;

  TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  ~TweenManager();

  // The manager the frame loop steps and the shortcuts use.
  static TweenManager& Current();

  // A tween of any value through a getter and a setter, from its value when it starts.
  template <class T>
  TweenOf<T> To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
  // A tween of a value the tween keeps itself, from `from` to `to`, handed to `onValue`.
  TweenOf<float> Float(float from, float to, float duration, std::function<void(float)> onValue);
  // Shakes a value about its start toward `punch` and back (see PunchTweener).
  template <class T>
  TweenOf<T> Punch(std::function<T()> getter, std::function<void(T)> setter, T punch,
                   float duration, int vibrato = 10, float elasticity = 1);
  // A tween of a kind made elsewhere (a Tweener<T> subclass), built with this manager first.
  template <class Core, class... A>
  TweenOf<typename Core::ValueType> Make(float duration, A&&... args) {
    auto core = std::make_shared<Core>(this, std::forward<A>(args)...);
    core->duration = std::max(duration, 0.0f);
    return TweenOf<typename Core::ValueType>(Adopt(std::move(core)));
  }
  Sequence NewSequence();
  // Calls `callback` after `delay` seconds; a delayed call is a tween and can be killed.
  Tween DelayedCall(float delay, Callback callback, bool ignoreTimeScale = false);

  // Advances the tweens of `step` by the frame's scaled or unscaled seconds, as each asks.
  void Step(UpdateStep step, float scaledDelta, float unscaledDelta);
  void ManualUpdate(float delta, float unscaledDelta) {
    Step(UpdateStep::Manual, delta, unscaledDelta);
  }

  // Each acts on every tween whose id or target matches and returns how many it reached.
  int Kill(const TweenId& idOrTarget, bool complete = false);
  int Complete(const TweenId& idOrTarget);
  int Pause(const TweenId& idOrTarget);
  int Play(const TweenId& idOrTarget);
  int Restart(const TweenId& idOrTarget, bool includeDelay = true);
  int KillAll(bool complete = false);
  // The live tweens whose id or target matches, playing or paused, in the order they were made.
  std::vector<Tween> TweensWith(const TweenId& idOrTarget) const;
  // The same into `found`, emptied first, for callers that reuse one list and so make none.
  void TweensWith(const TweenId& idOrTarget, std::vector<Tween>& found) const;
  bool IsTweening(const TweenId& idOrTarget, bool alsoPaused = false) const;

  // Speed factor of every tween, on top of each tween's own.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  TweenDefaults& Defaults() { return defaults_; }
  void SetLinkQuery(LinkQuery query);
  // Receives what a callback threw; by default it goes to the log, named by the tween's linked
  // object or target. The tween that threw stops where it was for this step; the others go on.
  void SetErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

  TweenStats Stats() const;
  // Top-level tweens and sequences that are alive.
  std::size_t Count() const { return Stats().active; }

  // Drops every tween without calling anything and restores the defaults; for tests and for a
  // fresh start. Waiting coroutines are left to their owners.
  void Reset();

 private:
  template <class C>
  std::shared_ptr<C> Adopt(std::shared_ptr<C> core);
  std::vector<std::shared_ptr<detail::TweenCore>> Matching(const TweenId& key) const;
  void Compact();

  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
  TweenDefaults defaults_;
  float timeScale_ = 1;
  int stepping_ = 0;  // depth of Step calls, so that only the outermost one compacts
  LinkQuery linkQuery_;
  ErrorHandler errorHandler_;
};

template <class C>
std::shared_ptr<C> TweenManager::Adopt(std::shared_ptr<C> core) {
  core->ease = core->IsSequence() ? Ease::Linear : defaults_.ease;
  core->loopType = defaults_.loopType;
  core->autoKill = defaults_.autoKill;
  core->ignoreTimeScale = defaults_.ignoreTimeScale;
  core->step = defaults_.step;
  tweens_.push_back(core);
  return core;
}

template <class T>
TweenOf<T> TweenManager::To(std::function<T()> getter, std::function<void(T)> setter, T end,
                            float duration) {
  auto core = std::make_shared<detail::Tweener<T>>(this, std::move(getter), std::move(setter),
                                                   std::move(end));
  core->duration = std::max(duration, 0.0f);
  return TweenOf<T>(Adopt(std::move(core)));
}

template <class T>
TweenOf<T> TweenManager::Punch(std::function<T()> getter, std::function<void(T)> setter, T punch,
                               float duration, int vibrato, float elasticity) {
  return Make<detail::PunchTweener<T>>(duration, std::move(getter), std::move(setter),
                                       std::move(punch), vibrato, elasticity);
}

}  // namespace Engine
