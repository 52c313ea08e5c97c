/*
 * Points the window's cameras at a texture of the requested size, renders the frame and reads that
 * texture back into an image, or on into PNG bytes.
 */
#include "engine/render/screenshot.h"

#include <memory>
#include <stdexcept>

#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"

namespace Engine::Screenshot {

Texture2D Capture(Renderer& renderer, const Frame& frame, int width, int height) {
  if (width < 1 || height < 1) throw std::invalid_argument("a screenshot needs pixels");
  auto target = std::make_shared<RenderTexture>(width, height);
  // A copy, so the caller's frame keeps its cameras' targets. Cameras that already have a texture
  // go on drawing there and do not show in the shot.
  Frame offscreen = frame;
  for (Camera& camera : offscreen.cameras) {
    if (!camera.targetTexture) camera.targetTexture = target;
  }
  renderer.Render(offscreen);
  Texture2D shot(width, height);
  renderer.Device().ReadPixels(target.get(), RectInt(0, 0, width, height), shot);
  return shot;
}

std::vector<std::uint8_t> CapturePng(Renderer& renderer, const Frame& frame, int width,
                                     int height) {
  return Capture(renderer, frame, width, height).EncodeToPNG();
}

}  // namespace Engine::Screenshot
