#pragma once
// A volume of texels with one 8-bit channel, kept on the CPU so that code can bake into it:
// light or fog amounts over a box of the world. Texel (x, y, z) is element x + (y + z * height)
// * width. Apply marks the texels for the GPU.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

class Texture3D : public Texture {
 public:
  // All texels 0; throws std::invalid_argument for a size below 1.
  Texture3D(int width, int height, int depth);

  int Depth() const { return depth_; }
  const std::vector<std::uint8_t>& GetPixels() const { return texels_; }
  // Throws std::invalid_argument unless there are width × height × depth texels.
  void SetPixels(std::span<const std::uint8_t> texels);
  // Out-of-range coordinates clamp to the edge, as a clamped sampler would.
  std::uint8_t GetPixel(int x, int y, int z) const;
  void Apply() { Touch(); }

 private:
  int depth_;
  std::vector<std::uint8_t> texels_;
};

}  // namespace Engine
