/*
 * Builds small canvases of overlapping images and asks the event system which object lies on top
 * at a chosen point. Most tests change one property between two queries at the same point, so a
 * changed answer comes from that property alone. The panels overlap only partly, and the offsets
 * from the centre pick the strip where just the wanted ones cover each other. The last test sends
 * whole taps instead, to show when the world raycast is used.
 */
#include "engine/graphics/sorting_layers.h"
#include "engine/input/event_handlers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace {

using namespace UiTesting;

// The middle of the fixture's 1080 x 1920 screen. The canvas scale is 1 there, so a panel's offset
// in units can be added to this point as pixels.
const Vector2 kCentre(540, 960);

TEST_F(UiTest, TheTopmostCanvasThenTheLastDrawnSiblingTakesTheHit) {
  Canvas& back = MakeCanvas("Back", 0);
  Canvas& front = MakeCanvas("Front", 5);
  Canvas& same = MakeCanvas("Same", 0);  // same order as Back, later in the hierarchy
  Image& a = Panel(back, "A", {0, 0}, {400, 400});
  Image& b = Panel(back, "B", {0, 0}, {400, 400});
  // C spans x 640 to 1040 and B spans 340 to 740, so they share the strip 640 to 740. The query at
  // 540 + 150 = 690 falls in it. D overlaps B the same way in y, from 1060 to 1160, and is queried
  // at 1110.
  Image& c = Panel(same, "C", {300, 0}, {400, 400});
  Image& d = Panel(front, "D", {0, 300}, {400, 400});
  (void)a;

  EXPECT_EQ(TopAt(kCentre), &b.Owner());                    // B is drawn after A
  EXPECT_EQ(TopAt(kCentre + Vector2(150, 0)), &c.Owner());  // Same is above Back
  EXPECT_EQ(TopAt(kCentre + Vector2(0, 150)), &d.Owner());  // Front's order beats both
  front.sortingOrder = -1;
  EXPECT_EQ(TopAt(kCentre + Vector2(0, 150)), &b.Owner());
  // Back and Same both have order 0, so their place in the hierarchy decides. Once Same comes
  // first, Back is drawn later and B wins at the same point.
  same.Owner().GetTransform().SetAsFirstSibling();
  EXPECT_EQ(TopAt(kCentre + Vector2(150, 0)), &b.Owner());
  EXPECT_EQ(TopAt(Vector2(5, 5)), nullptr);
}

TEST_F(UiTest, ANestedCanvasThatSortsOnItsOwnLiesOverHigherRoots) {
  Canvas& main = MakeCanvas("Main", 0);
  Canvas& hud = MakeCanvas("Hud", 5);
  Image& bar = Panel(hud, "Bar", {0, 0}, {600, 600});
  Image& frame = Panel(main, "Frame", {0, 0}, {800, 800});
  Canvas& popup = frame.Owner().AddComponent<Canvas>();
  frame.Owner().AddComponent<CanvasRaycaster>();
  Image& card = Panel(frame, "Card", {0, 0}, {400, 400});

  EXPECT_EQ(TopAt(kCentre), &bar.Owner());  // nested, the frame is part of Main below Hud
  // Until this flag is set the nested canvas sorts with its root. With it, order 10 is compared
  // directly with Hud's 5.
  popup.overrideSorting = true;
  popup.sortingOrder = 10;
  EXPECT_EQ(TopAt(kCentre), &card.Owner());
  // x = 790 is outside Card, which ends at 740, but inside both Bar (to 840) and Frame (to 940),
  // so the answer tells those two apart.
  EXPECT_EQ(TopAt(kCentre + Vector2(250, 0)), &frame.Owner());  // its own graphic goes with it
  EXPECT_EQ(Canvas::DrawOrder(), (std::vector<Canvas*>{&main, &hud, &popup}));
  // Groups above the nested canvas still count.
  main.Owner().AddComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(TopAt(kCentre), &bar.Owner());
}

