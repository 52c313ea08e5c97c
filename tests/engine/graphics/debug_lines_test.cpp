// Debug lines and gizmos in the picture: the quads they become, and what a frame shows of them.

#include <gtest/gtest.h>

#include "engine/graphics/camera_component.h"
#include "engine/graphics/debug_lines.h"
#include "engine/render/debug_draw.h"
#include "engine/render/gl_fixture.h"
#include "engine/scene/frame_loop.h"
#include "graphics_fixture.h"

namespace {

using namespace Engine;

// Leaves the pose at its default, so that depth is simply z for the lines below.
Camera LookingAlongZ(bool orthographic) {
  Camera camera;
  camera.orthographic = orthographic;
  camera.orthographicSize = 5.0f;
  return camera;
}

TEST(DebugLineQuads, WidthFollowsTheViewAndALineSeenEndOnGivesNothing) {
  const std::vector<DebugDraw::Line> lines = {
      {Vector3(-1, 0, 10), Vector3(1, 0, 10), Color::red},
      {Vector3(0, 0, 5), Vector3(0, 0, 20), Color::green},  // along the view
      {Vector3(-1, 1, 20), Vector3(1, 1, 20), Color::blue},
  };
  DebugLines::Quads quads;
  DebugLines::AppendQuads(LookingAlongZ(false), lines, 1000, quads);
  // Two of the three lines give a quad: four vertices each, and twelve indices each, which is four
  // triangles where two would cover the quad once.
  ASSERT_EQ(quads.vertices.size(), 8u);
  ASSERT_EQ(quads.triangles.size(), 24u);
  EXPECT_EQ(quads.colors[0], Color::red);
  // Blue starts at vertex 4, right after red, so the skipped line leaves no gap.
  EXPECT_EQ(quads.colors[4], Color::blue);
  // Twice as far, twice as wide, so that both look alike on screen.
  const float nearWidth = (quads.vertices[1] - quads.vertices[0]).magnitude();
  const float farWidth = (quads.vertices[5] - quads.vertices[4]).magnitude();
  EXPECT_GT(nearWidth, 0.0f);
  // The lines lie at depths 10 and 20. Perspective halves the size at twice the depth, so the
  // world width has to double to keep the same width in pixels.
  EXPECT_NEAR(farWidth, 2.0f * nearWidth, 1e-5f);
  // The quad stands across the line, in the plane that faces the camera.
  EXPECT_FLOAT_EQ(quads.vertices[0].x, -1.0f);
  EXPECT_FLOAT_EQ(quads.vertices[0].z, 10.0f);

  DebugLines::Quads flat;
  DebugLines::AppendQuads(LookingAlongZ(true), {lines[0], lines[2]}, 1000, flat);
  // An orthographic view doesn't shrink with depth, so the same two lines get equal widths.
  ASSERT_EQ(flat.vertices.size(), 8u);
  EXPECT_NEAR((flat.vertices[1] - flat.vertices[0]).magnitude(),
              (flat.vertices[5] - flat.vertices[4]).magnitude(), 1e-6f);
}

TEST(DebugLineQuads, ASphereIsThreeClosedCirclesUnderItsMatrix) {
  // The local centre (1, 0, 0) goes through the matrix to (1, 0, 3), which is the centre the
  // radius is measured from below.
  DebugDraw::WireSphere sphere{Matrix4x4::Translate(Vector3(0, 0, 3)), Vector3(1, 0, 0), 2.0f,
                               Color::yellow};
  std::vector<DebugDraw::Line> lines;
  DebugLines::AppendCircles(sphere, lines);
  ASSERT_EQ(lines.size() % 3, 0u);
  const std::size_t perCircle = lines.size() / 3;
  for (std::size_t c = 0; c < 3; ++c) {
    // Each circle fills a consecutive third of the list, and its last segment must end where its
    // first begins.
    EXPECT_LT((lines[c * perCircle].from - lines[c * perCircle + perCircle - 1].to).magnitude(),
              1e-4f);
  }
  for (const auto& line : lines)
    EXPECT_NEAR((line.from - Vector3(1, 0, 3)).magnitude(), 2.0f, 1e-4f);
}

// Draws a red gizmo line across the middle of the view.
class RedCross : public Component {
 public:
  void OnDrawGizmos() override {
    // The colour is state that later gizmo calls use, so it has to be set before the line.
    DebugDraw::SetGizmoColor(Color::red);
    DebugDraw::GizmoLine(Vector3(-3, 0, 10), Vector3(3, 0, 10));
  }
};

// Draws with a real device into a 100 x 100 picture and reads pixels back. The scene holds one
// black orthographic camera and one object that draws the red gizmo.
class DebugLinesShot : public RenderTest::GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be checked here
    // before device_ is used.
    if (IsSkipped()) return;
    Scenes::ResetAll();
    RenderSystem::Reset();
    DebugDraw::Reset();
    device_->SetWindowSize(Vector2Int(100, 100));
    // Set after the reset, so that the clean render system starts out with this device. It gets a
    // plain pointer, while the fixture keeps the device.
    RenderSystem::SetDevice(device_.get());
    RenderSystem::Install();
    // Frames then only advance time and scripts; the pictures are drawn by Capture.
    RenderSystem::SetDrawEveryFrame(false);
    SceneObject& eye = SceneObject::Create("Camera");
    CameraComponent& camera = eye.AddComponent<CameraComponent>();
    camera.orthographic = true;
    camera.backgroundColor = Color::black;
    SceneObject::Create("Gizmos").AddComponent<RedCross>();
  }
  void TearDown() override {
    Scenes::ResetAll();
    // Has to come before the base TearDown, so that the render system lets go of the device while
    // the fixture still holds it.
    RenderSystem::Reset();
    DebugDraw::Reset();
    GlFixture::TearDown();
  }
  // Wide thresholds leave room for rounding and blending at the edges of a line.
  static bool Reddish(Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; }
  static bool Greenish(Color c) { return c.g > 0.8f && c.r < 0.2f && c.b < 0.2f; }
};

TEST_F(DebugLinesShot, ShownOnlyWhileGizmosAreOnAndTimedLinesGoWhenTheirTimeIsUp) {
  // The gizmo component is already in the scene here, so the missing red shows that the switch
  // works.
  FrameLoop::RunFrame(1.0f / 60.0f);
  EXPECT_FALSE(Reddish(RenderSystem::Capture(100, 100).GetPixel(30, 50)));

  DebugDraw::SetGizmosEnabled(true);
  // Asked for once with a life of half a second, unlike the gizmo line.
  DebugDraw::DrawLine(Vector3(0, -3, 10), Vector3(0, 3, 10), Color::green, 0.5f);
  FrameLoop::RunFrame(1.0f / 60.0f);
  Texture2D shot = RenderSystem::Capture(100, 100);
  // Both samples lie away from the crossing at (50, 50), where one colour would hide the other.
  // The third pixel is off both lines and shows that the picture isn't simply filled.
  EXPECT_TRUE(Reddish(shot.GetPixel(30, 50)));
  EXPECT_TRUE(Greenish(shot.GetPixel(50, 30)));
  EXPECT_FALSE(Reddish(shot.GetPixel(30, 80)));

  // 40 frames of 1/60 s are about 0.67 s, past the 0.5 s the green line was given.
  for (int i = 0; i < 40; ++i) FrameLoop::RunFrame(1.0f / 60.0f);
  shot = RenderSystem::Capture(100, 100);
  EXPECT_TRUE(Reddish(shot.GetPixel(30, 50)));  // asked for again every frame
  EXPECT_FALSE(Greenish(shot.GetPixel(50, 30)));
}

}  // namespace
