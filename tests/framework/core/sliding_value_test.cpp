// Number labels that count toward a new value on game time, and the slider's value label.

#include "framework/core/widgets/sliding_value.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/value_slider.h"
#include "widget_fixture.h"

namespace WidgetTesting {
namespace {

class SlidingValueTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& r = Box(canvas, "Coins", Vector2(0, 0), Vector2(300, 100));
    // Label and SlidingValue share one object, so deactivating the label's owner stops the
    // counting component as well.
    label = &r.Owner().AddComponent<Label>();
    value = &r.Owner().AddComponent<Lumora::SlidingValue>();
    value->_valueTxt = label;
  }
  Label* label = nullptr;
  Lumora::SlidingValue* value = nullptr;
};

TEST_F(SlidingValueTest, CountsToTheTargetOnGameTime) {
  value->Initialize(500, "{0} $");
  EXPECT_EQ(label->text(), "500 $");
  // The target becomes 500 + 1500 = 2000. After five frames, 0.5 s, the count must still be on its
  // way.
  value->AddValue(1500);
  Frame(0.1f, 5);
  EXPECT_GT(value->CurrentValue(), 500);
  EXPECT_LT(value->CurrentValue(), 2000);
  // With no game time passing, the value must stand still exactly, so it is compared without a
  // tolerance.
  Time::SetTimeScale(0);
  double held = value->CurrentValue();
  Frame(0.1f, 5);
  EXPECT_EQ(value->CurrentValue(), held);
  Time::SetTimeScale(1);
  // Together with the first five frames this makes 1.3 s of game time, enough for the count to end
  // on the target itself.
  Frame(0.1f, 8);
  EXPECT_EQ(value->CurrentValue(), 2000);
  EXPECT_EQ(label->text(), "2K $");
  value->SetValue(100);
  Frame(0.1f, 12);
  EXPECT_EQ(label->text(), "100 $");
}

TEST_F(SlidingValueTest, BelowTheThresholdShowsTheNumberItself) {
  value->Initialize(0, "{0}");
  value->_duration = 100;
  value->SetValue(999.5);
  // Two frames are 0.2 s, yet the label must already read the target with _duration at 100.
  Frame(0.1f, 2);
  EXPECT_EQ(label->text(), "999.5");
  value->_isRoundValue = true;
  // A half shows which rounding applies: 998.5 must give 998, where rounding halves up would give
  // 999.
  value->SetValue(998.5);
  Frame(0.1f, 2);
  EXPECT_EQ(label->text(), "998");
}

TEST_F(SlidingValueTest, AnInactiveLabelOnlyTakesTheTarget) {
  value->Initialize(10, "{0}");
  label->Owner().SetActive(false);
  // No count can run on an inactive object, so the target is stored while the current value and
  // the text stay at 10.
  value->SetValue(50);
  EXPECT_EQ(value->FinalValue(), 50);
  EXPECT_EQ(value->CurrentValue(), 10);
  EXPECT_EQ(label->text(), "10");
}

TEST_F(SlidingValueTest, SliderWritesItsLabelAndReportsTheRelease) {
  Canvas& canvas = MakeCanvas("Panel");
  RectTransform& r = Box(canvas, "Sugar", Vector2(0, -500), Vector2(600, 80));
  r.Owner().AddComponent<Image>();
  Lumora::ValueSlider& s = r.Owner().AddComponent<Lumora::ValueSlider>();
  s._valueTxt = label;
  s.format = "{0:F1}";
  int releases = 0;
  s.OnReleaseSlider.Add([&] { ++releases; });
  Frame();
  EXPECT_EQ(label->text(), "0.0");
  // The label follows at once, without a frame. 0.25 is exact in a float, so "0.3" shows that a
  // half is rounded up, not to the even 0.2.
  s.SetValue(0.25f);
  EXPECT_EQ(label->text(), "0.3");
  // A press and release without movement counts as a release too.
  Down(At(Vector2(0, -500)));
  Up(At(Vector2(0, -500)));
  EXPECT_EQ(releases, 1);

  // After a drag the pointer that stays over it shows the hover, not the press.
  Down(At(Vector2(-200, -500)));
  // The box is 600 wide around x = 0, so the drag from -200 to 100 ends with the pointer still
  // over the slider.
  Move(At(Vector2(100, -500)));
  Up(At(Vector2(100, -500)));
  EXPECT_EQ(releases, 2);
  EXPECT_FALSE(s.IsPressed());
  EXPECT_EQ(s.currentSelectionState(), Selectable::SelectionState::Highlighted);
}

}  // namespace
}  // namespace WidgetTesting
