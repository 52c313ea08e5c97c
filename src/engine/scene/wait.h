#pragma once
// What a routine or a task can wait for. Each is a small value that the coroutine awaits; the
// scheduler that resumes the coroutine checks it once per frame. Every wait lasts at least until
// the next frame, except a task's wait on a token that is already cancelled.

#include <cstdint>
#include <functional>

#include "engine/scene/cancellation.h"

namespace Engine {

// The base of waits with their own test, checked once per frame until KeepWaiting() is false.
// The awaited object must outlive the wait; a temporary in the co_await expression does.
class WaitCondition {
 public:
  virtual ~WaitCondition() = default;
  virtual bool KeepWaiting() = 0;
};

struct NextFrame {
  NextFrame(CancellationToken token = {}) : token(std::move(token)) {}
  CancellationToken token;
};

// Seconds of game time: a time scale of 0 holds the wait.
struct WaitSeconds {
  WaitSeconds(float seconds, CancellationToken token = {})
      : seconds(seconds), token(std::move(token)) {}
  float seconds;
  CancellationToken token;
};

// Seconds of unscaled time: runs while the game is held.
struct WaitRealSeconds {
  WaitRealSeconds(float seconds, CancellationToken token = {})
      : seconds(seconds), token(std::move(token)) {}
  float seconds;
  CancellationToken token;
};

// Checked once per frame from the next frame on.
struct WaitUntil {
  WaitUntil(std::function<bool()> condition, CancellationToken token = {})
      : condition(std::move(condition)), token(std::move(token)) {}
  std::function<bool()> condition;
  CancellationToken token;
};
struct WaitWhile {
  WaitWhile(std::function<bool()> condition, CancellationToken token = {})
      : condition(std::move(condition)), token(std::move(token)) {}
  std::function<bool()> condition;
  CancellationToken token;
};

// Resumed inside the next physics step, or at the end of the current frame, after drawing.
struct WaitFixedStep {};
struct WaitEndOfFrame {};

// The task-style spelling of the timed waits: Delay(1.5f, token) or Delay(0.2f, {}, true).
struct Delay {
  Delay(float seconds, CancellationToken token = {}, bool ignoreTimeScale = false)
      : seconds(seconds), token(std::move(token)), ignoreTimeScale(ignoreTimeScale) {}
  float seconds;
  CancellationToken token;
  bool ignoreTimeScale;
};

// A number of frames; 0 or less does not wait at all.
struct DelayFrames {
  DelayFrames(int frames, CancellationToken token = {}) : frames(frames), token(std::move(token)) {}
  int frames;
  CancellationToken token;
};

// Which pass of the frame resumes a wait.
enum class FramePhase : std::uint8_t { Update, FixedStep, EndOfFrame };

// The progress of one wait, whatever was awaited. Schedulers hold one per suspended coroutine.
struct WaitState {
  enum class Kind : std::uint8_t { Frames, GameSeconds, RealSeconds, Until, While, Condition };

  Kind kind = Kind::Frames;
  FramePhase phase = FramePhase::Update;
  int frames = 1;
  float seconds = 0;
  std::function<bool()> condition;
  WaitCondition* custom = nullptr;
  CancellationToken token;

  static WaitState From(const NextFrame& w);
  static WaitState From(const WaitSeconds& w);
  static WaitState From(const WaitRealSeconds& w);
  static WaitState From(const WaitUntil& w);
  static WaitState From(const WaitWhile& w);
  static WaitState From(const WaitFixedStep& w);
  static WaitState From(const WaitEndOfFrame& w);
  static WaitState From(const Delay& w);
  static WaitState From(const DelayFrames& w);
  static WaitState From(WaitCondition& w);

  // True when the wait ends immediately, without suspending.
  bool Immediate() const { return kind == Kind::Frames && frames <= 0; }
  // Counts one frame of the wait's phase; true when the wait is over. A test that throws
  // propagates to the scheduler, which ends the waiting coroutine with it.
  bool Advance(float deltaTime, float unscaledDeltaTime);
};

// Counts the passes of one phase, so that a coroutine that starts waiting during a pass is not
// resumed by that same pass, and one that starts waiting during the game's update is not resumed
// by the update pass of the same frame.
class PassClock {
 public:
  void BeginPass() { stamp_ += 1; }
  void EndPass() { stamp_ += 1; }
  // The stamp to note when a wait starts.
  std::uint64_t Now() const { return stamp_; }
  // Whether a wait noted at `start` may end in the pass now running. With `nextFrame`, waits
  // noted between passes are held for one more pass.
  bool Due(std::uint64_t start, bool nextFrame) const {
    return stamp_ >= start + (nextFrame ? 2 : 1);
  }

 private:
  std::uint64_t stamp_ = 0;  // odd inside a pass, even between passes
};

}  // namespace Engine
