/*
 * Renders text into a texture at the canvas's real pixel size and draws it as one quad in canvas
 * units. Fit does the work and keeps its result until an input changes; the size queries and the
 * mesh all read from it, while mainTexture only returns what the last fit left. Preferred sizes
 * take a separate path that measures without rendering, with its own small cache.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type_builder.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

TextRenderer& UiText::Renderer() {
  // Created on first use and shared by the labels that fit or measure through it.
  static TextRenderer renderer(512);
  return renderer;
}

// The result of one fit, kept while its inputs stay the same.
struct Label::Fitted {
  // From here to the colour are the inputs. A new setting that affects the drawn text has to be
  // added here, in Fit's comparison and in its copying, or labels would keep showing the old
  // picture.
  std::string text;
  int fontSize = 0, minSize = 0, maxSize = 0;
  FontStyle style = FontStyle::Normal;
  std::string font;
  BoxAlignment alignment = BoxAlignment::Center;
  bool rich = true, bestFit = false, wrap = true;
  float lineSpacing = 1, scale = 1;
  Vector2 rectSize;
  Color color;

  // The results: the font size chosen, the text's size and the rendered layout.
  int applied = 0;
  Vector2 size;  // canvas units
  std::shared_ptr<const TextLayout> layout;
};

// Text on a button would otherwise take the press meant for the button.
Label::Label() { raycastTarget = false; }

TextStyle Label::Style(float pixels, float wrapPixels) const {
  TextStyle s;
  s.font = font;
  s.size = pixels;
  // Drawn into the texture rather than tinted, so that <color> tags keep their own colours.
  s.color = color;
  s.wrapWidth = wrapPixels;
  s.lineSpacing = lineSpacing;
  s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
  s.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
  s.richText = richText;
  // Alignments count left to right, then top to bottom: 5 is column 2, row 1, the right of the
  // middle row. Only the column matters to the renderer; the row is applied when the quad is
  // placed.
  int column = int(alignment) % 3;
  s.alignment = column == 0   ? TextAlignment::Start
                : column == 1 ? TextAlignment::Center
                              : TextAlignment::End;
  return s;
}

// The returned reference holds until a later call replaces the fit, so it should not be kept
// across changes to the label.
const Label::Fitted& Label::Fit() {
  Vector2 rectSize = rectTransform().rect().size();
  float scale = CanvasScale();
  bool wrap = horizontalOverflow == LabelWrap::Wrap;
  const Fitted* f = fitted_.get();
  if (f && f->text == text_ && f->fontSize == fontSize && f->minSize == minFontSize &&
      f->maxSize == maxFontSize && f->style == fontStyle && f->font == font &&
      f->alignment == alignment && f->rich == richText && f->bestFit == bestFit &&
      f->wrap == wrap && f->lineSpacing == lineSpacing && f->scale == scale &&
      f->rectSize.x == rectSize.x && f->rectSize.y == rectSize.y && f->color.r == color.r &&
      f->color.g == color.g && f->color.b == color.b && f->color.a == color.a)
    return *f;

  auto next = std::make_shared<Fitted>();
  next->text = text_, next->fontSize = fontSize, next->minSize = minFontSize;
  next->maxSize = maxFontSize, next->style = fontStyle, next->font = font;
  next->alignment = alignment, next->rich = richText, next->bestFit = bestFit;
  next->wrap = wrap, next->lineSpacing = lineSpacing, next->scale = scale;
  next->rectSize = rectSize;
  next->color = color;

  TextRenderer& renderer = UiText::Renderer();
  // Zero means no wrapping, so a wrapped label with an empty rectangle is given at least one unit.
  float wrapPixels = wrap ? std::max(rectSize.x, 1.0f) * scale : 0.0f;
  auto measure = [&](int size) {
    // Measured in pixels at the size it would be drawn, then brought back to canvas units to
    // compare with the rectangle.
    return renderer.Measure(text_, Style(size * scale, wrapPixels)) / scale;
  };
  auto fits = [&](Vector2 s) { return s.x <= rectSize.x + 0.5f && s.y <= rectSize.y + 0.5f; };
  int applied = fontSize;
  if (bestFit && !text_.empty()) {
    int hi = maxFontSize > 0 ? maxFontSize : fontSize;
    // Keeping the lower bound at or below the upper one means that at least one size is tried.
    int lo = std::min(minFontSize, hi);
    // The largest size that fits, by halving; the smallest when none does.
    applied = lo;
    while (lo <= hi) {
      // With sizes 10 to 20 where 13 is the largest that fits: 15 fails, 12 fits, 13 fits, 14
      // fails, leaving 13. This relies on every size below a fitting one fitting too.
      int mid = (lo + hi) / 2;
      if (fits(measure(mid))) {
        applied = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  next->applied = applied;
  next->layout = renderer.Render(text_, Style(applied * scale, wrapPixels));
  next->size = next->layout->logicalRect.size() / scale;
  fitted_ = next;
  return *fitted_;
}

// This and the two queries below go through Fit, so the first one after a change may render the
// text.
int Label::AppliedFontSize() { return Fit().applied; }
Vector2 Label::TextSize() { return Fit().size; }
int Label::MissingGlyphs() { return Fit().layout->missingGlyphs; }

bool Label::IsClipped() {
  const Fitted& f = Fit();
  // The slack of one unit is wider than the half unit best fit allows, so a slight overrun does
  // not count.
  return f.size.x > f.rectSize.x + 1.0f || f.size.y > f.rectSize.y + 1.0f;
}

std::shared_ptr<Texture> Label::mainTexture() const {
  // Null until the first fit, so the mesh has to be filled before the texture is asked for.
  return fitted_ && fitted_->layout ? std::shared_ptr<Texture>(fitted_->layout->texture) : nullptr;
}

void Label::OnPopulateMesh(UiMesh& mesh) {
  const Fitted& f = Fit();
  if (!f.layout || !f.layout->texture) return;
  const TextLayout& layout = *f.layout;
  Rect r = rectTransform().rect();
  float scale = f.scale;
  float w = f.size.x, h = f.size.y;
  int column = int(alignment) % 3, row = int(alignment) / 3;
  float x = column == 0 ? r.xMin() : column == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
  // The y axis points up, so the top row is placed down from yMax.
  float y = row == 0 ? r.yMax() - h : row == 1 ? r.center().y - h * 0.5f : r.yMin();
  // The whole texture, placed so that its text box lands on (x, y).
  float tw = float(layout.texture->Width()), th = float(layout.texture->Height());
  // The text box may start inside the texture: an offset of 4 pixels at scale 2 moves the quad
  // back by 2 units.
  Rect quad(x - layout.logicalRect.x / scale, y - layout.logicalRect.y / scale, tw / scale,
            th / scale);
  Rect uv(0, 0, 1, 1);
  if (verticalOverflow == LabelOverflow::Truncate) {
    // Cut to the rectangle, uv with it.
    Rect cut = Rect::MinMaxRect(quad.xMin(), std::max(quad.yMin(), r.yMin()), quad.xMax(),
                                std::min(quad.yMax(), r.yMax()));
    if (cut.height <= 0) return;
    // If a quad from 0 to 50 is cut at 10, v starts at 0.2 and spans 0.8. Only the top and bottom
    // are cut; the sides may still overhang.
    uv = Rect(0, (cut.yMin() - quad.yMin()) / quad.height, 1, cut.height / quad.height);
    quad = cut;
  }
  // White, because the colour is already in the texture and would otherwise be multiplied in
  // twice.
  mesh.AddQuad(quad, uv, Color::white);
}

bool Label::Measured::Fits(const std::string& t, const TextStyle& s) const {
  // Colour and alignment are left out, so changing them reuses the measurement.
  return text == t && font == s.font && size == s.size && wrapWidth == s.wrapWidth &&
         lineSpacing == s.lineSpacing && bold == s.bold && italic == s.italic &&
         richText == s.richText;
}

Vector2 Label::MeasureCached(int axis, const TextStyle& style) {
  // One slot for each axis: width is measured unwrapped and height wrapped, and a single slot
  // would be overwritten by each in turn.
  Measured& m = measured_[axis];
  if (!m.Fits(text_, style)) {
    m.result = UiText::Renderer().Measure(text_, style);
    m.text = text_, m.font = style.font, m.size = style.size, m.wrapWidth = style.wrapWidth;
    m.lineSpacing = style.lineSpacing, m.bold = style.bold, m.italic = style.italic;
    m.richText = style.richText;
  }
  return m.result;
}

float Label::PreferredSize(int axis) {
  float scale = CanvasScale();
  if (axis == 0) return MeasureCached(0, Style(fontSize * scale, 0)).x / scale;
  bool wrap = horizontalOverflow == LabelWrap::Wrap;
  // Wraps at the current width, so the height is right only after the width has been laid out. It
  // uses the nominal font size, not the one best fit chooses.
  float width = rectTransform().rect().width;
  return MeasureCached(1, Style(fontSize * scale, wrap ? width * scale : 0)).y / scale;
}

// The clipped and missingGlyphs properties have no setter, and reading them can trigger a fit.
void Label::Describe(TypeBuilder<Label>& type) {
  type.Base<Graphic>()
      .Property("text", &Label::text, &Label::SetText)
      .Field("font", &Label::font)
      .Field("fontSize", &Label::fontSize)
      .Field("fontStyle", &Label::fontStyle)
      .Field("alignment", &Label::alignment)
      .Field("richText", &Label::richText)
      .Field("lineSpacing", &Label::lineSpacing)
      .Field("horizontalOverflow", &Label::horizontalOverflow)
      .Field("verticalOverflow", &Label::verticalOverflow)
      .Field("bestFit", &Label::bestFit)
      .Field("minFontSize", &Label::minFontSize)
      .Field("maxFontSize", &Label::maxFontSize)
      .Property("clipped", &Label::IsClipped)
      .Property("missingGlyphs", &Label::MissingGlyphs);
}

}  // namespace Engine
