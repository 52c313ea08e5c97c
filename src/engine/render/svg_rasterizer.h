#pragma once
// Turns SVG art into pixels at the screen's scale, so that the same file is sharp on every
// density. The result is a Texture2D on the CPU, ready to be packed into an atlas.

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture2D;

namespace SvgRasterizer {

// Rasterises at scale pixels per SVG unit (px). Returns null and sets error for bytes that are
// no SVG or have no size.
std::shared_ptr<Texture2D> Rasterize(std::string_view svg, float scale,
                                     std::string* error = nullptr);
// The same at a fixed pixel size; the art fits inside by its own aspect-ratio rule.
std::shared_ptr<Texture2D> RasterizeToSize(std::string_view svg, int width, int height,
                                           std::string* error = nullptr);

}  // namespace SvgRasterizer
}  // namespace Engine
