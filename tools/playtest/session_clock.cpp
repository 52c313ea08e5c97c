#include "tools/playtest/session_clock.h"

#include <chrono>
#include <thread>

namespace Mirou::Playtest {

Engine::DateTime SessionClock::Start() {
  return Engine::DateTime(2026, 3, 2, 12, 0, 0, Engine::DateTimeKind::Utc);
}

SessionClock::SessionClock(int jitterMicroseconds)
    : frames_(std::make_shared<std::atomic<long>>(0)),
      jitterMicroseconds_(jitterMicroseconds),
      // The jitter is the machine's, not the game's: it has a generator of its own, seeded
      // differently in every run, and never touches the game's.
      jitter_(std::random_device{}()) {
  const std::int64_t start = Start().Ticks();
  Engine::Clock::SetSource([start, frames = frames_] {
    // Whole ticks from the frame count, so that no sum of float steps drifts.
    return start +
           std::int64_t(frames->load()) * Engine::TimeSpan::TicksPerSecond / kFramesPerSecond;
  });
}

float SessionClock::NextDelta() {
  if (jitterMicroseconds_ > 0) {
    std::uniform_int_distribution<int> pause(0, jitterMicroseconds_);
    std::this_thread::sleep_for(std::chrono::microseconds(pause(jitter_)));
  }
  frames_->fetch_add(1);
  return 1.0f / kFramesPerSecond;
}

}  // namespace Mirou::Playtest
