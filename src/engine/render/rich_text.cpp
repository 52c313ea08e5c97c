/*
 * Turns label text into markup by scanning for tags while a stack holds the ones still open. Each
 * recognised opening tag is written and pushed with its markup; a closing tag pops down to its
 * match. Text between tags, and any '<' that starts no known tag, is escaped, so the shaper can
 * parse whatever the player sees.
 */
#include "engine/render/rich_text.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "engine/base/color.h"

namespace Engine::RichText {
namespace {

struct Open {
  std::string name;    // "b", "i", "color", "size"
  std::string markup;  // the opening markup, to reopen it
};

// Colour and size both open a span, so they share one closing form.
std::string CloseMarkup(const std::string& name) {
  return name == "b" || name == "i" ? "</" + name + ">" : "</span>";
}

// The markup that opens a tag, or "" when the tag is not ours or its value is bad.
std::string OpenMarkup(std::string_view name, std::string_view value, bool hasValue) {
  if ((name == "b" || name == "i") && !hasValue) return "<" + std::string(name) + ">";
  if (name == "color" && hasValue) {
    Color color;
    if (!ColorUtility::TryParseHtmlString(value, color)) return "";
    Color32 c(color);
    char buffer[64];
    // Multiplying by 257 widens 8-bit alpha to 16 bits: 255 becomes 65535. Pango takes no alpha of
    // 0, so that becomes 1.
    std::snprintf(buffer, sizeof buffer, "<span foreground=\"#%02X%02X%02X\" fgalpha=\"%u\">", c.r,
                  c.g, c.b, unsigned(c.a) * 257u > 0 ? unsigned(c.a) * 257u : 1u);
    return buffer;
  }
  if (name == "size" && hasValue) {
    int pixels = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), pixels);
    // The whole value must be a positive number: "12px" and "0" both fail, and the tag is then
    // shown as text.
    if (error != std::errc() || end != value.data() + value.size() || pixels <= 0) return "";
    // The shaper runs at 72 dots per inch, so a point is a pixel.
    return "<span size=\"" + std::to_string(pixels * 1024) + "\">";
  }
  return "";
}

}  // namespace

void EscapeMarkup(std::string_view text, std::string& out) {
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

std::string ToMarkup(std::string_view text, bool rich) {
  std::string out;
  if (!rich) {
    EscapeMarkup(text, out);
    return out;
  }
  std::vector<Open> open;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      EscapeMarkup(text.substr(i), out);
      break;
    }
    EscapeMarkup(text.substr(i, lt - i), out);
    std::size_t gt = text.find('>', lt);
    // Without a '>' the tag stays empty, neither branch below takes it, and the '<' is written as
    // text.
    std::string_view tag =
        gt == std::string_view::npos ? std::string_view() : text.substr(lt + 1, gt - lt - 1);
    bool closing = !tag.empty() && tag[0] == '/';
    std::string_view body = closing ? tag.substr(1) : tag;
    std::size_t eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    std::string_view value =
        eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
    bool handled = false;
    if (closing && eq == std::string_view::npos) {
      // Close up to the matching tag and reopen what was above it.
      std::size_t match = open.size();
      while (match > 0 && open[match - 1].name != name) --match;
      if (match > 0 && (name == "b" || name == "i" || name == "color" || name == "size")) {
        // Saved before the stack shrinks. For "<b>x<i>y</b>z", the closing b writes </i></b>, then
        // <i> again, and z stays italic. As match is at least 1 here, the loop below ends before k
        // - 1 could wrap.
        std::vector<Open> above(open.begin() + std::ptrdiff_t(match), open.end());
        for (std::size_t k = open.size(); k >= match; --k) out += CloseMarkup(open[k - 1].name);
        open.resize(match - 1);
        for (const Open& o : above) {
          out += o.markup;
          open.push_back(o);
        }
        handled = true;
      } else if (name == "b" || name == "i" || name == "color" || name == "size") {
        handled = true;  // a stray closing tag of ours: dropped
      }
    } else if (!closing && !tag.empty()) {
      std::string markup = OpenMarkup(name, value, eq != std::string_view::npos);
      if (!markup.empty()) {
        out += markup;
        open.push_back(Open{std::string(name), markup});
        handled = true;
      }
    }
    if (handled) {
      i = gt + 1;
    } else {
      out += "&lt;";
      // Steps past the '<' alone, so a real tag further on is still found: in "<x<b>" the b still
      // opens.
      i = lt + 1;
    }
  }
  // Tags left open are closed innermost first.
  for (std::size_t k = open.size(); k > 0; --k) out += CloseMarkup(open[k - 1].name);
  return out;
}

}  // namespace Engine::RichText
