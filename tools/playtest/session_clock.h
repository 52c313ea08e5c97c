#pragma once
// The playtest's one clock. Every frame lasts exactly 1/60 s, however long the machine takes to
// run it, and the calendar that the game reads (DateTime::UtcNow) moves on with the frames from a
// fixed first instant; so a run depends on its seed and inputs alone, never on the machine's load.

#include <atomic>
#include <cstdint>
#include <memory>
#include <random>

#include "engine/base/date_time.h"
#include "engine/scene/frame_clock.h"

namespace Mirou::Playtest {

class SessionClock final : public Engine::FrameClock {
 public:
  static constexpr int kFramesPerSecond = 60;
  // Where the calendar starts: the same instant in every run.
  static Engine::DateTime Start();

  // Points DateTime::UtcNow at this clock. A positive jitter makes each frame take a random
  // real time of up to that many microseconds, as a busy machine would; nothing may follow it.
  explicit SessionClock(int jitterMicroseconds = 0);

  float NextDelta() override;
  long Frames() const { return frames_->load(); }

 private:
  // Shared with the calendar's source, which may outlive the frame loop's copy of the clock.
  std::shared_ptr<std::atomic<long>> frames_;
  int jitterMicroseconds_;
  std::minstd_rand jitter_;
};

}  // namespace Mirou::Playtest
