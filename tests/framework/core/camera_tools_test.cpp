// Camera tools: the frustum gizmo, a camera rendered into a texture, and the transparent shots
// of the screenshot view, each leaving the camera as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/files.h"
#include "engine/graphics/camera_component.h"
#include "engine/graphics/render_system.h"
#include "engine/render/debug_draw.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/scene/asset_utils.h"
#include "framework/core/scene/camera_extensions.h"
#include "framework/core/widgets/screen_scene_view.h"
#include "runtime_fixture.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

class CameraToolsTest : public CoreTesting::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    RenderSystem::Reset();
    // The fixed window size gives the expected numbers below: half its width is 100 pixels, and
    // its aspect is 2.
    RenderSystem::Device().SetWindowSize({200, 100});
    DebugDraw::Reset();
    // The process id keeps test processes running at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("camera_tools_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // The data path is shared static state, so the old value is saved here for TearDown to put
    // back. Until then the screenshots land in the temporary folder.
    savedPath = Lumora::AssetUtils::DataPath();
    Lumora::AssetUtils::SetDataPath((folder / "Assets").string());
  }
  void TearDown() override {
    Lumora::AssetUtils::SetDataPath(savedPath);
    fs::remove_all(folder);
    DebugDraw::Reset();
    RenderSystem::Reset();
    RuntimeTest::TearDown();
  }
  CameraComponent& MainCamera() {
    SceneObject& o = SceneObject::Create("Camera");
    // The screenshot test hands its view no camera, so the tag is what marks this one as the main
    // camera.
    o.SetTag("MainCamera");
    return o.AddComponent<CameraComponent>();
  }
  fs::path folder;
  std::string savedPath;
};

TEST_F(CameraToolsTest, FrustumGizmoFollowsTheCameraAndPutsTheMatrixBack) {
  CameraComponent& camera = MainCamera();
  camera.GetTransform().SetPosition({0, 0, -10});
  // A matrix other than the identity makes the restoring visible: the origin must still map to (1,
  // 2, 3) after the drawing.
  const Matrix4x4 before = Matrix4x4::Translate({1, 2, 3});
  DebugDraw::SetGizmoMatrix(before);
  Lumora::ObjectExtensions::DrawGizmosFrustum(camera);
  // A frustum has 12 edges: four around the near end, four around the far end and four joining
  // them.
  ASSERT_EQ(DebugDraw::GizmoLines().size(), 12u);
  // The volume starts at the near plane, and its ranges count from there.
  const float nearZ = -10 + camera.nearClipPlane;
  for (const DebugDraw::Line& l : DebugDraw::GizmoLines()) {
    const bool atNear = std::abs(l.from.z - (nearZ + camera.nearClipPlane)) < 1e-3f;
    const bool atFar = std::abs(l.from.z - (nearZ + camera.farClipPlane)) < 1e-2f;
    EXPECT_TRUE(atNear || atFar) << l.from.z;
  }
  EXPECT_EQ(DebugDraw::GizmoMatrix().MultiplyPoint3x4({}), Vector3(1, 2, 3));
  // Ending the frame drops the lines drawn so far. Without this the second drawing would add to
  // them, and the count would be 24.
  DebugDraw::EndFrame(0);

  camera.orthographic = true;
  camera.orthographicSize = 2;
  Lumora::ObjectExtensions::DrawGizmosFrustum(camera);
  ASSERT_EQ(DebugDraw::GizmoLines().size(), 12u);
  for (const DebugDraw::Line& l : DebugDraw::GizmoLines()) {
    // The orthographic size is half the height, so y lies at 2 or -2, and x at the aspect times
    // that, which is 4 for this window.
    EXPECT_NEAR(std::abs(l.from.x), camera.Aspect() * 2, 1e-4f);
    EXPECT_NEAR(std::abs(l.from.y), 2, 1e-4f);
  }
}

TEST_F(CameraToolsTest, RenderToTexture2DReadsTheViewportOpaqueAndRestoresTheTarget) {
  CameraComponent& camera = MainCamera();
  // The camera covers the right half of the window, so the shot is 0.5 * 200 = 100 pixels wide and
  // 100 high. The 8 by 8 target assigned below must not influence that size.
  camera.rect = Rect{0.5f, 0, 0.5f, 1};
  camera.backgroundColor = Color(1, 0, 0, 0.25f);
  auto own = std::make_shared<RenderTexture>(8, 8);
  camera.targetTexture = own;
  std::unique_ptr<Texture2D> shot = Lumora::ObjectExtensions::RenderToTexture2D(camera);
  EXPECT_EQ(shot->Width(), 100);
  EXPECT_EQ(shot->Height(), 100);
  // The background has an alpha of 0.25, yet the texel reads 255, so the result is made opaque
  // whatever the camera clears with.
  EXPECT_EQ(shot->GetPixel32(10, 10), Color32(255, 0, 0, 255));
  EXPECT_EQ(camera.targetTexture, own);
}

TEST_F(CameraToolsTest, ShotsAreTransparentFilesOneAChildAndTheCameraIsPutBack) {
  CameraComponent& camera = MainCamera();
  // Depth clearing leaves colour alone and the background is opaque, so a transparent shot needs
  // other settings while it renders. The checks at the end make sure that both of these come back.
  camera.clearFlags = CameraClearFlags::Depth;
  camera.backgroundColor = Color(0.2f, 0.4f, 0.6f, 1);
  SceneObject& holder = SceneObject::Create("Shots");
  for (const char* name : {"cup", "lid"}) {
    SceneObject& child = SceneObject::Create(name);
    child.GetTransform().SetParent(&holder.GetTransform(), false);
    // The children start inactive, and taking the shots must not leave them switched on.
    child.SetActive(false);
  }
  Lumora::ScreenSceneView& view =
      SceneObject::Create("Tool").AddComponent<Lumora::ScreenSceneView>();
  view.Size = {32, 16};
  view.Containers = &holder;
  view.TakeShot();

  for (const char* name : {"cup", "lid"}) {
    std::string bytes;
    // There is one file per child, named after the child, in a Screenshots folder under the data
    // path that SetUp redirected.
    ASSERT_TRUE(ReadFile(folder / "Assets" / "Screenshots" / (std::string(name) + ".png"), bytes))
        << name;
    // The 1 by 1 size is only a placeholder, as LoadImage resizes the texture to the decoded
    // picture.
    Texture2D image(1, 1);
    ASSERT_TRUE(image.LoadImage(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    EXPECT_EQ(image.Width(), 32);
    EXPECT_EQ(image.Height(), 16);
    // The children have nothing to draw, so the texel shows the bare background, which must be
    // fully transparent and not the camera's own colour.
    EXPECT_EQ(image.GetPixel32(3, 3), Color32(0, 0, 0, 0));
  }
  EXPECT_FALSE(holder.GetTransform().GetChild(0).Owner().ActiveSelf());
  EXPECT_EQ(camera.clearFlags, CameraClearFlags::Depth);
  EXPECT_EQ(camera.backgroundColor, Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(camera.targetTexture, nullptr);
  EXPECT_THROW(Lumora::ScreenSceneView::TakeTransparentScreenshot(nullptr, 4, 4, "x.png"),
               std::invalid_argument);
}

}  // namespace
