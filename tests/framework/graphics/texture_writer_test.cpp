/*
 * Checks a pixel buffer that remembers which rectangle has changed, and the twirl effect that
 * works on it. Setters grow the dirty rectangle to cover what they touch, Write copies that
 * rectangle to a texture and clears it, and silent writes leave it alone. TextureLiquify edits
 * through a writer given by pointer, so its tests read the dirty rectangle to see which area a
 * twirl covered.
 */
#include "framework/graphics/texture_writer.h"

#include <gtest/gtest.h>

#include "engine/render/texture_2d.h"
#include "framework/graphics/texture_liquify.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;
using namespace Lumora;

const Color kRed(1, 0, 0, 1), kBlue(0, 0, 1, 1);

TEST(TextureWriter, MarksWhatChangedAndWritesOnlyThat) {
  TextureWriter w(10, 8);
  Texture2D tex(10, 8);
  EXPECT_FALSE(w.IsDirty());
  auto before = tex.Version();
  w.Write(tex);
  EXPECT_EQ(tex.Version(), before);

  w.Set(2, 3, kRed);
  EXPECT_EQ(w.DirtyRect(), RectInt(2, 3, 1, 1));
  // A flat index is x + y × width, so this is (5, 5). The rectangle grows to hold both pixels: x
  // from 2 to 5 and y from 3 to 5, hence 4 × 3.
  w.Set(5 + 5 * 10, kRed);
  EXPECT_EQ(w.DirtyRect(), RectInt(2, 3, 4, 3));
  w.SetColorSilenced(9, 0, kBlue);  // not marked, so not written
  w.Write(tex);
  EXPECT_FALSE(w.IsDirty());
  EXPECT_EQ(Color(tex.GetPixel32(5, 5)), kRed);
  EXPECT_EQ(Color(tex.GetPixel32(9, 0)), Color(0, 0, 0, 0));

  Array2D<Color> block(2, 2);
  for (int i = 0; i < 2; i++)
    for (int j = 0; j < 2; j++) block(i, j) = kBlue;
  w.SetColors2D(block, 5, 5);
  EXPECT_EQ(w.DirtyRect(), RectInt(5, 5, 2, 2));
  // Only the column at x = 0 lands inside, at y 0 and 1. Joined with the block at 5 to 6, that
  // gives 0 to 6 both ways.
  w.SetColors2DClamped(block, -1, 0);
  EXPECT_EQ(w.Get(0, 0), kBlue);
  EXPECT_EQ(w.DirtyRect(), RectInt(0, 0, 7, 7));
  // Marking everything also carries over the silent pixel at (9, 0), which the earlier write left
  // out.
  w.DirtyAll();
  EXPECT_TRUE(w.IsDirtyAll());
  w.Write(tex);
  EXPECT_EQ(Color(tex.GetPixel32(9, 0)), kBlue);
}

TEST(TextureWriter, BlockReadsRepeatTheBorderWhenClamped) {
  TextureWriter w(4, 4);
  w.Set(0, 0, kRed);
  w.Set(1, 0, kBlue);
  // The coordinates -1 and 0 both clamp to 0, so all four reads give the corner; the blue
  // neighbour would show a read one pixel off.
  Array2D<Color> c = w.GetColors2DClamped(RectInt(-1, -1, 2, 2));
  for (int i = 0; i < 2; i++)
    for (int j = 0; j < 2; j++) EXPECT_EQ(c(i, j), kRed);
  EXPECT_EQ(w.GetColors1D(0, 0, 2, 1), (std::vector<Color>{kRed, kBlue}));
  EXPECT_EQ(w.GetColors2D(RectInt(1, 0, 1, 1))(0, 0), kBlue);
  // Four colours at width 2 fill two rows from (2, 2): blue at y = 2, red at y = 3.
  w.SetColors1D({kBlue, kBlue, kRed, kRed}, 2, 2, 2);
  EXPECT_EQ(w.Get(3, 3), kRed);
  EXPECT_EQ(w.Get(2, 2), kBlue);
}

