/*
 * Checks colours as they pass between float, byte, HTML text and HSV forms, and then gradients
 * that are evaluated from colour and alpha keys. Many tests walk a table of inputs and expected
 * results and print the failing input. Color32 is compared exactly, while float colours mostly go
 * through Near, which allows for rounding.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/color.h"
#include "engine/base/gradient.h"
#include "math_near.h"

namespace {

using namespace Engine;
using MathTest::Near;

TEST(ColorUtility, ParsesHexAndNames) {
  // The short forms double each digit, so "#f80" reads as FF 88 00, or 255, 136, 0. Text without
  // alpha gives 255, and letter case matters neither in digits nor in names.
  const struct {
    const char* text;
    Color32 want;
  } cases[] = {
      {"#FF8000", {255, 128, 0, 255}}, {"#ff8000", {255, 128, 0, 255}},
      {"#f80", {255, 136, 0, 255}},    {"#FF800080", {255, 128, 0, 128}},
      {"#F808", {255, 136, 0, 136}},   {"#000000", {0, 0, 0, 255}},
      {"red", {255, 0, 0, 255}},       {"Teal", {0, 128, 128, 255}},
      {"grey", {128, 128, 128, 255}},  {"gray", {128, 128, 128, 255}},
  };
  for (const auto& c : cases) {
    Color got;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, got)) << c.text;
    EXPECT_EQ(Color32(got), c.want) << c.text;
  }
}

TEST(ColorUtility, RejectsMalformedTextAndLeavesTheColourAlone) {
  // Covers 0, 2, 5 and 7 digits, digits outside hex, a missing hash and stray spaces; "red " shows
  // that text is not trimmed.
  const char* bad[] = {"",       "#",       "#12",        "#12345", "#1234567", "#GG0000",
                       "FF0000", "#FF 000", "notacolour", "red ",   "#FF80001"};
  for (const char* text : bad) {
    // Starts from a colour that is not the default, so a failed parse that still wrote to its
    // output would show.
    Color c = Color::magenta;
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, c)) << text;
    EXPECT_TRUE(c.Equals(Color::magenta)) << text;
  }
}

TEST(ColorUtility, FormatsThroughByteRoundingAndRoundTrips) {
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");   // 127.5 goes to 128
  // 0.1 * 255 is 25.5, which goes to 26, or 1A.
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.1f)), "FF001A");  // clamped
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color::clear), "00000000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0, 0.2f, 0.4f, 0.6f)), "00336699");
  // The four channels change at different rates as v runs from 0 to 255, so swapped channels could
  // not pass the whole loop.
  for (int v = 0; v < 256; v += 5) {
    const Color32 c(v, 255 - v, v / 2, 255 - v / 3);
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(c), parsed));
    EXPECT_EQ(Color32(parsed), c);
  }
}

TEST(Color32, ConvertsWithHalfEvenRounding) {
  EXPECT_EQ(Color32(Color(0.5f, 127.0f / 255, 1.5f, -0.2f)), Color32(128, 127, 255, 0));
  // 2.5 goes down to 2 and 3.5 goes up to 4, each to the even neighbour; rounding halves up would
  // give 3 and 4.
  EXPECT_EQ(Color32(Color(2.5f / 255, 3.5f / 255, 0, 1)), Color32(2, 4, 0, 255));
  const Color c = Color32(255, 0, 51, 255);
  EXPECT_TRUE(Near(c, Color(1, 0, 0.2f, 1)));
  EXPECT_EQ(Color32::Lerp({0, 100, 200, 255}, {100, 0, 255, 255}, 0.5f),
            Color32(50, 50, 228, 255));  // 227.5 goes to 228
  // A factor of 2 reaches 400, which must stop at 255 and not wrap round to 144.
  EXPECT_EQ(Color32::LerpUnclamped({0, 0, 0, 0}, {200, 200, 200, 200}, 2.0f),
            Color32(255, 255, 255, 255));
  EXPECT_THROW(Color32()[4], std::out_of_range);
}

TEST(Color, HsvConversionBothWays) {
  // Hue is a fraction of a full turn, and greys take hue 0. In the last row the maximum is 0.4 and
  // the spread 0.2, so the hue is (2 + (0.3 - 0.2) / 0.2) / 6, or 5/12.
  const struct {
    Color rgb;
    float h, s, v;
  } cases[] = {
      {Color::red, 0, 1, 1},
      {Color::green, 1.0f / 3, 1, 1},
      {Color::blue, 2.0f / 3, 1, 1},
      {Color::white, 0, 0, 1},
      {Color::gray, 0, 0, 0.5f},
      {Color::black, 0, 0, 0},
      {Color(1, 0, 1), 5.0f / 6, 1, 1},
      {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
      {Color(0.2f, 0.4f, 0.3f), 5.0f / 12, 0.5f, 0.4f},
  };
  for (const auto& c : cases) {
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb;
    EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb;
    EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb;
    EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb)) << c.rgb;
  }
  EXPECT_TRUE(Near(Color::HSVToRGB(1, 1, 1), Color::red));  // hue wraps
  // A value above 1 is kept by default; passing false clamps it to 1, which turns the same input
  // into plain cyan.
  EXPECT_TRUE(Near(Color::HSVToRGB(0.5f, 1, 2), Color(0, 2, 2)));
  EXPECT_TRUE(Near(Color::HSVToRGB(0.5f, 1, 2, false), Color::cyan));
}

TEST(Color, DerivedValuesAndOperators) {
  const Color c(0.2f, 0.6f, 0.4f, 0.5f);
  EXPECT_NEAR(c.grayscale(), 0.299f * 0.2f + 0.587f * 0.6f + 0.114f * 0.4f, 1e-6f);
  EXPECT_EQ(c.maxColorComponent(), 0.6f);
  EXPECT_TRUE(Near(c.linear().gamma(), c));
  // Alpha is not a light level, so the conversion leaves it as it is.
  EXPECT_EQ(c.linear().a, 0.5f);
  EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).linear().r, 0.214041f, 1e-5f);
  EXPECT_TRUE(Near(Color::Lerp(Color::black, Color::white, 2), Color::white));
  EXPECT_TRUE(Near(Color::LerpUnclamped(Color::clear, Color(1, 1, 1, 1), 0.25f),
                   Color(0.25f, 0.25f, 0.25f, 0.25f)));
  EXPECT_TRUE(Near(c * 2.0f, Color(0.4f, 1.2f, 0.8f, 1)));
  EXPECT_TRUE(Near(c * Color(0.5f, 0.5f, 0.5f, 0.5f), Color(0.1f, 0.3f, 0.2f, 0.25f)));
  EXPECT_TRUE(Near(c + c - c, c));
  // Equality has a small tolerance: a difference near 1e-7 passes, one of 0.01 does not.
  EXPECT_TRUE(c == Color(0.2f, 0.6f, 0.4f, 0.5000001f));
  EXPECT_FALSE(c == Color(0.2f, 0.6f, 0.4f, 0.51f));
  const Vector4 v = c;
  EXPECT_TRUE(v.Equals({0.2f, 0.6f, 0.4f, 0.5f}));
  EXPECT_TRUE(Color::grey.Equals(Color::gray));
  EXPECT_EQ(Color(1, 1, 1).a, 1.0f);
  EXPECT_EQ(Color().a, 0.0f);
}

TEST(Gradient, DefaultIsOpaqueWhite) {
  const Gradient g;
  EXPECT_TRUE(g.Evaluate(0.3f).Equals(Color::white));
  Gradient empty;
  empty.SetKeys({}, {});
  EXPECT_TRUE(empty.Evaluate(0.7f).Equals(Color::white));
}

TEST(Gradient, BlendInterpolatesAndHoldsTheEndKeys) {
  Gradient g;
  // Given out of order; kept sorted.
  g.SetKeys({{Color::blue, 0.75f}, {Color::red, 0.25f}}, {{1.0f, 1.0f}, {0.0f, 0.0f}});
  EXPECT_EQ(g.colorKeys().front().time, 0.25f);
  // Alpha runs from 0 at time 0 to 1 at time 1, so the expected alpha is t held to that range. At
  // 0.5 the colour is halfway between red at 0.25 and blue at 0.75.
  const struct {
    float t;
    Color want;
  } cases[] = {{-1, {1, 0, 0, 0}},        {0, {1, 0, 0, 0}},
               {0.25f, {1, 0, 0, 0.25f}}, {0.5f, {0.5f, 0, 0.5f, 0.5f}},
               {0.75f, {0, 0, 1, 0.75f}}, {1, {0, 0, 1, 1}},
               {7, {0, 0, 1, 1}}};
  for (const auto& c : cases) EXPECT_TRUE(Near(g.Evaluate(c.t), c.want)) << c.t;

  // Two keys at one time make a hard edge that switches to the later key.
  g.SetColorKeys({{Color::red, 0.5f}, {Color::blue, 0.5f}});
  EXPECT_TRUE(Near(g.Evaluate(0.49f), Color(1, 0, 0, 0.49f)));
  EXPECT_TRUE(Near(g.Evaluate(0.5f), Color(0, 0, 1, 0.5f)));
}

TEST(Gradient, FixedHoldsEachKeyUpToItsTime) {
  Gradient g;
  g.mode = GradientMode::Fixed;
  g.SetKeys({{Color::red, 0.3f}, {Color::green, 0.6f}, {Color::blue, 1.0f}},
            {{0.2f, 0.5f}, {0.8f, 1.0f}});
  // A key's own time still belongs to it: 0.3 is red and 0.31 is green. Colour and alpha switch
  // separately, so between 0.5 and 0.51 only alpha changes.
  const struct {
    float t;
    Color want;
  } cases[] = {{0, {1, 0, 0, 0.2f}},    {0.3f, {1, 0, 0, 0.2f}},  {0.31f, {0, 1, 0, 0.2f}},
               {0.5f, {0, 1, 0, 0.2f}}, {0.51f, {0, 1, 0, 0.8f}}, {0.6f, {0, 1, 0, 0.8f}},
               {0.9f, {0, 0, 1, 0.8f}}, {1, {0, 0, 1, 0.8f}}};
  for (const auto& c : cases) EXPECT_TRUE(Near(g.Evaluate(c.t), c.want)) << c.t;
}

}  // namespace
