#pragma once
// A texture that cameras draw into: a colour buffer and, when asked for, a depth buffer. Its
// pixels live only on the GPU; RenderDevice::ReadPixels brings them back into a Texture2D.

#include "engine/render/texture.h"

namespace Engine {

class RenderTexture : public Texture {
 public:
  // depthBits is 0, 16 or 24; throws std::invalid_argument for a size below 1 or other depths.
  RenderTexture(int width, int height, int depthBits = 24);

  int DepthBits() const { return depthBits_; }
  bool IsRenderTarget() const override { return true; }

 private:
  int depthBits_;
};

}  // namespace Engine
