/*
 * Parses SVG bytes with librsvg, settles the picture's size in pixels, draws it on a Cairo surface
 * and copies that into a texture. Both public functions open the document the same way and differ
 * only in how they choose the output size. Failures come back as null, with a message when the
 * caller passed a string for it.
 */
#include "engine/render/svg_rasterizer.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "engine/base/mathf.h"
#include "engine/render/cairo_pixels.h"
#include "engine/render/texture_2d.h"

namespace Engine::SvgRasterizer {
namespace {

// Owns the librsvg object and releases it on every way out, including a failed open.
struct Handle {
  RsvgHandle* handle = nullptr;
  double width = 0, height = 0;
  ~Handle() {
    if (handle) g_object_unref(handle);
  }
};

bool Open(std::string_view svg, Handle& h, std::string* error) {
  GError* failure = nullptr;
  h.handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure);
  if (!h.handle) {
    if (error) *error = failure ? failure->message : "not an SVG";
    if (failure) g_error_free(failure);
    return false;
  }
  // Set before the size is read, since physical units depend on it: at 96 dpi, a width of 1in is
  // 96 pixels.
  rsvg_handle_set_dpi(h.handle, 96.0);
  if (!rsvg_handle_get_intrinsic_size_in_pixels(h.handle, &h.width, &h.height)) {
    // No width and height: fall back on the view box.
    gboolean hasViewBox = FALSE;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(h.handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                         &viewBox);
    if (hasViewBox) h.width = viewBox.width, h.height = viewBox.height;
  }
  // Written as a negated test so that NaN fails too.
  if (!(h.width > 0 && h.height > 0)) {
    if (error) *error = "the SVG has no size";
    return false;
  }
  return true;
}

std::shared_ptr<Texture2D> Render(Handle& h, int width, int height, std::string* error) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, double(width), double(height)};
  GError* failure = nullptr;
  bool ok = rsvg_handle_render_document(h.handle, cr, &viewport, &failure);
  cairo_destroy(cr);
  std::shared_ptr<Texture2D> texture;
  if (ok) {
    texture = std::make_shared<Texture2D>(0, 0);
    CopyCairoSurface(surface, *texture);
  } else if (error) {
    *error = failure ? failure->message : "the SVG did not render";
  }
  // The message belongs to the GError, so it is freed only after the text has been copied.
  if (failure) g_error_free(failure);
  cairo_surface_destroy(surface);
  return texture;
}

}  // namespace

std::shared_ptr<Texture2D> Rasterize(std::string_view svg, float scale, std::string* error) {
  Handle h;
  if (!Open(svg, h, error)) return nullptr;
  // Rounds up so that no edge is cut off, but forgives tiny excess: 48.0004 gives 48, while 48.5
  // gives 49. Very small art still gets one pixel.
  int width = std::max(1, Mathf::CeilToInt(float(h.width * scale - 1e-3)));
  int height = std::max(1, Mathf::CeilToInt(float(h.height * scale - 1e-3)));
  return Render(h, width, height, error);
}

std::shared_ptr<Texture2D> RasterizeToSize(std::string_view svg, int width, int height,
                                           std::string* error) {
  Handle h;
  if (!Open(svg, h, error)) return nullptr;
  return Render(h, std::max(1, width), std::max(1, height), error);
}

}  // namespace Engine::SvgRasterizer
