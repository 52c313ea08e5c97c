#pragma once
// A texture's pixels kept in memory, so that code can read and change them cheaply, with the
// rectangle of changed pixels, so that Write hands the texture only what changed. The caller
// applies the texture afterwards.

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "framework/util/array_2d.h"

namespace Engine {
class Texture2D;
}

namespace Lumora {

class TextureWriter {
 public:
  TextureWriter(int w, int h);

  int Width() const { return width; }
  int Height() const { return height; }

  // No bounds checks: an index outside the buffer is the caller's error.
  const Engine::Color& operator[](int i) const { return colors[std::size_t(i)]; }
  Engine::Color Get(int i) const { return colors[std::size_t(i)]; }
  void Set(int i, Engine::Color c);
  Engine::Color Get(int x, int y) const { return colors[std::size_t(x + y * width)]; }
  void Set(int x, int y, Engine::Color c) { Set(x + y * width, c); }
  void SetColorSilenced(int x, int y, Engine::Color c) { colors[std::size_t(x + y * width)] = c; }

  bool IsDirty() const { return _dirtyRect.width >= 0; }
  bool IsDirtyAll() const { return _dirtyRect.width >= width && _dirtyRect.height >= height; }
  void DirtyAll() { _dirtyRect = {0, 0, width, height}; }
  void DirtyNone() { _dirtyRect.width = -1; }
  void DirtyAdd(int i);
  void DirtyAdd(Engine::Vector2Int v) { DirtyAdd(v.x, v.y); }
  void DirtyAdd(int x, int y);
  void DirtyAdd(Engine::RectInt area, bool clamped);
  Engine::RectInt DirtyRect() const { return _dirtyRect; }

  std::vector<Engine::Color> GetColors1D(int x, int y, int w, int h) const;
  std::vector<Engine::Color> GetColors1D(Engine::RectInt area) const;
  Array2D<Engine::Color> GetColors2D(int x, int y, int w, int h) const;
  Array2D<Engine::Color> GetColors2D(Engine::RectInt area) const;
  // The border pixels repeat outside the texture. cachedColors, when it holds cells, is filled
  // and returned instead of a new grid.
  Array2D<Engine::Color> GetColors2DClamped(Engine::RectInt area,
                                            Array2D<Engine::Color> cachedColors = {}) const;

  void SetColors1D(const std::vector<Engine::Color>& areaColors, int wa, int xMin, int yMin);
  void SetColors1D(const std::vector<Engine::Color>& areaColors, int wa, Engine::Vector2Int min) {
    SetColors1D(areaColors, wa, min.x, min.y);
  }
  void SetColors2D(const Array2D<Engine::Color>& areaColors, int xMin, int yMin);
  void SetColors2D(const Array2D<Engine::Color>& areaColors, Engine::Vector2Int min) {
    SetColors2D(areaColors, min.x, min.y);
  }
  void SetColors2DClamped(const Array2D<Engine::Color>& areaColors, int xMin, int yMin);
  // A block of otherArea's size, read from otherArea's place in the source (rows of otherArea's
  // width for a flat source), written at (xMin, yMin) without marking it.
  void CopyColors1D(const std::vector<Engine::Color>& otherColors, Engine::RectInt otherArea,
                    int xMin, int yMin);
  void CopyColors2D(const Array2D<Engine::Color>& otherColors, Engine::RectInt otherArea, int xMin,
                    int yMin);

  // Takes the texture's pixels when it has this size; logs "Mismatch size" otherwise.
  void Read(const Engine::Texture2D& tex);
  void Write(Engine::Texture2D& tex);
  void WriteAll(Engine::Texture2D& tex);

  std::vector<Engine::Color> colors;

 private:
  int width, height;
  Engine::RectInt _dirtyRect{0, 0, -1, 0};
};

}  // namespace Lumora