TEST_F(UiTest, ACanvasOnALaterSortingLayerDrawsAndTakesHitsAboveHigherOrders) {
  // The sorting layers are static state that the fixture does not reset by name, so the test
  // clears them before and after. The checks are EXPECTs, which do not return early, so the
  // closing reset runs even when one fails.
  SortingLayers::Reset();
  const int overlay = SortingLayers::Add("Overlay");
  Canvas& hud = MakeCanvas("Hud", 5);
  Canvas& toast = MakeCanvas("Toast", 0);
  Panel(hud, "Bar", {0, 0}, {600, 600});
  Image& note = Panel(toast, "Note", {0, 0}, {400, 400});
  // The layer is compared before the order: Toast has order 0 against Hud's 5 and still comes out
  // on top.
  toast.sortingLayerID = overlay;
  EXPECT_EQ(Canvas::DrawOrder(), (std::vector<Canvas*>{&hud, &toast}));
  EXPECT_EQ(TopAt(kCentre), &note.Owner());
  SortingLayers::Reset();
}

TEST_F(UiTest, TargetsGroupsAndMasksDecideWhatIsHit) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& below = Panel(canvas, "Below", {0, 0}, {1000, 1000});
  Image& cover = Panel(canvas, "Cover", {0, 0}, {600, 600});

  cover.raycastTarget = false;
  EXPECT_EQ(TopAt(kCentre), &below.Owner());
  cover.raycastTarget = true;
  CanvasGroup& group = cover.Owner().AddComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_EQ(TopAt(kCentre), &below.Owner());
  group.blocksRaycasts = true;
  EXPECT_EQ(TopAt(kCentre), &cover.Owner());

  // A child reaching out of a masked parent is hit only inside the mask.
  cover.Owner().AddComponent<RectMask>();
  // Wide spans x 90 to 990, while the mask on Cover ends at 840. The point at 790 is inside both.
  // The point at 940 is inside Wide but cut off by the mask, so it falls through to Below.
  RectTransform& wide = Box(cover, "Wide", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 100});
  Image& child = wide.Owner().AddComponent<Image>();
  EXPECT_EQ(TopAt(kCentre + Vector2(250, 0)), &child.Owner());
  EXPECT_EQ(TopAt(kCentre + Vector2(400, 0)), &below.Owner());
  // A group that ignores its parents blocks again below one that lets hits through.
  group.blocksRaycasts = false;
  EXPECT_EQ(TopAt(kCentre + Vector2(250, 0)), &below.Owner());
  CanvasGroup& own = child.Owner().AddComponent<CanvasGroup>();
  own.ignoreParentGroups = true;
  EXPECT_EQ(TopAt(kCentre + Vector2(250, 0)), &child.Owner());
  // An inactive branch is never hit.
  cover.Owner().SetActive(false);
  EXPECT_EQ(TopAt(kCentre + Vector2(250, 0)), &below.Owner());
}

// Records pointer notices on a world object.
class WorldProbe : public Component, public PointerDownHandler, public PointerClickHandler {
 public:
  int downs = 0, clicks = 0;
  void OnPointerDown(PointerData&) override { ++downs; }
  void OnPointerClick(PointerData&) override { ++clicks; }
};

TEST_F(UiTest, WhatTheInterfaceDoesNotTakeGoesToTheWorld) {
  Canvas& canvas = MakeCanvas("Canvas");
  Button& button = Panel(canvas, "Button", {0, 0}, {300, 300}).Owner().AddComponent<Button>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  SceneObject& balloon = SceneObject::Create("Balloon");
  WorldProbe& probe = balloon.AddComponent<WorldProbe>();
  // This raycast reports a hit at every point, so only the interface's precedence can keep the
  // balloon from getting the first tap. The lambda refers to the balloon without owning it and
  // must not run after that object is gone.
  EventSystem::Current().SetWorldRaycast([&](Vector2, PointerHit& hit) {
    hit.object = &balloon;
    hit.distance = 3;
    return true;
  });

  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(probe.downs, 0);
  // After the release the event system may either still hold pointer 0 over the widget or have
  // dropped it; both are accepted.
  EXPECT_TRUE(EventSystem::Current().IsPointerOverWidget(0) ||
              EventSystem::Current().Pointer(0) == nullptr);
  Tap(Vector2(100, 100));
  EXPECT_EQ(probe.downs, 1);
  EXPECT_EQ(probe.clicks, 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
