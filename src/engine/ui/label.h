#pragma once
// A line or block of text in the interface, in any of the game's languages (right-to-left and
// Thai included), with rich-text tags. It wraps to its width and, with best fit, shrinks between
// a smallest and a largest size until it fits. It overflows rather than cuts by default, and it
// reports when its text does not fit its rectangle.

#include <memory>
#include <string>

#include "engine/render/text_renderer.h"
#include "engine/ui/graphic.h"

namespace Engine {

struct TextLayout;

enum class BoxAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};
enum class LabelWrap { Wrap, Overflow };
enum class LabelOverflow { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Label : public Graphic {
 public:
  Label();

  std::string font = "Quicksand";
  int fontSize = 40;
  FontStyle fontStyle = FontStyle::Normal;
  BoxAlignment alignment = BoxAlignment::Center;
  bool richText = true;
  float lineSpacing = 1.0f;
  LabelWrap horizontalOverflow = LabelWrap::Wrap;
  LabelOverflow verticalOverflow = LabelOverflow::Overflow;
  // Shrinks from maxFontSize (or fontSize when 0) down to minFontSize until it fits.
  bool bestFit = true;
  int minFontSize = 34;
  int maxFontSize = 0;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  // The size the text is drawn at after best fit, in canvas units.
  int AppliedFontSize();
  // True when the laid out text is larger than the rectangle, whether it overflows or is cut.
  bool IsClipped();
  // Characters that no installed font can show.
  int MissingGlyphs();
  // The text's box at the applied size, in canvas units.
  Vector2 TextSize();

  void OnPopulateMesh(UiMesh& mesh) override;
  std::shared_ptr<Texture> mainTexture() const override;
  bool SnapToPixels() const override { return true; }
  float PreferredSize(int axis) override;
  float MinSize(int axis) override {
    (void)axis;
    return 0.0f;
  }

  static void Describe(TypeBuilder<Label>& type);

 private:
  struct Fitted;
  TextStyle Style(float pixels, float wrapPixels) const;
  const Fitted& Fit();

  // Measuring is the slow part of layout, so the last answer for each axis is kept, with what
  // it was measured for; a change to the text or to anything of the style that sizes it (font,
  // size, wrap width, spacing, bold, italic, rich text) measures again.
  struct Measured {
    std::string text, font;
    float size = -1, wrapWidth = 0, lineSpacing = 0;
    bool bold = false, italic = false, richText = false;
    Vector2 result;
    // Whether the result holds for this text in this style.
    bool Fits(const std::string& text, const TextStyle& style) const;
  };
  Vector2 MeasureCached(int axis, const TextStyle& style);

  std::string text_;
  std::shared_ptr<Fitted> fitted_;
  Measured measured_[2];
};

namespace UiText {
// The text renderer every label shares, with its cache of drawn labels.
TextRenderer& Renderer();
}  // namespace UiText

}  // namespace Engine
