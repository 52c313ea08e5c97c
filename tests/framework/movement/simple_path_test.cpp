#include "framework/movement/pathing/simple_path.h"

#include <gtest/gtest.h>

#include "engine/render/debug_draw.h"
#include "framework/movement/one_way/node_mover.h"
#include "movement_fixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using Lumora::Pathing::LinearPath;
using Lumora::Pathing::SimplePath;

class SimplePathTest : public MovementTesting::MovementTest {
 protected:
  static SimplePath& MakePath(LinearPath p, Vector3 at = Vector3::zero) {
    SimplePath& path = SceneObject::Create("path").AddComponent<SimplePath>();
    path.path = std::move(p);
    path.GetTransform().SetPosition(at);
    return path;
  }
};

TEST_F(SimplePathTest, PosesInLocalAndWorldSpace) {
  SimplePath& path = MakePath(LinearPath{{{0, 0, 0}, {0, 0, 2}, {2, 0, 2}}}, {1, 0, 0});
  path.GetTransform().SetEulerAngles({0, 90, 0});
  Vector3 pos, forward, up;
  ASSERT_TRUE(path.GetPathPosition(1, false, pos, forward, up, false));
  EXPECT_EQ(pos, Vector3(0, 0, 1));
  EXPECT_EQ(forward, Vector3(0, 0, 1));
  ASSERT_TRUE(path.GetPathPosition(1, true, pos, forward, up, false));
  EXPECT_NEAR(pos.x, 2, 1e-5f);  // turned a quarter about y, from x = 1
  EXPECT_NEAR(forward.x, 1, 1e-5f);
  ASSERT_TRUE(path.GetPathEnd(false, pos, forward, up));
  EXPECT_EQ(pos, Vector3(2, 0, 2));
  ASSERT_TRUE(path.GetPathStart(true, pos, forward, up));
  EXPECT_NEAR(pos.x, 1, 1e-5f);

  EXPECT_FLOAT_EQ(path.GetNearestPathPoint({1, 0, 3}, false), 3);
  Vector3 proj;
  EXPECT_FLOAT_EQ(path.DistanceToPath({-1, 0, 1}, proj), 1);
  EXPECT_EQ(proj, Vector3(0, 0, 1));
  EXPECT_EQ(path.DistanceToPath({0, 0, 0.5f}, proj), 0);
  EXPECT_EQ(path.WorldPoints().Count(), 3u);

  path.path.points.push_back({2, 0, 5});  // not seen until refreshed
  EXPECT_FLOAT_EQ(path.ProcessedPath()->length, 4);
  path.RefreshProcessedPath();
  EXPECT_FLOAT_EQ(path.ProcessedPath()->length, 7);
}

TEST_F(SimplePathTest, EmptyAndSingleCornerPaths) {
  SimplePath& empty = MakePath(LinearPath{});
  Vector3 pos{9, 9, 9}, forward, up;
  EXPECT_EQ(empty.GetInterpolation(0), nullptr);
  EXPECT_FALSE(empty.GetPathPosition(0, true, pos, forward, up, true));
  EXPECT_EQ(pos, Vector3::zero);
  EXPECT_EQ(forward, Vector3::forward);
  EXPECT_EQ(up, Vector3::up);
  EXPECT_FALSE(empty.GetPathEnd(false, pos, forward, up));
  EXPECT_EQ(empty.GetNearestPathPoint({1, 0, 0}, true), -1);
  Vector3 proj;
  EXPECT_EQ(empty.DistanceToPath({1, 0, 0}, proj), -1);

  SimplePath& one = MakePath(LinearPath{{{3, 0, 0}}});
  ASSERT_TRUE(one.GetPathEnd(false, pos, forward, up));
  EXPECT_EQ(pos, Vector3(3, 0, 0));
  EXPECT_EQ(forward, Vector3::zero);
}

TEST_F(SimplePathTest, GizmosJoinTheCornersAndAWalkerShowsItsReach) {
  Engine::DebugDraw::Reset();
  SimplePath& loop = MakePath(LinearPath{{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, true});
  loop.OnDrawGizmos();
  ASSERT_EQ(Engine::DebugDraw::GizmoLines().size(), 3u);  // the closing segment too
  EXPECT_EQ(Engine::DebugDraw::GizmoLines()[2].to, Vector3::zero);

  auto& walker = Engine::SceneObject::Create("walker").AddComponent<Lumora::Pathing::NodeMover>();
  walker.OnDrawGizmos();
  const Engine::DebugDraw::Line& reach = Engine::DebugDraw::GizmoLines().back();
  EXPECT_EQ(reach.from, Vector3(0, 0, 0.2f));
  EXPECT_EQ(reach.to, Vector3(0, 0, -0.8f));
  Engine::DebugDraw::Reset();
}

TEST_F(SimplePathTest, NearestDistancesBetweenTwoPaths) {
  SimplePath& a = MakePath(LinearPath{{{0, 0, 0}, {4, 0, 0}}});
  SimplePath& b = MakePath(LinearPath{{{0, 0, 0}, {0, 0, 4}}}, {3, 0, -2});  // crosses at x 3
  float from, to;
  ASSERT_TRUE(a.GetNearestPathPoint(b, from, to));
  EXPECT_FLOAT_EQ(from, 3);
  EXPECT_FLOAT_EQ(to, 2);
  SimplePath& none = MakePath(LinearPath{});
  EXPECT_FALSE(a.GetNearestPathPoint(none, from, to));
  EXPECT_EQ(from, -1);
}

}  // namespace
