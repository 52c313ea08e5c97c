/*
 * Lays out styled text with Pango, draws it with Cairo into a texture and keeps recent results. A
 * render first looks up a key made of the text and its style; on a miss it sets up the one shared
 * layout, measures it, draws it and stores the result, dropping the least recently used ones
 * beyond the capacity. Measuring uses the same layout but skips the cache. Since each call
 * overwrites the shared layout, calls must not overlap.
 */
#include "engine/render/text_renderer.h"

#include <pango/pangocairo.h>

#include <cctype>
#include <cmath>
#include <list>
#include <unordered_map>

#include "engine/base/culture.h"
#include "engine/render/cairo_pixels.h"
#include "engine/render/rich_text.h"
#include "engine/render/texture_2d.h"

namespace Engine {
namespace {

// Asked for after the style's own font, so that every script has a face. The colour emoji font
// is not named: named, it takes the digits too (they can start keycap emoji) and draws them as
// wide grey glyphs; the font map still finds it for real emoji.
constexpr const char* kFallbacks = ",Noto Sans,";

std::string Language(const TextStyle& s) {
  if (!s.language.empty()) return s.language;
  const CultureInfo& culture = CultureInfo::Current();
  return culture.IsInvariant() ? "en" : culture.Name();
}

// The Han face drawn in the language's own forms: a face's regional variants are not all
// reachable through the language alone.
const char* HanFace(std::string_view language) {
  // Compares without regard to case, takes '_' for '-', and wants the match to end at a subtag:
  // "zh_TW" fits "zh-tw", but "kok" does not fit "ko". Prefixes must be given in lower case.
  auto starts = [&](std::string_view prefix) {
    if (language.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(language[i])) != prefix[i] &&
          !(prefix[i] == '-' && language[i] == '_'))
        return false;
    return language.size() == prefix.size() || language[prefix.size()] == '-' ||
           language[prefix.size()] == '_';
  };
  if (starts("ko")) return "Noto Sans CJK KR";
  if (starts("zh-tw") || starts("zh-hant")) return "Noto Sans CJK TC";
  if (starts("zh-hk") || starts("zh-mo")) return "Noto Sans CJK HK";
  // Comes after the regional tests, as it would match those tags too.
  if (starts("zh")) return "Noto Sans CJK SC";
  return "Noto Sans CJK JP";
}

// Must hold everything that changes the picture; a style field left out would bring back a stale
// texture. The separator keeps fields apart, so font "A1" at size 2 differs from "A" at size 12.
// The resolved language is included, so a change of culture misses the old entries.
std::string Key(std::string_view text, const TextStyle& s) {
  std::string key(text);
  key += '\x1f' + s.font + '\x1f' + std::to_string(s.size) + '\x1f' +
         ColorUtility::ToHtmlStringRGBA(s.color) + '\x1f' + std::to_string(int(s.alignment)) +
         '\x1f' + std::to_string(s.wrapWidth) + '\x1f' + std::to_string(s.lineSpacing) + '\x1f' +
         char('0' + s.bold) + char('0' + s.italic) + char('0' + s.richText) + '\x1f' + Language(s);
  return key;
}

}  // namespace

struct TextRenderer::Impl {
  PangoContext* context = nullptr;
  PangoLayout* layout = nullptr;
  std::size_t capacity;
  // Most recently used first.
  std::list<std::pair<std::string, std::shared_ptr<const TextLayout>>> lru;
  // Points into the list, whose iterators stay valid while other entries are moved or removed.
  std::unordered_map<std::string, decltype(lru)::iterator> cache;

  explicit Impl(std::size_t capacity) : capacity(capacity) {
    // The default font map belongs to Pango and is not released here; the context and layout are
    // ours and are released in the destructor.
    PangoFontMap* fonts = pango_cairo_font_map_get_default();
    context = pango_font_map_create_context(fonts);
    pango_cairo_context_set_resolution(context, 72.0);  // a point is a pixel
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    layout = pango_layout_new(context);
  }
  ~Impl() {
    g_object_unref(layout);
    g_object_unref(context);
  }

  // Sets each property on every call, so nothing of the previous text's style carries over.
  void Prepare(std::string_view text, const TextStyle& style) {
    const std::string tag = Language(style);
    PangoLanguage* language = pango_language_from_string(tag.c_str());
    // Pango returns the same pointer for the same language tag, so comparing pointers is enough.
    // The layout has to be told of a change made to its context.
    if (pango_context_get_language(context) != language) {
      pango_context_set_language(context, language);
      pango_layout_context_changed(layout);
    }
    PangoFontDescription* font = pango_font_description_from_string("");
    // Gives a list in order of preference, such as "Inter,Noto Sans,Noto Sans CJK JP".
    pango_font_description_set_family(font, (style.font + kFallbacks + HanFace(tag)).c_str());
    pango_font_description_set_absolute_size(font, std::max(1.0, double(style.size)) * PANGO_SCALE);
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    // With automatic direction Pango swaps left and right for right-to-left paragraphs, so Start
    // and End follow the reading direction.
    pango_layout_set_auto_dir(layout, TRUE);
    pango_layout_set_alignment(layout, style.alignment == TextAlignment::Center ? PANGO_ALIGN_CENTER
                                       : style.alignment == TextAlignment::End  ? PANGO_ALIGN_RIGHT
                                                                                : PANGO_ALIGN_LEFT);
    // A width of -1 turns wrapping off.
    pango_layout_set_width(layout, style.wrapWidth > 0 ? int(style.wrapWidth * PANGO_SCALE) : -1);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_line_spacing(layout, style.lineSpacing);
    std::string markup = RichText::ToMarkup(text, style.richText);
    pango_layout_set_markup(layout, markup.c_str(), int(markup.size()));
  }

