// Debug drawing: timed lines age out at the frame's end, boxes have twelve edges, and gizmo
// shapes follow the current matrix and last one frame.

#include "engine/render/debug_draw.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

// What DebugDraw collects is static and outlives a test, so it is reset on both sides of each one;
// a line left behind would change the counts that the next test asserts.
class DebugDrawTest : public testing::Test {
 protected:
  void SetUp() override { DebugDraw::Reset(); }
  void TearDown() override { DebugDraw::Reset(); }
};

TEST_F(DebugDrawTest, TimedLinesLastTheirDurationAndAtLeastOneFrame) {
  DebugDraw::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red);
  DebugDraw::DrawRay({1, 1, 1}, {0, 2, 0}, Color::blue, 0.5f, false);
  ASSERT_EQ(DebugDraw::Lines().size(), 2u);
  // A ray takes a start and a direction, not an end: (1, 1, 1) + (0, 2, 0) gives (1, 3, 1).
  EXPECT_EQ(DebugDraw::Lines()[1].to, Vector3(1, 3, 1));
  EXPECT_FALSE(DebugDraw::Lines()[1].depthTest);
  // The red line was given no duration and goes at this first frame end. The blue one has 0.5 -
  // 0.3 = 0.2 seconds left, which the second call uses up.
  DebugDraw::EndFrame(0.3f);
  ASSERT_EQ(DebugDraw::Lines().size(), 1u);
  EXPECT_EQ(DebugDraw::Lines()[0].color, Color::blue);
  DebugDraw::EndFrame(0.3f);
  EXPECT_TRUE(DebugDraw::Lines().empty());
}

TEST_F(DebugDrawTest, AWireBoxHasTwelveEdgesBetweenItsCorners) {
  DebugDraw::DrawWireBox({0, 0, 0}, {2, 2, 2}, Color::green, 10, false);
  const auto& lines = DebugDraw::Lines();
  ASSERT_EQ(lines.size(), 12u);
  for (const DebugDraw::Line& l : lines) {
    // A side of 2 tells an edge from a face diagonal, which would be about 2.83 long. With the
    // centre at the origin each corner coordinate is 1 or -1.
    EXPECT_EQ((l.to - l.from).magnitude(), 2.0f);
    for (Vector3 p : {l.from, l.to}) {
      EXPECT_EQ(std::abs(p.x), 1.0f);
      EXPECT_EQ(std::abs(p.y), 1.0f);
      EXPECT_EQ(std::abs(p.z), 1.0f);
    }
    EXPECT_EQ(l.remaining, 10.0f);
  }
}

TEST_F(DebugDrawTest, GizmosFollowTheCurrentMatrixForOneFrame) {
  DebugDraw::SetGizmoColor(Color::yellow);
  DebugDraw::SetGizmoMatrix(Matrix4x4::Translate({0, 5, 0}));
  DebugDraw::GizmoLine({0, 0, 0}, {1, 0, 0});
  DebugDraw::GizmoWireSphere({0, 0, 0}, 2);
  ASSERT_EQ(DebugDraw::GizmoLines().size(), 1u);
  EXPECT_EQ(DebugDraw::GizmoLines()[0].to, Vector3(1, 5, 0));
  EXPECT_EQ(DebugDraw::GizmoLines()[0].color, Color::yellow);
  ASSERT_EQ(DebugDraw::GizmoSpheres().size(), 1u);
  // A sphere is kept with its matrix instead of finished points, so mapping the origin through
  // that matrix gives the centre.
  EXPECT_EQ(DebugDraw::GizmoSpheres()[0].matrix.MultiplyPoint3x4({}), Vector3(0, 5, 0));
  // Nothing here has switched gizmos on, yet the shapes above were recorded: the flag does not
  // stop collection.
  EXPECT_FALSE(DebugDraw::GizmosEnabled());
  DebugDraw::EndFrame(0.016f);
  EXPECT_TRUE(DebugDraw::GizmoLines().empty());
  EXPECT_TRUE(DebugDraw::GizmoSpheres().empty());
}

TEST_F(DebugDrawTest, GizmoCubesAndFrustumsAreTwelveLinesUnderTheMatrix) {
  DebugDraw::SetGizmoMatrix(Matrix4x4::Translate({10, 0, 0}));
  DebugDraw::GizmoWireCube({0, 0, 0}, {2, 4, 6});
  ASSERT_EQ(DebugDraw::GizmoLines().size(), 12u);
  for (const DebugDraw::Line& l : DebugDraw::GizmoLines()) {
    // Half of the size (2, 4, 6) is (1, 2, 3), and only x is shifted by the matrix, so 10 is taken
    // off there alone.
    EXPECT_EQ(std::abs(l.from.x - 10), 1.0f);
    EXPECT_EQ(std::abs(l.from.y), 2.0f);
    EXPECT_EQ(std::abs(l.from.z), 3.0f);
  }
  // Even a frame of zero length drops the cube's lines, so the next count of twelve is the
  // frustum's alone.
  DebugDraw::EndFrame(0);

  // 90 degrees of view and twice as wide as high: at range r the rectangle is 4r by 2r.
  DebugDraw::SetGizmoMatrix(Matrix4x4::identity);
  DebugDraw::GizmoFrustum({0, 0, 1}, 90, 10, 1, 2);
  ASSERT_EQ(DebugDraw::GizmoLines().size(), 12u);
  int joining = 0;
  for (const DebugDraw::Line& l : DebugDraw::GizmoLines()) {
    for (Vector3 p : {l.from, l.to}) {
      // The apex is at z = 1, so the range is measured from there: the near rectangle lies at z =
      // 2 and the far one at z = 11.
      const float range = p.z - 1;
      ASSERT_TRUE(std::abs(range - 1) < 1e-5f || std::abs(range - 10) < 1e-5f) << range;
      EXPECT_NEAR(std::abs(p.y), range, 1e-4f);
      EXPECT_NEAR(std::abs(p.x), 2 * range, 1e-4f);
    }
    // The near and far rectangles each have four edges of constant z; the other four run from one
    // to the other.
    if (l.from.z != l.to.z) ++joining;
  }
  EXPECT_EQ(joining, 4);
}

}  // namespace
