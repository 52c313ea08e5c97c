#pragma once
// Blurs an RGBA texture in place on the processor with repeated horizontal and vertical box
// passes, then uploads it once.

namespace Engine {
class Texture2D;
}

namespace Lumora::_textureBlur {

// Each pass walks its rows (or columns) in order and in place, averaging a box that reaches
// radius texels ahead and back (the texel itself counted twice, the first texel never looked
// back at) and writing the average over the texels ahead, so later positions read what earlier
// ones wrote and the colour smears forward. Radius 1 changes nothing; radius 0 or less, or no
// iterations, only uploads.
void FastBlur(Engine::Texture2D& tex, int radius, int iterations);

}  // namespace Lumora::_textureBlur
