/*
 * Owns an SDL window and its GL context behind a private struct, which keeps SDL out of the
 * header. The constructor does all that can fail, in a fixed order: attributes, window, context,
 * then swap interval. A Window that exists therefore has both handles, and the other methods use
 * them without a check.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include "engine/platform/platform.h"

namespace Engine {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool vsync = false;
};

Window::Window(const WindowOptions& options) : impl_(std::make_unique<Impl>()) {
  if (!Platform::Initialised()) throw PlatformError("a window needs Platform::Init first");
  // SDL reads these attributes when it makes the window and the context, so they must be set
  // before both calls.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  // Without the high-density flag, a scaled screen could give a drawable no larger than the
  // logical size.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!impl_->window) {
    throw PlatformError(std::string("the window could not be made: ") + SDL_GetError());
  }
  impl_->context = SDL_GL_CreateContext(impl_->window);
  if (!impl_->context) {
    // The destructor does not run when a constructor throws, so the window is destroyed by hand.
    // The message is copied first, because a later SDL call may replace it.
    std::string why = SDL_GetError();
    SDL_DestroyWindow(impl_->window);
    throw PlatformError("no OpenGL ES 3.0 context: " + why);
  }
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  // Adaptive vsync first, then plain vsync; a driver may offer neither.
  impl_->vsync =
      options.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
  // Interval 0 makes swaps not wait for the screen, whether vsync was refused or not wanted.
  if (!impl_->vsync) SDL_GL_SetSwapInterval(0);
}

Window::~Window() {
  // The context goes first, while the window it was made for still exists.
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
}

Vector2Int Window::Size() const {
  Vector2Int size;
  SDL_GetWindowSize(impl_->window, &size.x, &size.y);
  return size;
}

Vector2Int Window::DrawableSize() const {
  Vector2Int size;
  SDL_GL_GetDrawableSize(impl_->window, &size.x, &size.y);
  return size;
}

float Window::PixelScale() const {
  Vector2Int logical = Size();
  Vector2Int pixels = DrawableSize();
  // A width of 540 units over 1080 pixels gives 2. Only the widths are compared, and a width of
  // zero gives 1 instead of a division by zero.
  return logical.x > 0 ? float(pixels.x) / float(logical.x) : 1.0f;
}

bool Window::Minimised() const {
  return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_MINIMIZED) != 0;
}

std::string Window::Title() const { return SDL_GetWindowTitle(impl_->window); }
void Window::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(impl_->window, title.c_str());
}
void Window::SetSize(int width, int height) { SDL_SetWindowSize(impl_->window, width, height); }

void Window::MakeCurrent() { SDL_GL_MakeCurrent(impl_->window, impl_->context); }
void Window::SwapBuffers() { SDL_GL_SwapWindow(impl_->window); }
bool Window::VsyncOn() const { return impl_->vsync; }
std::uint32_t Window::Id() const { return SDL_GetWindowID(impl_->window); }

}  // namespace Engine
