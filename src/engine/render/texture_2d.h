#pragma once
// A picture in RGBA8 kept on the CPU, so that code can read and change its pixels; Apply sends
// the changes to the GPU at the next draw. PNG goes in and out; any image SDL_image reads goes in.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/texture.h"

namespace Engine {

class Texture2D : public Texture {
 public:
  // A transparent black picture; throws std::invalid_argument for a negative size.
  Texture2D(int width, int height);

  // Out-of-range coordinates clamp to the edge, as a clamped sampler would.
  Color GetPixel(int x, int y) const;
  Color32 GetPixel32(int x, int y) const;
  // Out-of-range coordinates are ignored.
  void SetPixel(int x, int y, Color color) { SetPixel32(x, y, Color32(color)); }
  void SetPixel32(int x, int y, Color32 color);
  // Rows from the bottom; throws std::invalid_argument unless there are width × height pixels.
  void SetPixels32(std::span<const Color32> pixels);
  void SetPixels(std::span<const Color> pixels);
  const std::vector<Color32>& GetPixels32() const { return pixels_; }
  // The pixels themselves, rows from the bottom, for code that writes many of them without a
  // copy; the view lasts until the size changes, and Apply sends what was written.
  std::span<Color32> GetRawTextureData() { return pixels_; }
  // Every pixel as floats, rows from the bottom.
  std::vector<Color> GetPixels() const;
  // A block of w × h pixels at (x, y), rows from the bottom; the block must lie inside the
  // texture and the span hold w × h pixels, else std::invalid_argument. Apply sends it.
  void SetPixels(int x, int y, int w, int h, std::span<const Color> pixels);
  // Copies a block of another texture into this one at (x, y); parts outside are cut off.
  void CopyFrom(const Texture2D& source, int sourceX, int sourceY, int width, int height, int x,
                int y);

  // Makes the pixels the GPU's at the next draw.
  void Apply() { Touch(); }
  // New size, all pixels transparent black.
  void Reinitialize(int width, int height);

  // The PNG file's bytes; the first row written is the top one, as files expect.
  std::vector<std::uint8_t> EncodeToPNG() const;
  // Replaces size and pixels with the image in the bytes; false, and no change, for bytes that
  // hold no image SDL_image can read.
  bool LoadImage(std::span<const std::uint8_t> bytes);

 private:
  std::vector<Color32> pixels_;
};

}  // namespace Engine
