/*
 * Checks how corner points become a chain of linked points with distances and directions, and how
 * that chain is sampled by distance. Whether the content is playing changes the result: samples
 * are exact when it isn't and snap to eighths of a unit when it is.
 */
#include "framework/movement/pathing/processed_linear_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/content_flags.h"
#include "framework/movement/pathing/path_process_utils.h"

namespace {

using Engine::Vector3;
using Lumora::Pathing::LinearPath;
using Lumora::Pathing::ProcessedLinearPath;
namespace PathProcessUtils = Lumora::Pathing::PathProcessUtils;

LinearPath Square(bool closed) {
  return LinearPath{{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, closed};
}

class ProcessedPathTest : public testing::Test {
 protected:
  // Most tests here expect exact positions, so playing is switched off first and back on
  // afterwards, as the flag is global.
  void SetUp() override { Engine::ContentFlags::SetPlaying(false); }
  void TearDown() override { Engine::ContentFlags::SetPlaying(true); }
};

TEST_F(ProcessedPathTest, ProcessesCornersIntoLinkedPoints) {
  ProcessedLinearPath closed(Square(true));
  // The open length leaves out the side from the last corner back to the first; the full length
  // counts it.
  EXPECT_EQ(closed.openLength, 3);
  EXPECT_EQ(closed.length, 4);
  EXPECT_EQ(closed.points[0]->deltaDist, 1);  // the closing segment
  EXPECT_EQ(closed.points[0]->totalDist, 0);
  EXPECT_EQ(closed.points[3]->dir, Vector3(0, 0, -1));
  EXPECT_EQ(closed.points[0]->prev(), closed.points[3].get());
  // A closed path wraps: 4.5 becomes 0.5, and -0.5 becomes 3.5. The open path further down clamps
  // to its ends instead.
  EXPECT_EQ(closed.Interpolate(4.5f)->position(), Vector3(0.5f, 0, 0));
  EXPECT_EQ(closed.Interpolate(-0.5f)->position(), Vector3(0, 0, 0.5f));
  EXPECT_FLOAT_EQ(closed.Interpolate(3.5f)->totalDist(), 3.5f);  // on toward 4, not back to 0

  ProcessedLinearPath open(Square(false));
  EXPECT_EQ(open.points[3]->next(), nullptr);
  EXPECT_EQ(open.points[3]->dir, Vector3(-1, 0, 0));  // the last faces away from its previous
  EXPECT_EQ(open.Interpolate(-1)->position(), Vector3(0, 0, 0));
  EXPECT_EQ(open.Interpolate(9)->position(), Vector3(0, 0, 1));
  auto mid = open.Interpolate(1.5f);
  EXPECT_EQ(mid->point1(), open.points[1].get());
  EXPECT_FLOAT_EQ(mid->ratio, 0.5f);
  EXPECT_EQ(mid->snapDirection(), Vector3(0, 0, 1));
  EXPECT_NE(mid->smoothPosition(), mid->position());

  ProcessedLinearPath empty(LinearPath{});
  EXPECT_EQ(empty.length, 0);
  // Without points there is nothing to sample, so callers get null.
  EXPECT_EQ(empty.Interpolate(0), nullptr);
  EXPECT_EQ(LinearPath({{}, true}).CompletePoints().Count(), 0u);
  // A closed path repeats its first corner at the end.
  EXPECT_EQ(Square(true).CompletePoints().ToVector().back(), Vector3(0, 0, 0));
}

TEST_F(ProcessedPathTest, ARepeatedCornerHasNoDirectionAndTheSecondOfThePairIsSampled) {
  ProcessedLinearPath path(LinearPath{{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}});
  // The pair is 0 apart, so its direction is zero. Both corners lie at distance 1, and sampling
  // picks the second, which has a usable direction.
  EXPECT_EQ(path.points[1]->dir, Vector3::zero);
  EXPECT_EQ(path.points[2]->dir, Vector3(1, 0, 0));
  EXPECT_EQ(path.Interpolate(1)->point1(), path.points[2].get());
}

TEST_F(ProcessedPathTest, WhilePlayingSamplesAreKeptPerEighth) {
  ProcessedLinearPath editing(Square(false));
  // These compare pointers: two distances in one bucket share a sample only while playing.
  EXPECT_NE(editing.Interpolate(0.1f), editing.Interpolate(0));
  Engine::ContentFlags::SetPlaying(true);
  ProcessedLinearPath path(Square(false));
  EXPECT_EQ(path.Interpolate(0.1f), path.Interpolate(0));
  EXPECT_EQ(path.Interpolate(0.1f)->position(), Vector3(0, 0, 0));
  EXPECT_EQ(path.Interpolate(3)->position(), Vector3(0, 0, 1));  // 3 is a whole bucket
  ProcessedLinearPath odd(LinearPath{{{0, 0, 0}, {1.1f, 0, 0}}});
  // A length of 1.1 holds eight whole eighths, so any distance past the end gives 1.0 and the true
  // end isn't reached.
  EXPECT_FLOAT_EQ(odd.Interpolate(5)->position().x, 1.0f);  // the last bucket's start
}

TEST_F(ProcessedPathTest, ExplodesAndIntersects) {
  ProcessedLinearPath path(Square(false));
  auto two = path.Explode(2);
  // Two samples are the two ends of the path.
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1], Vector3(0, 0, 1));
  EXPECT_EQ(path.Explode(1).size(), 1u);
  EXPECT_EQ(path.SmoothExplode(5).size(), 5u);

  float dist;
  EXPECT_TRUE(path.IntersectSegment({0.5f, 0, -1}, {0.5f, 0, 2}, dist));
  // The probe also crosses the third side, at 2.5 along the path.
  EXPECT_FLOAT_EQ(dist, 0.5f);  // the first side is nearer the probe's start
  EXPECT_FALSE(path.IntersectSegment({5, 0, 5}, {6, 0, 5}, dist));
  // A miss sets the distance to -1.
  EXPECT_EQ(dist, -1);

  auto at = PathProcessUtils::InterpolatePosition(path.points, 2.5f, false);
  EXPECT_EQ(at->position(), Vector3(0.5f, 0, 1));
  // Without the flag a distance below 0 gives null, while one past the end still gives the last
  // point. NaN gives null even with the flag.
  EXPECT_EQ(PathProcessUtils::InterpolatePosition(path.points, -1, false), nullptr);
  EXPECT_EQ(PathProcessUtils::InterpolatePosition(path.points, NAN, true), nullptr);
  EXPECT_EQ(PathProcessUtils::InterpolatePosition(path.points, 3.5f, false)->point1(),
            path.points[3].get());
  // Point 1 lies at distance 1, and the offset is added to that.
  EXPECT_FLOAT_EQ(PathProcessUtils::InterpolateFromPoint(path.points, 1, 0.5f)->totalDist(), 1.5f);
}

}  // namespace
