#pragma once
// Starts and stops the window system. A game on a desktop runs windowed; the headless playtest
// tool and the tests run offscreen, where a real GL ES context exists without any display.

#include <stdexcept>
#include <string>

namespace Engine {

enum class VideoMode { Windowed, Offscreen };

// Thrown when the window system cannot start or a window cannot be made; the message says why.
class PlatformError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace Platform {

// Starts video, events and timers in the given mode and turns SIGINT and SIGTERM into a quit
// request. Throws PlatformError; calling it again in the same mode does nothing.
void Init(VideoMode mode);
void Shutdown();
bool Initialised();
VideoMode Mode();

// Seconds since Init, from the platform's monotonic clock.
double Seconds();

}  // namespace Platform
}  // namespace Engine
