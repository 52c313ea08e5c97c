#include "framework/movement/pathing/appending_path.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using Lumora::Pathing::AppendingPath;
using Lumora::Pathing::ComplexControlPoint;

TEST(AppendingPathTest, MergesStraightRunsAndTurns) {
  AppendingPath trail;
  EXPECT_EQ(trail.Interpolate(0), nullptr);
  EXPECT_EQ(trail.InterpolateFromEnd(0), nullptr);
  trail.Append({0, 0, 0});
  EXPECT_EQ(trail.Points()[0]->dir, Vector3::forward);
  trail.Append({0, 0, 0});
  for (float x : {1.0f, 2.0f, 3.0f}) trail.Append({x, 0, 0});
  ASSERT_EQ(trail.Points().size(), 2u);
  EXPECT_EQ(trail.Points()[0]->dir, Vector3(1, 0, 0));
  EXPECT_EQ(trail.Length(), 3);
  trail.Append({3, 0, 1});
  ASSERT_EQ(trail.Points().size(), 3u);
  EXPECT_EQ(trail.Points()[2]->totalDist, 4);
  EXPECT_EQ(trail.Points()[1]->dir, Vector3(0, 0, 1));
  EXPECT_EQ(trail.InterpolateFromEnd(0)->position(), Vector3(3, 0, 1));
  EXPECT_EQ(trail.InterpolateFromEnd(2)->position(), Vector3(2, 0, 0));
  EXPECT_EQ(trail.Interpolate(9)->position(), Vector3(3, 0, 1));
}

TEST(AppendingPathTest, TrimsItsStart) {
  AppendingPath trail;
  trail.Append({0, 0, 0});
  trail.Append({3, 0, 0});
  trail.TrimStart(1.5f);
  ASSERT_EQ(trail.Points().size(), 2u);
  EXPECT_EQ(trail.Points()[0]->pos, Vector3(1.5f, 0, 0));
  EXPECT_EQ(trail.Points()[0]->totalDist, 0);
  EXPECT_EQ(trail.Points()[1]->totalDist, 1.5f);
  EXPECT_EQ(trail.Points()[1]->deltaDist, 1.5f);
  trail.Append({3, 0, 2});
  trail.TrimStart(1.5f);  // exactly up to the corner
  ASSERT_EQ(trail.Points().size(), 2u);
  EXPECT_EQ(trail.Points()[0]->pos, Vector3(3, 0, 0));
  EXPECT_EQ(trail.Points()[0]->index, 0);
  EXPECT_EQ(trail.Points()[0]->prev(), nullptr);
  trail.TrimStart(trail.Length());
  EXPECT_EQ(trail.Points().size(), 1u);
  EXPECT_EQ(trail.Length(), 0);
  trail.Append({3, 0, 5});
  trail.TrimStart(10);
  EXPECT_TRUE(trail.Points().empty());
}

// Samples outlive the points that a trim or a clear cuts off: they keep those points as they were
// last, with no links into the trail, and follow the points that stay.
TEST(AppendingPathTest, SamplesKeepThePointsThatAreCutOff) {
  AppendingPath trail;
  for (Vector3 v : {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 0, 2), Vector3(4, 0, 2)})
    trail.Append(v);
  auto first = trail.Interpolate(1);   // between the two points the trim cuts off
  auto corner = trail.Interpolate(3);  // from a point cut off to the one kept
  auto end = trail.InterpolateFromEnd(0);
  trail.TrimStart(4.5f);
  ASSERT_EQ(trail.Points().size(), 2u);
  EXPECT_EQ(first->position(), Vector3(1, 0, 0));
  EXPECT_EQ(first->totalDist(), 1);
  EXPECT_EQ(first->smoothPosition(), first->position());
  EXPECT_EQ(corner->point1()->next(), nullptr);
  EXPECT_EQ(corner->smoothPosition(), corner->position());
  EXPECT_EQ(corner->point2()->pos, Vector3(2.5f, 0, 2));  // the kept point, moved by the trim
  trail.Clear();
  EXPECT_EQ(end->position(), Vector3(4, 0, 2));
  EXPECT_EQ(end->point1()->prev(), nullptr);
  EXPECT_EQ(trail.InterpolateFromEnd(0), nullptr);
}

TEST(AppendingPathTest, HandlesOfAControlPointReadZeroWithoutAType) {
  ComplexControlPoint p;
  p.SetPrevHandle({1, 2, 3});
  EXPECT_EQ(p.PrevHandle(), Vector3::zero);
  p.prevHandleType = ComplexControlPoint::HandleType::Free;
  EXPECT_EQ(p.PrevHandle(), Vector3(1, 2, 3));
}

}  // namespace
