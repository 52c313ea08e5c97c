/*
 * Exercises the button, toggle, slider and input field through the same pointer, text and key
 * calls that real input uses. Values, positions and callbacks are checked right after the input
 * call, while tints that fade need frames run first. Pixel positions are worked out from the
 * fixture's 1080 x 1920 screen, where one canvas unit is one pixel. Callbacks append to local
 * lists or counters, so a test can check how often they ran as well as the final value.
 */
#include "engine/input/pointer_data.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace {

using namespace UiTesting;

const Vector2 kCentre(540, 960);

// A button that counts its pointer calls, as the hold buttons of the game override them.
class CountingButton : public Button {
 public:
  std::vector<std::string> calls;
  void OnPointerDown(PointerData& e) override {
    // Each override calls Button first, so the normal press behaviour stays in place and the
    // record is only added to it.
    Button::OnPointerDown(e);
    calls.push_back("down");
  }
  void OnPointerUp(PointerData& e) override {
    Button::OnPointerUp(e);
    calls.push_back("up");
  }
  void OnPointerExit(PointerData& e) override {
    Button::OnPointerExit(e);
    calls.push_back("exit");
  }
  void OnPointerClick(PointerData& e) override {
    Button::OnPointerClick(e);
    // Recorded whether or not the button is interactable. That lets the test see a click arrive
    // while onClick stays silent.
    calls.push_back("click");
  }
};

struct Gesture {
  const char* name;
  std::vector<std::pair<char, Vector2>> steps;  // d(own), m(ove), u(p)
  // How often onClick must fire over the whole gesture.
  int clicks;
};

TEST_F(UiTest, AButtonClicksOnlyWhenPressedAndReleasedOverIt) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto& button = Panel(canvas, "Ok", {0, 0}, {300, 150}).Owner().AddComponent<CountingButton>();
  // A plain image without a button. Releasing here lands on another graphic, while the point (20,
  // 20) lands on nothing.
  Panel(canvas, "Other", {0, 500}, {300, 150});
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  const Vector2 on = kCentre, other = kCentre + Vector2(0, 500), off(20, 20);
  const Gesture gestures[] = {
      {"tap", {{'d', on}, {'u', on}}, 1},
      {"press, slide off, release elsewhere", {{'d', on}, {'m', other}, {'u', other}}, 0},
      {"press, slide off and back", {{'d', on}, {'m', off}, {'m', on}, {'u', on}}, 1},
      {"press elsewhere, release over it", {{'d', other}, {'m', on}, {'u', on}}, 0},
      {"press on nothing, release over it", {{'d', off}, {'u', on}}, 0},
  };
  // The button and the event system carry over from row to row and only the counter is reset. Each
  // gesture therefore has to end with an up, or the next would start with the pointer still
  // pressed.
  for (const Gesture& g : gestures) {
    clicks = 0;
    for (auto [kind, at] : g.steps) kind == 'd' ? Down(at) : kind == 'm' ? Move(at) : Up(at);
    EXPECT_EQ(clicks, g.clicks) << g.name;
  }

  // Not interactable, by its own flag or by a group above: presses are seen, clicks do nothing.
  button.calls.clear();
  clicks = 0;
  button.SetInteractable(false);
  Tap(on);
  button.SetInteractable(true);
  canvas.Owner().AddComponent<CanvasGroup>().interactable = false;
  Tap(on);
  EXPECT_EQ(clicks, 0);
  // Two taps of four calls each. The exit comes last because the pointer leaves the button only
  // after the click has been delivered.
  EXPECT_EQ(button.calls, (std::vector<std::string>{"down", "up", "click", "exit", "down", "up",
                                                    "click", "exit"}));
}

