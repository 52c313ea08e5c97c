// Hold-to-repeat and cooldown buttons pressed by real pointer events, with the game's time held.

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/button_cooldown.h"
#include "framework/core/widgets/button_cooldown_image.h"
#include "framework/core/widgets/holdable_button.h"
#include "framework/core/widgets/swap_image_toggle.h"
#include "widget_fixture.h"

namespace WidgetTesting {
namespace {

class ButtonTest : public WidgetTest {
 protected:
  template <class T>
  T& MakeButton() {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& r = Box(canvas, "Button", Vector2(0, 0), Vector2(300, 150));
    r.Owner().AddComponent<Image>();
    return r.Owner().AddComponent<T>();
  }
  // Runs frames of 0.05 s of real time, noting the time of each repeat.
  void Hold(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / 0.05f + 0.5f); ++i) {
      Frame(0.05f);
      clock += 0.05f;
    }
  }
  void Watch(Lumora::HoldableButton& b) {
    b.onHold.Add([this] { holds.push_back(clock); });
    b.onStopHolding.Add([this] { ++stops; });
    b.onClick.Add([this] { ++clicks; });
  }
  float clock = 0;
  std::vector<float> holds;
  int stops = 0, clicks = 0;
};

TEST_F(ButtonTest, HoldRepeatsFasterOnRealTimeWhileTheGameIsHeld) {
  Lumora::HoldableButton& b = MakeButton<Lumora::HoldableButton>();
  Watch(b);
  Time::SetTimeScale(0);
  Frame(0.05f);
  Down(At(Vector2(0, 0)));
  Hold(2.0f);
  // 0.5 s, then waits of 0.3, 0.25, 0.2, 0.15 and 0.1 from there on; each may run over by the
  // frame in which it ends.
  std::vector<float> waits = {0.3f, 0.25f, 0.2f, 0.15f, 0.1f, 0.1f};
  ASSERT_GE(holds.size(), waits.size() + 1);
  EXPECT_NEAR(holds[0], 0.5f, 0.06f);
  for (std::size_t i = 0; i < waits.size(); ++i)
    EXPECT_NEAR(holds[i + 1] - holds[i], waits[i], 0.06f) << i;
  Up(At(Vector2(0, 0)));
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(clicks, 1);  // the ordinary click still comes on release
  std::size_t count = holds.size();
  Hold(1.0f);
  EXPECT_EQ(holds.size(), count);
}

TEST_F(ButtonTest, ShortPressIsOnlyAClick) {
  Lumora::HoldableButton& b = MakeButton<Lumora::HoldableButton>();
  Watch(b);
  Down(At(Vector2(0, 0)));
  Hold(0.3f);
  Up(At(Vector2(0, 0)));
  EXPECT_TRUE(holds.empty());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(stops, 1);
  // Leaving the button stops holding even when no hold runs.
  Move(At(Vector2(0, 0)));
  Move(At(Vector2(500, 700)));
  EXPECT_EQ(stops, 2);
}

TEST_F(ButtonTest, NoRepeatOutlivesALockOrASecondPress) {
  Lumora::HoldableButton& b = MakeButton<Lumora::HoldableButton>();
  Watch(b);
  Down(At(Vector2(0, 0)));
  Hold(0.6f);
  EXPECT_EQ(holds.size(), 1u);
  // Locked during the hold: the repeat ends, and the release raises nothing.
  b.SetInteractable(false);
  Hold(0.5f);
  Up(At(Vector2(0, 0)));
  EXPECT_EQ(holds.size(), 1u);
  EXPECT_EQ(stops, 0);
  EXPECT_FALSE(b.IsHolding());

  // Two presses in a row, then a release while locked: nothing keeps repeating.
  b.SetInteractable(true);
  PointerData data;
  data.button = PointerButton::Left;
  b.OnPointerDown(data);
  b.OnPointerDown(data);
  Hold(0.6f);
  b.SetInteractable(false);
  b.OnPointerUp(data);
  b.SetInteractable(true);
  std::size_t count = holds.size();
  Hold(1.0f);
  EXPECT_EQ(holds.size(), count);
}

