#pragma once
// Polygon regions found in a bitmap: every connected area of pixels that are not carved, with
// its outer loop and its holes, once as traced and once simplified. The region mesh builder
// triangulates them and the flat shadow baker draws them.

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/vector.h"
#include "framework/util/array_2d.h"

namespace Engine {
class Texture2D;
}

namespace Lumora {

struct PixelData {
  bool isCarved = false;
};

class TexMeshData {
 public:
  using Loop = std::vector<Engine::Vector2Int>;

  struct PixelRegion {
    // The whole bitmap's size, not the region's.
    Engine::Vector2Int size;
    int area = 0;
    int innerArea = 0;
    std::vector<Engine::Vector2Int> coordList;
    // For a caller that wants to test membership; the converter leaves it empty.
    std::optional<std::unordered_set<Engine::Vector2Int>> coordSet;
    std::vector<Engine::Vector2Int> edgeList;
    Loop outLoop;
    // Empty optionals when the region has no hole.
    std::optional<std::vector<Loop>> inLoops;
    Loop outLoopRaw;
    std::optional<std::vector<Loop>> inLoopsRaw;

    // Each pixel's lower-left corner over the bitmap's size, except that the last column and
    // row land on exactly 1.
    Engine::LazySequence<Engine::Vector2> PixelToNormalized(const Loop& points) const;
  };

  std::shared_ptr<Engine::Texture2D> rawTexture;
  // Left empty by the converter.
  Array2D<PixelData> rawData;
  std::vector<PixelRegion> regions;
};

}  // namespace Lumora
