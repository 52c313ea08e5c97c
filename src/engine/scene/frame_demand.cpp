/*
 * Collects, in one shared state, the requests made during a frame for the next one. KeepAwake
 * overrides all timers; otherwise the earliest due time wins, and IdleSeconds limits it to the
 * caller's longest sleep.
 */
#include "engine/scene/frame_demand.h"

#include <algorithm>
#include <limits>

#include "engine/scene/time.h"
#include "engine/scene/wait.h"

namespace Engine::FrameDemand {
namespace {

struct State {
  bool awake = false;
  double due = std::numeric_limits<double>::infinity();  // seconds from this frame
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void KeepAwake() { S().awake = true; }

void WakeWithin(double seconds) { S().due = std::min(S().due, std::max(seconds, 0.0)); }

// At time scale 0.5, two game seconds are due after four real ones. At scale 0 no request is made.
void WakeWithinGameTime(double seconds) {
  const float scale = Time::TimeScale();
  if (scale > 0) WakeWithin(seconds / scale);
}

double IdleSeconds(double longest) {
  if (S().awake) return 0;
  return std::clamp(S().due, 0.0, std::max(longest, 0.0));
}

bool Awake() { return S().awake; }

void ForWait(const WaitState& wait) {
  // Waits for other phases than Update keep frames coming, whatever their kind.
  if (wait.phase != FramePhase::Update) return KeepAwake();
  switch (wait.kind) {
    case WaitState::Kind::Frames:
      return KeepAwake();
    case WaitState::Kind::GameSeconds:
      return WakeWithinGameTime(wait.seconds);
    case WaitState::Kind::RealSeconds:
      return WakeWithin(wait.seconds);
    default:
      return;
  }
}

void BeginFrame() { S() = State(); }

}  // namespace Engine::FrameDemand
