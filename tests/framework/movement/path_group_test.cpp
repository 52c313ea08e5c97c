/*
 * Checks a group of separate paths in two forms: the raw group, read by a flat index over its
 * points, and the processed one, read by distance along a single chain. Both treat the gap between
 * two paths as something to travel across.
 */
#include "framework/movement/pathing/path_group.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/debug_draw.h"

namespace {

using Engine::Vector3;
using namespace Lumora::Pathing;

// Flat indices 0 and 1 are the first path, 2 to 4 the second. The lengths are 1, a gap of 1, and
// 2, so 4 in all.
PathGroup TwoPaths() {
  return PathGroup{{PathGroup::Path{{{0, 0, 0}, {1, 0, 0}}},
                    PathGroup::Path{{{1, 0, 1}, {2, 0, 1}, {3, 0, 1}}}}};
}

TEST(PathGroupTest, FlatIndicesAcrossPaths) {
  PathGroup g = TwoPaths();
  EXPECT_EQ(g.DetailsCount(), 5);
  // Negative indices count back from the end, valid down to -5 for these five points.
  EXPECT_EQ(g.GetDetail(-1)->position, Vector3(3, 0, 1));
  EXPECT_EQ(g.GetDetail(2)->pathIndex, 1);
  EXPECT_EQ(g.GetDetail(2)->pointIndex, 0);
  EXPECT_EQ(g.GetDetail(5), nullptr);
  EXPECT_EQ(g.GetDetail(-6), nullptr);
  EXPECT_EQ(g.GetPosition(1.5f), Vector3(1, 0, 0.5f));  // across the gap
  EXPECT_EQ(g.GetPosition(-2), Vector3(0, 0, 0));
  EXPECT_EQ(g.GetPosition(NAN), Vector3(0, 0, 0));
  EXPECT_EQ(g.GetPosition(9), Vector3(3, 0, 1));
  EXPECT_EQ(g.GetPointsUntilPath(1), 2);
  std::vector<PathGroup::PointDetail> list;
  g.ExplodeGroup(list);
  // The second call adds to the list instead of replacing it, hence ten entries.
  g.ExplodeGroup(list);
  EXPECT_EQ(list.size(), 10u);
  EXPECT_EQ(PathGroup{}.GetDetail(0), nullptr);

  // Gizmo lines are shared by the whole process, so they are cleared before and after.
  Engine::DebugDraw::Reset();
  g.DrawGizmos(nullptr, Engine::Color::red, Engine::Color::blue);
  const auto& lines = Engine::DebugDraw::GizmoLines();
  ASSERT_EQ(lines.size(), 4u);  // one, the gap, two
  EXPECT_EQ(lines[1].color, Engine::Color::blue);
  EXPECT_EQ(lines[1].to, Vector3(1, 0, 1));
  Engine::DebugDraw::Reset();
}

TEST(PathGroupTest, ProcessesIntoOneChain) {
  ProcessedPathGroup p(TwoPaths());
  ASSERT_EQ(p.points().size(), 5u);
  // The stored index counts from 1, the vector from 0.
  EXPECT_EQ(p.points()[0]->index, 1);
  EXPECT_EQ(p.points()[2]->totalDist, 2);
  EXPECT_EQ(p.points()[2]->pathDist, 1);  // the gap counts
  EXPECT_EQ(p.points()[3]->pathDist, 2);
  EXPECT_EQ(p.length(), 4);
  EXPECT_EQ(p.pathCount(), 2);
  EXPECT_EQ(p.points()[4]->next(), nullptr);
  EXPECT_EQ(p.Interpolate(-1, true)->position(), Vector3(0, 0, 0));
  EXPECT_EQ(p.Interpolate(-1, false), nullptr);
  // Half of the length 4 is distance 2, the first point of the second path.
  EXPECT_EQ(p.InterpolateNormalized(0.5f, true)->position(), Vector3(1, 0, 1));
  EXPECT_EQ(p.InterpolateFromPoint(9, 0, true)->position(), Vector3(3, 0, 1));
  EXPECT_EQ(p.InterpolateFromPoint(9, 0.5f, true), nullptr);  // past the end
  EXPECT_EQ(p.Explode(3).size(), 3u);
  ProcessedPathGroup flat(std::vector<Engine::Vector2>{{0, 0}, {0, 2}});
  EXPECT_EQ(flat.length(), 2);
  EXPECT_EQ(flat.points()[1]->pos, Vector3(0, 2, 0));
}

}  // namespace
