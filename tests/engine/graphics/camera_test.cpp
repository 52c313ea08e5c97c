/*
 * Checks how a camera maps between world, screen and viewport points, and how the main camera is
 * chosen. Points are sent one way and back, or through a ray to the ground plane, so a mismatch
 * between two conversions shows up without any stored matrices. Both projections run through the
 * same checks. Cameras live in the scene world that the fixture resets around each test, so
 * cameras left active within a test affect its later lookups.
 */
#include <gtest/gtest.h>

#include "engine/base/plane.h"
#include "engine/graphics/camera_component.h"
#include "engine/render/render_device.h"
#include "graphics_fixture.h"

namespace {

using namespace Engine;

// Builds on the fixture's default screen of 1080 x 1920, which the pixel values in these tests
// assume.
class CameraTest : public GraphicsTesting::GraphicsTest {
 protected:
  // The home pose of the shop's camera.
  CameraComponent& HomeCamera(bool orthographic) {
    SceneObject& o = Make("Main Camera", Vector3(-1.5f, 2, -4), Vector3(23.82f, 19.6f, 0));
    o.SetTag("MainCamera");
    auto& camera = o.AddComponent<CameraComponent>();
    camera.orthographic = orthographic;
    camera.orthographicSize = 3;
    return camera;
  }
};

// Compares component by component so that a failure names the axis. The reported place is in here,
// so callers use SCOPED_TRACE to tell the projection.
void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTripInBothProjections) {
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    CameraComponent& camera = HomeCamera(orthographic);
    EXPECT_EQ(camera.PixelWidth(), 1080);
    EXPECT_EQ(camera.PixelHeight(), 1920);
    // z is a depth and must be above zero: in perspective, all pixels meet in one point at depth 0
    // and could not be told apart afterwards.
    for (Vector3 screen : {Vector3(540, 640, 5), Vector3(0, 0, 1), Vector3(1080, 1920, 12.5f),
                           Vector3(200, 1500, 0.5f)}) {
      Vector3 world = camera.ScreenToWorldPoint(screen);
      ExpectNear(camera.WorldToScreenPoint(world), screen, 0.05f);
      // z is the distance along the view, whatever the point's place on the screen.
      Vector3 offset = world - camera.GetTransform().position();
      // The offset is projected onto forward because the straight distance to an off-centre point
      // is longer than its depth in perspective.
      EXPECT_NEAR(Vector3::Dot(offset, camera.GetTransform().forward()), screen.z, 1e-3f);
    }
    // The centre of the screen lies on the view's axis.
    Vector3 centre = camera.ViewportToWorldPoint(Vector3(0.5f, 0.5f, 4));
    ExpectNear(centre, camera.GetTransform().position() + camera.GetTransform().forward() * 4,
               1e-4f);
    ExpectNear(camera.ScreenToViewportPoint(Vector3(270, 480, 2)), Vector3(0.25f, 0.25f, 2), 1e-6f);
    // The next round adds a second camera, so this one is switched off to leave only one active.
    camera.Owner().SetActive(false);
  }
}

TEST_F(CameraTest, ARayThroughTheScreenHitsTheGroundWhereThePointWas) {
  for (bool orthographic : {false, true}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    CameraComponent& camera = HomeCamera(orthographic);
    for (Vector3 ground : {Vector3(0, 0, 0.3f), Vector3(-0.5f, 0, -1.3f), Vector3(1.2f, 0, 2)}) {
      Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(ground));
      float enter = 0;
      // Asserted, since without a hit the distance would not lead to a point on the ground.
      ASSERT_TRUE(Plane(Vector3::up, Vector3::zero).Raycast(ray, enter));
      ExpectNear(ray.GetPoint(enter), ground, 1e-3f);
    }
    camera.Owner().SetActive(false);
  }
}

TEST_F(CameraTest, ViewportAndTargetSetThePixelRect) {
  CameraComponent& camera = HomeCamera(false);
  // The rectangle is in fractions of the target: 0.5 * 1080 = 540 and 0.5 * 1920 = 960.
  camera.rect = Rect(0.5f, 0, 0.5f, 0.5f);
  RectInt r = camera.PixelRect();
  EXPECT_EQ(r.x, 540);
  EXPECT_EQ(r.width, 540);
  EXPECT_EQ(r.height, 960);
  // Screen points stay pixels of the whole target: the viewport's corner is viewport (0, 0).
  ExpectNear(camera.ScreenToViewportPoint(Vector3(540, 0, 1)), Vector3(0, 0, 1), 1e-6f);
  // The pixel rectangle follows the current window size and is not fixed when rect is set: 0.5 *
  // 720 = 360.
  RenderSystem::Device().SetWindowSize(Vector2Int(720, 1280));
  EXPECT_EQ(camera.PixelWidth(), 360);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
  auto& side = Make("Side").AddComponent<CameraComponent>();
  EXPECT_EQ(CameraComponent::Main(), nullptr);
  CameraComponent& first = HomeCamera(false);
  CameraComponent& second = HomeCamera(true);
  EXPECT_EQ(CameraComponent::Main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(CameraComponent::Main(), &second);
  // Switching off the owner counts the same as disabling the component. What remains in the list
  // is the untagged camera, so the list doesn't look at tags.
  second.Owner().SetActive(false);
  EXPECT_EQ(CameraComponent::Main(), nullptr);
  EXPECT_EQ(CameraComponent::AllCameras().size(), 1u);
  EXPECT_EQ(CameraComponent::AllCameras()[0], &side);
}

}  // namespace
