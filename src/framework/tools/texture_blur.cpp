#include "framework/tools/texture_blur.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "engine/base/mathf.h"
#include "engine/render/texture_2d.h"

namespace Lumora::_textureBlur {

namespace {
using Texel = Engine::Color32;

std::uint8_t ToByte(float channel) {
  return std::uint8_t(Engine::Mathf::RoundHalfEven(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// One pass along `count` lines of `length` texels; texel k of line j is at start(j) + k × step.
void Pass(std::span<Texel> texels, int length, int count, int lineStride, int step, int r) {
  if (r <= 0) return;
  for (int line = 0; line < count; ++line) {
    Texel* base = texels.data() + std::ptrdiff_t(line) * lineStride;
    const auto at = [&](int k) -> Texel& { return base[std::ptrdiff_t(k) * step]; };
    for (int p = 0; p < length; ++p) {
      std::array<float, 4> sum{};
      int n = 0;
      const auto add = [&](const Texel& t) {
        sum[0] += t.r / 255.0f, sum[1] += t.g / 255.0f, sum[2] += t.b / 255.0f;
        sum[3] += t.a / 255.0f;
        ++n;
      };
      const int end = std::min(p + r, length);
      for (int k = p; k < end; ++k) add(at(k));
      if (p > 0) {
        for (int k = p; k > p - r && k > 0; --k) add(at(k));
      }
      const Texel average{ToByte(sum[0] / float(n)), ToByte(sum[1] / float(n)),
                          ToByte(sum[2] / float(n)), ToByte(sum[3] / float(n))};
      for (int k = p; k < end; ++k) at(k) = average;
    }
  }
}
}  // namespace

void FastBlur(Engine::Texture2D& tex, int radius, int iterations) {
  const int w = tex.Width(), h = tex.Height();
  // The passes work in the texture's own pixels; nothing is copied.
  const std::span<Texel> texels = tex.GetRawTextureData();
  for (int i = 0; i < iterations; ++i) {
    Pass(texels, w, h, w, 1, radius);
    Pass(texels, h, w, 1, w, radius);
  }
  tex.Apply();
}

}  // namespace Lumora::_textureBlur
