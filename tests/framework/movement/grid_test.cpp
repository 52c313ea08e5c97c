/*
 * Checks the grid alone, without a scene: positions to cells, step costs, route search, logged
 * errors, the route cache and the final points. CalculatePath is used where just the search
 * matters, GetPath where routes are cached and shared. Walls are made by marking cells directly,
 * so each test lays out its own obstacles before asking for a route.
 */
#include "framework/movement/grid_nav/grid.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/log_capture.h"

namespace {

using Engine::RectInt;
using Engine::Vector3;
using namespace Lumora::GridNav;

// Coordinates of the reduced route, so that it can be compared by value instead of by cell
// address.
std::vector<Engine::Vector2Int> Corners(const GridPath& p) {
  std::vector<Engine::Vector2Int> out;
  for (const Cell* c : p.optimizedCells) out.push_back(c->Coords());
  return out;
}

TEST(GridTest, MapsPositionsToCellsAndBack) {
  // A width of zero is raised to one, so the grid still has a column to address.
  Grid thin(0, 5);
  EXPECT_EQ(thin.width, 1);
  EXPECT_EQ(thin.At(0, 4).cost, 1);

  Grid g(10, 10);
  g.Bounds = {0, 0, 10, 10};
  // Cells are one unit wide here and fractions are cut towards zero: -0.5 gives column 0 and
  // counts as inside, while -1.5 gives -1 and does not. Without clamping the position 10 gives 10,
  // one past the last column; with it, 9.
  struct Case {
    float x, z;
    bool clamped, inside;
    int cx, cz;
  } cases[] = {{3.7f, 9.99f, false, true, 3, 9},
               {10, 10, false, false, 10, 10},
               {10, 10, true, true, 9, 9},
               {-0.5f, 2, false, true, 0, 2},
               {-1.5f, 2, false, false, -1, 2},
               // Too far off for an int: still on its own side, so clamping finds that border.
               {1e12f, 2, true, true, 9, 2},
               {-1e12f, 2, true, true, 0, 2},
               {1e12f, 2, false, false, std::numeric_limits<int>::max(), 2}};
  for (const Case& c : cases) {
    int cx, cz;
    EXPECT_EQ(g.GetCoords(c.x, c.z, cx, cz, c.clamped), c.inside) << c.x;
    EXPECT_EQ(cx, c.cx);
    EXPECT_EQ(cz, c.cz);
  }
  float px, pz;
  // Positions clamp to the edge of the bounds, so 12 becomes 10, not the last cell index 9.
  g.GetPosition(3.5f, 12, px, pz, true);
  EXPECT_EQ(px, 3.5f);
  EXPECT_EQ(pz, 10);
}

TEST(GridTest, CostsAndReducedRoutes) {
  Grid g(5, 5);
  Cell &a = g.At(0, 0), &b = g.At(1, 1), &c = g.At(1, 0);
  b.cost = 3;
  // A step costs the entered cell's cost times its length, here 3 * 1.414 for a diagonal.
  EXPECT_FLOAT_EQ(g.TraverseCost(a, b), 3 * 1.4142135f);
  g.CostAsDifference = true;
  EXPECT_FLOAT_EQ(g.TraverseCost(c, b), 3);
  EXPECT_FLOAT_EQ(g.TraverseCost(a, b), 3 * 1.4142135f);
  g.CostAsDifference = false;
  // Back to the common cost, so that the routes below depend on distance alone.
  b.cost = 1;

  auto row = g.CalculatePath(0, 0, 4, 0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->cells.size(), 5u);
  EXPECT_EQ(Corners(*row), (std::vector<Engine::Vector2Int>{{0, 0}, {4, 0}}));
  auto diagonal = g.CalculatePath(0, 0, 3, 3);
  // A diagonal run is straight too, so only its two ends remain.
  EXPECT_EQ(diagonal->optimizedCells.size(), 2u);
  // A wall with a gap at its top makes an L: up, then across.
  for (int z = 0; z < 4; ++z) g.At(2, z).type = CellType::NonWalkable;
  auto around = g.CalculatePath(0, 0, 4, 0);
  ASSERT_TRUE(around);
  EXPECT_GE(around->optimizedCells.size(), 3u);
  for (const Cell* cell : around->cells) EXPECT_EQ(cell->type, CellType::Walkable);
  // The bounds measure from first to last column, 4 - 0, though the route covers five columns.
  EXPECT_EQ(around->bounds.width, 4);

  g.At(2, 4).type = CellType::NonWalkable;  // no gap
  EXPECT_EQ(g.CalculatePath(0, 0, 4, 0), nullptr);
  // Column 2 is now solid, so a start moved to x = 3 could never reach the target; the free cell
  // has to be on the left.
  auto moved = g.CalculatePath(2, 2, 0, 2);  // a blocked start moves to a free cell nearby
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->start->x, 1);
  EXPECT_EQ(moved->start->type, CellType::Walkable);
}

