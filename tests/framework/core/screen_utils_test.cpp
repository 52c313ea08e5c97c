// Fitting to the safe area, and clearing a container.

#include "framework/core/widgets/safe_area.h"
#include "framework/core/widgets/scene_object_extension.h"
#include "widget_fixture.h"

namespace WidgetTesting {
namespace {

using ScreenUtilsTest = WidgetTest;

TEST_F(ScreenUtilsTest, SafeAreaBecomesTheAnchorsOnce) {
  UiScreen::Set(Vector2Int{1000, 2000}, Rect(0, 100, 1000, 1800));
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& r = Box(canvas, "Safe", Vector2(0, 0), Vector2(0, 0));
  SafeArea& s = r.Owner().AddComponent<SafeArea>();
  EXPECT_EQ(r.anchorMin(), Vector2(0, 0.05f));
  EXPECT_EQ(r.anchorMax(), Vector2(1, 0.95f));
  EXPECT_EQ(s.minAnchor, Vector2(0, 0.05f));
  UiScreen::Set(Vector2Int{1000, 2000});
  Frame();
  EXPECT_EQ(r.anchorMin(), Vector2(0, 0.05f));
}

TEST_F(ScreenUtilsTest, DestroyAllChildrenActsAtOnce) {
  SceneObject& parent = SceneObject::Create("List");
  SceneObjectExtension::DestroyAllChildren(parent);  // none: nothing happens
  for (int i = 0; i < 3; ++i)
    SceneObject::Create("Row").GetTransform().SetParent(&parent.GetTransform(), false);
  SceneObjectExtension::DestroyAllChildren(parent);
  EXPECT_EQ(parent.GetTransform().childCount(), 0);
  EXPECT_TRUE(InternetUtils::IsAvailable());
}

}  // namespace
}  // namespace WidgetTesting
