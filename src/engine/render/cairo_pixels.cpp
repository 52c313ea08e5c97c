/*
 * Reads the surface row by row as 32-bit words, divides the alpha back out of each colour and
 * fills a buffer from its last row up, which then replaces the texture's size and pixels.
 */
#include "engine/render/cairo_pixels.h"

#include <cstdint>
#include <vector>

namespace Engine {

void CopyCairoSurface(cairo_surface_t* surface, Texture2D& into) {
  // Finishes pending drawing, without which the data read below could be stale.
  cairo_surface_flush(surface);
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<Color32> pixels(std::size_t(width) * std::size_t(height));
  for (int row = 0; row < height; ++row) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(data + row * stride);
    Color32* dst = &pixels[std::size_t(height - 1 - row) * std::size_t(width)];
    for (int x = 0; x < width; ++x) {
      std::uint32_t argb = src[x];
      unsigned a = argb >> 24;
      // The a / 2 rounds to nearest: c 64 under alpha 128 gives (16320 + 64) / 128 = 128. Zero
      // alpha gives 0 instead of a division by zero.
      auto un = [a](unsigned c) { return std::uint8_t(a ? (c * 255 + a / 2) / a : 0); };
      dst[x] = Color32(un((argb >> 16) & 0xFF), un((argb >> 8) & 0xFF), un(argb & 0xFF),
                       std::uint8_t(a));
    }
  }
  into.Reinitialize(width, height);
  into.SetPixels32(pixels);
  into.Apply();
}

}  // namespace Engine
