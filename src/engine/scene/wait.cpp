/*
 * Turns each awaitable into a WaitState, the one form a scheduler has to hold, and steps that
 * state frame by frame. The From overloads set just the fields their wait needs; the rest keep
 * their defaults, which describe a one-frame wait in the Update phase. Advance then reads the
 * field that the kind selects.
 */
#include "engine/scene/wait.h"

namespace Engine {

WaitState WaitState::From(const NextFrame& w) {
  WaitState s;
  s.token = w.token;
  return s;
}

WaitState WaitState::From(const WaitSeconds& w) {
  WaitState s;
  s.kind = Kind::GameSeconds;
  s.seconds = w.seconds;
  s.token = w.token;
  return s;
}

WaitState WaitState::From(const WaitRealSeconds& w) {
  WaitState s;
  s.kind = Kind::RealSeconds;
  s.seconds = w.seconds;
  s.token = w.token;
  return s;
}

WaitState WaitState::From(const WaitUntil& w) {
  WaitState s;
  s.kind = Kind::Until;
  s.condition = w.condition;
  s.token = w.token;
  return s;
}

WaitState WaitState::From(const WaitWhile& w) {
  WaitState s;
  s.kind = Kind::While;
  s.condition = w.condition;
  s.token = w.token;
  return s;
}

// The kind stays Frames with a count of 1, so the first Advance in the fixed-step phase ends the
// wait.
WaitState WaitState::From(const WaitFixedStep&) {
  WaitState s;
  s.phase = FramePhase::FixedStep;
  return s;
}

WaitState WaitState::From(const WaitEndOfFrame&) {
  WaitState s;
  s.phase = FramePhase::EndOfFrame;
  return s;
}

WaitState WaitState::From(const Delay& w) {
  return w.ignoreTimeScale ? From(WaitRealSeconds{w.seconds, w.token})
                           : From(WaitSeconds{w.seconds, w.token});
}

WaitState WaitState::From(const DelayFrames& w) {
  WaitState s;
  s.frames = w.frames;
  s.token = w.token;
  return s;
}

WaitState WaitState::From(WaitCondition& w) {
  WaitState s;
  s.kind = Kind::Condition;
  s.custom = &w;
  return s;
}

bool WaitState::Advance(float deltaTime, float unscaledDeltaTime) {
  switch (kind) {
    case Kind::Frames:
      // Counts down before testing: a count of 3 ends on the third call, the default of 1 on the
      // first.
      return --frames <= 0;
    case Kind::GameSeconds:
      seconds -= deltaTime;
      return seconds <= 0;
    case Kind::RealSeconds:
      seconds -= unscaledDeltaTime;
      return seconds <= 0;
    case Kind::Until:
      // An empty function ends the wait here, where calling it would throw std::bad_function_call.
      return !condition || condition();
    case Kind::While:
      return !condition || !condition();
    case Kind::Condition:
      return !custom->KeepWaiting();
  }
  return true;
}

}  // namespace Engine
