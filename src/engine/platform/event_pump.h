#pragma once
// Drains the window system's queue once a frame and hands the game plain events, in order, with
// the frame's input state brought up to date. Tools and tests inject events through the same path.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/platform/input_state.h"
#include "engine/platform/platform_event.h"

namespace Engine {

class Window;

class EventPump {
 public:
  explicit EventPump(const Window& window);

  // Starts a new input frame and returns every event since the last call: first the injected
  // ones, then the window system's. A pending SIGINT or SIGTERM becomes one QuitEvent.
  std::vector<PlatformEvent> Poll();
  // Sleeps until the window system has an event or the seconds are over, leaving the event for
  // the next Poll. Returns at once when an injected event waits.
  void WaitForEvent(double seconds);
  // Queues an event for the next Poll, as if the window system had sent it.
  void Inject(PlatformEvent event);

  const InputState& Input() const { return input_; }
  // Turns on or off the delivery of TextEvents (and any on-screen keyboard).
  void SetTextInput(bool on);

 private:
  struct Finger {
    std::int64_t system = 0;
    int id = 0;
    Vector2 position;
  };
  void Translate(const void* sdlEvent, std::vector<PlatformEvent>& out);
  Vector2 MousePixels(int x, int y) const;
  int FingerId(std::int64_t system, bool claim);

  const Window& window_;
  std::deque<PlatformEvent> injected_;
  std::vector<Finger> fingers_;
  Vector2 lastMouse_;
  InputState input_;
};

}  // namespace Engine
