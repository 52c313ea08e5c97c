/*
 * Keeps a flat, row-by-row colour buffer and one rectangle covering the changes since the last
 * Write. Setters either mark their area or leave that to the caller; marking grows the rectangle,
 * so two distant changes also take in the pixels between them. Write sends the rectangle, or the
 * whole buffer once that is covered, and then returns to the clean state, which is a width of -1.
 */
#include "framework/graphics/texture_writer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/texture_2d.h"
#include "framework/util/array_grids.h"
#include "framework/util/math_utils.h"
#include "framework/util/rect_extensions.h"

using namespace Engine;

namespace Lumora {

// Negative sizes count as 0 for the buffer, since a negative int turned into size_t would ask for
// a huge one. The new buffer is not dirty, so Write sends nothing until something is marked.
TextureWriter::TextureWriter(int w, int h)
    : colors(std::size_t(std::max(w, 0)) * std::size_t(std::max(h, 0)), Color(0, 0, 0, 0)),
      width(w),
      height(h) {}

void TextureWriter::Set(int i, Color c) {
  colors[std::size_t(i)] = c;
  DirtyAdd(i);
}

// The index is x + y * width, so with a width of 4 index 6 is pixel (2, 1).
void TextureWriter::DirtyAdd(int i) { DirtyAdd(MathUtils::IndexToCoords(i, width)); }

void TextureWriter::DirtyAdd(int x, int y) { DirtyAdd(RectInt(x, y, 1, 1), false); }

void TextureWriter::DirtyAdd(RectInt area, bool clamped) {
  if (clamped) {
    // With a width of 100, an area at x = -3 that is 10 wide becomes x = 0, width 7.
    int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    int x1 = std::min(area.x + area.width, width), y1 = std::min(area.y + area.height, height);
    area = RectInt(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
  }
  // A clean rectangle must be replaced, not grown, or its leftover position would be drawn into
  // the union.
  _dirtyRect = IsDirty() ? MathExtensions::Encapsulate(_dirtyRect, area) : area;
}

std::vector<Color> TextureWriter::GetColors1D(int x, int y, int w, int h) const {
  return GetColors1D(RectInt(x, y, w, h));
}

std::vector<Color> TextureWriter::GetColors1D(RectInt area) const {
  return ArrayUtils::RectIntSelect1D(colors, width, area);
}

Array2D<Color> TextureWriter::GetColors2D(int x, int y, int w, int h) const {
  return GetColors2D(RectInt(x, y, w, h));
}

Array2D<Color> TextureWriter::GetColors2D(RectInt area) const {
  return ArrayUtils::RectIntSelect2D(colors, width, area);
}

Array2D<Color> TextureWriter::GetColors2DClamped(RectInt area, Array2D<Color> cached) const {
  if (cached.Empty()) cached = Array2D<Color>(area.width, area.height);
  // A grid passed in keeps its size: cells beyond the area keep their old colours, and parts of
  // the area beyond the grid are not read.
  for (int i = 0; i < area.width && i < cached.Width(); i++) {
    for (int j = 0; j < area.height && j < cached.Height(); j++) {
      cached(i, j) =
          Get(std::clamp(area.x + i, 0, width - 1), std::clamp(area.y + j, 0, height - 1));
    }
  }
  return cached;
}

void TextureWriter::SetColors1D(const std::vector<Color>& areaColors, int wa, int xMin, int yMin) {
  // Only full rows are taken: 10 colours with wa = 4 give 2 rows, and the last 2 colours are left
  // out.
  const int h = wa > 0 ? int(areaColors.size()) / wa : 0;
  MathUtils::Recoords1D1D(wa, RectInt(0, 0, wa, h), [&](int from, int) {
    SetColorSilenced(xMin + from % wa, yMin + from / wa, areaColors[std::size_t(from)]);
  });
  DirtyAdd(RectInt(xMin, yMin, wa, h), false);
}

// The block must lie inside the buffer: a column past the right edge would land in the next row
// through x + y * width.
void TextureWriter::SetColors2D(const Array2D<Color>& areaColors, int xMin, int yMin) {
  for (int i = 0; i < areaColors.Width(); i++) {
    for (int j = 0; j < areaColors.Height(); j++)
      SetColorSilenced(xMin + i, yMin + j, areaColors(i, j));
  }
  DirtyAdd(RectInt(xMin, yMin, areaColors.Width(), areaColors.Height()), false);
}

void TextureWriter::SetColors2DClamped(const Array2D<Color>& areaColors, int xMin, int yMin) {
  for (int i = 0; i < areaColors.Width(); i++) {
    for (int j = 0; j < areaColors.Height(); j++) {
      int x = xMin + i, y = yMin + j;
      if (x >= 0 && y >= 0 && x < width && y < height) SetColorSilenced(x, y, areaColors(i, j));
    }
  }
  DirtyAdd(RectInt(xMin, yMin, areaColors.Width(), areaColors.Height()), true);
}

void TextureWriter::CopyColors1D(const std::vector<Color>& otherColors, RectInt otherArea, int xMin,
                                 int yMin) {
  for (int i = 0; i < otherArea.width; i++) {
    for (int j = 0; j < otherArea.height; j++) {
      SetColorSilenced(xMin + i, yMin + j, otherColors[std::size_t(i + j * otherArea.width)]);
    }
  }
}

// Write does not know of these pixels until the caller marks the block with DirtyAdd.
void TextureWriter::CopyColors2D(const Array2D<Color>& otherColors, RectInt otherArea, int xMin,
                                 int yMin) {
  for (int i = 0; i < otherArea.width; i++) {
    for (int j = 0; j < otherArea.height; j++) {
      SetColorSilenced(xMin + i, yMin + j, otherColors(otherArea.x + i, otherArea.y + j));
    }
  }
}

void TextureWriter::Read(const Texture2D& tex) {
  if (tex.Width() != width || tex.Height() != height) {
    Log::Error("Mismatch size");
    return;
  }
  colors = tex.GetPixels();
}

void TextureWriter::Write(Texture2D& tex) {
  if (!IsDirty()) return;
  // The full buffer can be passed as it is; a smaller area must first be copied out into a packed
  // block.
  if (_dirtyRect.width < width || _dirtyRect.height < height) {
    tex.SetPixels(_dirtyRect.x, _dirtyRect.y, _dirtyRect.width, _dirtyRect.height,
                  GetColors1D(_dirtyRect));
  } else {
    tex.SetPixels(0, 0, width, height, colors);
  }
  DirtyNone();
}

void TextureWriter::WriteAll(Texture2D& tex) {
  // Marking everything first is needed because Write returns at once on a clean buffer.
  DirtyAll();
  Write(tex);
}

}  // namespace Lumora
