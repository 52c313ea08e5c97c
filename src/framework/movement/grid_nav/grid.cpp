/*
 * Maps world positions to cells, searches routes between cells and caches them by requested end
 * coordinates. A request that misses the cache first moves blocked ends to walkable cells, then
 * searches through walkable cells only. Cells are created once in the constructor and never added
 * later, so the Cell pointers held by routes stay good for as long as the grid lives. Dropping a
 * cached route also invalidates it, which tells holders of the shared pointer that it is stale.
 * Scratch lists are static and shared by all grids, so searches must not overlap.
 */
#include "framework/movement/grid_nav/grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/mathf.h"
#include "framework/core/runtime/super_log.h"
#include "framework/util/rect_extensions.h"

namespace Lumora::GridNav {
namespace {

using Engine::Vector3;

// Clockwise from the top.
constexpr std::array<std::array<int, 2>, 8> kSteps = {
    {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

// The column or row of a fraction of the grid's extent, truncated toward zero. A position too far
// off for an int stays on its own side of the grid instead of wrapping round to the other, so
// that clamping takes it to the nearest border cell; a NaN counts as before the grid.
int CellIndex(float fraction, int count) {
  const float v = fraction * static_cast<float>(count);
  if (std::isnan(v)) return std::numeric_limits<int>::min();
  // The clamp is done in double because a float cannot hold the largest int: 2147483647 would
  // round up to 2147483648, which is out of range.
  return Engine::Mathf::ToIntChecked(
      std::clamp(static_cast<double>(v), static_cast<double>(std::numeric_limits<int>::min()),
                 static_cast<double>(std::numeric_limits<int>::max())));
}

std::vector<Cell*>& SharedPath() {
  static std::vector<Cell*> cachedPath;
  return cachedPath;
}

std::vector<Cell*>& SharedNeighbours() {
  static std::vector<Cell*> list;
  return list;
}

}  // namespace

// Coordinates are mixed in order, since a route and its reverse are separate keys.
std::size_t Grid::KeyHash::operator()(const Key& k) const {
  std::size_t h = static_cast<std::uint32_t>(k.x1);
  for (int v : {k.z1, k.x2, k.z2}) h = h * 1000003u ^ static_cast<std::uint32_t>(v);
  return h;
}

// Sizes below 1 are raised to 1, so there is always a cell to clamp to. Slots count up with z
// innermost, the layout At relies on: in a grid 3 wide and 4 long, cell (2, 1) has slot 2 * 4 + 1
// = 9.
Grid::Grid(int w, int l) : width(std::max(1, w)), length(std::max(1, l)) {
  cells_.reserve(static_cast<std::size_t>(width) * length);
  for (int x = 0; x < width; ++x)
    for (int z = 0; z < length; ++z)
      cells_.emplace_back(x, z, static_cast<std::uint32_t>(cells_.size()));
  cachedPaths_.reserve(static_cast<std::size_t>(width) * length);
}

void Grid::GetPosition(float cx, float cz, float& px, float& pz, bool clamped) const {
  if (clamped) {
    cx = std::clamp(cx, 0.0f, static_cast<float>(width));
    cz = std::clamp(cz, 0.0f, static_cast<float>(length));
  }
  px = Bounds.x + Bounds.width * (cx / static_cast<float>(width));
  pz = Bounds.y + Bounds.height * (cz / static_cast<float>(length));
}

// The inverse of GetPosition, rounded to a cell: in that same grid x 15 gives 0.25 * 10 = 2.5, so
// column 2. An extent of 0 maps everything to index 0 instead of dividing by zero. With clamped
// set the result is always true; without it, cx and cz may lie outside the grid.
bool Grid::GetCoords(float x, float z, int& cx, int& cz, bool clamped) const {
  float fx = Bounds.width == 0 ? 0 : (x - Bounds.x) / Bounds.width;
  float fz = Bounds.height == 0 ? 0 : (z - Bounds.y) / Bounds.height;
  cx = CellIndex(fx, width);
  cz = CellIndex(fz, length);
  if (clamped) {
    cx = std::clamp(cx, 0, width - 1);
    cz = std::clamp(cz, 0, length - 1);
  }
  return IsInGrid(cx, cz);
}

template <class F>
void Grid::EachNeighbour(const Cell& c, F f) {
  for (const auto& [dx, dz] : kSteps) {
    int x = c.x + dx, z = c.z + dz;
    if (IsInGrid(x, z)) f(At(x, z));
  }
}

void Grid::SameTypeNeighbours(Cell* c, std::vector<Cell*>& out) {
  EachNeighbour(*c, [&](Cell& n) {
    if (n.type == c->type) out.push_back(&n);
  });
}

void Grid::AllNeighbours(Cell* c, std::vector<Cell*>& out) {
  EachNeighbour(*c, [&](Cell& n) { out.push_back(&n); });
}

std::vector<Cell*> Grid::GetNeighbors(const Cell& c) {
  std::vector<Cell*> out;
  SameTypeNeighbours(const_cast<Cell*>(&c), out);
  return out;
}

std::vector<Cell*> Grid::GetAllNeighbors(const Cell& c) {
  std::vector<Cell*> out;
  AllNeighbours(const_cast<Cell*>(&c), out);
  return out;
}

// The list is shared by all grids and is overwritten by the next call.
std::vector<Cell*>& Grid::GetAllNeighbors_List(const Cell& c) {
  std::vector<Cell*>& list = SharedNeighbours();
  list.clear();
  AllNeighbours(const_cast<Cell*>(&c), list);
  return list;
}

float Grid::TraverseCost(const Cell& curr, const Cell& next) const {
  // The + 1 keeps a step between equal costs from being free. Going from cost 1 to 3 costs 3, and
  // with CostAsDifference the way back costs 3 as well instead of 1. A diagonal step multiplies
  // this by the square root of 2.
  float base = CostAsDifference ? std::abs(next.cost - curr.cost) + 1 : next.cost;
  bool straight = curr.x == next.x || curr.z == next.z;
  return base * (straight ? 1.0f : 1.4142135f);
}

float Grid::ManhattanDistance(const Cell& c1, const Cell& c2) {
  return static_cast<float>(std::abs(c1.x - c2.x) + std::abs(c1.z - c2.z));
}

// Searches across blocked cells too, until it meets a walkable one, which is the last cell of the
// path found. The estimate pulls the search towards the other end of the route, so the result need
// not be the cell closest to from.
Cell* Grid::WalkableNear(Cell* from, const Cell& towards) {
  std::vector<Cell*>& found = PathFindings::GetCachedList<Cell*>();
  bool ok = PathFindings::ShortestPath<Cell*>(
      from, [](Cell* c) { return c->type == CellType::Walkable; },
      [this](Cell* c, std::vector<Cell*>& out) { AllNeighbours(c, out); },
      [this](Cell* a, Cell* b) { return TraverseCost(*a, *b); },
      [&towards](Cell* c) { return ManhattanDistance(towards, *c); }, &found);
  return ok && !found.empty() ? found.back() : nullptr;
}

std::shared_ptr<GridPath> Grid::CalculatePath(int x1, int z1, int x2, int z2) {
  if (!IsInGrid(x1, z1) || !IsInGrid(x2, z2)) {
    SuperLog::LogError("Coordinates not in grid");
    return nullptr;
  }
  Cell* n1 = &At(x1, z1);
  Cell* n2 = &At(x2, z2);
  if (n1->type == CellType::NonWalkable) {
    n1 = WalkableNear(n1, *n2);
    if (!n1) {
      SuperLog::LogError("Can not find walkable spot near n1");
      return nullptr;
    }
  }
  if (n2->type == CellType::NonWalkable) {
    // Aims at n1 after its own move, so the order of these two blocks matters.
    n2 = WalkableNear(n2, *n1);
    if (!n2) {
      SuperLog::LogError("Can not find walkable spot near n2");
      return nullptr;
    }
  }
  std::vector<Cell*>& route = SharedPath();
  bool found = PathFindings::Search<Cell*>(
      n1, [n2](Cell* c) { return c == n2; },
      [this](Cell* c, std::vector<Cell*>& out) { SameTypeNeighbours(c, out); },
      [this](Cell* a, Cell* b) { return TraverseCost(*a, *b); },
      [n2](Cell* c) { return ManhattanDistance(*c, *n2); }, &route);
  if (!found) return nullptr;
  return std::make_shared<GridPath>(n1, n2, route);
}

std::shared_ptr<GridPath> Grid::GetPath(int x1, int z1, int x2, int z2) {
  Key key{x1, z1, x2, z2};
  auto it = cachedPaths_.find(key);
  if (it != cachedPaths_.end()) return it->second;
  std::shared_ptr<GridPath> path = CalculatePath(x1, z1, x2, z2);
  // Failures are not kept, so they are searched again each time; ClearCachedPaths depends on there
  // being no null entries.
  if (path) cachedPaths_.emplace(key, path);
  return path;
}

std::vector<std::shared_ptr<GridPath>>* Grid::GetPath(const std::vector<std::pair<int, int>>&) {
  return nullptr;
}

void Grid::ClearCachedPaths(const std::vector<Engine::RectInt>& regions) {
  if (regions.empty()) {
    for (auto& [key, path] : cachedPaths_) path->Invalidate();
    cachedPaths_.clear();
    return;
  }
  for (auto it = cachedPaths_.begin(); it != cachedPaths_.end();) {
    const GridPath& path = *it->second;
    bool hit = std::any_of(regions.begin(), regions.end(), [&](const Engine::RectInt& r) {
      // The bounding box test comes first and spares most routes the check of each leg.
      return MathExtensions::Overlaps(path.bounds, r, true) && path.DetailedOverlaps(r, true);
    });
    if (!hit) {
      ++it;
      continue;
    }
    it->second->Invalidate();
    it = cachedPaths_.erase(it);
  }
}

namespace {

// Holds the route by shared pointer but the grid by plain pointer, so the grid must outlive the
// sequence.
Engine::Generator<Vector3> Positions(const Grid* grid, std::shared_ptr<GridPath> path, float y,
                                     Vector3 startPos, Vector3 targetPos) {
  const std::vector<Cell*>& kept = path->optimizedCells;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    const Cell& c = *kept[i];
    Vector3 centre;
    grid->GetPosition(static_cast<float>(c.x) + 0.5f, static_cast<float>(c.z) + 0.5f, centre.x,
                      centre.z, false);
    centre.y = y;
    int cx, cz;
    if (i == 0) {
      // An end outside the grid is added beside the corner's centre. An end inside this cell
      // replaces the centre. An end inside another cell, as when a blocked end was moved, is left
      // out, so the line does not enter the blocked cell.
      if (!grid->GetCoords(startPos.x, startPos.z, cx, cz, false)) {
        co_yield startPos;
        co_yield centre;
      } else {
        co_yield c.IsCoords(cx, cz) ? startPos : centre;
      }
    } else if (i + 1 == kept.size()) {
      if (!grid->GetCoords(targetPos.x, targetPos.z, cx, cz, false)) {
        co_yield centre;
        co_yield targetPos;
      } else {
        co_yield c.IsCoords(cx, cz) ? targetPos : centre;
      }
    } else {
      co_yield centre;
    }
  }
}

}  // namespace

Engine::LazySequence<Vector3> Grid::ProcessPositions(std::shared_ptr<GridPath> path, float y,
                                                     Vector3 startPos, Vector3 targetPos) const {
  return Engine::LazySequence<Vector3>::Of(&Positions, this, std::move(path), y, startPos,
                                           targetPos);
}

}  // namespace Lumora::GridNav
