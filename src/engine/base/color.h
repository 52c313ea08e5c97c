#pragma once
// Colours: Color holds floats (nominally 0 to 1, more for bright light), Color32 holds bytes.
// Colour values are in gamma (sRGB) space unless a name says linear. HTML colour text is read
// and written by ColorUtility.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/base/vector.h"

namespace Engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

  static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

  float operator[](int index) const;  // r, g, b, a; others throw std::out_of_range
  float& operator[](int index);

  static Color Lerp(Color a, Color b, float t);  // t clamped to [0, 1]
  static Color LerpUnclamped(Color a, Color b, float t);

  // Hue, saturation and value each 0 to 1. With hdr false the result is clamped to 0..1.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  static void RGBToHSV(Color rgb, float& h, float& s, float& v);

  // Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
  float grayscale() const;
  // The colour converted to linear space, or from linear to gamma space; alpha unchanged.
  Color linear() const;
  Color gamma() const;
  float maxColorComponent() const;

  constexpr operator Vector4() const { return {r, g, b, a}; }
  constexpr Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

  bool Equals(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(Color x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
  }
  friend constexpr Color operator*(float d, Color x) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
  }
  friend constexpr Color operator/(Color x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
  }
  // With the tolerance of Vector4.
  friend bool operator==(Color x, Color y);
};

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
      : r(r), g(g), b(b), a(a) {}
  // Each channel clamped to 0..1, times 255, rounded half-to-even.
  Color32(const Color& c);
  operator Color() const;  // each channel / 255

  std::uint8_t operator[](int index) const;  // r, g, b, a; others throw std::out_of_range
  std::uint8_t& operator[](int index);

  static Color32 Lerp(Color32 a, Color32 b, float t);
  static Color32 LerpUnclamped(Color32 a, Color32 b, float t);

  bool operator==(const Color32&) const = default;
};

namespace ColorUtility {

// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits of either case) or a colour name
// such as "red" or "teal" (any case). On failure returns false and leaves color alone.
bool TryParseHtmlString(std::string_view htmlString, Color& color);
// "RRGGBB" and "RRGGBBAA", upper-case hex without '#', through Color32's rounding.
std::string ToHtmlStringRGB(Color color);
std::string ToHtmlStringRGBA(Color color);

}  // namespace ColorUtility

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

std::ostream& operator<<(std::ostream& out, const Color& c);
std::ostream& operator<<(std::ostream& out, const Color32& c);

}  // namespace Engine
