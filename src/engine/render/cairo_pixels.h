#pragma once
// Copies a Cairo image surface into a texture: Cairo keeps premultiplied BGRA rows from the top,
// textures straight RGBA rows from the bottom.

#include <cairo.h>

#include "engine/render/texture_2d.h"

namespace Engine {

void CopyCairoSurface(cairo_surface_t* surface, Texture2D& into);

}  // namespace Engine
