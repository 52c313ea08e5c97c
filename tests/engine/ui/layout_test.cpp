/*
 * Checks where layout groups put their children and how a fitted list scrolls. Each test builds a
 * small tree, sets the group's options, calls LayoutRebuild::Run and compares the resulting
 * rectangles, read through Placed, with sums worked out by hand. Options changed afterwards are
 * followed by another Run before the rectangles are read again. Child sizes set at creation are
 * mostly arbitrary, since the groups that control size overwrite them.
 */
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace {

using namespace UiTesting;

// Children's rectangles relative to the group's top left corner, y growing downward.
std::vector<Rect> Placed(RectTransform& group) {
  // Screen rectangles have y growing upward, so the distance down from the group's top is the
  // difference of the two yMax values.
  Rect g = group.ScreenRect();
  std::vector<Rect> out;
  for (RectTransform* c : LayoutSizes::Children(group)) {
    Rect r = c->ScreenRect();
    out.push_back(Rect(r.x - g.x, g.yMax() - r.yMax(), r.width, r.height));
  }
  return out;
}

void ExpectRects(const std::vector<Rect>& actual, const std::vector<Rect>& expected) {
  // Stops this helper before the loop could index past the shorter list; the calling test itself
  // carries on.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 0.01f) << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 0.01f) << i;
    EXPECT_NEAR(actual[i].width, expected[i].width, 0.01f) << i;
    EXPECT_NEAR(actual[i].height, expected[i].height, 0.01f) << i;
  }
}

TEST_F(UiTest, ARowSharesItsWidthByPreferredAndFlexibleSizes) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& row = Box(canvas, "Row", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 200});
  auto& h = row.Owner().AddComponent<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom: the children start at x 20 and y 10, and are 200 - 20 =
  // 180 high.
  h.padding = {20, 20, 10, 10};
  h.spacing = 10;
  h.controlChildWidth = h.controlChildHeight = true;
  h.expandChildWidth = false;
  float preferred[] = {100, 200, 300};
  // The -1 leaves the first child without a flexible size, so it stays at its preferred 100. The
  // others get 85 and 255 of the spare 340, making 285 and 555.
  float flexible[] = {-1, 1, 3};
  for (int i = 0; i < 3; ++i) {
    auto& e = Box(row, "C" + std::to_string(i), {0, 0}, {0, 0}, {0, 0}, {50, 50})
                  .Owner()
                  .AddComponent<LayoutElement>();
    e.preferredWidth = preferred[i];
    e.flexibleWidth = flexible[i];
  }
  LayoutRebuild::Run(row.Owner());
  // 1000 less padding and spacing leaves 940; preferred take 600, the other 340 go 1:3.
  ExpectRects(Placed(row), {{20, 10, 100, 180}, {130, 10, 285, 180}, {425, 10, 555, 180}});
  // Padding, preferred widths and two gaps; the flexible shares are not part of it.
  EXPECT_FLOAT_EQ(h.PreferredSize(0), 40 + 600 + 20);

  // Children that keep their own size sit in slots widened by force-expand, centred.
  h.controlChildWidth = h.controlChildHeight = false;
  h.expandChildWidth = true;
  h.childAlignment = BoxAlignment::Center;
  // The first run wrote its own sizes into the children, so they are set again here now that the
  // group no longer controls them.
  for (RectTransform* c : LayoutSizes::Children(row)) c->SetSizeDelta({100, 50});
  LayoutRebuild::Run(row.Owner());
  // 940 - 300 = 640 spare, 213.33 to each slot; each child in the middle of its slot.
  float slot = 640.0f / 3;
  // The first child is at 20 + 106.67 = 126.67. The second slot starts at 20 + 313.33 + 10, which
  // puts its child at 450.
  ExpectRects(Placed(row), {{20 + slot / 2, 75, 100, 50},
                            {20 + 100 + 10 + slot * 1.5f, 75, 100, 50},
                            {20 + 200 + 20 + slot * 2.5f, 75, 100, 50}});
}

