#include <gtest/gtest.h>

#include "engine/base/culture.h"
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

TEST_F(Text, HanCharactersTakeTheFormsOfTheLabelsLanguage) {
  // These characters are drawn differently in Japan, Taiwan and Korea.
  const char* han = "\u76F4\u9AA8\u8FF0\u5316\u6D77";
  auto pixels = [&](const char* language) {
    style.language = language;
    return text.Render(han, style)->texture->GetPixels32();
  };
  auto ja = pixels("ja"), tw = pixels("zh-TW"), ko = pixels("ko");
  EXPECT_NE(ja, tw);
  EXPECT_NE(ja, ko);
  EXPECT_NE(tw, ko);

  // Without a language of its own, a label follows the current culture.
  CultureInfo::SetCurrent("zh-TW");
  EXPECT_EQ(pixels(""), tw);
  CultureInfo::SetCurrent("ja-JP");
  EXPECT_EQ(pixels(""), ja);
  CultureInfo::Reset();
}

TEST_F(Text, ArabicReadsFromTheRightWithItsNumbersInOrder) {
  // Filled in texts with a number: the number's first digits are drawn red and its last blue, to
  // find them. In Arabic a number that comes first stands at the right, one that comes last at the
  // left; its digits keep their order from left to right either way.
  const std::string stars = "\u0646\u062C\u0648\u0645", profit = "\u0627\u0644\u0631\u0628\u062D";
  const std::string number = "<color=#FF0000FF>1,2</color><color=#0000FFFF>50</color>";
  struct Case {
    std::string text;
    bool numberAtRight;
  };
  for (const Case& c : {Case{number + " " + stars, true}, Case{profit + ": " + number, false},
                        Case{number + " coins", false}}) {
    auto label = text.Render(c.text, style);
    const Texture2D& t = *label->texture;
    std::vector<Color32> p = t.GetPixels32();
    double sum[3] = {}, count[3] = {};  // black, red, blue
    for (int y = 0; y < t.Height(); ++y)
      for (int x = 0; x < t.Width(); ++x) {
        Color32 q = p[std::size_t(y) * t.Width() + x];
        if (q.a < 128) continue;
        int kind = q.r > 128 ? 1 : q.b > 128 ? 2 : 0;
        sum[kind] += x, count[kind] += 1;
      }
    ASSERT_GT(count[0] * count[1] * count[2], 0) << c.text;
    double black = sum[0] / count[0], red = sum[1] / count[1], blue = sum[2] / count[2];
    EXPECT_LT(red, blue) << c.text;
    EXPECT_EQ(red > black, c.numberAtRight) << c.text;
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
