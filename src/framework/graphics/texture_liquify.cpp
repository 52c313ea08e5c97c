/*
 * Twists a disc of pixels in a TextureWriter's buffer. Twirl copies the square around the disc
 * into a cached grid, works out for each pixel of the disc the place its colour comes from, and
 * writes the results back silently before marking the square once. A writer must be set first;
 * without one the twirl calls log an error and change nothing.
 */
#include "framework/graphics/texture_liquify.h"

#include <cmath>

#include "engine/base/log.h"
#include "framework/util/vector_extensions.h"

using namespace Engine;

namespace Lumora {

bool TextureLiquify::AssertWriter() const {
  if (writer_) return true;
  Log::Error("TextureLiquify has no TextureWriter");
  return false;
}

Array2D<Color> TextureLiquify::GetAndCacheColors(RectInt area, Array2D<Color>& cached) {
  // The old grid is handed back only at exactly the asked size, because GetColors2DClamped fills a
  // grid it is given without resizing it.
  bool fits = cached.Width() == area.width && cached.Height() == area.height && !cached.Empty();
  cached = writer_->GetColors2DClamped(area, fits ? std::move(cached) : Array2D<Color>());
  return cached;
}

void TextureLiquify::TwirlNormalized(float x, float y, float r, float twirl0) {
  if (!AssertWriter()) return;
  const int w = writer_->Width(), h = writer_->Height();
  // On a 200 by 100 texture, r = 0.25 gives 300 * 0.25 * 0.5 = 37.5, floored to 37 pixels.
  Twirl(int(std::floor(float(w) * x)), int(std::floor(float(h) * y)),
        int(std::floor(float(w + h) * r * Half)), twirl0);
}

void TextureLiquify::Twirl(int x0, int y0, int r, float twirl0) {
  if (!AssertWriter() || twirl0 == 0) return;
  const int w = writer_->Width(), h = writer_->Height();
  const int s = 2 * r + 1, lx = x0 - r, ly = y0 - r;
  if (lx >= w || ly >= h || x0 + r + 1 <= 0 || y0 + r + 1 <= 0) return;
  // Colours are read from this snapshot, since the writer's own pixels change while the loop runs.
  GetAndCacheColors(RectInt(lx, ly, s, s), _cached_twirlColors);
  const Array2D<Color>& snap = _cached_twirlColors;
  auto inSnap = [&](int x, int y) { return x >= 0 && y >= 0 && x < s && y < s; };
  const float r2 = float(r) * float(r);
  for (int i = 0; i < s; i++) {
    for (int j = 0; j < s; j++) {
      Vector2 d(float(i) + Half - float(r), float(j) + Half - float(r));
      float q = d.sqrMagnitude();
      if (q >= r2) continue;
      // The angle falls with the squared distance: with r = 10 and twirl0 = 90, an offset of
      // length 5 turns by (1 - 25 / 100) * 90 = 67.5 degrees.
      Vector2 p = MathExtensions::Rotate(d, (1 - q / r2) * twirl0) + Vector2(float(r), float(r));
      Color c;
      if (!ColorBlending) {
        Vector2Int at = MathExtensions::Rounded(p);
        if (!inSnap(at.x, at.y)) continue;
        c = snap(at.x, at.y);
      } else {
        Vector2Int b(int(std::floor(p.x)), int(std::floor(p.y)));
        // Pixel centres lie at .5 here, so the sign of fx picks the nearer column: p.x = 4.8 gives
        // fx = 0.3, so column 5 weighs 0.6 against 1 for column 4.
        float fx = p.x - float(b.x) - Half, fy = p.y - float(b.y) - Half;
        Color sum(0, 0, 0, 0);
        float weights = 0;
        auto add = [&](int x, int y, float weight) {
          if (!inSnap(x, y)) return;
          sum = sum + snap(x, y) * weight;
          weights += weight;
        };
        add(b.x, b.y, 1);
        if (fx > 0) add(b.x + 1, b.y, 2 * fx);
        if (fy > 0) add(b.x, b.y + 1, 2 * fy);
        if (fx < 0) add(b.x - 1, b.y, -2 * fx);
        if (fy < 0) add(b.x, b.y - 1, -2 * fy);
        if (!(weights > 0)) continue;
        c = Color(sum.r / weights, sum.g / weights, sum.b / weights, sum.a / weights);
      }
      int tx = lx + i, ty = ly + j;
      if (tx >= 0 && ty >= 0 && tx < w && ty < h) writer_->SetColorSilenced(tx, ty, c);
    }
  }
  writer_->DirtyAdd(RectInt(lx, ly, s, s), true);
}

}  // namespace Lumora
