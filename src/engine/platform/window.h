#pragma once
// The game's one window with its OpenGL ES 3.0 context. Sizes come in two units: the window's
// logical size, which the desktop scales, and the drawable size in pixels that the GPU fills.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/vector.h"

namespace Engine {

struct WindowOptions {
  std::string title = "Mirou";
  int width = 540;  // logical units; portrait by default
  int height = 960;
  bool resizable = true;
  bool vsync = true;  // where the driver offers it
};

class Window {
 public:
  // Needs Platform::Init; throws PlatformError when the window or its context cannot be made.
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  Vector2Int Size() const;          // logical
  Vector2Int DrawableSize() const;  // pixels
  // Pixels per logical unit: 2 on a typical high-density screen, 1 offscreen.
  float PixelScale() const;
  bool Minimised() const;

  std::string Title() const;
  void SetTitle(const std::string& title);
  // Resizes in logical units; offscreen the drawable follows at once.
  void SetSize(int width, int height);

  // Makes the context current on this thread; the constructor already did so once.
  void MakeCurrent();
  void SwapBuffers();
  bool VsyncOn() const;

  // The window system's id, which events carry.
  std::uint32_t Id() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
