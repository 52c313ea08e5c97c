/*
 * Pixels live in one CPU vector, row after row from the bottom, so pixel (x, y) is element y *
 * width + x, and the vector's length must stay width times height. The pixel writers and CopyFrom
 * change only that vector; the caller announces a finished batch with Apply. Reinitialize and
 * LoadImage replace size and pixels together and call Touch themselves. The constructor of the
 * shared Texture base is defined here too.
 */
#include "engine/render/texture_2d.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/image_codec.h"

namespace Engine {

Texture::Texture(int width, int height) : width_(width), height_(height) {
  if (width < 0 || height < 0) throw std::invalid_argument("a texture's size cannot be negative");
}

// The base constructor runs first and rejects negative sizes, so the casts to size_t here never
// see one.
Texture2D::Texture2D(int width, int height)
    : Texture(width, height), pixels_(std::size_t(width) * std::size_t(height)) {}

void Texture2D::Reinitialize(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("a texture's size cannot be negative");
  width_ = width;
  height_ = height;
  pixels_.assign(std::size_t(width) * std::size_t(height), Color32());
  Touch();
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  // A texture with a zero side has no pixel to return, and std::clamp must not be given an upper
  // bound of -1.
  if (pixels_.empty()) return Color32();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

Color Texture2D::GetPixel(int x, int y) const { return Color(GetPixel32(x, y)); }

void Texture2D::SetPixel32(int x, int y, Color32 color) {
  // Without this test a wrong x would still hit a pixel: in a texture 4 wide, (4, 0) is element 4,
  // the first pixel of row 1.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = color;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
  // The copy below writes as many elements as it is given, so the counts must agree first.
  if (pixels.size() != pixels_.size()) {
    throw std::invalid_argument("SetPixels32 needs " + std::to_string(pixels_.size()) +
                                " pixels, not " + std::to_string(pixels.size()));
  }
  std::copy(pixels.begin(), pixels.end(), pixels_.begin());
}

void Texture2D::SetPixels(std::span<const Color> pixels) {
  if (pixels.size() != pixels_.size()) {
    throw std::invalid_argument("SetPixels needs " + std::to_string(pixels_.size()) +
                                " pixels, not " + std::to_string(pixels.size()));
  }
  std::transform(pixels.begin(), pixels.end(), pixels_.begin(),
                 [](const Color& c) { return Color32(c); });
}

void Texture2D::CopyFrom(const Texture2D& source, int sourceX, int sourceY, int width, int height,
                         int x, int y) {
  // Each pixel is clipped against both textures and keeps its offset in the block: with sourceX
  // -1, x 0 and width 3, column 0 is skipped and columns 1 and 2 land at x 1 and 2.
  for (int row = 0; row < height; ++row) {
    int sy = sourceY + row, dy = y + row;
    if (sy < 0 || sy >= source.height_ || dy < 0 || dy >= height_) continue;
    for (int col = 0; col < width; ++col) {
      int sx = sourceX + col, dx = x + col;
      if (sx < 0 || sx >= source.width_ || dx < 0 || dx >= width_) continue;
      pixels_[std::size_t(dy) * std::size_t(width_) + std::size_t(dx)] =
          source.pixels_[std::size_t(sy) * std::size_t(source.width_) + std::size_t(sx)];
    }
  }
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  return ImageCodec::EncodePng(ImageCodec::Image{width_, height_, pixels_});
}

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
  std::optional<ImageCodec::Image> image = ImageCodec::Decode(bytes);
  // The image is decoded into a local first, so failure leaves the old size and pixels as they
  // were.
  if (!image) return false;
  width_ = image->width;
  height_ = image->height;
  pixels_ = std::move(image->pixels);
  Touch();
  return true;
}

}  // namespace Engine