TEST_F(UiTest, AFittedColumnGrowsWithItsChildrenAndScrolls) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& view = Box(canvas, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 500});
  // Stretched across the view's top edge with its pivot at the top, so the list takes the view's
  // width of 600 and grows downward as the fitter sets its height.
  RectTransform& list = Box(view, "List", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  auto& v = list.Owner().AddComponent<VerticalLayoutGroup>();
  v.spacing = 20;
  v.padding = {0, 0, 30, 30};
  v.controlChildHeight = v.controlChildWidth = true;
  v.expandChildHeight = false;
  list.Owner().AddComponent<ContentSizeFitter>().verticalFit =
      ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 5; ++i) {
    auto& e = Box(list, "Item" + std::to_string(i), {0, 0}, {0, 0}, {0, 0}, {10, 10})
                  .Owner()
                  .AddComponent<LayoutElement>();
    e.preferredHeight = 150;
  }
  LayoutRebuild::Run(canvas.Owner());
  EXPECT_FLOAT_EQ(list.rect().height, 60 + 5 * 150 + 4 * 20);
  Rect third = Placed(list)[2];
  // Two items of 150, each followed by a gap of 20, come before the third.
  EXPECT_FLOAT_EQ(third.y, 30 + 2 * 170);
  EXPECT_FLOAT_EQ(third.width, 600);

  ScrollRect& scroll = view.Owner().AddComponent<ScrollRect>();
  scroll.content = &list;
  scroll.horizontal = false;
  // Position 1 is the top and 0 the bottom. The list is 890 high in a view of 500, so there are
  // 390 units to scroll.
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top
  scroll.SetVerticalNormalizedPosition(0);
  // Fully scrolled, the list's bottom edge meets the view's.
  EXPECT_NEAR(list.ScreenRect().y, view.ScreenRect().y, 0.01f);
  scroll.SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(UiTest, AGridFillsRowsFromItsCorner) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& grid = Box(canvas, "Grid", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 700});
  auto& g = grid.Owner().AddComponent<GridLayoutGroup>();
  g.cellSize = {200, 100};
  g.spacing = {10, 20};
  g.padding = {5, 5, 5, 5};
  // The cells start at 1 x 1 so that any other size must come from cellSize.
  for (int i = 0; i < 5; ++i) Box(grid, "Cell" + std::to_string(i), {0, 0}, {0, 0}, {0, 0}, {1, 1});
  LayoutRebuild::Run(grid.Owner());
  // 690 wide fits three 200-wide cells with 10 between.
  EXPECT_EQ(g.GridSize().x, 3);
  ExpectRects(Placed(grid), {{5, 5, 200, 100},
                             {215, 5, 200, 100},
                             {425, 5, 200, 100},
                             {5, 125, 200, 100},
                             {215, 125, 200, 100}});
  g.constraint = GridLayoutGroup::Constraint::FixedColumns;
  g.fixedCount = 2;
  g.origin = GridLayoutGroup::Corner::TopRight;
  g.fillAxis = GridLayoutGroup::Axis::Horizontal;
  LayoutRebuild::Run(grid.Owner());
  std::vector<Rect> placed = Placed(grid);
  // The two columns still start at the left padding, and the corner sets the order inside them:
  // the first cell takes the right column at 5 + 210, not the group's right edge.
  EXPECT_FLOAT_EQ(placed[0].x, 215);  // first cell on the right
  EXPECT_FLOAT_EQ(placed[1].x, 5);
  // Five cells in two columns make three rows, so the last cell is two row steps of 120 down.
  EXPECT_FLOAT_EQ(placed[4].y, 5 + 2 * 120);
  EXPECT_FLOAT_EQ(g.PreferredSize(1), 10 + 3 * 100 + 2 * 20);
}

}  // namespace