TEST(TextureWriter, ReadTakesATextureOfItsOwnSizeOnly) {
  TextureWriter w(2, 2);
  Texture2D tex(2, 2);
  tex.SetPixel(1, 1, kRed);
  w.Read(tex);
  EXPECT_EQ(w.Get(1, 1), kRed);
  // The expectation has to stand before the call that logs. The refused read leaves the pixels as
  // they were.
  TestSupport::ExpectLogError("Mismatch size");
  w.Read(Texture2D(3, 2));
  EXPECT_EQ(w.Get(1, 1), kRed);
}

// A writer whose every pixel has its own colour, so moved pixels can be told apart.
TextureWriter Numbered(int n) {
  // Red holds x and green holds y. Silent writes keep the writer clean, so a later dirty rectangle
  // comes from the twirl alone.
  TextureWriter w(n, n);
  for (int x = 0; x < n; x++)
    for (int y = 0; y < n; y++) w.SetColorSilenced(x, y, Color(float(x) / n, float(y) / n, 0, 1));
  return w;
}

TEST(TextureLiquify, TwirlsInsideTheCircleAndMarksItsSquare) {
  TextureWriter w = Numbered(32);
  TextureWriter original = Numbered(32);
  TextureLiquify l;
  l.SetWriter(&w);
  l.Twirl(16, 16, 6, 0);
  EXPECT_FALSE(w.IsDirty());
  l.Twirl(16, 16, 6, 90);
  // From 16 - 6 to 16 + 6 with both ends included: 13 pixels a side.
  EXPECT_EQ(w.DirtyRect(), RectInt(10, 10, 13, 13));
  int moved = 0;
  for (int x = 0; x < 32; x++) {
    for (int y = 0; y < 32; y++) {
      float dx = x - 16 + 0.5f, dy = y - 16 + 0.5f;
      bool inside = dx * dx + dy * dy < 36;
      if (!inside) {
        EXPECT_EQ(w.Get(x, y), original.Get(x, y)) << x << "," << y;
      }
      if (w.Get(x, y) != original.Get(x, y)) moved++;
    }
  }
  EXPECT_GT(moved, 60);
  // Next to the centre the turn is nearly the full quarter: the sample of the pixel up and right
  // of the centre corner swings to just past its upper edge.
  EXPECT_EQ(w.Get(16, 16), original.Get(16, 17));

  TextureWriter edge = Numbered(8);
  l.SetWriter(&edge);
  l.Twirl(0, 0, 3, 45);
  // The square from -3 to 3 is cut at the border, leaving 0 to 3.
  EXPECT_EQ(edge.DirtyRect(), RectInt(0, 0, 4, 4));
  l.Twirl(100, 100, 3, 45);  // wholly outside: nothing

  TextureWriter one = Numbered(8);
  l.SetWriter(&one);
  l.Twirl(4, 4, 0, 90);
  // A zero radius still marks the centre pixel but must not change its colour.
  EXPECT_EQ(one.DirtyRect(), RectInt(4, 4, 1, 1));
  EXPECT_EQ(one.Get(4, 4), Numbered(8).Get(4, 4));
}

TEST(TextureLiquify, BlendingAtAPixelCentreKeepsItsColourAndANormalizedTwirlFindsItsPixel) {
  TextureWriter w = Numbered(16);
  TextureLiquify l;
  l.SetWriter(&w);
  l.ColorBlending = true;
  // A full turn lands every sample back on its own centre.
  l.Twirl(8, 8, 4, 360.0f / (1 - 0.5f / 16));
  EXPECT_EQ(w.Get(8, 8), Numbered(16).Get(8, 8));

  TextureWriter big(512, 512);
  l.SetWriter(&big);
  l.TwirlNormalized(0.5f, 0.5f, 0.1f, 90);
  // The radius 0.1 × 512 = 51.2 is cut to 51, and 2 × 51 + 1 = 103.
  EXPECT_EQ(big.DirtyRect(), RectInt(256 - 51, 256 - 51, 103, 103));

  TextureLiquify none;
  TestSupport::ExpectLogError("TextureLiquify has no TextureWriter");
  none.Twirl(1, 1, 1, 10);
}

}  // namespace
