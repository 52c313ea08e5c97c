#pragma once
// A flat grid of cells over a world rectangle, with per-cell walkability and cost, and routes
// between cells. Routes are kept per pair of requested end cells until a change of cells under
// one of their legs drops them; a blocked end cell is first moved to a walkable one nearby.
// Diagonal steps are allowed, and the estimate counts them as two straight steps, so routes
// favour straight runs over the shortest way.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "framework/movement/grid_nav/cell.h"
#include "framework/movement/grid_nav/grid_path.h"

namespace Lumora::GridNav {

class Grid {
 public:
  Grid(int w, int l);

  Cell& At(int x, int z) { return cells_[static_cast<std::size_t>(x) * length + z]; }
  const Cell& At(int x, int z) const { return cells_[static_cast<std::size_t>(x) * length + z]; }

  void GetPosition(float cx, float cz, float& px, float& pz, bool clamped) const;
  bool GetCoords(float x, float z, int& cx, int& cz, bool clamped) const;
  bool IsInGrid(int cx, int cz) const { return cx >= 0 && cx < width && cz >= 0 && cz < length; }

  // Cached per requested pair; null without a route.
  std::shared_ptr<GridPath> GetPath(int x1, int z1, int x2, int z2);
  // Many routes at once are not offered: always null.
  std::vector<std::shared_ptr<GridPath>>* GetPath(const std::vector<std::pair<int, int>>& coords);
  std::shared_ptr<GridPath> CalculatePath(int x1, int z1, int x2, int z2);

  // The cells around c, clockwise from the top: all of them, or those of c's own type.
  std::vector<Cell*> GetNeighbors(const Cell& c);
  std::vector<Cell*> GetAllNeighbors(const Cell& c);
  std::vector<Cell*>& GetAllNeighbors_List(const Cell& c);

  float TraverseCost(const Cell& curr, const Cell& next) const;
  static float ManhattanDistance(const Cell& c1, const Cell& c2);

  // The route's corner centres at height y, with the real ends put in or added.
  Engine::LazySequence<Engine::Vector3> ProcessPositions(std::shared_ptr<GridPath> path, float y,
                                                         Engine::Vector3 startPos,
                                                         Engine::Vector3 targetPos) const;
  // Drops the routes with a leg that meets one of the regions; all of them without regions.
  void ClearCachedPaths(const std::vector<Engine::RectInt>& regions);
  int CachedPathCount() const { return static_cast<int>(cachedPaths_.size()); }

  bool CostAsDifference = false;
  float PositionY = 0;
  Engine::Vector3 CellExtends{1, 1, 1};
  Engine::Rect Bounds{0, 0, 1, 1};

  const int width;
  const int length;

 private:
  struct Key {
    int x1, z1, x2, z2;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  template <class F>
  void EachNeighbour(const Cell& c, F f);
  void SameTypeNeighbours(Cell* c, std::vector<Cell*>& out);
  void AllNeighbours(Cell* c, std::vector<Cell*>& out);
  Cell* WalkableNear(Cell* from, const Cell& towards);

  std::vector<Cell> cells_;
  std::unordered_map<Key, std::shared_ptr<GridPath>, KeyHash> cachedPaths_;
};

}  // namespace Lumora::GridNav
