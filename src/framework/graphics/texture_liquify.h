#pragma once
// A twirl of the pixels held by a texture writer: inside a circle every pixel takes its colour
// from its offset turned about the centre, most at the centre and not at all at the rim,
// optionally blended with its nearest neighbours. The twirl's square is marked for the next
// Write.

#include "framework/graphics/texture_writer.h"

namespace Lumora {

class TextureLiquify {
 public:
  static constexpr float Half = 0.5f;

  TextureWriter* Writer() const { return writer_; }
  void SetWriter(TextureWriter* writer) { writer_ = writer; }
  bool ColorBlending = false;

  // Around pixel (x0, y0), r pixels out, twirl0 degrees at the centre.
  void Twirl(int x0, int y0, int r, float twirl0);
  // The centre in fractions of the texture, the radius a fraction of its mean side.
  void TwirlNormalized(float x, float y, float r, float twirl0);
  bool AssertWriter() const;
  Array2D<Engine::Color> GetAndCacheColors(Engine::RectInt area, Array2D<Engine::Color>& cached);

 private:
  TextureWriter* writer_ = nullptr;
  Array2D<Engine::Color> _cached_twirlColors;
};

}  // namespace Lumora
