#pragma once
// One run of the game from the window's opening to its closing: the platform, the window and its
// event pump, the render device and renderer, sound and the HTTP client, driven one frame at a
// time. Both the game and the playtest tool own exactly one; tearing it down quits in order.
#include <functional>
#include <memory>

#include "engine/base/vector.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_event.h"
#include "engine/render/draw_list.h"

namespace Engine {
class EventPump;
class Renderer;
class RenderDevice;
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
  // presenting. The clock gives the frame's length.
  void RunFrame(bool draw);
  // What the window system would do with the event: quit, pause on minimise, resize.
  void Handle(const Engine::PlatformEvent& event);
  // Calls OnQuit once, as closing the window does.
  void Quit();
  bool QuitRequested() const;

  // The frame as the cameras see it now, and drawing it to the window.
  Engine::Frame BuildFrame() const;
  void Draw();

  Engine::Window& Window() { return *window_; }
  Engine::EventPump& Pump() { return *pump_; }
  Engine::Renderer& Renderer() { return *renderer_; }
  long FramesRun() const { return frames_; }
  bool Minimised() const { return minimised_; }

  // Listeners for every event a frame receives, in order, after the session handled it (the
  // input module's pointer routing joins here).
  std::function<void(const Engine::PlatformEvent&)> onEvent;
  // Builds the frame to draw; by default a clear in the background colour, until the scene's
  // cameras are collected by the render components.
  std::function<Engine::Frame()> frameSource;

 private:
  std::unique_ptr<Engine::Window> window_;
  std::unique_ptr<Engine::EventPump> pump_;
  std::unique_ptr<Engine::RenderDevice> device_;
  std::unique_ptr<Engine::Renderer> renderer_;
  long frames_ = 0;
  bool minimised_ = false;
  bool quit_ = false;
};

}  // namespace Mirou::Runtime
