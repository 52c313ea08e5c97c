#pragma once
// Lays out and draws label text into textures: shaping, right-to-left scripts, line breaking
// (Thai included) and font fallback come from the shaper. Each label's texture is kept by its
// inputs, so a label that does not change is drawn once.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"

namespace Engine {

class Texture2D;

// Start and end follow the text's direction: left and right for Latin, swapped for Arabic.
enum class TextAlignment { Start, Center, End };

struct TextStyle {
  std::string font = "Quicksand";  // other installed fonts fill in what it lacks
  float size = 34.0f;              // pixels
  Color color = Color::black;      // where no <color> tag says otherwise
  TextAlignment alignment = TextAlignment::Start;
  float wrapWidth = 0.0f;  // pixels; 0 keeps each line whole
  float lineSpacing = 1.0f;
  bool bold = false;
  bool italic = false;
  bool richText = true;  // reads <b> <i> <color=#RRGGBBAA> <size=N>
  // The text's language ("ja", "zh-TW", "ko"...), which picks among a font's regional glyph
  // forms: the same Han character is drawn differently in Japanese, Korean and Chinese. Empty
  // follows the current culture.
  std::string language;
};

struct TextLayout {
  std::shared_ptr<Texture2D> texture;  // straight alpha; null for empty text
  // The text's box inside the texture, in pixels from its bottom left. Strokes that reach out
  // (italics, accents) may lie outside it but inside the texture.
  Rect logicalRect;
  float baseline = 0.0f;  // the first line's baseline, in pixels below the box's top
  int lineCount = 0;
  int missingGlyphs = 0;  // characters that no installed font has
};

class TextRenderer {
 public:
  explicit TextRenderer(std::size_t cacheCapacity = 256);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The laid out and drawn label; the same inputs give the same object until it leaves the
  // cache.
  std::shared_ptr<const TextLayout> Render(std::string_view text, const TextStyle& style);
  // The size of the text's box without drawing it, for labels that shrink or wrap to fit.
  Vector2 Measure(std::string_view text, const TextStyle& style);

  // Every character seen so far that no font could show, for the playtest tool.
  const std::set<char32_t>& MissingGlyphs() const { return missing_; }
  void ClearMissingGlyphs() { missing_.clear(); }

  std::size_t CacheSize() const;
  std::uint64_t CacheHits() const { return hits_; }
  // How many times text was measured, drawn or not: the costly part that callers cache.
  std::uint64_t Layouts() const { return layouts_; }
  void ClearCache();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::set<char32_t> missing_;
  std::uint64_t hits_ = 0;
  std::uint64_t layouts_ = 0;
};

}  // namespace Engine
