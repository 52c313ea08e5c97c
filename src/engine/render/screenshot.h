#pragma once
// Draws a frame offscreen and reads it back, for the playtest tool's screenshots and for tests
// that look at pixels.

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture_2d.h"

namespace Engine {

class Renderer;

namespace Screenshot {

// Renders the frame into a width × height target (cameras that draw to the window draw there
// instead) and returns its pixels. Throws std::invalid_argument for a size below 1.
Texture2D Capture(Renderer& renderer, const Frame& frame, int width, int height);
// The same, as the bytes of a PNG file.
std::vector<std::uint8_t> CapturePng(Renderer& renderer, const Frame& frame, int width, int height);

}  // namespace Screenshot
}  // namespace Engine
