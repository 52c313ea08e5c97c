#pragma once
// One run of the game from the window's opening to its closing: the platform, the window and its
// event pump, the render device, the interface's drawing and pointer routing, sound and the HTTP
// client, driven one frame at a time. Both the game and the playtest tool own exactly one; tearing
// it down quits in order.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/vector.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_event.h"

namespace Engine {
class EventPump;
class Renderer;
class RenderDevice;
class UiRenderer;
class Window;
}  // namespace Engine

namespace Mirou::Runtime {

struct SessionOptions {
  Engine::VideoMode video = Engine::VideoMode::Windowed;
  Engine::Vector2Int size{540, 960};  // logical units
  bool virtualClock = false;          // frames of exactly 1/60 s, as fast as they run
  bool sound = true;                  // false keeps the silent device
};

class Session {
 public:
  // Starts the platform and opens the window; throws Engine::PlatformError when it cannot.
  explicit Session(const SessionOptions& options);
  // Quits (if nobody did) and tears down: scenes first, so OnDisable and OnDestroy still find
  // sound and the window, then the services, the renderer, the window and the platform.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Adds the build list's scenes and loads build index 0; a build without scenes logs a warning.
  void LoadFirstScene();

  // One frame: events, then the frame loop, sound and network, then (when asked) drawing and
  // presenting, if the picture changed. The clock gives the frame's length.
  void RunFrame(bool draw);
  // What the window system would do with the event: quit, pause on minimise, resize.
  void Handle(const Engine::PlatformEvent& event);
  // Calls OnQuit once, as closing the window does, then saves the preferences.
  void Quit();
  bool QuitRequested() const;

  // Draws the scene's cameras and the interface to the window and presents it.
  void Draw();
  // The same, only when the frame would look different from the one on screen; true when it drew.
  bool DrawIfChanged();
  // How long the main loop may sleep before the next frame: 0 when something moves, drew or
  // came in during the last frame, else until the next timer, at most a quarter of a second.
  double IdleSeconds() const;
  // The frame drawn into a PNG of the window's drawable size.
  std::vector<std::uint8_t> CapturePng();

  Engine::Window& Window() { return *window_; }
  Engine::EventPump& Pump() { return *pump_; }
  Engine::Renderer& Renderer();
  long FramesRun() const { return frames_; }
  bool Minimised() const { return minimised_; }

  // A listener for every event a frame receives, in order, after the session and the pointer
  // routing handled it.
  std::function<void(const Engine::PlatformEvent&)> onEvent;

 private:
  void Present();
  void SetScreenSize(Engine::Vector2Int pixels);

  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::EventPump> pump_;
  std::unique_ptr<Engine::RenderDevice> device_;
  std::unique_ptr<Engine::UiRenderer> ui_;
  std::uint64_t uiContributor_ = 0;
  long frames_ = 0;
  bool offscreen_ = false;
  bool minimised_ = false;
  bool quit_ = false;
  bool awake_ = true;     // the last frame had input or drew
  bool exposed_ = false;  // the window system asks for the whole window again
};

}  // namespace Mirou::Runtime
