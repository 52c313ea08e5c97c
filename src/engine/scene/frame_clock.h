#pragma once
// Where the frame loop gets the length of each frame. Tests and the playtest tool use the
// virtual clock, whose frames are all the same length; the game uses the steady clock.

#include <chrono>

namespace Engine {

class FrameClock {
 public:
  virtual ~FrameClock() = default;
  // Seconds since the previous call (the first call gives the length of a nominal frame).
  virtual float NextDelta() = 0;
};

class VirtualClock : public FrameClock {
 public:
  explicit VirtualClock(float step = 1.0f / 60.0f) : step_(step) {}
  float NextDelta() override { return step_; }
  void SetStep(float step) { step_ = step; }

 private:
  float step_;
};

class SteadyClock : public FrameClock {
 public:
  float NextDelta() override;

 private:
  std::chrono::steady_clock::time_point last_{};
  bool started_ = false;
};

}  // namespace Engine
