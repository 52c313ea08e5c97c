// Colour helpers: the rich-text tag, HSV shifts that wrap or clamp, blends and gradients.

#include "framework/util/color_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace Lumora;
using Engine::Color;

// Allows a small error, since conversions through HSV are not exact in floats.
void ExpectNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4f);
  EXPECT_NEAR(actual.g, expected.g, 1e-4f);
  EXPECT_NEAR(actual.b, expected.b, 1e-4f);
  EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST(ColorUtils, RichTextTagRoundsHalfToEvenThenClamps) {
  EXPECT_EQ(ColorUtils::RichTextTag(Color::red), "#FF0000FF");
  EXPECT_EQ(ColorUtils::RichTextTag(Color(0.5f, 0.5f, 0.5f, 1)), "#808080FF");
  // 1.2 * 255 = 306 and the negative red-green counterpart lie outside a byte, so they are limited
  // to FF and 00; 0.5 gives 127.5, which rounds to 128, 80 in hex.
  EXPECT_EQ(ColorUtils::RichTextTag(Color(1.2f, -0.1f, 0.5f, 1)), "#FF0080FF");
  // NaN has no place in the range and is written as 00, while the huge value ends at FF.
  EXPECT_EQ(ColorUtils::RichTextTag(Color(NAN, 1e30f, 0, 1)), "#00FF00FF");
  EXPECT_EQ(ColorUtils::ColoredText("Stopwatch: ", Color(0.5f, 0.5f, 0.5f, 1)),
            "<color=#808080FF>Stopwatch: </color>");
}

TEST(ColorUtils, ShiftWrapsEveryComponentAndOffsetClamps) {
  ExpectNear(ColorUtils::ShiftHSV(Color::red, 0.5f), Color::cyan);
  EXPECT_NEAR(ColorUtils::GetHSVValue(ColorUtils::ShiftHSV(Color::red, -0.25f)), 0.75f, 1e-5f);
  EXPECT_NEAR(ColorUtils::GetHSVValue(ColorUtils::ShiftHSV(Color::red, 1.0f)), 0.0f, 1e-5f);
  const Color bright = ColorUtils::FromHSVVector({0.3f, 0.5f, 0.9f});
  // The value component wraps like the hue: 0.9 + 0.2 = 1.1 becomes 0.1. OffsetHSV stops at 1
  // instead.
  EXPECT_NEAR(ColorUtils::GetHSVValue(ColorUtils::ShiftHSV(bright, 0, 0, 0.2f),
                                      ColorUtils::HSVValueType::Value),
              0.1f, 1e-5f);
  EXPECT_NEAR(ColorUtils::GetHSVValue(ColorUtils::OffsetHSV(bright, 0, 0, 0.5f),
                                      ColorUtils::HSVValueType::Value),
              1.0f, 1e-6f);
  // A huge negative shift ends and still lands in [0, 1).
  const float hue = ColorUtils::GetHSVValue(ColorUtils::ShiftHSV(Color::red, -3e9f));
  EXPECT_GE(hue, 0.0f);
  EXPECT_LT(hue, 1.0f);
  EXPECT_EQ(ColorUtils::ShiftHSV(Color(1, 0, 0, 0.3f), 0.5f).a, 0.3f);
  // A component outside the enum gives 0 and does not throw.
  EXPECT_EQ(ColorUtils::GetHSVValue(Color::red, ColorUtils::HSVValueType(7)), 0.0f);
}

TEST(ColorUtils, BlendsFollowTheirTable) {
  using F = ColorUtils::BlendFunc;
  const Color src(1, 0, 0, 0.5f), dst(0, 0, 1, 1);
  // The default weighs by the source alpha: blue is 1 * (1 - 0.5) = 0.5 and alpha is 0.5 * 0.5 + 1
  // * 0.5 = 0.75. Halfway gives the same colour below because that alpha happens to be one half.
  ExpectNear(ColorUtils::Blend(src, dst), Color(0.5f, 0, 0.5f, 0.75f));
  // Add leaves alpha at 0.5 + 1 = 1.5 unclamped, whereas AlphaAdd limits 0.7 + 0.6 to 1.
  ExpectNear(ColorUtils::Blend(src, dst, F::Add), Color(1, 0, 1, 1.5f));
  ExpectNear(ColorUtils::Blend(src, dst, F::Multiply), Color(0, 0, 0, 0.5f));
  ExpectNear(ColorUtils::Blend(src, dst, F::Halfway), Color(0.5f, 0, 0.5f, 0.75f));
  EXPECT_EQ(ColorUtils::Blend(Color(1, 1, 1, 0.7f), Color(0, 0, 0, 0.6f), F::AlphaAdd).a, 1.0f);
  // An unknown blend function returns the source colour.
  ExpectNear(ColorUtils::Blend(src, dst, F(9)), src);
  ExpectNear(ColorUtils::Invert(Color(0.25f, 0, 1, 0.5f)), Color(0.75f, 1, 0, 0.5f));
}

TEST(ColorUtils, GradientsSpreadKeysEvenly) {
  const std::vector<Color> three = {Color::red, Color(0, 1, 0, 0.5f), Color::blue};
  // Key i of n sits at i / (n - 1), so three colours lie at 0, 0.5 and 1, with alpha keys at the
  // same times.
  const Engine::Gradient g = ColorUtils::MakeGradient(three);
  ASSERT_EQ(g.colorKeys().size(), 3u);
  EXPECT_EQ(g.colorKeys()[1].time, 0.5f);
  EXPECT_EQ(g.alphaKeys()[1].alpha, 0.5f);
  EXPECT_EQ(g.alphaKeys()[2].time, 1.0f);
  const Engine::Gradient none = ColorUtils::MakeGradient(std::vector<Color>{});
  EXPECT_EQ(none.colorKeys(), Engine::Gradient().colorKeys());
  const std::vector<Color> one = {Color::red};
  // For one colour n - 1 is 0, so the time has to be set to 0 and not computed as 0 / 0.
  EXPECT_EQ(ColorUtils::MakeGradient(one).colorKeys()[0].time, 0.0f);
}

TEST(ColorUtils, Compare8BitColoursWithOrWithoutAlpha) {
  // The colours differ in alpha alone, which counts unless the last argument is false.
  EXPECT_FALSE(ColorExtensions::Compare({10, 20, 30, 40}, {10, 20, 30, 41}));
  EXPECT_TRUE(ColorExtensions::Compare({10, 20, 30, 40}, {10, 20, 30, 41}, false));
  EXPECT_EQ(ColorExtensions::SetAlpha(Color::red, 0.25f), Color(1, 0, 0, 0.25f));
}

}  // namespace
