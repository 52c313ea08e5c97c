/*
 * Checks the helpers that anchor and measure UI rectangles, the corners of box colliders, and the
 * comparison of GUI contents. The first two tests build scene objects under the runtime fixture,
 * while the content test needs only plain values.
 */
#include "framework/core/scene/ui_extensions.h"

#include "framework/core/scene/gui_content.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "runtime_fixture.h"

namespace Lumora {
namespace {

using namespace ObjectExtensions;

class UiExtensionsTest : public CoreTesting::RuntimeTest {};

TEST_F(UiExtensionsTest, FullParentAnchoringAndScreenRectangles) {
  Engine::SceneObject& canvasObject = Engine::SceneObject::Create("canvas");
  Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
  canvas.renderMode = Engine::Canvas::RenderMode::World;
  Engine::SceneObject& panel = Engine::SceneObject::Create("panel");
  panel.GetTransform().SetParent(&canvasObject.GetTransform(), false);
  Engine::RectTransform& rect = panel.AddComponent<Engine::RectTransform>();
  SetFullParent(rect);
  EXPECT_EQ(rect.anchorMin(), (Engine::Vector2{0, 0}));
  EXPECT_EQ(rect.anchorMax(), (Engine::Vector2{1, 1}));
  EXPECT_EQ(rect.offsetMax(), (Engine::Vector2{0, 0}));
  // SetPivot returns the very rectangle it was given, so calls can be chained.
  EXPECT_EQ(&SetPivot(rect, 0, 1), &rect);
  EXPECT_EQ(rect.pivot(), (Engine::Vector2{0, 1}));
  // Under this World mode canvas the screen rectangle comes back with zero x and zero width.
  const Engine::Rect none = GetScreenRect(rect);
  EXPECT_EQ(none.width, 0);
  EXPECT_EQ(none.x, 0);
  Engine::Bounds b = GetWorldBounds(rect);
  EXPECT_EQ(GetWorldCenter(rect), b.center);
}

TEST_F(UiExtensionsTest, BoxColliderCornersRunAroundItsOffset) {
  Engine::SceneObject& go = Engine::SceneObject::Create("box");
  go.GetTransform().SetPosition({10, 0, 0});
  Engine::BoxCollider2D& box = go.AddComponent<Engine::BoxCollider2D>();
  auto local = GetLocalCorners(box);
  // Corners start at the lower left and go up, then right, then down. A box left at its defaults
  // reaches half a unit from its centre.
  EXPECT_EQ(local[0], (Engine::Vector2{-0.5f, -0.5f}));
  EXPECT_EQ(local[1], (Engine::Vector2{-0.5f, 0.5f}));
  EXPECT_EQ(local[2], (Engine::Vector2{0.5f, 0.5f}));
  // Corner 3 is (0.5, -0.5) locally, and the object's x of 10 moves it to (10.5, -0.5).
  EXPECT_EQ(GetWorldCorners(box)[3], (Engine::Vector2{10.5f, -0.5f}));
}

}  // namespace
}  // namespace Lumora

namespace Lumora {
namespace {

TEST(GuiContentTest, MissingAndEmptyContents) {
  using ObjectExtensions::GuiContent;
  const GuiContent bare, empty{std::string(), nullptr}, named{std::string("a"), nullptr};
  EXPECT_TRUE(ObjectExtensions::EqualContent(nullptr, nullptr));
  // A missing content equals a default-made one, but not one that has text.
  EXPECT_TRUE(ObjectExtensions::EqualContent(nullptr, &bare));
  EXPECT_FALSE(ObjectExtensions::EqualContent(&named, nullptr));
  // An empty string and no string at all count as different here, although IsNullOrNone accepts
  // the empty string as nothing.
  EXPECT_FALSE(ObjectExtensions::EqualContent(&empty, &bare));
  EXPECT_TRUE(ObjectExtensions::IsNullOrNone(nullptr));
  EXPECT_TRUE(ObjectExtensions::IsNullOrNone(&empty));
  EXPECT_FALSE(ObjectExtensions::IsNullOrNone(&named));
}

}  // namespace
}  // namespace Lumora
