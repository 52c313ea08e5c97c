#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/event_handlers.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/input/pointer_data.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"

namespace {

using namespace Engine;

// Shared by the recorders on all objects, so one list holds their relative order; SetUp empties
// it.
std::vector<std::string> trace;

// Notes every notice it takes as "name:Notice".
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
 public:
  void OnPointerEnter(PointerData&) override { Note("Enter"); }
  void OnPointerExit(PointerData&) override { Note("Exit"); }
  void OnPointerDown(PointerData&) override { Note("Down"); }
  void OnPointerUp(PointerData&) override { Note("Up"); }
  void OnPointerClick(PointerData&) override { Note("Click"); }
  void OnBeginDrag(PointerData&) override { Note("BeginDrag"); }
  void OnDrag(PointerData&) override { Note("Drag"); }
  void OnEndDrag(PointerData&) override { Note("EndDrag"); }

 private:
  // The name is that of the object holding the recorder, not the one hit: a press on Icon is noted
  // as "A:Down".
  void Note(const char* what) { trace.push_back(Owner().Name() + ":" + what); }
};

// Hits objects by screen x: left of 500 is A's child, else B.
class Halves : public Raycaster {
 public:
  SceneObject* left = nullptr;
  SceneObject* right = nullptr;
  int Priority() const override { return 100; }
  void Raycast(const PointerData& e, std::vector<PointerHit>& out) override {
    PointerHit r;
    // The split is strict, so x = 500 already counts as B.
    r.object = e.position.x < 500 ? left : right;
    // A side left null yields no hit, as if nothing lay under the pointer.
    if (r.object) out.push_back(r);
  }
};

class Events : public testing::Test {
 protected:
  void SetUp() override {
    Scenes::ResetAll();
    EventSystem::Current().Reset();
    trace.clear();
    SceneObject& a = SceneObject::Create("A");
    a.AddComponent<Recorder>();
    SceneObject& icon = SceneObject::Create("Icon");  // no handlers: A takes its notices
    icon.GetTransform().SetParent(&a.GetTransform());
    SceneObject& b = SceneObject::Create("B");
    b.AddComponent<Recorder>();
    halves.left = &icon;
    halves.right = &b;
    // The event system gets the address of a fixture member, so TearDown has to remove it before
    // the fixture is destroyed.
    EventSystem::Current().AddRaycaster(&halves);
  }
  void TearDown() override {
    EventSystem::Current().RemoveRaycaster(&halves);
    Scenes::ResetAll();
  }
  // Sends a touch event, finger 0 unless told otherwise. The y is fixed, since Halves looks only
  // at x.
  static void Send(PointerEvent::Phase phase, float x, int id = 0) {
    PointerEvent e;
    e.phase = phase;
    e.id = id;
    e.touch = true;
    e.position = Vector2(x, 100);
    EventSystem::Current().HandlePointer(e);
  }
  Halves halves;
};

using P = PointerEvent::Phase;

TEST_F(Events, APressGoesToTheNearestHandlerAndClicksOnReleaseOverIt) {
  Send(P::Down, 100);
  Send(P::Move, 105);  // under the drag threshold
  Send(P::Up, 105);
  // The hit object is Icon, yet each notice lands on its parent A. Lifting the finger also ends
  // the hover, hence the Exit after the Click.
  EXPECT_EQ(trace, (std::vector<std::string>{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}));
}

TEST_F(Events, ADragPastTheThresholdBeginsDragsAndEndsWithoutAClick) {
  Send(P::Down, 100);
  // 60 units from the press, which passes the threshold: this one move gives both BeginDrag and
  // the first Drag.
  Send(P::Move, 160);
  Send(P::Move, 700);  // over B now: A exits, B enters, the drag stays with A
  Send(P::Up, 700);
  // Up and EndDrag go to A, where the press began, although the finger is lifted over B. B only
  // sees the hover, and no Click follows a drag.
  EXPECT_EQ(trace, (std::vector<std::string>{"A:Enter", "A:Down", "A:BeginDrag", "A:Drag", "A:Exit",
                                             "B:Enter", "A:Drag", "A:Up", "A:EndDrag", "B:Exit"}));
}

TEST_F(Events, FingersAreTrackedApartAndALostWindowCancelsPresses) {
  Send(P::Down, 100, 0);
  Send(P::Down, 700, 1);
  Send(P::Up, 700, 1);
  // Finger 1 has already clicked B; finger 0 is still down on A. Its press ends with Up and Exit
  // but no Click, even though the finger is later lifted exactly where it went down.
  EventSystem::Current().HandleEvent(WindowStateEvent{WindowStateEvent::State::FocusLost});
  Send(P::Up, 100, 0);
  EXPECT_EQ(trace, (std::vector<std::string>{"A:Enter", "A:Down", "B:Enter", "B:Down", "B:Up",
                                             "B:Click", "B:Exit", "A:Up", "A:Exit"}));
}

TEST(InputQuery, AnswersFromThePlatformState) {
  EXPECT_FALSE(Input::IsPressing());
  InputState state;
  Input::SetState(&state);
  // Starts a frame before applying events, because the Down and Up queries speak of the current
  // frame only.
  state.BeginFrame();
  PointerEvent finger;
  finger.phase = P::Down;
  finger.id = 0;
  finger.touch = true;
  state.Apply(finger);
  state.Apply(KeyEvent{Key::Space, true, false});
  EXPECT_TRUE(Input::IsPressing());
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_TRUE(Input::GetKey(Key::Space));
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  state.BeginFrame();
  // The same finger record is sent again with only its phase changed, so it releases the press
  // made above.
  finger.phase = P::Up;
  state.Apply(finger);
  state.Apply(KeyEvent{Key::Space, false, false});
  EXPECT_FALSE(Input::IsPressing());
  // In the frame of the release the key reports Up and is no longer held.
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));
  // The state is a local, so the global pointer must be cleared before the test returns.
  Input::SetState(nullptr);
}

TEST(InputQuery, ThePrimaryPressIsTheMouseOrAFirstFinger) {
  InputState state;
  Input::SetState(&state);
  Vector2 at;
  auto press = [&](P phase, int id, bool touch, float x) {
    PointerEvent e;
    e.phase = phase;
    e.id = id;
    e.touch = touch;
    e.position = Vector2(x, 5);
    // Only the mouse carries a button; a finger is told apart by its touch flag and id.
    if (!touch) e.button = PointerButton::Left;
    state.Apply(e);
  };
  state.BeginFrame();
  press(P::Down, PointerEvent::kMouseId, false, 40);
  // The query also writes the place of the press into its argument.
  EXPECT_TRUE(Input::GetPrimaryPressDown(at));
  EXPECT_EQ(at, Vector2(40, 5));
  state.BeginFrame();  // held, not pressed again
  EXPECT_FALSE(Input::GetPrimaryPressDown(at));
  press(P::Up, PointerEvent::kMouseId, false, 40);

  state.BeginFrame();
  press(P::Down, 0, true, 10);
  EXPECT_TRUE(Input::GetPrimaryPressDown(at));
  EXPECT_EQ(at, Vector2(10, 5));
  // A second finger beside the first is no primary press.
  state.BeginFrame();
  // Finger 0 was never lifted, so finger 1 comes down as the second one even though this is a new
  // frame.
  press(P::Down, 1, true, 20);
  EXPECT_FALSE(Input::GetPrimaryPressDown(at));
  Input::SetState(nullptr);
  // Without a state the query answers false instead of failing.
  EXPECT_FALSE(Input::GetPrimaryPressDown(at));
}

}  // namespace
