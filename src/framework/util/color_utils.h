#pragma once
// Colour helpers: named colours, random colours, hue/saturation/value shifts, blends, inversion,
// gradients, and the rich-text colour tag that the framework's log lines wear.

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/color.h"
#include "engine/base/gradient.h"
#include "engine/base/vector.h"

namespace Lumora {

namespace ColorUtils {

inline constexpr Engine::Color pink{1.0f, 105 / 255.0f, 180 / 255.0f, 1.0f};
inline constexpr Engine::Color orange{1.0f, 162 / 255.0f, 0.0f, 1.0f};
inline constexpr Engine::Color gold{1.0f, 208 / 255.0f, 180 / 255.0f, 1.0f};
inline constexpr Engine::Color lightPink{1.0f, 182 / 255.0f, 193 / 255.0f, 1.0f};
inline constexpr Engine::Color lightGreen{11 / 255.0f, 1.0f, 111 / 255.0f, 1.0f};
inline constexpr Engine::Color lightBlue{127 / 255.0f, 232 / 255.0f, 1.0f, 1.0f};
inline constexpr Engine::Color lightRed{1.0f, 89 / 255.0f, 89 / 255.0f, 1.0f};
inline constexpr Engine::Color niceBlue{51 / 255.0f, 153 / 255.0f, 1.0f, 1.0f};
inline constexpr Engine::Color assetPreviewBackground{82 / 255.0f, 82 / 255.0f, 82 / 255.0f, 1.0f};

enum class HSVValueType : int { Hue = 0, Saturation = 1, Value = 2 };
enum class BlendFunc : int { Add = 0, Multiply = 1, Halfway = 2, AlphaBlend = 3, AlphaAdd = 4 };

// "<color=#RRGGBBAA>s</color>".
std::string ColoredText(std::string_view s, Engine::Color c);
// "#RRGGBBAA": each channel times 255, rounded half to even, then clamped to 0..255.
std::string RichTextTag(Engine::Color c);

Engine::Color RandomColor(bool rndAlpha = false);
// Each component with a non-zero delta wraps into [0, 1); alpha is kept.
Engine::Color ShiftHSV(Engine::Color c, float dh = 0, float ds = 0, float dv = 0);
// Each component with a non-zero delta is clamped into [0, 1); alpha is kept.
Engine::Color OffsetHSV(Engine::Color c, float dh = 0, float ds = 0, float dv = 0);
float GetHSVValue(Engine::Color c, HSVValueType type = HSVValueType::Hue);
Engine::Vector3 GetHSVVector(Engine::Color c);
// Values above 1 are allowed.
Engine::Color FromHSVVector(Engine::Vector3 v);
Engine::Color Blend(Engine::Color src, Engine::Color dst,
                    BlendFunc blendFunc = BlendFunc::AlphaBlend);
Engine::Color Invert(Engine::Color src);
// Spread evenly over 0 to 1; a single colour sits at 0; none gives a new default gradient.
Engine::Gradient MakeGradient(std::span<const Engine::Color> colors);
Engine::Gradient MakeGradient(std::span<const std::pair<Engine::Color, float>> colors);

}  // namespace ColorUtils

namespace ColorExtensions {
// The rgb bytes, and the alpha byte too when withAlpha.
bool Compare(Engine::Color32 c1, Engine::Color32 c2, bool withAlpha = true);
inline Engine::Color SetAlpha(Engine::Color c, float a) { return {c.r, c.g, c.b, a}; }
}  // namespace ColorExtensions

}  // namespace Lumora
