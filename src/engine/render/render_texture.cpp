/*
 * Checks the size and depth given for a render target and throws on bad values, so that
 * construction fails with them.
 */
#include "engine/render/render_texture.h"

#include <stdexcept>

namespace Engine {

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), depthBits_(depthBits) {
  if (width < 1 || height < 1) throw std::invalid_argument("a render texture needs pixels");
  if (depthBits != 0 && depthBits != 16 && depthBits != 24) {
    throw std::invalid_argument("a render texture's depth is 0, 16 or 24 bits");
  }
}

}  // namespace Engine