TEST_F(ButtonTest, CooldownLocksOnGameTime) {
  Lumora::ButtonCooldown& b = MakeButton<Lumora::ButtonCooldown>();
  b.CooldownValue = 2;
  int clicks = 0;
  b.onClick.Add([&] { ++clicks; });
  Frame();
  Down(At(Vector2(0, 0)));
  Up(At(Vector2(0, 0)));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b.interactable());
  Frame(0.1f, 10);
  Down(At(Vector2(0, 0)));
  Up(At(Vector2(0, 0)));
  EXPECT_EQ(clicks, 1);
  Time::SetTimeScale(0);
  Frame(0.1f, 30);
  EXPECT_FALSE(b.interactable());
  Time::SetTimeScale(1);
  Frame(0.1f, 11);
  EXPECT_TRUE(b.interactable());
}

TEST_F(ButtonTest, CooldownCanLockAtStart) {
  Lumora::ButtonCooldown& b = MakeButton<Lumora::ButtonCooldown>();
  b.IsDelayInteractable = true;
  b.DelayInteractableValue = 1;
  Frame(0.1f);
  EXPECT_FALSE(b.interactable());
  Frame(0.1f, 11);
  EXPECT_TRUE(b.interactable());
}

TEST_F(ButtonTest, CooldownEndsOnTimeWhileTheButtonIsHidden) {
  // The click closes the button's own panel, as a confirm button does; shown again later, the
  // button must be usable, not locked for good.
  Lumora::ButtonCooldown& b = MakeButton<Lumora::ButtonCooldown>();
  b.CooldownValue = 1;
  b.onClick.Add([&] { b.Owner().SetActive(false); });
  Frame();
  Down(At(Vector2(0, 0)));
  Up(At(Vector2(0, 0)));
  EXPECT_FALSE(b.interactable());
  Frame(0.1f, 11);
  b.Owner().SetActive(true);
  EXPECT_TRUE(b.interactable());

  Lumora::ButtonCooldownImage& image = MakeButton<Lumora::ButtonCooldownImage>();
  image.CooldownValue = 1;
  image.Owner().SetActive(false);
  image.StartCooldown();
  Frame(0.1f, 11);
  image.Owner().SetActive(true);
  EXPECT_TRUE(image.interactable());
}

TEST_F(ButtonTest, CooldownImageDrainsAndCountsDown) {
  Lumora::ButtonCooldownImage& b = MakeButton<Lumora::ButtonCooldownImage>();
  RectTransform& fill = Box(b, "Fill", Vector2(0, 0), Vector2(300, 150));
  RectTransform& text = Box(b, "Seconds", Vector2(0, 0), Vector2(300, 150));
  b.CooldownImage = &fill.Owner().AddComponent<Image>();
  b.CooldownText = &text.Owner().AddComponent<Label>();
  fill.Owner().SetActive(false);
  text.Owner().SetActive(false);
  b.CooldownValue = 3;
  int clicks = 0;
  b.onClick.Add([&] { ++clicks; });
  Down(At(Vector2(0, 0)));
  Up(At(Vector2(0, 0)));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(b.interactable());  // a click alone starts nothing

  b.StartCooldown();
  EXPECT_FALSE(b.interactable());
  Frame(0.1f, 11);
  EXPECT_TRUE(fill.Owner().ActiveSelf());
  EXPECT_EQ(b.CooldownText->text(), "2");
  Frame(0.1f, 21);
  EXPECT_FALSE(fill.Owner().ActiveSelf());
  EXPECT_FALSE(text.Owner().ActiveSelf());
  EXPECT_TRUE(b.interactable());
}

TEST_F(ButtonTest, SwapImageToggleFlipsOnEachClick) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& r = Box(canvas, "Switch", Vector2(0, 0), Vector2(200, 120));
  Image& image = r.Owner().AddComponent<Image>();
  r.Owner().AddComponent<Button>();
  r.Owner().SetActive(false);
  auto& t = r.Owner().AddComponent<Lumora::SwapImageToggle>();
  t.onImage = std::make_shared<Sprite>();
  t.offImage = std::make_shared<Sprite>();
  std::vector<bool> seen;
  t.onValueChanged = [&](bool on) { seen.push_back(on); };
  r.Owner().SetActive(true);
  EXPECT_EQ(image.sprite, t.onImage);
  Down(At(Vector2(0, 0)));
  Up(At(Vector2(0, 0)));
  EXPECT_EQ(image.sprite, t.offImage);
  Down(At(Vector2(0, 0)));
  Up(At(Vector2(0, 0)));
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_EQ(image.sprite, t.onImage);
}

}  // namespace
}  // namespace WidgetTesting
