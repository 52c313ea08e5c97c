/*
 * Converts between image file bytes and bottom-row-first Color32 pixels, with an SDL surface as
 * the step between. Decode returns nullopt for input it cannot load, whereas EncodePng throws when
 * SDL fails. Encoding goes through a hand-made stream whose callbacks, AppendBytes and
 * CloseStream, fill the result vector and release the stream.
 */
#include "engine/render/image_codec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace Engine::ImageCodec {
namespace {

// A write-only stream that appends to a byte vector, since SDL has no growing memory stream.
size_t AppendBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  return count;
}

// Frees only the stream object; the vector behind data1 is a local of EncodePng.
int CloseStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

}  // namespace

std::optional<Image> Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  // The 1 hands the stream over: SDL_image closes it even when loading fails.
  SDL_Surface* loaded = IMG_Load_RW(stream, 1);
  if (!loaded) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return std::nullopt;
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.pixels.resize(std::size_t(rgba->w) * std::size_t(rgba->h));
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h; ++row) {
    // Files store the top row first; textures the bottom one.
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
    // In an image 3 rows high, file row 0 lands at pixel index 2 * width. Rows are copied one at a
    // time because pitch may exceed width * 4.
    std::memcpy(&image.pixels[std::size_t(rgba->h - 1 - row) * std::size_t(rgba->w)], src,
                std::size_t(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::vector<std::uint8_t> EncodePng(const Image& image) {
  static_assert(sizeof(Color32) == 4);
  std::vector<std::uint8_t> out;
  // An image without area gives an empty vector, not an exception.
  if (image.width <= 0 || image.height <= 0) return out;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("no surface for a PNG: ") + SDL_GetError());
  for (int row = 0; row < image.height; ++row) {
    auto* dst = static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch;
    std::memcpy(dst, &image.pixels[std::size_t(image.height - 1 - row) * std::size_t(image.width)],
                std::size_t(image.width) * 4);
  }
  SDL_RWops* stream = SDL_AllocRW();
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->write = AppendBytes;
  stream->close = CloseStream;
  stream->hidden.unknown.data1 = &out;
  // Closing happens inside this call, so the stream's pointer to out is not used after it returns.
  int result = IMG_SavePNG_RW(surface, stream, 1);
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error(std::string("PNG encoding failed: ") + IMG_GetError());
  return out;
}

}  // namespace Engine::ImageCodec
