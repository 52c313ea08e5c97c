// Fitting to the safe area, clearing a container, and signs that face the camera.

#include "engine/graphics/camera_component.h"
#include "framework/core/widgets/internet_utils.h"
#include "framework/core/widgets/rotate_at_camera.h"
#include "framework/core/widgets/safe_area.h"
#include "framework/core/widgets/scene_object_extension.h"
#include "widget_fixture.h"

namespace WidgetTesting {
namespace {

using ScreenUtilsTest = WidgetTest;

TEST_F(ScreenUtilsTest, SafeAreaBecomesTheAnchorsOnce) {
  // The safe part runs from y = 100 to 100 + 1800 = 1900 on a screen 2000 high, hence the anchors
  // 0.05 and 0.95. It must be set before the component is added, as the anchors are checked
  // without a frame between.
  UiScreen::Set(Vector2Int{1000, 2000}, Rect(0, 100, 1000, 1800));
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& r = Box(canvas, "Safe", Vector2(0, 0), Vector2(0, 0));
  Lumora::SafeArea& s = r.Owner().AddComponent<Lumora::SafeArea>();
  EXPECT_EQ(r.anchorMin(), Vector2(0, 0.05f));
  EXPECT_EQ(r.anchorMax(), Vector2(1, 0.95f));
  EXPECT_EQ(s.minAnchor, Vector2(0, 0.05f));
  // The screen changes after the fit, and the anchors must stay as they were.
  UiScreen::Set(Vector2Int{1000, 2000});
  Frame();
  EXPECT_EQ(r.anchorMin(), Vector2(0, 0.05f));
}

TEST_F(ScreenUtilsTest, DestroyAllChildrenActsAtOnce) {
  SceneObject& parent = SceneObject::Create("List");
  Lumora::SceneObjectExtension::DestroyAllChildren(parent);  // none: nothing happens
  for (int i = 0; i < 3; ++i)
    SceneObject::Create("Row").GetTransform().SetParent(&parent.GetTransform(), false);
  Lumora::SceneObjectExtension::DestroyAllChildren(parent);
  // No frame runs before this check, so a destruction put off to the end of the frame would still
  // count three rows.
  EXPECT_EQ(parent.GetTransform().childCount(), 0);
  EXPECT_TRUE(Lumora::InternetUtils::IsAvailable());
}

TEST_F(ScreenUtilsTest, SignTurnsItsBackToTheCamera) {
  SceneObject& cam = SceneObject::Create("Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<CameraComponent>();
  // The camera stands 5 above and 10 behind the sign. The direction from camera to sign is (0, -5,
  // 10), which becomes (0, 0, 1) once the height is dropped; with the height kept, forward.y would
  // be about -0.45.
  cam.GetTransform().SetPosition(Vector3(0, 5, -10));
  SceneObject& sign = SceneObject::Create("Sign");
  sign.AddComponent<Lumora::RotateAtCamera>();
  Frame();
  // Forward points away from the camera, level with the ground.
  Vector3 forward = sign.GetTransform().rotation() * Vector3(0, 0, 1);
  EXPECT_NEAR(forward.x, 0, 1e-5f);
  EXPECT_NEAR(forward.y, 0, 1e-5f);
  EXPECT_NEAR(forward.z, 1, 1e-5f);
}

}  // namespace
}  // namespace WidgetTesting
