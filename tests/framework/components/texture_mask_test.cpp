// The texture mask: amounts per cell, protected shares, the running sums and the uploads.

#include "framework/components/mechanics/texture_mask.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/render/texture_2d.h"

namespace {

using Lumora::TextureMask;
using Op = TextureMask::MaskOperation;
using Engine::Color32;

// The bounds-checked at() turns a wrong cell index into an exception instead of a stray read.
Color32 Texel(const TextureMask& m, int i) { return m.tex->GetPixels32().at(i); }

TEST(TextureMask, FillsUpToDoneAndEveryCellShowsRed) {
  TextureMask mask(4, 0.5f);
  EXPECT_EQ(mask.length, 16);
  EXPECT_EQ(mask.tex->Width(), 4);
  EXPECT_EQ(Texel(mask, 5), Color32(0, 0, 0, 0));
  EXPECT_EQ(mask.maskedRatio(), 0);
  EXPECT_EQ(mask.doneRatio(), 0);
  EXPECT_FALSE(mask.isDone());
  EXPECT_FALSE(mask.dirty);

  // Mask writes through the texel span that Modify hands to the callback, so it is called from
  // inside one. The false leaves the change waiting for a later upload.
  mask.Modify([&](std::span<Color32> t) { mask.Mask(t, 0, 1, Op::Set); }, false);
  EXPECT_FLOAT_EQ(mask.doneRatio(), 0.125f);  // 1/16 of the way to a half
  mask.MaskAll(true);
  EXPECT_EQ(mask.maskedRatio(), 1);
  // Masking everything is 1 / 0.5 = 2 times the threshold, so the ratio has to be capped at 1.
  EXPECT_EQ(mask.doneRatio(), 1);
  EXPECT_TRUE(mask.isDone());
  for (const Color32& t : mask.tex->GetPixels32()) EXPECT_EQ(t, Color32(255, 0, 0, 255));

  mask.Reset();
  EXPECT_EQ(mask.maskedCount(), 0);
  EXPECT_EQ(Texel(mask, 3), Color32(0, 0, 0, 0));
  EXPECT_TRUE(mask.dirty);  // set although it uploaded
}

TEST(TextureMask, EachOperationClampsAndProtectedSharesCapTheAmount) {
  TextureMask mask(2, 1, 2, 1, Engine::Color(0, 0, 1, 1));
  EXPECT_EQ(Texel(mask, 1), Color32(0, 0, 255, 255));
  struct Step {
    Op op;
    float m, amount;
    Color32 texel;
  };
  // The steps build on each other, as cell 0 keeps its amount between them: 0.5 + 0.75 is capped
  // to 1, the minimum with 0.2 gives 0.2, the maximum with 0.1 leaves 0.2, 0.2 - 1 stops at 0, and
  // setting 3 gives 1. Texel bytes are truncated, not rounded: 0.5 * 255 = 127.5 is stored as 127.
  const Step steps[] = {
      {Op::Set, 0.5f, 0.5f, {127, 0, 0, 127}}, {Op::Shift, 0.75f, 1, {255, 0, 0, 255}},
      {Op::Min, 0.2f, 0.2f, {51, 0, 0, 51}},   {Op::Max, 0.1f, 0.2f, {51, 0, 0, 51}},
      {Op::Shift, -1, 0, {0, 0, 0, 0}},        {Op::Set, 3, 1, {255, 0, 0, 255}}};
  for (const Step& s : steps) {
    mask.Modify([&](std::span<Color32> t) { mask.Mask(t, 0, s.m, s.op); }, true);
    EXPECT_FLOAT_EQ(mask.GetMask(0), s.amount) << int(s.op) << " " << s.m;
    EXPECT_EQ(Texel(mask, 0), s.texel) << int(s.op) << " " << s.m;
    // Cell 1 is still at 0 here, so the total must equal the amount of cell 0. The tolerance
    // allows for rounding in the additions and subtractions.
    EXPECT_NEAR(mask.maskedCount(), s.amount, 1e-6f);  // a running sum
  }

  // A protected share of 0.3 leaves 0.7 to mask, and only the rest of the area counts.
  mask.SetNonMaskable(1, 0.3f);
  EXPECT_FLOAT_EQ(mask.GetNonMaskable(1), 0.3f);
  EXPECT_EQ(Texel(mask, 1), Color32(0, 0, 255, 255));  // untouched until masked
  mask.Modify([&](std::span<Color32> t) { mask.Mask(t, 1, 1, Op::Set); }, true);
  EXPECT_FLOAT_EQ(mask.GetMask(1), 0.7f);
  // 0.7 * 255 = 178.5, which truncates to 178 in both red and alpha.
  EXPECT_EQ(Texel(mask, 1), Color32(178, 0, 0, 178));
  EXPECT_NEAR(mask.maskedRatio(), 1, 1e-6f);  // 1.7 of the 1.7 maskable
  mask.SetNonMaskable(0, 1);
  mask.SetNonMaskable(1, 1);
  EXPECT_EQ(mask.nonMaskableCount(), 2);
  // With both cells fully protected the maskable area is 2 - 2 = 0, so a plain division would have
  // a zero divisor. The ratio has to be given as 1 instead.
  EXPECT_EQ(mask.maskedRatio(), 1);  // nothing maskable is left
}

TEST(TextureMask, CellsOutsideTheTextureOrTheLengthAreNotCells) {
  // The texture has 4 * 2 = 8 texels but only 6 count as cells, so the second row has cells in
  // columns 0 and 1 alone. An index is y * 4 + x, which makes (1, 1) cell 5.
  TextureMask mask(4, 2, 6, 0);
  EXPECT_TRUE(mask.isDone());  // a threshold of 0 is met from the start
  EXPECT_EQ(mask.doneRatio(), 1);
  int i = -1;
  EXPECT_TRUE(mask.GetIndex(1, 1, i));
  EXPECT_EQ(i, 5);
  EXPECT_FALSE(mask.GetIndex(2, 1, i));  // past the length
  // The index is written even when the answer is false, so callers must go by the return value and
  // not by i.
  EXPECT_EQ(i, 6);
  // Column 4 of row 0 would compute to index 4, a valid cell of the next row. Checking the index
  // alone would accept it, so x has to be held against the width as well.
  EXPECT_FALSE(mask.GetIndex(4, 0, i));
  EXPECT_FALSE(mask.GetIndex(0, -1, i));
  EXPECT_TRUE(mask.GetIndexFloat(-0.001f, 0, i));  // truncated toward zero
  EXPECT_EQ(i, 0);
  // The float coordinates are fractions of the width and height, with 1 already outside: 1 * 4 is
  // column 4.
  EXPECT_FALSE(mask.GetIndexFloat(1, 0, i));
  // 0.3 * 4 = 1.2 and 0.6 * 2 = 1.2 both truncate to 1, giving 1 * 4 + 1 = 5.
  EXPECT_TRUE(mask.GetIndexFloat(0.3f, 0.6f, i));
  EXPECT_EQ(i, 5);
  // A length of 5 is more than the 2 * 2 = 4 texels available.
  EXPECT_THROW(TextureMask(2, 2, 5, 1), std::invalid_argument);
  EXPECT_THROW(TextureMask(-1, 0.5f), std::invalid_argument);
}

// Coordinates far off the texture are simply off it; NaN has no place and is a caller's error.
TEST(TextureMask, FarAndNaNCoordinatesAndWholeProtection) {
  TextureMask mask(4, 2, 6, 1);
  constexpr float inf = std::numeric_limits<float>::infinity();
  constexpr float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float x, y;
    bool cell;
  };
  // Converting a float that does not fit in an int is undefined behaviour in C++, so the range has
  // to be settled while the value is still a float.
  const Case cases[] = {{1e30f, 0, false}, {-1e30f, 0.5f, false}, {0, 1e12f, false},
                        {inf, 0, false},   {0, -inf, false},      {0.3f, 0.6f, true}};
  for (const Case& c : cases) {
    int i = 0;
    EXPECT_EQ(mask.GetIndexFloat(c.x, c.y, i), c.cell) << c.x << ", " << c.y;
  }
  int i = 0;
  // In int arithmetic y * 4 + x would overflow for these values, so the bounds must be decided
  // without relying on that sum.
  EXPECT_FALSE(mask.GetIndex(std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), i));
  EXPECT_THROW(mask.GetIndexFloat(nan, 0, i), std::invalid_argument);
  EXPECT_THROW(mask.GetIndexFloat(0, nan, i), std::invalid_argument);

  // A share of 1 or more leaves nothing of the cell to mask.
  mask.SetNonMaskable(0, 1.5f);
  mask.Modify([&](std::span<Color32> t) { mask.Mask(t, 0, 1, Op::Set); }, true);
  // Without a limit the room left would be 1 - 1.5 = -0.5, and a negative amount would also spoil
  // the running sum.
  EXPECT_EQ(mask.GetMask(0), 0);
  EXPECT_EQ(mask.maskedCount(), 0);
  EXPECT_EQ(Texel(mask, 0), Color32(0, 0, 0, 0));
  // The exception passes out through Modify, and the cell must still hold its old amount
  // afterwards. A NaN that got into the running sum would stay there.
  EXPECT_THROW(mask.Modify([&](std::span<Color32> t) { mask.Mask(t, 1, nan, Op::Set); }, true),
               std::invalid_argument);
  EXPECT_EQ(mask.GetMask(1), 0);
}

TEST(TextureMask, ChangesAreUploadedOnceWhenAskedAndNeverAfterDestroy) {
  TextureMask mask(2, 1);
  // The version goes up by one per upload, so comparing it with this starting value counts the
  // uploads.
  const std::uint32_t start = mask.tex->Version();
  EXPECT_FALSE(mask.TryApply());
  // Even without a callback Modify marks the mask as changed, which is why the next TryApply
  // uploads once and the one after it finds nothing to do.
  mask.Modify(nullptr, false);
  EXPECT_EQ(mask.tex->Version(), start);
  EXPECT_TRUE(mask.TryApply());
  EXPECT_EQ(mask.tex->Version(), start + 1);
  EXPECT_FALSE(mask.TryApply());
  EXPECT_EQ(mask.tex->Version(), start + 1);
  mask.Destroy();
  EXPECT_EQ(mask.tex, nullptr);
  EXPECT_THROW(mask.Apply(), std::logic_error);
}

}  // namespace