  // Returns the number of glyphs without a face, repeats included, and adds their distinct
  // characters to the set, which is not cleared first.
  int CountMissing(std::set<char32_t>& missing) {
    int count = 0;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
      PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
      // A null run marks the end of a line. In a do-while, continue still goes through the
      // condition, so the iterator moves on.
      if (!run) continue;
      for (int g = 0; g < run->glyphs->num_glyphs; ++g) {
        PangoGlyph glyph = run->glyphs->glyphs[g].glyph;
        if (glyph == PANGO_GLYPH_EMPTY || !(glyph & PANGO_GLYPH_UNKNOWN_FLAG)) continue;
        ++count;
        // An unknown glyph carries its character in the bits below the flag.
        missing.insert(char32_t(glyph & ~PANGO_GLYPH_UNKNOWN_FLAG));
      }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return count;
  }
};

TextRenderer::TextRenderer(std::size_t capacity) : impl_(std::make_unique<Impl>(capacity)) {}
TextRenderer::~TextRenderer() = default;

std::size_t TextRenderer::CacheSize() const { return impl_->cache.size(); }

void TextRenderer::ClearCache() {
  // Layouts already handed out live on through their shared pointers.
  impl_->cache.clear();
  impl_->lru.clear();
}

Vector2 TextRenderer::Measure(std::string_view text, const TextStyle& style) {
  ++layouts_;
  impl_->Prepare(text, style);
  PangoRectangle logical;
  pango_layout_get_pixel_extents(impl_->layout, nullptr, &logical);
  return Vector2(float(logical.width), float(logical.height));
}

std::shared_ptr<const TextLayout> TextRenderer::Render(std::string_view text,
                                                       const TextStyle& style) {
  std::string key = Key(text, style);
  if (auto it = impl_->cache.find(key); it != impl_->cache.end()) {
    ++hits_;
    // Moves the entry to the front without copying it, and the iterator in the map stays good.
    impl_->lru.splice(impl_->lru.begin(), impl_->lru, it->second);
    return it->second->second;
  }
  auto result = std::make_shared<TextLayout>();
  ++layouts_;
  impl_->Prepare(text, style);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(impl_->layout, &ink, &logical);
  result->lineCount = pango_layout_get_line_count(impl_->layout);
  // Pango measures from the layout's origin; taking off logical.y makes it a distance from the top
  // of the logical box.
  result->baseline = float(pango_layout_get_baseline(impl_->layout)) / PANGO_SCALE - logical.y;
  result->missingGlyphs = impl_->CountMissing(missing_);

  // The texture holds the box and any ink outside it; rows count from the top here.
  int x0 = std::min(ink.x, logical.x), y0 = std::min(ink.y, logical.y);
  int x1 = std::max(ink.x + ink.width, logical.x + logical.width);
  int y1 = std::max(ink.y + ink.height, logical.y + logical.height);
  // Empty text gets no texture, yet its line count and baseline are still filled in and cached.
  if (!text.empty() && x1 > x0 && y1 > y0) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, style.color.r, style.color.g, style.color.b, style.color.a);
    // Shifts the drawing so that the top left of the joint box falls on pixel (0, 0).
    cairo_move_to(cr, -x0, -y0);
    pango_cairo_show_layout(cr, impl_->layout);
    cairo_destroy(cr);
    result->texture = std::make_shared<Texture2D>(0, 0);
    CopyCairoSurface(surface, *result->texture);
    cairo_surface_destroy(surface);
    // Here y counts from the bottom: with y1 = 22 and a box that ends at 20, the box starts 2
    // pixels up.
    result->logicalRect = Rect(float(logical.x - x0), float(y1 - (logical.y + logical.height)),
                               float(logical.width), float(logical.height));
  }

  impl_->lru.emplace_front(key, result);
  impl_->cache[key] = impl_->lru.begin();
  while (impl_->cache.size() > impl_->capacity) {
    // The key is read from the list entry, so the map goes first. With a capacity of 0 even the
    // new entry goes, but the caller still gets its result.
    impl_->cache.erase(impl_->lru.back().first);
    impl_->lru.pop_back();
  }
  return result;
}

}  // namespace Engine
