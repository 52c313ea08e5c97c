#include <gtest/gtest.h>

#include "engine/render/rich_text.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture_2d.h"

namespace {

using namespace Engine;

TEST(RichText, TagsBecomeMarkupThatAlwaysNests) {
  struct Case {
    const char* text;
    const char* markup;
  };
  for (Case c : {
           Case{"plain & <simple>", "plain &amp; &lt;simple&gt;"},
           Case{"<b>bold</b> <i>it</i>", "<b>bold</b> <i>it</i>"},
           Case{"<color=#FF000080>red</color>",
                "<span foreground=\"#FF0000\" fgalpha=\"32896\">red</span>"},
           Case{"<size=40>big</size>", "<span size=\"40960\">big</span>"},
           Case{"<b><i>x</b>y</i>", "<b><i>x</i></b><i>y</i>"},
           Case{"</b>stray", "stray"},
           Case{"<b>open", "<b>open</b>"},
           Case{"<size=big>x</size>", "&lt;size=big&gt;x"},
           Case{"<color=nope>x", "&lt;color=nope&gt;x"},
           Case{"<u>under</u>", "&lt;u&gt;under&lt;/u&gt;"},
           Case{"a < b", "a &lt; b"},
       }) {
    EXPECT_EQ(RichText::ToMarkup(c.text), c.markup) << c.text;
  }
  EXPECT_EQ(RichText::ToMarkup("<b>x</b>", false), "&lt;b&gt;x&lt;/b&gt;");
}

class Text : public testing::Test {
 protected:
  TextRenderer text;
  TextStyle style;
};

TEST_F(Text, DrawsTheLabelInItsColourInsideItsBox) {
  style.color = Color32(0x5B, 0x37, 0x24, 255);  // brown sugar
  style.size = 40;
  auto label = text.Render("Mirou", style);
  ASSERT_TRUE(label->texture);
  EXPECT_EQ(label->lineCount, 1);
  EXPECT_EQ(label->missingGlyphs, 0);
  EXPECT_GT(label->logicalRect.width, 60);
  EXPECT_NEAR(label->logicalRect.height, 50, 15);
  EXPECT_GT(label->baseline, 0);
  // Some pixels are fully inked in the label's colour; straight alpha keeps it, even at the
  // soft edges.
  int inked = 0, off = 0;
  for (Color32 p : label->texture->GetPixels32()) {
    inked += p.a == 255;
    if (p.a > 64)
      off += std::abs(p.r - 0x5B) > 3 || std::abs(p.g - 0x37) > 3 || std::abs(p.b - 0x24) > 3;
  }
  EXPECT_GT(inked, 50);
  EXPECT_EQ(off, 0);
  EXPECT_EQ(text.Measure("Mirou", style),
            Vector2(label->logicalRect.width, label->logicalRect.height));
}

TEST_F(Text, CachesByEveryInput) {
  auto first = text.Render("Open the shop", style);
  EXPECT_EQ(text.Render("Open the shop", style), first);
  EXPECT_EQ(text.CacheHits(), 1u);
  style.color = Color::red;
  EXPECT_NE(text.Render("Open the shop", style), first);
  style.wrapWidth = 80;
  auto wrapped = text.Render("Open the shop", style);
  EXPECT_GT(wrapped->lineCount, 1);
  EXPECT_EQ(text.CacheSize(), 3u);

  TextRenderer small(2);
  auto a = small.Render("a", style);
  small.Render("b", style);
  small.Render("a", style);  // a is now the most recent
  small.Render("c", style);  // pushes out b
  EXPECT_EQ(small.CacheSize(), 2u);
  EXPECT_EQ(small.Render("a", style), a);
}

TEST_F(Text, ScriptsWrapAndFallBackToOtherFonts) {
  style.wrapWidth = 200;
  // Thai has no spaces between words; it still breaks into lines.
  auto thai = text.Render("ร้านชานมไข่มุกของฉันเปิดแล้ววันนี้มาลองกันเถอะ", style);
  EXPECT_GT(thai->lineCount, 1);
  EXPECT_EQ(thai->missingGlyphs, 0);
  auto arabic = text.Render("افتح المتجر", style);
  EXPECT_EQ(arabic->missingGlyphs, 0);
  auto japanese = text.Render("タピオカミルクティー", style);
  EXPECT_EQ(japanese->missingGlyphs, 0);

  // Emoji come from the colour font: some pixel is strongly coloured although the style is black.
  style.wrapWidth = 0;
  auto emoji = text.Render("\xF0\x9F\xA7\x8B", style);  // bubble tea
  EXPECT_EQ(emoji->missingGlyphs, 0);
  bool coloured = false;
  for (Color32 p : emoji->texture->GetPixels32()) coloured |= p.a > 200 && (p.r > 120 || p.g > 120);
  EXPECT_TRUE(coloured);
}

TEST_F(Text, DigitsKeepTheLabelsFont) {
  // Digits can start keycap emoji; they still come from the label's font, narrow and all alike,
  // in bold as in regular.
  for (bool bold : {false, true}) {
    style.bold = bold;
    auto digits = text.Render("1234567890", style);
    auto letters = text.Render("abcdefghij", style);
    EXPECT_LT(digits->logicalRect.width, 1.3f * letters->logicalRect.width) << bold;
  }
}

TEST_F(Text, ReportsCharactersNoFontHas) {
  // A private-use character that none of the installed fonts draws.
  auto label = text.Render("tea \xF3\xB0\x80\x81", style);
  EXPECT_EQ(label->missingGlyphs, 1);
  EXPECT_EQ(text.MissingGlyphs().count(char32_t(0xF0001)), 1u);
  text.ClearMissingGlyphs();
  EXPECT_TRUE(text.MissingGlyphs().empty());
  EXPECT_FALSE(text.Render("", style)->texture);
}

}  // namespace
