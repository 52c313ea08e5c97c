// The box blur: radius 1 and 0 change nothing, a single row smears forward as the passes write in
// place, and one colour stays that colour.

#include "framework/tools/texture_blur.h"

#include <gtest/gtest.h>

#include <vector>

#include "allocation_counter.h"
#include "engine/render/texture_2d.h"

namespace {

using Engine::Color32;
using Engine::Texture2D;

// Fills each channel by its own multiplier, wrapped to 8 bits, so neighbouring texels differ and a
// second call gives the same data to compare with.
std::vector<Color32> Noise(int n) {
  std::vector<Color32> texels;
  for (int i = 0; i < n; ++i) {
    texels.push_back({std::uint8_t(i * 37), std::uint8_t(i * 91), std::uint8_t(255 - i * 13),
                      std::uint8_t(i * 53)});
  }
  return texels;
}

TEST(TextureBlur, RadiusOneOrZeroLeavesTheTexels) {
  for (int radius : {1, 0, -2}) {
    // A new texture for each radius keeps a change made by one from reaching the next.
    Texture2D tex(4, 3);
    tex.SetPixels32(Noise(12));
    Lumora::_textureBlur::FastBlur(tex, radius, 3);
    EXPECT_EQ(tex.GetPixels32(), Noise(12)) << radius;
  }
}

TEST(TextureBlur, ARowSmearsForwardInPlace) {
  Texture2D tex(3, 1);
  tex.SetPixels32(std::vector<Color32>{{0, 0, 0, 0}, {255, 0, 0, 255}, {0, 0, 0, 0}});
  Lumora::_textureBlur::FastBlur(tex, 2, 1);
  // The input is symmetric, so a blur reading from an untouched copy would give equal ends. 128
  // against 85 shows that later texels read values already written. The first is (0 + 255) / 2 =
  // 127.5, stored as 128.
  const std::vector<Color32> expected = {{128, 0, 0, 128}, {85, 0, 0, 85}, {85, 0, 0, 85}};
  EXPECT_EQ(tex.GetPixels32(), expected);

  // The same along a column.
  Texture2D column(1, 3);
  column.SetPixels32(std::vector<Color32>{{0, 0, 0, 0}, {255, 0, 0, 255}, {0, 0, 0, 0}});
  Lumora::_textureBlur::FastBlur(column, 2, 1);
  EXPECT_EQ(column.GetPixels32(), expected);
}

TEST(TextureBlur, OneColourStaysAndNoIterationsChangeNothing) {
  Texture2D tex(5, 4);
  tex.SetPixels32(std::vector<Color32>(20, Color32{10, 200, 30, 77}));
  Lumora::_textureBlur::FastBlur(tex, 3, 4);
  EXPECT_EQ(tex.GetPixels32(), std::vector<Color32>(20, Color32{10, 200, 30, 77}));
  Texture2D noisy(4, 3);
  noisy.SetPixels32(Noise(12));
  Lumora::_textureBlur::FastBlur(noisy, 2, 0);
  EXPECT_EQ(noisy.GetPixels32(), Noise(12));
  // The same noise with one iteration must change, so the check above cannot pass just because
  // noise survives a blur.
  Lumora::_textureBlur::FastBlur(noisy, 2, 1);
  EXPECT_NE(noisy.GetPixels32(), Noise(12));
}

TEST(TextureBlur, WorksInTheTexturesOwnPixelsAndUploadsOnce) {
  Texture2D tex(64, 64);
  tex.SetPixels32(Noise(64 * 64));
  // Taken after SetPixels32, so the fill is not counted as the blur's upload.
  const auto version = tex.Version();
  ToolsTesting::CountAllocations(true);
  // Nothing but the blur stands between the two counter calls, since other work could allocate
  // too.
  Lumora::_textureBlur::FastBlur(tex, 3, 2);
  ToolsTesting::CountAllocations(false);
  EXPECT_EQ(ToolsTesting::AllocationsCounted(), 0);
  EXPECT_EQ(tex.Version(), version + 1);
}

}  // namespace
