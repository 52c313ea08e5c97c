#include "engine/platform/platform.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/platform/quit_signal.h"

namespace Engine::Platform {
namespace {

bool initialised = false;
VideoMode mode = VideoMode::Offscreen;

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

void Init(VideoMode requested) {
  if (initialised) {
    if (requested == mode) return;
    throw PlatformError("the platform is already running in the other video mode");
  }
  if (requested == VideoMode::Windowed && !HasDisplay()) {
    throw PlatformError(
        "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset); run offscreen "
        "for headless use");
  }
  // Offscreen wins over any SDL_VIDEODRIVER in the environment; a window goes back to the
  // system's choice, even after an offscreen run in the same process.
  if (requested == VideoMode::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  // SDL would otherwise install its own SIGINT handler and raise a quit event of its own.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A touch screen reports touches once, not also as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::string why = SDL_GetError();
    SDL_Quit();
    throw PlatformError("the window system did not start: " + why);
  }
  QuitSignal::Install();
  initialised = true;
  mode = requested;
}

void Shutdown() {
  if (!initialised) return;
  SDL_Quit();
  initialised = false;
}

bool Initialised() { return initialised; }
VideoMode Mode() { return mode; }

double Seconds() {
  static const Uint64 frequency = SDL_GetPerformanceFrequency();
  static const Uint64 start = SDL_GetPerformanceCounter();
  return double(SDL_GetPerformanceCounter() - start) / double(frequency);
}

}  // namespace Engine::Platform
