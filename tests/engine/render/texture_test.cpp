/*
 * Checks the parts of textures and materials that need no drawing: pixels in and out of Texture2D,
 * the sizes it and RenderTexture refuse, and the settings a Material holds. Pixel (0, 0) is the
 * bottom left. The version number is read before and after a step to see whether the texture
 * counts as changed.
 */
#include "engine/render/texture_2d.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace {

using namespace Engine;

TEST(Texture2D, PngRoundTripKeepsPixelsAndTheBottomRowFirst) {
  Texture2D picture(3, 2);
  picture.SetPixel32(0, 0, Color32(255, 0, 0, 255));  // bottom left
  picture.SetPixel32(2, 1, Color32(0, 0, 255, 128));  // top right, half transparent
  picture.SetPixel32(1, 1, Color32(10, 200, 30, 0));  // fully transparent keeps its colour
  std::vector<std::uint8_t> png = picture.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');

  Texture2D loaded(1, 1);
  ASSERT_TRUE(loaded.LoadImage(png));
  EXPECT_EQ(loaded.Width(), 3);
  EXPECT_EQ(loaded.Height(), 2);
  EXPECT_EQ(loaded.GetPixels32(), picture.GetPixels32());
}

TEST(Texture2D, BytesThatAreNoImageChangeNothing) {
  Texture2D picture(2, 2);
  picture.SetPixel(1, 1, Color::green);
  std::uint32_t version = picture.Version();
  // The first four bytes match a PNG signature and the rest do not, so looking at the start alone
  // would not be enough to refuse it.
  const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
  EXPECT_FALSE(picture.LoadImage(junk));
  EXPECT_FALSE(picture.LoadImage({}));
  EXPECT_EQ(picture.Width(), 2);
  EXPECT_EQ(picture.GetPixel32(1, 1), Color32(0, 255, 0, 255));
  EXPECT_EQ(picture.Version(), version);
}

TEST(Texture2D, PixelAccessClampsReadsAndIgnoresWritesOutside) {
  Texture2D picture(2, 2);
  picture.SetPixel(1, 0, Color::red);
  picture.SetPixel(5, 5, Color::blue);
  picture.SetPixel(-1, 0, Color::blue);
  // Each axis is clamped by itself, so (9, -3) reads (1, 0), the red pixel. Clamped writes would
  // have put blue into (1, 1) and (0, 0); the next line sees that (0, 0) is still clear.
  EXPECT_EQ(picture.GetPixel(9, -3), Color::red);
  EXPECT_EQ(picture.GetPixel(0, 0), Color::clear);
  EXPECT_THROW(picture.SetPixels32(std::vector<Color32>(3)), std::invalid_argument);
  EXPECT_THROW(Texture2D(-1, 2), std::invalid_argument);
  EXPECT_THROW(RenderTexture(0, 4), std::invalid_argument);
  EXPECT_THROW(RenderTexture(4, 4, 8), std::invalid_argument);
}

TEST(Texture2D, RawDataIsALiveViewThatApplySends) {
  Texture2D picture(2, 2);
  const std::uint32_t version = picture.Version();
  std::span<Color32> raw = picture.GetRawTextureData();
  ASSERT_EQ(raw.size(), 4u);
  raw[1] = Color32(1, 2, 3, 4);  // x 1 of the bottom row
  EXPECT_EQ(picture.GetPixel32(1, 0), Color32(1, 2, 3, 4));
  // Writes through the span do not touch the version; Apply has to follow them to raise it.
  EXPECT_EQ(picture.Version(), version);
  picture.Apply();
  EXPECT_GT(picture.Version(), version);
}

TEST(Material, PropertiesKeywordsAndQueue) {
  Material m("Sprite");
  EXPECT_EQ(m.GetColor("_Color"), Color::white);  // unset tint is white
  EXPECT_EQ(m.GetFloat("_Glow"), 0.0f);
  EXPECT_TRUE(m.Transparent());
  m.SetColor("_Color", Color::red);
  m.SetFloat("_Glow", 2.5f);
  // The second set replaces the value in place: two properties remain, and _Color keeps the first
  // slot.
  m.SetColor("_Color", Color::blue);
  ASSERT_EQ(m.Properties().size(), 2u);
  EXPECT_EQ(m.Properties()[0].name, "_Color");
  EXPECT_EQ(m.MainColor(), Color::blue);
  EXPECT_EQ(m.GetVector("_Color"), Vector4(0, 0, 1, 1));

  m.EnableKeyword("SOFT");
  m.EnableKeyword("SOFT");
  EXPECT_EQ(m.Keywords().size(), 1u);
  m.DisableKeyword("SOFT");
  EXPECT_FALSE(m.IsKeywordEnabled("SOFT"));

  m.SetTransparent(false);
  EXPECT_EQ(m.RenderQueue(), RenderQueue::kGeometry);
  EXPECT_EQ(m.Blend(), BlendMode::Opaque);
  // -1 gives up the queue that SetTransparent(false) had chosen, and the material is back at
  // kTransparent.
  m.SetRenderQueue(-1);
  EXPECT_EQ(m.RenderQueue(), RenderQueue::kTransparent);

  EXPECT_THROW(Material("Standard"), std::invalid_argument);
  EXPECT_NE(Material().Id(), Material().Id());
}

}  // namespace