TEST_F(UiTest, AButtonLooksDisabledWhileAGroupAboveBlocksIt) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& face = Panel(canvas, "Play", {0, -200}, {400, 160});
  face.Owner().AddComponent<Button>();
  // Lets the tint settle first, so that the value stored as normal is not one from the middle of a
  // fade.
  FrameLoop::RunFrames(10);
  const float normal = face.CurrentTint().r;
  CanvasGroup& group = canvas.Owner().AddComponent<CanvasGroup>();
  // The field is written directly, without the setter, so the button has to notice the change
  // while frames run.
  group.interactable = false;  // as a popup does while it opens
  FrameLoop::RunFrames(10);
  EXPECT_LT(face.CurrentTint().r, normal);
  group.interactable = true;
  FrameLoop::RunFrames(10);
  EXPECT_EQ(face.CurrentTint().r, normal);
}

TEST_F(UiTest, AButtonUnderAGroupShowsTheGroupsLockAndItsRelease) {
  Canvas& canvas = MakeCanvas("Canvas");
  CanvasGroup& group = canvas.Owner().AddComponent<CanvasGroup>();
  // The group is locked before the button exists, so the button must come up disabled without ever
  // seeing a change.
  group.interactable = false;
  Image& face = Panel(canvas, "Play", {0, 0}, {400, 160});
  Button& button = face.Owner().AddComponent<Button>();
  // Without a fade, one frame is enough to show each new state below.
  button.colors.fadeDuration = 0;
  FrameLoop::RunFrames(10);
  EXPECT_EQ(face.CurrentTint(), button.colors.disabledColor);
  group.SetInteractable(true);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(face.CurrentTint(), button.colors.normalColor);
  group.SetInteractable(false);
  FrameLoop::RunFrames(1);
  EXPECT_EQ(face.CurrentTint(), button.colors.disabledColor);
}

TEST_F(UiTest, ASinkingButtonDropsWhilePressedAndComesBack) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& face = Panel(canvas, "Play", {0, -200}, {400, 160});
  Button& button = face.Owner().AddComponent<Button>();
  button.transition = Selectable::Transition::Sink;
  RectTransform& r = face.rectTransform();
  Down(kCentre + Vector2(0, -200));
  // The press moves the button by 10 units and scales it at once, before any frame runs. Only the
  // tint takes time.
  EXPECT_EQ(r.anchoredPosition(), Vector2(0, -210));
  EXPECT_NEAR(r.GetTransform().localScale().x, 0.97f, 1e-6f);
  EXPECT_EQ(face.CurrentTint().r, 1.0f);  // the tint fades in over a tenth of a second
  FrameLoop::RunFrames(3);
  float halfway = face.CurrentTint().r;
  EXPECT_LT(halfway, 1.0f);
  EXPECT_GT(halfway, 0.78f);
  // Seven frames after the press the fade is over, and the tint rests on the pressed value of
  // 0.78.
  FrameLoop::RunFrames(4);
  EXPECT_NEAR(face.CurrentTint().r, 0.78f, 1e-5f);
  Up(kCentre + Vector2(0, -200));
  EXPECT_EQ(r.anchoredPosition(), Vector2(0, -200));
  EXPECT_EQ(r.GetTransform().localScale().x, 1.0f);
  FrameLoop::RunFrames(1);
  EXPECT_GT(face.CurrentTint().r, 0.78f);  // fading back from where it was

  // With a face and a label on it, those sink over the button's lip and the button stays put.
  RectTransform& top = Box(face, "Face", {0, 0}, {1, 1}, {0, 8}, {0, -8});
  RectTransform& text = Box(face, "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 0}, {200, 80});
  // What sinks is settled at the press. The first press found no children and moved the button
  // itself; this one finds two and moves them.
  Down(kCentre + Vector2(0, -200));
  EXPECT_EQ(r.anchoredPosition(), Vector2(0, -200));
  // Both drop by the same 10 units from their own places: 8 - 10 = -2 and 0 - 10 = -10. The
  // label's x of 20 is kept.
  EXPECT_EQ(top.anchoredPosition(), Vector2(0, -2));
  EXPECT_EQ(text.anchoredPosition(), Vector2(20, -10));
  Move(Vector2(10, 10));  // sliding off lifts it again
  EXPECT_EQ(top.anchoredPosition(), Vector2(0, 8));
  EXPECT_EQ(text.anchoredPosition(), Vector2(20, 0));
  Up(Vector2(10, 10));
}

