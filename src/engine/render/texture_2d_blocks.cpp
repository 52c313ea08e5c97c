/*
 * Float access to the pixels of a Texture2D: reading the whole picture, or writing a rectangle of
 * it. Neither calls Touch, so a written block needs Apply.
 */
#include <stdexcept>

#include "engine/render/texture_2d.h"

namespace Engine {

std::vector<Color> Texture2D::GetPixels() const {
  std::vector<Color> out;
  out.reserve(pixels_.size());
  for (Color32 c : pixels_) out.push_back(Color(c));
  return out;
}

void Texture2D::SetPixels(int x, int y, int w, int h, std::span<const Color> pixels) {
  if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > Width() || y + h > Height()) {
    throw std::invalid_argument("pixel block outside the texture");
  }
  // Both checks come before the first write, so a throw changes nothing.
  if (pixels.size() != std::size_t(w) * std::size_t(h)) {
    throw std::invalid_argument("pixel block of the wrong length");
  }
  for (int j = 0; j < h; j++) {
    for (int i = 0; i < w; i++) {
      // A 2 by 2 block at (1, 1) in a texture 4 wide sends its element 2 (i 0, j 1) to 1 + 2 * 4 =
      // 9.
      pixels_[std::size_t(x + i) + std::size_t(y + j) * std::size_t(Width())] =
          Color32(pixels[std::size_t(i) + std::size_t(j) * std::size_t(w)]);
    }
  }
}

}  // namespace Engine