TEST(GridTest, ErrorsAreLogged) {
  Grid g(3, 3);
  TestSupport::ExpectLogError("Coordinates not in grid");
  // Columns run from 0 to 2, so 3 is the first one outside.
  EXPECT_EQ(g.GetPath(0, 0, 3, 0), nullptr);
  for (int x = 0; x < 3; ++x)
    for (int z = 0; z < 3; ++z) g.At(x, z).type = CellType::NonWalkable;
  TestSupport::ExpectLogError("Can not find walkable spot near n1");
  EXPECT_EQ(g.GetPath(0, 0, 2, 2), nullptr);
  g.At(0, 0).type = CellType::Walkable;
  // Every cell reaches every other by any neighbour, so once the start is free the target
  // always finds a free cell: here the start itself.
  auto both = g.GetPath(2, 2, 1, 1);
  ASSERT_TRUE(both);
  EXPECT_EQ(both->start, &g.At(0, 0));
  EXPECT_EQ(both->target, &g.At(0, 0));
  // A single waypoint makes no route.
  EXPECT_EQ(g.GetPath({{0, 0}}), nullptr);
}

TEST(GridTest, CachedRoutesAreSharedUntilALegMeetsAChangedRegion) {
  Grid g(5, 5);
  for (int z = 0; z < 2; ++z) g.At(1, z).type = CellType::NonWalkable;  // forces (0,0)-(0,2)-..
  auto first = g.GetPath(0, 0, 2, 0);
  ASSERT_TRUE(first);
  // Comparing pointers proves that the cache answered, not an equal new search.
  EXPECT_EQ(g.GetPath(0, 0, 2, 0), first);
  auto l = g.GetPath(2, 0, 2, 2);
  g.ClearCachedPaths({RectInt(4, 4, 1, 1)});  // far from every leg
  EXPECT_EQ(g.GetPath(0, 0, 2, 0), first);

  // (2,0) -> (2,2) then the route (0,0) -> (2,0) -> (2,2): a cell at (0,2) lies inside its
  // bounds but off its legs.
  Grid open(5, 5);
  auto bent =
      std::make_shared<GridPath>(&open.At(0, 0), &open.At(2, 2),
                                 std::vector<Cell*>{&open.At(0, 0), &open.At(1, 0), &open.At(2, 0),
                                                    &open.At(2, 1), &open.At(2, 2)});
  // A rect of zero size stands for one cell: (0, 2) misses both legs, while (2, 1) lies on the
  // second.
  EXPECT_FALSE(bent->DetailedOverlaps(RectInt(0, 2, 0, 0), true));
  EXPECT_TRUE(bent->DetailedOverlaps(RectInt(2, 1, 0, 0), true));

  // The cell (0, 0) is where first starts and is nowhere on l, so just one of the two is dropped.
  g.ClearCachedPaths({RectInt(0, 0, 0, 0)});
  EXPECT_TRUE(first->IsInvalid());
  EXPECT_FALSE(l->IsInvalid());
  // The test still holds first, so the new route cannot have been given its address.
  EXPECT_NE(g.GetPath(0, 0, 2, 0), first);
  auto one = g.GetPath(4, 4, 4, 4);
  g.ClearCachedPaths({RectInt(4, 4, 0, 0)});  // its own cell changed
  EXPECT_TRUE(one->IsInvalid());
  // An empty list of regions clears the whole cache.
  g.ClearCachedPaths({});
  EXPECT_TRUE(l->IsInvalid());
  EXPECT_EQ(g.CachedPathCount(), 0);
}

TEST(GridTest, ProcessPositionsPutsTheRealEndsIn) {
  Grid g(4, 4);
  g.Bounds = {0, 0, 4, 4};
  auto path = g.GetPath(0, 0, 3, 3);
  // Both real positions lie within the bounds, so they replace the centres of the end cells and
  // keep their own height.
  auto inside = g.ProcessPositions(path, 2, {0.2f, 0, 0.3f}, {3.9f, 0, 3.1f}).ToVector();
  EXPECT_EQ(inside, (std::vector<Vector3>{{0.2f, 0, 0.3f}, {3.9f, 0, 3.1f}}));
  // Ends outside the bounds are added instead: the cell centres stay between them, at the height 2
  // passed in.
  auto outside = g.ProcessPositions(path, 2, {-3, 0, 0}, {3.5f, 0, 9}).ToVector();
  EXPECT_EQ(outside,
            (std::vector<Vector3>{{-3, 0, 0}, {0.5f, 2, 0.5f}, {3.5f, 2, 3.5f}, {3.5f, 0, 9}}));
  auto bent = g.GetPath(0, 0, 3, 1);
  auto corners = g.ProcessPositions(bent, 0, {0.5f, 0, 0.5f}, {3.5f, 0, 1.5f}).ToVector();
  // Replaced ends leave the count as it was, with the bend between them.
  EXPECT_EQ(corners.size(), bent->optimizedCells.size());
  auto one = g.GetPath(1, 1, 1, 1);
  // Within one cell the two real ends come down to a single point.
  EXPECT_EQ(g.ProcessPositions(one, 0, {1.2f, 0, 1.2f}, {1.8f, 0, 1.8f}).Count(), 1u);
}

}  // namespace
