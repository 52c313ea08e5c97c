#include "framework/movement/grid_nav/grid_nav.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/primitive_colliders.h"
#include "engine/scene/destroy.h"
#include "movement_fixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using namespace Lumora::GridNav;

class GridNavTest : public MovementTesting::MovementTest {
 protected:
  void LoadYard() {
    yard = &Load("yard");
    nav = &Find<GridNav>(*yard, "Nav");
    Frame();  // it sets up before its first frame
  }
  SceneObject* yard = nullptr;
  GridNav* nav = nullptr;
};

// The box runs 10.5 by 4 from the origin: 11 by 4 cells of 1. A wall stands across x = 5 with
// no gap; two cost areas lie on the cell (1, 3).
TEST_F(GridNavTest, FillsItsCellsByOverlapQueries) {
  LoadYard();
  Grid* g = nav->GetGrid();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->width, 11);
  EXPECT_EQ(g->length, 4);
  EXPECT_EQ(g->Bounds.width, 11);
  EXPECT_EQ(g->Bounds.x, 0);
  for (int z = 0; z < 4; ++z) EXPECT_EQ(g->At(5, z).type, CellType::NonWalkable) << z;
  EXPECT_EQ(g->At(4, 1).type, CellType::NonWalkable);  // touching counts
  EXPECT_EQ(g->At(3, 1).type, CellType::Walkable);
  EXPECT_EQ(g->At(1, 3).cost, 5);  // the larger of two areas
  EXPECT_EQ(g->At(0, 0).cost, 1);

  std::shared_ptr<GridPath> path;
  std::shared_ptr<Lumora::Pathing::ProcessedLinearPath> line;
  EXPECT_FALSE(nav->GetPath({0.5f, 0, 0.5f}, {9.5f, 0, 0.5f}, path, line));  // walled off
  EXPECT_EQ(line, nullptr);

  // A gap: the wall moves up and the cells under it are refreshed.
  auto& wall = Find<Engine::BoxCollider>(*yard, "Wall");
  wall.GetTransform().SetPosition({5, 0, 3});
  wall.SetSize({1, 1, 1.8f});
  nav->UpdateGrid({Engine::Bounds({5, 0, 2}, {1, 1, 4})});
  EXPECT_EQ(g->At(5, 0).type, CellType::Walkable);
  EXPECT_EQ(g->At(5, 3).type, CellType::NonWalkable);
  ASSERT_TRUE(nav->GetPath({0.5f, 0, 0.5f}, {9.5f, 0, 0.5f}, path, line));
  for (const Cell* c : path->cells) EXPECT_EQ(c->type, CellType::Walkable);
  EXPECT_EQ(line->points.front()->pos, Vector3(0.5f, 0, 0.5f));
  EXPECT_EQ(line->points.back()->pos, Vector3(9.5f, 0, 0.5f));

  // The puddle goes: its cell costs what the mud says; a route that touched it is dropped.
  std::shared_ptr<GridPath> byMud;
  ASSERT_TRUE(nav->GetPath({0.5f, 0, 3.5f}, {3.5f, 0, 3.5f}, byMud, line));
  Engine::DestroyImmediate(&yard->GetTransform().Find("Mud")->Owner());
  nav->UpdateGrid({Engine::Bounds({1.5f, 0, 3.5f}, {0.5f, 1, 0.5f})});
  EXPECT_EQ(g->At(1, 3).cost, 2);
  EXPECT_TRUE(byMud->IsInvalid());
}

TEST_F(GridNavTest, RoutesFromOutsideAndWithinOneCell) {
  LoadYard();
  std::shared_ptr<GridPath> path;
  std::shared_ptr<Lumora::Pathing::ProcessedLinearPath> line;
  ASSERT_TRUE(nav->GetPath({-3, 0, 0.5f}, {2.5f, 0, 0.5f}, path, line));
  ASSERT_GE(line->points.size(), 2u);
  EXPECT_EQ(line->points[0]->pos, Vector3(-3, 0, 0.5f));
  EXPECT_EQ(line->points[1]->pos, Vector3(0.5f, 0, 0.5f));  // the border cell's centre

  ASSERT_TRUE(nav->GetPath({2.2f, 0, 1.2f}, {2.8f, 0, 1.7f}, path, line));
  EXPECT_EQ(path->cells.size(), 1u);
  ASSERT_EQ(line->points.size(), 1u);
  EXPECT_EQ(line->points[0]->pos, Vector3(2.2f, 0, 1.2f));

  GridNav& bare = SceneObject::Create("bare").AddComponent<GridNav>();
  EXPECT_EQ(bare.GetGrid(), nullptr);  // made outside content: nothing set it up yet
  bare.UpdateGrid({});
  EXPECT_FALSE(bare.GetPath({}, {}, path, line));
  EXPECT_EQ(path, nullptr);
  bare.cellSize = 0;  // a content error: it says so rather than making up a size
  EXPECT_THROW(bare.InitGrid(), std::out_of_range);
}

}  // namespace
