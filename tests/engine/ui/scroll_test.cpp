/*
 * Drags a list with the pointer and follows the content's anchored position, with and without
 * frames running in between. MakeList builds the same view for both tests, and only the movement
 * type differs. The elastic test needs frames for the glide and the spring, while the clamped one
 * reads its positions straight after the moves.
 */
#include "engine/scene/frame_loop.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_renderer.h"
#include "ui_fixture.h"

namespace {

using namespace UiTesting;

// Plain pointers into the scene; the components belong to their scene objects.
struct ScrollParts {
  ScrollRect* scroll;
  RectTransform* content;
};

// A 600 x 400 view over a 600 x 1600 list, top aligned, that only scrolls vertically.
ScrollParts MakeList(Canvas& canvas, ScrollRect::MovementType movement) {
  Image& view = UiTest::Panel(canvas, "View", {0, 0}, {600, 400});
  view.Owner().AddComponent<RectMask>();
  // Anchor and pivot are both at the top edge, so an anchored y of 0 shows the top of the list and
  // scrolling down raises it. The bottom is reached at 1600 - 400 = 1200.
  RectTransform& content =
      UiTest::Box(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1600}, {0.5f, 1});
  content.Owner().AddComponent<Image>();
  ScrollRect& scroll = view.Owner().AddComponent<ScrollRect>();
  scroll.content = &content;
  scroll.horizontal = false;
  scroll.movementType = movement;
  return {&scroll, &content};
}

TEST_F(UiTest, AFlickGlidesAndSlowsAndAnOverPullSpringsBack) {
  Canvas& canvas = MakeCanvas("Canvas");
  ScrollParts list = MakeList(canvas, ScrollRect::MovementType::Elastic);
  ScrollRect& scroll = *list.scroll;
  const float x = 540, top = 960;
  // A fast upward drag over a few frames, then a release: the list glides on.
  Down(Vector2(x, top - 100));
  // Five moves of 40 pixels, one per frame of 1/60 s, make 200 pixels of travel at 40 * 60 = 2400
  // a second. These are the 200 and the 2400 checked below.
  for (int i = 1; i <= 5; ++i) {
    Move(Vector2(x, top - 100 + 40.0f * i));
    FrameLoop::RunFrame(1.0f / 60);
  }
  Up(Vector2(x, top + 100));
  float released = list.content->anchoredPosition().y;
  EXPECT_NEAR(released, 200, 0.01f);
  EXPECT_GT(scroll.velocity.y, 500);
  FrameLoop::RunFrames(30);
  float glided = list.content->anchoredPosition().y;
  EXPECT_GT(glided, released + 100);
  EXPECT_LT(std::fabs(scroll.velocity.y), 2400);
  FrameLoop::RunFrames(600);
  EXPECT_EQ(scroll.velocity.y, 0.0f);
  EXPECT_LE(list.content->anchoredPosition().y, 1200.5f);  // never left past the bottom

  // Pulled down past the top, it follows less than the finger and springs back.
  scroll.SetVerticalNormalizedPosition(1);
  Down(Vector2(x, top));
  Move(Vector2(x, top - 20));
  Move(Vector2(x, top - 300));
  float pulled = list.content->anchoredPosition().y;
  // The finger is 300 below the press, so a list that followed it fully would stand at -300.
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -300);
  Up(Vector2(x, top - 300));
  FrameLoop::RunFrames(120);
  EXPECT_NEAR(list.content->anchoredPosition().y, 0, 1.0f);
}

TEST_F(UiTest, AClampedListStopsAtItsEnds) {
  Canvas& canvas = MakeCanvas("Canvas");
  ScrollParts list = MakeList(canvas, ScrollRect::MovementType::Clamped);
  Down(Vector2(540, 960));
  Move(Vector2(540, 940));
  Move(Vector2(540, 600));
  EXPECT_EQ(list.content->anchoredPosition().y, 0.0f);
  // The finger ends 2600 - 960 = 1640 above the press, further than the 1200 the list can travel.
  // The position is cut there, which is normalized position 0.
  Move(Vector2(540, 2600));
  Up(Vector2(540, 2600));
  EXPECT_NEAR(list.content->anchoredPosition().y, 1200, 0.01f);
  EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
}

}  // namespace
