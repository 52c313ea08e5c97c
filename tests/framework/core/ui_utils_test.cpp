#include "framework/core/scene/ui_utils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "runtime_fixture.h"

namespace Lumora {
namespace {

using Engine::Vector2;

class UiUtilsTest : public CoreTesting::RuntimeTest {
 protected:
  static Engine::RectTransform& Rect(const char* name, Engine::Transform* parent, Vector2 size) {
    Engine::SceneObject& o = Engine::SceneObject::Create(name);
    if (parent) o.GetTransform().SetParent(parent, false);
    Engine::RectTransform& rect = o.AddComponent<Engine::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
  }
};

// A 100 × 100 viewport with the element's centre brought under the viewport's centre. Along an
// axis where the content is no larger than the viewport there is nothing to scroll, and that
// axis keeps its position instead of dividing by a range of zero.
TEST_F(UiUtilsTest, ScrollToAnElementAlongTheAxesThatScroll) {
  struct Case {
    const char* name;
    Vector2 contentSize, elementAt;
    bool scrollsX, scrollsY;
    Vector2 expected;  // NAN: the view's own position on that axis
  };
  const Case cases[] = {
      {"tall", {100, 400}, {0, 60}, true, true, {NAN, 0.7f}},
      {"wide", {400, 100}, {60, 0}, true, true, {0.7f, NAN}},
      {"smaller both ways", {50, 50}, {10, 10}, true, true, {NAN, NAN}},
      {"tall, vertical only", {100, 400}, {0, -30}, false, true, {NAN, 0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::RectTransform& viewport = Rect("viewport", nullptr, {100, 100});
    Engine::RectTransform& content = Rect("content", &viewport.GetTransform(), c.contentSize);
    Engine::RectTransform& element = Rect("element", &content.GetTransform(), {10, 10});
    element.SetAnchoredPosition(c.elementAt);
    Engine::ScrollRect& scroll = viewport.Owner().AddComponent<Engine::ScrollRect>();
    scroll.viewport = &viewport;
    scroll.content = &content;
    scroll.horizontal = c.scrollsX;
    scroll.vertical = c.scrollsY;
    const Vector2 before = scroll.normalizedPosition();
    for (bool clamped : {true, false}) {
      const Vector2 n = UIUtils::CalculateScrollNormalized(scroll, element, RectPivot::Center,
                                                           RectPivot::Center, clamped);
      EXPECT_NEAR(n.x, std::isnan(c.expected.x) ? before.x : c.expected.x, 1e-5f);
      EXPECT_NEAR(n.y, std::isnan(c.expected.y) ? before.y : c.expected.y, 1e-5f);
    }
  }
}

}  // namespace
}  // namespace Lumora
