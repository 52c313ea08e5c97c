// Debug and gizmo drawing aids: the wire cube, the hatched rectangle, arrows of rings and the
// matrix scope; and the shared render property block.

#include <gtest/gtest.h>

#include "engine/base/preferences.h"
#include "engine/render/debug_draw.h"
#include "framework/tools/debug_utils.h"
#include "framework/tools/gizmos_utils.h"
#include "framework/tools/render_utils.h"

namespace {

using namespace Lumora;
using Engine::Matrix4x4;
using Engine::Vector3;
namespace Draw = Engine::DebugDraw;

// The recorded lines, spheres and gizmo matrix are global state. Resetting on both sides keeps the
// counts exact whatever ran before, and leaves nothing for later tests.
class DrawingAids : public testing::Test {
 protected:
  void SetUp() override { Draw::Reset(); }
  void TearDown() override { Draw::Reset(); }
};

TEST_F(DrawingAids, WireCubeDrawsTwelveTimedEdges) {
  DebugUtils::DrawWireCube({0, 0, 0}, {2, 2, 2}, Engine::Color::red, 10, false);
  ASSERT_EQ(Draw::Lines().size(), 12u);
  for (const Draw::Line& line : Draw::Lines()) {
    // A size of 2 around the origin puts the corners at plus or minus 1 on each axis, so every
    // edge is 2 long.
    EXPECT_EQ((line.to - line.from).magnitude(), 2.0f);
    EXPECT_EQ(std::abs(line.from.x), 1.0f);
    EXPECT_EQ(std::abs(line.to.z), 1.0f);
    EXPECT_EQ(line.color, Engine::Color::red);
    EXPECT_EQ(line.remaining, 10.0f);
    EXPECT_FALSE(line.depthTest);
  }
  // ClearData must wipe the stored preferences, so a key is planted first to see it go.
  Engine::Preferences::SetInt("a", 1);
  DebugUtils::ClearData();
  EXPECT_FALSE(Engine::Preferences::HasKey("a"));
  // Toggling does not switch god mode on here: both the result and the state read afterwards are
  // false.
  EXPECT_FALSE(DebugUtils::ToggleGodMode());
  EXPECT_FALSE(DebugUtils::IsGod());
}

TEST_F(DrawingAids, CrossedRectDrawsEverySegmentAtDepthZero) {
  GizmosUtils::DrawCrossedRect({0, 0}, {4, 2}, 1, 0);
  ASSERT_EQ(Draw::GizmoLines().size(), 11u);
  EXPECT_EQ(Draw::GizmoLines()[0].to, Vector3(0, 2, 0));
  // Entry 6 is one of the hatch lines. It runs at 45 degrees, from (2, 2) two units left and two
  // down to the origin.
  EXPECT_EQ(Draw::GizmoLines()[6].from, Vector3(2, 2, 0));
  EXPECT_EQ(Draw::GizmoLines()[6].to, Vector3(0, 0, 0));
}

TEST_F(DrawingAids, ArrowRingsShrinkTowardTheTipAndTheMatrixComesBack) {
  const Matrix4x4 before = Matrix4x4::Translate({0, 0, 7});
  Draw::SetGizmoMatrix(before);
  GizmosUtils::DrawArrow({0, 0, 0}, {0, 4, 0}, 1, 4);
  const auto& spheres = Draw::GizmoSpheres();
  ASSERT_EQ(spheres.size(), 4u);
  // Four rings on an arrow of length 4 stand 4 / 4 = 1 apart, and each loses a quarter of the base
  // radius. Ring 2 is thus at height 2 with radius 1 - 2/4 = 0.5, and no ring sits on the tip
  // itself.
  const float heights[] = {0, 1, 2, 3}, radii[] = {1, 0.75f, 0.5f, 0.25f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(spheres[i].radius, radii[i]);
    // Each sphere carries the matrix it was drawn with. Height comes from the arrow and the z of 7
    // from the matrix set beforehand, so the arrow has to combine its own placing with the current
    // matrix instead of replacing it.
    const Vector3 centre = spheres[i].matrix.MultiplyPoint3x4(spheres[i].center);
    EXPECT_NEAR(centre.y, heights[i], 1e-5f);
    EXPECT_NEAR(centre.z, 7, 1e-5f);
    // Flattened along the arrow: a point above the centre maps onto the ring's plane.
    EXPECT_NEAR(spheres[i].matrix.MultiplyPoint3x4({0, 1, 0}).y, heights[i], 1e-5f);
  }
  EXPECT_EQ(Draw::GizmoMatrix(), before);

  // Ending the frame drops the four spheres checked above, so the counts below start from nothing.
  Draw::EndFrame(0);
  // An arrow of zero rings draws nothing.
  GizmosUtils::DrawArrow({0, 0, 0}, {0, 4, 0}, 1, 0);
  EXPECT_TRUE(Draw::GizmoSpheres().empty());
  GizmosUtils::DrawArrow({0, 0, 0}, {0, 4, 0}, 2, 1);
  ASSERT_EQ(Draw::GizmoSpheres().size(), 1u);
  EXPECT_EQ(Draw::GizmoSpheres()[0].radius, 2);
  EXPECT_NEAR(Draw::GizmoSpheres()[0].matrix.MultiplyPoint3x4({}).y, 6, 1e-5f);
}

TEST_F(DrawingAids, MatrixScopesNestAndRestore) {
  {
    GizmosUtils::Matrix outer(Matrix4x4::Translate({1, 0, 0}));
    {
      GizmosUtils::Matrix inner(Matrix4x4::Translate({0, 2, 0}));
      EXPECT_EQ(Draw::GizmoMatrix(), Matrix4x4::Translate({0, 2, 0}));  // not multiplied in
      // Dispose restores the outer matrix at once. The end of the block then runs the destructor,
      // which must leave that matrix in place.
      inner.Dispose();
      EXPECT_EQ(Draw::GizmoMatrix(), Matrix4x4::Translate({1, 0, 0}));
    }
    EXPECT_EQ(Draw::GizmoMatrix(), Matrix4x4::Translate({1, 0, 0}));
  }
  EXPECT_EQ(Draw::GizmoMatrix(), Matrix4x4::identity);
}

TEST(RenderUtils, OneSharedBlockOfOverrides) {
  PropertyBlock& block = RenderUtils::MPB();
  EXPECT_EQ(&block, &RenderUtils::MPB());
  // The block is shared by the whole program, so it is emptied before use and again at the end.
  block.Clear();
  block.SetFloat("_Offset", 0.5f);
  block.SetColor("_Color", Engine::Color::red);
  block.SetFloat("_Offset", 0.25f);
  // Three calls leave two properties, because the second "_Offset" overwrites the first.
  ASSERT_EQ(block.Properties().size(), 2u);
  EXPECT_EQ(std::get<float>(*block.Get("_Offset")), 0.25f);
  EXPECT_EQ(block.Get("_Missing"), nullptr);
  Engine::Material material;
  block.ApplyTo(material);
  EXPECT_EQ(material.GetFloat("_Offset"), 0.25f);
  // The "_Color" override is what the material reports as its main colour.
  EXPECT_EQ(material.MainColor(), Engine::Color::red);
  block.Clear();
  EXPECT_TRUE(block.IsEmpty());
}

}  // namespace
