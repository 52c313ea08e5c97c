#pragma once
// Reads and writes image files for Texture2D; the only code that sees SDL_image.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"

namespace Engine::ImageCodec {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;  // bottom row first
};

std::optional<Image> Decode(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodePng(const Image& image);

}  // namespace Engine::ImageCodec