TEST_F(UiTest, ATapFlipsAToggleAndItsCheckMark) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& box = Panel(canvas, "Toggle", {0, 0}, {200, 200});
  Toggle& t = box.Owner().AddComponent<Toggle>();
  Image& check = Panel(box, "Check", {0, 0}, {100, 100});
  t.graphic = &check;
  std::vector<bool> changes;
  t.onValueChanged.Add([&changes](bool on) { changes.push_back(on); });
  // Gives the toggle a known start without adding to changes, so the list holds just what follows.
  t.SetIsOnWithoutNotify(false);
  EXPECT_EQ(check.CurrentTint().a, 0.0f);
  Tap(kCentre);
  EXPECT_TRUE(t.isOn());
  EXPECT_EQ(check.CurrentTint().a, 1.0f);
  Tap(kCentre);
  t.SetIsOn(false);  // already off: no second call
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_FALSE(t.isOn());
}

struct SliderParts {
  Slider* slider;
  RectTransform* fill;
  RectTransform* handle;
};

SliderParts MakeSlider(Canvas& canvas) {
  // Centred on the screen, the track runs from x = 140 to x = 940. With a range of 0 to 10, one
  // step of value is 80 pixels.
  Image& back = UiTest::Panel(canvas, "Slider", {0, 0}, {800, 80});
  Slider& s = back.Owner().AddComponent<Slider>();
  RectTransform& area = UiTest::Box(back, "Fill Area", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  // The fill starts with no width, as both anchors are at the left edge and the size is zero. Its
  // width on screen therefore shows what the slider made of it.
  RectTransform& fill = UiTest::Box(area, "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0});
  fill.Owner().AddComponent<Image>();
  RectTransform& slide = UiTest::Box(back, "Handle Area", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  RectTransform& handle = UiTest::Box(slide, "Handle", {0, 0}, {0, 1}, {0, 0}, {120, 0});
  handle.Owner().AddComponent<Image>();
  s.fillRect = &fill;
  s.handleRect = &handle;
  return {&s, &fill, &handle};
}

TEST_F(UiTest, ASliderFollowsPressAndDragAndSnapsToWholeNumbers) {
  Canvas& canvas = MakeCanvas("Canvas");
  SliderParts p = MakeSlider(canvas);
  Slider& s = *p.slider;
  s.SetMinValue(0);
  s.SetMaxValue(10);
  std::vector<float> seen;
  s.onValueChanged.Add([&](float v) { seen.push_back(v); });

  Down(Vector2(140 + 200, 960));  // a quarter along the 800-unit track
  // (340 - 140) / 800 * 10 = 2.5, and the move below gives 600 / 800 * 10 = 7.5.
  EXPECT_NEAR(s.value(), 2.5f, 1e-4f);
  Move(Vector2(140 + 600, 960));
  EXPECT_NEAR(s.value(), 7.5f, 1e-4f);
  // Far beyond the right end: the drag goes on outside the slider and the value stops at the
  // maximum.
  Move(Vector2(2000, 960));
  Up(Vector2(2000, 960));
  EXPECT_EQ(s.value(), 10.0f);
  EXPECT_NEAR(p.fill->ScreenRect().width, 800, 0.01f);
  EXPECT_NEAR(p.handle->ScreenRect().center().x, 940, 0.01f);

  s.SetWholeNumbers(true);
  // The point for 3.4 is well away from the handle at the right end, so the press jumps there. The
  // value rounds to 3, which fills 3 / 10 of 800 = 240.
  Vector2 at = s.ScreenPointForValue(3.4f);
  Down(at);
  Up(at);
  EXPECT_EQ(s.value(), 3.0f);
  EXPECT_NEAR(p.fill->ScreenRect().width, 240, 0.01f);
  EXPECT_EQ(seen.back(), 3.0f);
  s.SetValueWithoutNotify(8);
  EXPECT_EQ(seen.back(), 3.0f);
  // A press on the handle does not jump the value; the drag moves it by the finger's travel.
  Vector2 handle = p.handle->ScreenRect().center() + Vector2(30, 0);
  Down(handle);
  EXPECT_EQ(s.value(), 8.0f);
  // 160 pixels to the left is 160 / 800 * 10 = 2 steps, from 8 down to 6.
  Move(handle + Vector2(-160, 0));
  Up(handle + Vector2(-160, 0));
  EXPECT_EQ(s.value(), 6.0f);
}

TEST_F(UiTest, AnInputFieldTakesTypingAfterATapAndFiltersByContentType) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& box = Panel(canvas, "Price", {0, 0}, {500, 120});
  InputField& field = box.Owner().AddComponent<InputField>();
  RectTransform& textRect = Box(box, "Text", {0, 0}, {1, 1}, {0, 0}, {-20, 0});
  Label& text = textRect.Owner().AddComponent<Label>();
  Label& hint =
      Box(box, "Placeholder", {0, 0}, {1, 1}, {0, 0}, {0, 0}).Owner().AddComponent<Label>();
  hint.SetText("Price");
  field.textLabel = &text;
  field.placeholder = &hint;
  field.contentType = InputField::ContentType::Decimal;
  field.characterLimit = 5;
  // With no blinking the caret stays visible, so the label's text can be compared exactly.
  field.caretBlinksPerSecond = 0;
  std::vector<std::string> changes, ends;
  field.onValueChanged.Add([&](std::string s) { changes.push_back(s); });
  field.onEndEdit.Add([&](std::string s) { ends.push_back(s); });

  EventSystem& events = EventSystem::Current();
  events.HandleText({"12"});  // not focused yet
  EXPECT_EQ(field.text(), "");
  Tap(kCentre);
  EXPECT_TRUE(field.isFocused());
  events.HandleText({"-1a2.5.7"});
  // The characters are taken one by one: "-12.5" is already five long, so the 7 at the end is
  // refused by the limit.
  EXPECT_EQ(field.text(), "-12.5");  // a letter and a second point refused, then the limit
  EXPECT_FALSE(hint.Owner().ActiveSelf());
  // The caret moves from the end to just before the 5, so the backspace takes out the point. The
  // label shows the caret as a bar, which is not part of the field's own text.
  events.HandleKey({Key::Left, true, false});
  events.HandleKey({Key::Backspace, true, false});
  EXPECT_EQ(field.text(), "-125");
  EXPECT_EQ(text.text(), "-12|5");
  events.HandleKey({Key::Enter, true, false});
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(text.text(), "-125");
  // One call for each input that changed the text, not one per character. Moving the caret and
  // pressing Enter add none.
  EXPECT_EQ(changes, (std::vector<std::string>{"-12.5", "-125"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"-125"}));

  // The limit and the edits count characters, not bytes; a tap elsewhere ends the edit.
  field.contentType = InputField::ContentType::Standard;
  field.SetText("");
  Tap(kCentre);
  events.HandleText({"Trà sữa"});
  // The limit of 5 still holds. These are five characters but six bytes, since the accented letter
  // takes two in UTF-8; two backspaces then remove the s and the space.
  EXPECT_EQ(field.text(), "Trà s");
  events.HandleKey({Key::Backspace, true, false});
  events.HandleKey({Key::Backspace, true, false});
  EXPECT_EQ(field.text(), "Tr\u00E0");
  Tap(Vector2(10, 10));
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends.back(), "Trà");
}

}  // namespace
