#pragma once
// The state of one tween or sequence: its timing, loops, ease, callbacks and identity. The
// manager owns it; callers hold handles (tween.h). Every callback may kill, restart or move the
// tween it belongs to or any other: a move that begins while another is in a callback makes the
// outer one stop where it is, and killed tweens stay in memory until the manager's step ends.

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/cancellation.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace Engine {

class TweenManager;
class TweenAwaiter;

namespace detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  using Callback = std::function<void()>;

  explicit TweenCore(TweenManager* manager);
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;
  virtual ~TweenCore();

  virtual bool IsSequence() const { return false; }

  // Advances by dt seconds of the tween's own clock (scales already applied): first the delay,
  // then the passes.
  void Tick(float dt);
  // Moves to `elapsed` seconds past the delay, all passes counted. With callbacks it starts the
  // tween if needed and raises its update, step and completion callbacks; `finish` completes
  // even an endless tween at the end of the pass it reaches.
  void MoveTo(float elapsed, bool callbacks, bool finish = false);

  void Play();
  void Pause() { playing = false; }
  void Restart(bool includeDelay, bool andPlay);
  void Complete();
  void Kill(bool complete);

  // All passes; infinity for an endless tween. A speed-based length is known once started.
  float FullDuration() const;
  float Elapsed() const { return elapsed_; }
  int CompletedLoops() const { return completedLoops_; }

  void AddWaiter(TweenAwaiter* waiter) { waiters_.push_back(waiter); }
  void RemoveWaiter(TweenAwaiter* waiter);

  // For a new pass of an enclosing incremental sequence: the next start is taken from the target
  // and the end moved by the same change. Unrebase goes back to the first pass's values.
  virtual void Rebase() {}
  virtual void Unrebase() {}
  // Puts the tween back before its start, as a sequence does with its children at the start of
  // a pass; with `show` the start value is shown too (when the tween has one).
  void ResetAsChild(bool show);

  // Settings. The manager fills them with its defaults; handles change them.
  TweenManager* manager;  // the manager that owns it
  float delay = 0;
  float duration = 0;     // seconds of one pass
  float speed = 0;        // above 0: units a second, which set the duration when the tween starts
  int loops = 1;          // -1 for endless
  bool relative = false;  // a value tween's end is a change, added to its start when it starts
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float easeAmount = kEaseDefault, easePeriod = kEaseDefault;
  EaseFunction customEase;
  float timeScale = 1;
  bool ignoreTimeScale = false;
  UpdateStep step = UpdateStep::Normal;
  bool autoKill = true;
  TweenId id, target;
  ObjectId link;
  LinkBehaviour linkBehaviour = LinkBehaviour::KillOnDestroy;
  CancellationToken cancellation;  // kills the tween when cancelled
  Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  bool playing = true;
  bool nested = false;  // owned by a sequence, which moves it
  bool started = false;
  bool initialised = false;
  bool complete = false;
  bool killed = false;
  bool canceled = false;  // killed because its token was cancelled
  float delayElapsed = 0;

 protected:
  // Takes the start value from the target, applies relative and speed settings.
  virtual void Startup() {}
  // Shows the tween at `eased` (the ease's value, after yoyo mirroring) of pass `loop`.
  virtual void Apply(float eased, int loop) = 0;
  // Shows the very start (restart, rewind); sequences also reset their children.
  virtual void ShowStart() { ApplyAt(0, false); }
  virtual void OnKilled() {}

  void ApplyAt(float elapsed, bool finalPass);
  unsigned CurrentMove() const { return moves_; }

  // Ends the current move when another began inside a callback or the tween died.
  bool Interrupted(unsigned move) const { return moves_ != move || killed; }
  unsigned BeginMove() { return ++moves_; }

  float elapsed_ = 0;
  int completedLoops_ = 0;

 private:
  bool Run(const Callback& callback, unsigned move);
  void WakeWaiters(bool completed);

  unsigned moves_ = 0;
  std::vector<TweenAwaiter*> waiters_;
};

}  // namespace detail
}  // namespace Engine
