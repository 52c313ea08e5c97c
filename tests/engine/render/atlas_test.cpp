/*
 * Checks the path from pictures to drawable sprites: packing textures into atlas pages,
 * rasterizing SVG text into textures, and building meshes for sprites. Pixel rows count from the
 * bottom, and sprite rectangles leave out the padding around them. The atlas tests use generated
 * pictures whose pixels encode their own position, so a misplaced or overwritten pixel can be
 * recognised.
 */
#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/mesh.h"
#include "engine/render/svg_rasterizer.h"

namespace {

using namespace Engine;

// A picture whose every pixel tells where it came from.
std::shared_ptr<Texture2D> Tagged(int w, int h, std::uint8_t tag) {
  // Red holds the picture's tag, green the column and blue the row. Positions are stored as bytes,
  // so they are unique only up to 256 pixels a side.
  auto t = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x)
      t->SetPixel32(x, y, Color32(tag, std::uint8_t(x), std::uint8_t(y), 255));
  }
  return t;
}

TEST(Atlas, PacksWithoutOverlapAndKeepsEveryPixel) {
  AtlasBuilder builder({128, 2});
  std::vector<std::pair<int, int>> sizes = {{30, 10}, {50, 50}, {10, 40}, {60, 20}, {40, 40},
                                            {25, 25}, {70, 30}, {5, 5},   {100, 60}};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    builder.Add("p" + std::to_string(i), Tagged(sizes[i].first, sizes[i].second, std::uint8_t(i)));
  }
  Atlas atlas = builder.Build();
  // The bare pictures cover 14750 pixels and would fit the 16384 of one page, but with 2 pixels of
  // padding on each side they need 17574.
  EXPECT_GE(atlas.Pages().size(), 2u);  // more than one 128² page's worth
  ASSERT_EQ(atlas.Sprites().size(), sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // Sprites are expected in the order they were added, whatever order the packing used.
    const Sprite& s = atlas.Sprites()[i];
    EXPECT_EQ(s.name, "p" + std::to_string(i));
    EXPECT_EQ(s.rect.width, float(sizes[i].first));
    const Texture2D& page = *s.texture;
    EXPECT_LE(s.rect.xMax() + 2, float(page.Width()));
    EXPECT_LE(s.rect.yMax() + 2, float(page.Height()));
    int x0 = int(s.rect.x), y0 = int(s.rect.y);
    for (int y = -2; y < sizes[i].second + 2; ++y) {
      for (int x = -2; x < sizes[i].first + 2; ++x) {
        // Inside: the picture's own pixel; in the padding: its nearest edge pixel.
        int cx = std::clamp(x, 0, sizes[i].first - 1), cy = std::clamp(y, 0, sizes[i].second - 1);
        ASSERT_EQ(page.GetPixel32(x0 + x, y0 + y),
                  Color32(std::uint8_t(i), std::uint8_t(cx), std::uint8_t(cy), 255))
            << s.name << " at " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(atlas.Find("p3"), &atlas.Sprites()[3]);
  EXPECT_EQ(atlas.Find("p99"), nullptr);
}

TEST(Atlas, RefusesDuplicatesAndOversizedPictures) {
  AtlasBuilder builder({64, 2});
  builder.Add("a", Tagged(4, 4, 1));
  EXPECT_THROW(builder.Add("a", Tagged(4, 4, 1)), std::invalid_argument);
  // A 64 pixel page less 2 pixels of padding on both sides leaves 60, so 61 is refused and 60
  // still fits.
  EXPECT_THROW(builder.Add("big", Tagged(61, 4, 1)), std::invalid_argument);
  EXPECT_THROW(builder.Add("none", nullptr), std::invalid_argument);
  EXPECT_NO_THROW(builder.Add("fits", Tagged(60, 60, 1)));
}

TEST(SvgRasterizer, DrawsAtScaleWithTheTopRowLast) {
  const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
    <rect x="0" y="0" width="20" height="5" fill="#ff0000"/>
    <rect x="0" y="5" width="20" height="5" fill="#0000ff"/>
  </svg>)";
  std::shared_ptr<Texture2D> art = SvgRasterizer::Rasterize(svg, 2.0f);
  ASSERT_TRUE(art);
  EXPECT_EQ(art->Width(), 40);
  EXPECT_EQ(art->Height(), 20);
  // The colours meet at row 10 of 20; rows 2 and 17 lie well away from that edge, so smoothing
  // there cannot affect them.
  EXPECT_EQ(art->GetPixel32(20, 2), Color32(0, 0, 255, 255));   // bottom: the SVG's lower half
  EXPECT_EQ(art->GetPixel32(20, 17), Color32(255, 0, 0, 255));  // top

  std::string error;
  // Failure is reported by a null texture, and the error text is optional, as the call without it
  // shows.
  EXPECT_FALSE(SvgRasterizer::Rasterize("<svg", 1.0f, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(SvgRasterizer::Rasterize("", 1.0f));
}

TEST(SvgRasterizer, HalfTransparentArtComesOutStraight) {
  const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">
    <rect width="4" height="4" fill="#F47C8B" fill-opacity="0.5"/></svg>)";
  std::shared_ptr<Texture2D> art = SvgRasterizer::RasterizeToSize(svg, 8, 8);
  ASSERT_TRUE(art);
  Color32 p = art->GetPixel32(4, 4);
  // The colour must not be multiplied by alpha: at half opacity a premultiplied red would be about
  // 122 instead of 244.
  EXPECT_NEAR(p.r, 0xF4, 2);
  EXPECT_NEAR(p.g, 0x7C, 2);
  EXPECT_NEAR(p.a, 128, 2);
}

TEST(SpriteGeometry, SlicedPanelKeepsCornersAndShrinksThemWhenSmall) {
  Sprite s;
  s.texture = std::make_shared<Texture2D>(64, 64);
  s.rect = Rect(0, 0, 32, 32);
  s.pixelsPerUnit = 10;
  s.border = Vector4(10, 10, 10, 10);  // 1 unit on each side
  Mesh mesh;
  SpriteGeometry::AppendSliced(mesh, s, Vector2(5, 3), Color::white);
  // Three by three quads with four vertices each make 36.
  EXPECT_EQ(mesh.VertexCount(), 36);
  EXPECT_EQ(mesh.GetBounds().size(), Vector3(5, 3, 0));
  // The first quad is the bottom-left corner: one unit square, uv up to the border.
  EXPECT_EQ(mesh.Vertices()[2], Vector3(1, 1, 0));
  // The 10 pixel border is divided by the full texture width of 64, not by the sprite's own 32.
  EXPECT_EQ(mesh.Uv()[2], Vector2(10.0f / 64, 10.0f / 64));

  Mesh small;
  SpriteGeometry::AppendSliced(small, s, Vector2(1, 3), Color::white);
  // Two borders of 1 unit do not fit a width of 1, so each shrinks to 0.5. The height of 3 has
  // room, so that side stays 1.
  EXPECT_EQ(small.Vertices()[2], Vector3(0.5f, 1, 0));
  // Two columns by three rows of four vertices remain.
  EXPECT_EQ(small.VertexCount(), 24);  // the middle column has no width left

  Mesh simple;
  s.pivot = Vector2(0, 1);
  SpriteGeometry::AppendSimple(simple, s, Color::red);
  // The pivot is the top left corner, so 32 pixels at 10 per unit hang from 0 down to -3.2.
  EXPECT_EQ(simple.GetBounds().min(), Vector3(0, -3.2f, 0));
  EXPECT_EQ(simple.Colors()[0], Color::red);
}

}  // namespace
