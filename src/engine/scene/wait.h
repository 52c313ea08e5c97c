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
  // Counts one frame of the wait's phase; true when the wait is over. A condition that throws
  // passes the exception on: a task gets it at its await, a routine ends with it in the log.
  bool Advance(float deltaTime, float unscaledDeltaTime);
};

// Decides which update pass may end a wait: the first one of a frame after the frame in which
// the wait began. The host marks each frame's end, after everything the frame runs.
class FrameGate {
 public:
  void EndFrame() { ++frame_; }
  // The frame to note when a wait begins.
  std::uint64_t Now() const { return frame_; }
  bool Due(std::uint64_t since) const { return since < frame_; }

 private:
  std::uint64_t frame_ = 0;
};

// Counts the passes of the fixed step or the frame's end: a wait ends in the first such pass
// that starts after it began.
class PassClock {
 public:
  void BeginPass() { ++pass_; }
  std::uint64_t Now() const { return pass_; }
  bool Due(std::uint64_t since) const { return since < pass_; }

 private:
  std::uint64_t pass_ = 0;
};

}  // namespace Engine
