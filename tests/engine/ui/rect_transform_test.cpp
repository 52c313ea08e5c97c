#include "engine/scene/transform.h"
#include "ui_fixture.h"

namespace {

using namespace UiTesting;

void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

// Phone, tall phone, tablet and a landscape window: the canvas keeps the reference layout in
// view, and a window wider than 3:4 gets a portrait play area in its middle.
struct Screen {
  Vector2Int size;
  float scale;
  Rect area;  // the canvas rectangle in pixels
};
const Screen kScreens[] = {
    {{1080, 1920}, 1.0f, {0, 0, 1080, 1920}},
    {{1080, 2340}, 1.0f, {0, 0, 1080, 2340}},
    {{1536, 2048}, 2048.0f / 1920.0f, {0, 0, 1536, 2048}},
    {{1920, 1080}, 0.5625f, {555, 0, 810, 1080}},
};

class RectLayout : public UiTest, public testing::WithParamInterface<Screen> {};

TEST_P(RectLayout, AnchorsAndPivotsPlaceElementsOnEveryScreen) {
  const Screen& s = GetParam();
  UiScreen::Set(s.size);
  Canvas& canvas = MakeCanvas("Canvas");
  EXPECT_NEAR(canvas.ScaleFactor(), s.scale, 1e-5f);
  ExpectRect(canvas.Rect().ScreenRect(), s.area);

  // A top bar stretched across, 200 units high.
  RectTransform& bar = Box(canvas, "Bar", {0, 1}, {1, 1}, {0, 0}, {0, 200}, {0.5f, 1});
  ExpectRect(bar.ScreenRect(),
             {s.area.x, s.area.yMax() - 200 * s.scale, s.area.width, 200 * s.scale});
  // A button 40 units in from the bottom right corner.
  RectTransform& corner = Box(canvas, "Corner", {1, 0}, {1, 0}, {-40, 40}, {240, 120}, {1, 0});
  ExpectRect(corner.ScreenRect(),
             {s.area.xMax() - 280 * s.scale, 40 * s.scale, 240 * s.scale, 120 * s.scale});
  // A panel stretched with margins, and a centred child inside it.
  RectTransform& panel = Box(canvas, "Panel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  panel.SetOffsetMin({60, 300});
  panel.SetOffsetMax({-60, -300});
  ExpectRect(panel.ScreenRect(), {s.area.x + 60 * s.scale, 300 * s.scale,
                                  s.area.width - 120 * s.scale, s.area.height - 600 * s.scale});
  RectTransform& inner = Box(panel, "Inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {200, 100});
  Vector2 centre = s.area.center() + Vector2(0, 100 * s.scale);
  ExpectRect(inner.ScreenRect(),
             {centre.x - 100 * s.scale, centre.y - 50 * s.scale, 200 * s.scale, 100 * s.scale});
}

INSTANTIATE_TEST_SUITE_P(Screens, RectLayout, testing::ValuesIn(kScreens));

TEST_F(UiTest, OffsetsSizesAndOutsideMovesStayConsistent) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& r = Box(canvas, "R", {0.25f, 0.5f}, {0.75f, 0.5f}, {10, 20}, {-40, 100}, {0, 0});
  EXPECT_FLOAT_EQ(r.rect().width, 540 - 40);
  EXPECT_EQ(r.offsetMin(), Vector2(10, 20));
  EXPECT_EQ(r.offsetMax(), Vector2(10 - 40, 120));
  r.SetOffsetMax({0, 200});
  EXPECT_EQ(r.offsetMin(), Vector2(10, 20));
  EXPECT_FLOAT_EQ(r.rect().width, 540 - 10);
  EXPECT_FLOAT_EQ(r.rect().height, 180);

  // A tween that moves the Transform moves the anchored position with it, and the parent's
  // resize keeps that anchored position.
  Vector3 local = r.GetTransform().localPosition();
  r.GetTransform().SetLocalPosition(local + Vector3(5, -5, 0));
  EXPECT_EQ(r.anchoredPosition(), Vector2(15, 15));
  UiScreen::Set(Vector2Int{1080, 2340});
  canvas.UpdateRoot();
  EXPECT_EQ(r.anchoredPosition(), Vector2(15, 15));
  EXPECT_NEAR(r.ScreenRect().y, 2340 / 2.0f + 15, 0.01f);

  r.SetSizeAlong(RectTransform::Axis::Horizontal, 300);
  EXPECT_FLOAT_EQ(r.rect().width, 300);
  r.PlaceAtParentEdge(RectTransform::Edge::Top, 50, 80);
  EXPECT_NEAR(r.ScreenRect().yMax(), 2340 - 50, 0.01f);
  EXPECT_NEAR(r.ScreenRect().height, 80, 0.01f);
}

}  // namespace
