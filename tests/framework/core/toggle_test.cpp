// The sliding switch and the older frame-time hold button.

#include <memory>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/widgets/hold_button.h"
#include "framework/core/widgets/toggle_btn.h"
#include "widget_fixture.h"

namespace WidgetTesting {
namespace {

using ToggleTest = WidgetTest;

TEST_F(ToggleTest, SwitchSlidesAndSwapsItsSpriteAfterTheSlide) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& r = Box(canvas, "Switch", Vector2(0, 0), Vector2(200, 120));
  Image& bg = r.Owner().AddComponent<Image>();
  r.Owner().AddComponent<Button>();
  RectTransform& knob = Box(r, "Knob", Vector2(0, 0), Vector2(60, 60));
  Lumora::ToggleBtn& t = r.Owner().AddComponent<Lumora::ToggleBtn>();
  t._btnTranform = &r;
  t._toggleTransform = &knob;
  t._onButtonSprite = std::make_shared<Sprite>();
  t._offButtonSprite = std::make_shared<Sprite>();
  int toggles = 0;
  // Starts as true so that the false expected later can come from the callback alone.
  bool stateSeen = true;
  t.Initialize(false, [&] {
    ++toggles;
    stateSeen = t.IsOn();  // raised before the flip
  });
  // The knob rests at x = -17 when off and slides to 17 when on.
  EXPECT_EQ(knob.anchoredPosition(), Vector2(-17, 0));
  EXPECT_EQ(bg.sprite, t._offButtonSprite);

  Down(At(Vector2(0, 0)));
  Up(At(Vector2(0, 0)));
  EXPECT_EQ(toggles, 1);
  EXPECT_FALSE(stateSeen);
  EXPECT_TRUE(t.IsOn());
  EXPECT_EQ(bg.sprite, t._offButtonSprite);  // not until the knob arrives
  // Three frames give the slide 0.3 s, after which the knob has arrived and the sprite may change.
  Frame(0.1f, 3);
  EXPECT_EQ(knob.GetTransform().localPosition(), Vector3(17, 0, 0));
  EXPECT_EQ(bg.sprite, t._onButtonSprite);

  // Initialising again replaces the action and leaves one click listener.
  int other = 0;
  t.Initialize(true, [&] { ++other; });
  t.Initialize(true, [&] { ++other; });
  Down(At(Vector2(0, 0)));
  Up(At(Vector2(0, 0)));
  // The first action was replaced, so toggles stays at 1; a listener left from either earlier call
  // would have made one click act more than once.
  EXPECT_EQ(toggles, 1);
  EXPECT_EQ(other, 1);
  Frame(0.1f, 3);
  EXPECT_FALSE(t.IsOn());
  EXPECT_EQ(bg.sprite, t._offButtonSprite);
}

TEST_F(ToggleTest, HoldButtonCountsATapAsOneRepeat) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& r = Box(canvas, "Hold", Vector2(0, 0), Vector2(200, 120));
  r.Owner().AddComponent<Image>();
  Lumora::HoldButton& h = r.Owner().AddComponent<Lumora::HoldButton>();
  h.requiredHoldTime = 0.4f;
  int holds = 0, stops = 0;
  h.onHold.Add([&] { ++holds; });
  h.onStopHolding.Add([&] { ++stops; });
  Down(At(Vector2(0, 0)));
  // 0.2 s is less than the required 0.4 s, so the single hold counted here comes from the release.
  Frame(0.1f, 2);
  Up(At(Vector2(0, 0)));
  EXPECT_EQ(holds, 1);
  EXPECT_EQ(stops, 1);

  // A long hold repeats, and with a short required time also counts once more at release.
  Down(At(Vector2(0, 0)));
  Frame(0.1f, 20);
  // The tap above already counted one, so it is taken off.
  int repeats = holds - 1;
  // One repeat per 0.4 s would give 5 in these 2 s; more than 5 means the repeats come faster than
  // that.
  EXPECT_GT(repeats, 5);
  Up(At(Vector2(0, 0)));
  // One for the tap, the repeats, and one more at release: with 7 repeats, holds goes from 8 to 9.
  EXPECT_EQ(holds, repeats + 2);
  // Once released, further frames must add nothing.
  Frame(0.1f, 5);
  EXPECT_EQ(holds, repeats + 2);
}

}  // namespace
}  // namespace WidgetTesting
