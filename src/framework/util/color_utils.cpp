/*
 * Formats, shifts, blends and compares colours, and builds gradients. The HSV changes share
 * ChangeHSV, which converts, applies one step function to the changed components and converts
 * back. Apart from the draws in RandomColor, results depend on the arguments alone.
 */
#include "framework/util/color_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/base/mathf.h"
#include "engine/base/random.h"

using Engine::Color;

namespace Lumora {

namespace ColorUtils {

std::string ColoredText(std::string_view s, Color c) {
  std::string out = "<color=" + RichTextTag(c) + ">";
  out.append(s);
  return out + "</color>";
}

std::string RichTextTag(Color c) {
  const auto byte = [](float channel) {
    // Rounding comes before clamping: 0.5 gives 127.5, which rounds to the even 128 and prints as
    // 80.
    const double v = Engine::Mathf::RoundHalfEven(double(channel * 255.0f));
    return v > 255.0 ? 255 : v > 0.0 ? int(v) : 0;  // NaN reads as 0
  };
  // Room for '#', eight hex digits and the terminating zero.
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

Color RandomColor(bool rndAlpha) {
  // Separate statements fix the order of the draws as r, g, b. Alpha takes a fourth draw only on
  // request, so the flag changes how far the random sequence advances.
  const float r = Engine::Random::value();
  const float g = Engine::Random::value();
  const float b = Engine::Random::value();
  return {r, g, b, rndAlpha ? Engine::Random::value() : 1.0f};
}

namespace {
// Floor instead of a loop of +1, so a huge negative shift still ends.
float Wrap(float x) {
  const float w = x - std::floor(x);
  // A tiny negative x such as -1e-9 minus its floor of -1 rounds to exactly 1 in float, which
  // would fall outside [0, 1).
  return w >= 1.0f ? 0.0f : w;
}

template <class Step>
Color ChangeHSV(Color c, float dh, float ds, float dv, Step step) {
  float h, s, v;
  Color::RGBToHSV(c, h, s, v);
  // A component with no delta skips the step, because Wrap would turn a full saturation or value
  // of 1 into 0.
  if (dh != 0) h = step(h + dh);
  if (ds != 0) s = step(s + ds);
  if (dv != 0) v = step(v + dv);
  Color out = Color::HSVToRGB(h, s, v, true);
  // HSV carries no alpha, so the original one is put back.
  out.a = c.a;
  return out;
}
}  // namespace

Color ShiftHSV(Color c, float dh, float ds, float dv) { return ChangeHSV(c, dh, ds, dv, Wrap); }

Color OffsetHSV(Color c, float dh, float ds, float dv) {
  return ChangeHSV(c, dh, ds, dv, [](float x) { return std::clamp(x, 0.0f, 1.0f); });
}

float GetHSVValue(Color c, HSVValueType type) {
  const Engine::Vector3 hsv = GetHSVVector(c);
  switch (type) {
    case HSVValueType::Hue:
      return hsv.x;
    case HSVValueType::Saturation:
      return hsv.y;
    case HSVValueType::Value:
      return hsv.z;
  }
  // Reached only by a number cast to the enum that names none of its cases.
  return 0.0f;
}

Engine::Vector3 GetHSVVector(Color c) {
  float h, s, v;
  Color::RGBToHSV(c, h, s, v);
  return {h, s, v};
}

Color FromHSVVector(Engine::Vector3 v) { return Color::HSVToRGB(v.x, v.y, v.z, true); }

Color Blend(Color src, Color dst, BlendFunc blendFunc) {
  const float sa = src.a, da = dst.a;
  switch (blendFunc) {
    case BlendFunc::Add:
      return src + dst;
    case BlendFunc::Multiply:
      return src * dst;
    case BlendFunc::Halfway:
      return (src + dst) / 2.0f;
    case BlendFunc::AlphaBlend: {
      Color out = src * sa + dst * (1.0f - sa);
      // The source alpha is weighted by itself, as the colour channels are: sa 0.5 over da 1 gives
      // 0.25 + 0.5 = 0.75.
      out.a = sa * sa + da * (1.0f - sa);
      return out;
    }
    case BlendFunc::AlphaAdd: {
      // The weight is clamped so that the mix stays between dst and src; the alphas are then
      // summed and capped at 1.
      const float t = std::clamp(sa, 0.0f, 1.0f);
      Color out = dst + (src - dst) * t;
      out.a = std::clamp(sa + da, 0.0f, 1.0f);
      return out;
    }
  }
  return src;
}

Color Invert(Color src) { return {1.0f - src.r, 1.0f - src.g, 1.0f - src.b, src.a}; }

Engine::Gradient MakeGradient(std::span<const Color> colors) {
  std::vector<std::pair<Color, float>> keyed;
  // Three colours give a step of 0.5 and times 0, 0.5 and 1. The size check avoids dividing by
  // zero for a single colour.
  const float step = colors.size() > 1 ? 1.0f / float(colors.size() - 1) : 0.0f;
  for (std::size_t i = 0; i < colors.size(); ++i) keyed.emplace_back(colors[i], float(i) * step);
  return MakeGradient(keyed);
}

Engine::Gradient MakeGradient(std::span<const std::pair<Color, float>> colors) {
  Engine::Gradient gradient;
  if (colors.empty()) return gradient;
  std::vector<Engine::GradientColorKey> colorKeys;
  std::vector<Engine::GradientAlphaKey> alphaKeys;
  // Each entry becomes a colour key and an alpha key at the same time, since the gradient takes
  // the two as separate lists.
  for (const auto& [color, time] : colors) {
    colorKeys.emplace_back(color, time);
    alphaKeys.emplace_back(color.a, time);
  }
  gradient.SetAlphaKeys(std::move(alphaKeys));
  gradient.SetColorKeys(std::move(colorKeys));
  return gradient;
}

}  // namespace ColorUtils

namespace ColorExtensions {
bool Compare(Engine::Color32 c1, Engine::Color32 c2, bool withAlpha) {
  return c1.r == c2.r && c1.g == c2.g && c1.b == c2.b && (!withAlpha || c1.a == c2.a);
}
}  // namespace ColorExtensions

}  // namespace Lumora
