/*
 * Colours live here as float channels, which may leave 0 to 1, and as bytes. Going from Color to
 * Color32 clamps and rounds, and the HTML writers take that path, so values above 1 and finer
 * steps are lost in their text. The parser builds a Color32 and converts it to Color. Each plain
 * Lerp clamps t and leaves the work to its unclamped twin.
 */
#include "engine/base/color.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "engine/base/field_index.h"
#include "engine/base/mathf.h"

namespace Engine {

// The order of the fields gives the index its meaning: 0 is red, 3 is alpha.
constexpr float Color::*kColorFields[] = {&Color::r, &Color::g, &Color::b, &Color::a};
float Color::operator[](int index) const {
  return Detail::FieldAt(*this, kColorFields, index, "colour");
}

float& Color::operator[](int index) {
  return Detail::FieldAt(*this, kColorFields, index, "colour");
}

Color Color::Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

// A t outside 0 to 1 extrapolates: from 0.2 to 0.6 at t = 2 gives 1.
Color Color::LerpUnclamped(Color x, Color y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
          x.a + (y.a - x.a) * t};
}

// The hue circle has six sectors. In each, one channel is at v, one at the low value p, and the
// third moves between them, falling as q or rising as t. Hue 0.5 with s = v = 1 gives h6 = 3,
// sector 3, p = 0 and q = 1, so (0, 1, 1), cyan.
Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  Color c(v, v, v, 1.0f);
  if (s != 0.0f) {
    const float h6 = (h - std::floor(h)) * 6.0f;  // hue wraps: 1 is red again
    // For a tiny negative hue the wrapped value can round up to 1 and h6 to 6; the remainder
    // brings that back to sector 0.
    const int sector = static_cast<int>(h6) % 6;
    const float f = h6 - std::floor(h6);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
      case 0:
        c = {v, t, p};
        break;
      case 1:
        c = {q, v, p};
        break;
      case 2:
        c = {p, v, t};
        break;
      case 3:
        c = {p, q, v};
        break;
      case 4:
        c = {t, p, v};
        break;
      default:
        c = {v, p, q};
        break;
    }
  }
  // With hdr set, a v above 1 is kept.
  if (!hdr) {
    c.r = Mathf::Clamp01(c.r), c.g = Mathf::Clamp01(c.g), c.b = Mathf::Clamp01(c.b);
  }
  return c;
}

void Color::RGBToHSV(Color rgb, float& h, float& s, float& v) {
  const float max = std::max({rgb.r, rgb.g, rgb.b});
  const float min = std::min({rgb.r, rgb.g, rgb.b});
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // A grey has no hue; it reports 0 and avoids dividing by a delta of 0.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  // The largest channel picks the base 0, 2 or 4, and the other two shift it by at most 1. For (0,
  // 0.5, 1) this is 4 - 0.5 = 3.5, a hue of about 0.583.
  if (rgb.r >= max) {
    h = (rgb.g - rgb.b) / delta;
  } else if (rgb.g >= max) {
    h = 2.0f + (rgb.b - rgb.r) / delta;
  } else {
    h = 4.0f + (rgb.r - rgb.g) / delta;
  }
  h /= 6.0f;
  // Reds with more blue than green come out negative: (1, 0, 0.5) gives -0.083, which wraps to
  // 0.917.
  if (h < 0.0f) h += 1.0f;
}

// The weights add up to 1, so a grey keeps its value.
float Color::grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

// Alpha is coverage, not light, and passes through unconverted.
Color Color::linear() const {
  return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b),
          a};
}

Color Color::gamma() const {
  return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b),
          a};
}

float Color::maxColorComponent() const { return std::max({r, g, b}); }

bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }

namespace {

std::uint8_t ToByte(float channel) {
  // Converting a NaN to an integer is undefined, so it is settled as 0 here.
  if (std::isnan(channel)) return 0;
  return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

std::uint8_t LerpByte(std::uint8_t x, std::uint8_t y, float t) {
  // The difference is taken as int and may be negative: 200 to 100 at 0.25 gives 175.
  const float value = x + (y - x) * t;
  // An unclamped t can leave the byte range: 200 to 250 at t = 2 gives 300, held at 255.
  return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp(value, 0.0f, 255.0f)));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

constexpr std::uint8_t Color32::*kColor32Fields[] = {&Color32::r, &Color32::g, &Color32::b,
                                                     &Color32::a};
std::uint8_t Color32::operator[](int index) const {
  return Detail::FieldAt(*this, kColor32Fields, index, "colour");
}

std::uint8_t& Color32::operator[](int index) {
  return Detail::FieldAt(*this, kColor32Fields, index, "colour");
}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
  return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
  return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t),
          LerpByte(x.a, y.a, t)};
}

namespace ColorUtility {

namespace {

struct NamedColor {
  // In lower case, because the parser lowers its input before comparing.
  const char* name;
  std::uint32_t rgb;
};

// The common web colour names.
constexpr NamedColor kNames[] = {
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},   {"blue", 0x0000FF},    {"darkblue", 0x00008B},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00},  {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},  {"silver", 0xC0C0C0},  {"grey", 0x808080},
    {"gray", 0x808080},      {"black", 0x000000},  {"orange", 0xFFA500},  {"brown", 0xA52A2A},
    {"maroon", 0x800000},    {"green", 0x008000},  {"olive", 0x808000},   {"navy", 0x000080},
    {"teal", 0x008080},      {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Takes a colour name in any case, or # with 3, 4, 6 or 8 hex digits. On failure color is left
// untouched.
bool TryParseHtmlString(std::string_view text, Color& color) {
  if (text.empty()) return false;
  if (text[0] != '#') {
    std::string lower(text);
    // The cast matters for non-ASCII bytes, since tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedColor& named : kNames) {
      if (lower == named.name) {
        color = Color32((named.rgb >> 16) & 0xFF, (named.rgb >> 8) & 0xFF, named.rgb & 0xFF, 255);
        return true;
      }
    }
    return false;
  }
  const std::string_view hex = text.substr(1);
  const std::size_t n = hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  int digits[8];
  for (std::size_t i = 0; i < n; ++i) {
    digits[i] = HexDigit(hex[i]);
    if (digits[i] < 0) return false;
  }
  // Alpha starts at 255, so the forms with 3 or 6 digits are opaque.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  const bool shortForm = n <= 4;
  const std::size_t count = shortForm ? n : n / 2;
  for (std::size_t i = 0; i < count; ++i) {
    // Times 17 doubles a digit: 8 becomes 136, which is 0x88, just as the long form 88 gives 8 *
    // 16 + 8.
    channels[i] = static_cast<std::uint8_t>(shortForm ? digits[i] * 17
                                                      : digits[2 * i] * 16 + digits[2 * i + 1]);
  }
  color = Color32(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// The text has no leading #; it must be added before TryParseHtmlString can read the digits back.
std::string ToHtmlStringRGB(Color color) {
  const Color32 c(color);
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

std::string ToHtmlStringRGBA(Color color) {
  const Color32 c(color);
  char text[10];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  return text;
}

}  // namespace ColorUtility

std::ostream& operator<<(std::ostream& out, const Color& c) {
  return out << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& out, const Color32& c) {
  // Bytes are widened to int because a stream would print them as characters.
  return out << "rgba32(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
             << ')';
}

}  // namespace Engine
