/*
 * Stores a volume as one flat byte vector whose length is fixed at construction; SetPixels
 * replaces the contents whole and leaves Touch to Apply.
 */
#include "engine/render/texture_3d.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
// Used in the initializer list, so a bad side throws before the texels are allocated, and
// GetPixel's clamps have a valid range.
int Checked(int n) {
  if (n < 1) throw std::invalid_argument("a volume texture is at least 1 texel on each side");
  return n;
}
}  // namespace

Texture3D::Texture3D(int width, int height, int depth)
    : Texture(Checked(width), Checked(height)),
      depth_(Checked(depth)),
      texels_(std::size_t(width) * std::size_t(height) * std::size_t(depth), 0) {}

void Texture3D::SetPixels(std::span<const std::uint8_t> texels) {
  if (texels.size() != texels_.size()) {
    throw std::invalid_argument("volume texels of the wrong count");
  }
  texels_.assign(texels.begin(), texels.end());
}

std::uint8_t Texture3D::GetPixel(int x, int y, int z) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  z = std::clamp(z, 0, depth_ - 1);
  // In a 2 by 3 by 4 volume, (1, 2, 3) is 1 + (2 + 3 * 3) * 2 = 23, the last of 24.
  return texels_[std::size_t(x) +
                 (std::size_t(y) + std::size_t(z) * std::size_t(height_)) * std::size_t(width_)];
}

}  // namespace Engine
