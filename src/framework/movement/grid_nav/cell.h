#pragma once
// One cell of a navigation grid: where it is, what entering it costs and whether it can be
// walked.

#include <cstdint>

#include "engine/base/vector.h"
#include "framework/movement/pathfinding/path_findings.h"

namespace Lumora::GridNav {

enum class CellType { Walkable = 0, NonWalkable = 1 };

class Cell {
 public:
  Cell(int x, int z, std::uint32_t slot) : x(x), z(z), slot_(slot) {}

  Engine::Vector2Int Coords() const { return {x, z}; }
  bool IsCoords(int cx, int cz) const { return x == cx && z == cz; }
  // Its place in its grid, which numbers the route search's arrays.
  std::uint32_t Slot() const { return slot_; }

  int x, z;
  float cost = 1;
  CellType type = CellType::Walkable;

 private:
  std::uint32_t slot_;
};

}  // namespace Lumora::GridNav

template <>
struct Lumora::PathFindings::DenseIndex<Lumora::GridNav::Cell*> {
  static std::size_t Of(const Lumora::GridNav::Cell* c) { return c->Slot(); }
};
