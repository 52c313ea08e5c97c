/*
 * Keeps one process-wide clock. BeginFrame adds a frame's seconds to game time and unscaled time
 * and returns how many fixed steps game time is now ahead by; the caller brackets each step with
 * BeginFixedStep and EndFixedStep. Only BeginFixedStep moves fixed time, so a step that is not run
 * is counted again next frame.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Time {

namespace {

struct Clock {
  float delta = 0, unscaledDelta = 0;
  double time = 0, unscaledTime = 0;
  float fixedDelta = 0.02f;
  double fixedTime = 0;
  float maximumDelta = 1.0f / 3.0f;
  float scale = 1;
  long frames = 0;
  bool inFixed = false;
  int targetFrameRate = -1;
};

Clock& State() {
  static Clock clock;
  return clock;
}

// Keeps a run of equal frames from losing a step to rounding (three 1/60 s frames make 0.05 s).
constexpr double kStepSlack = 1e-7;

}  // namespace

float DeltaTime() { return State().inFixed ? State().fixedDelta : State().delta; }
float UnscaledDeltaTime() { return State().unscaledDelta; }
double TimeSinceStart() { return State().inFixed ? State().fixedTime : State().time; }
double UnscaledTimeSinceStart() { return State().unscaledTime; }
float FixedDeltaTime() { return State().fixedDelta; }
float FixedUnscaledDeltaTime() {
  const Clock& c = State();
  // At scale 0.5 a 0.02 s step stands for 0.04 s of real time; at scale 0 the plain length avoids
  // a division by zero.
  return c.scale > 0 ? c.fixedDelta / c.scale : c.fixedDelta;
}
double FixedTime() { return State().fixedTime; }
float MaximumDeltaTime() { return State().maximumDelta; }
float TimeScale() { return State().scale; }
long FrameCount() { return State().frames; }
bool InFixedStep() { return State().inFixed; }
int TargetFrameRate() { return State().targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

void SetFixedDeltaTime(float seconds) {
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(seconds > 0) || !std::isfinite(seconds))
    throw std::invalid_argument("the fixed step must be a positive number of seconds");
  State().fixedDelta = seconds;
}

void SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds))
    throw std::invalid_argument("the maximum frame time must be a positive number of seconds");
  State().maximumDelta = seconds;
}

void SetTimeScale(float scale) {
  if (!(scale >= 0) || !std::isfinite(scale))
    throw std::invalid_argument("the time scale must be a finite number, 0 or more");
  State().scale = scale;
}

int BeginFrame(float unscaledDelta) {
  Clock& c = State();
  // A negative, NaN or infinite measurement counts as an empty frame, since adding it would spoil
  // the running totals.
  if (!(unscaledDelta >= 0) || !std::isfinite(unscaledDelta)) unscaledDelta = 0;
  c.unscaledDelta = unscaledDelta;
  // The cap comes before the scale: at scale 2 and the default cap, a one-second frame advances
  // game time by about 0.67 s.
  c.delta = std::min(unscaledDelta, c.maximumDelta) * c.scale;
  c.time += c.delta;
  c.unscaledTime += unscaledDelta;
  ++c.frames;
  int steps = 0;
  // With 0.02 s steps, a first frame of 0.05 s gives 2 steps and leaves 0.01 s over; a second one
  // brings game time to 0.10 s against a fixed time of 0.04 s and gives 3.
  for (double t = c.fixedTime; t + c.fixedDelta <= c.time + kStepSlack; t += c.fixedDelta) ++steps;
  return steps;
}

void BeginFixedStep() {
  Clock& c = State();
  c.fixedTime += c.fixedDelta;
  c.inFixed = true;
}

void EndFixedStep() { State().inFixed = false; }

// Settings go back as well: time scale, fixed step, maximum frame time and target frame rate.
void Reset() { State() = Clock{}; }

}  // namespace Engine::Time
