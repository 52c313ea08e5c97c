/*
 * Drives InputState by hand, frame by frame, without a window or SDL. BeginFrame clears what
 * belongs to one frame, such as key edges, new touches and text, while held keys, buttons and
 * touches last until an up event or the loss of focus ends them. Events are therefore applied
 * after BeginFrame and before the state is read.
 */
#include "engine/platform/input_state.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

// The id and touch fields keep their defaults, which is what makes this count as the mouse.
PointerEvent Mouse(PointerEvent::Phase phase, PointerButton button, float x = 0, float y = 0) {
  PointerEvent e;
  e.phase = phase;
  e.button = button;
  e.position = Vector2(x, y);
  return e;
}

// The touch flag sends the event to the touch list instead of the mouse buttons, whatever its
// button field holds.
PointerEvent Finger(PointerEvent::Phase phase, int id, float x = 0) {
  PointerEvent e;
  e.phase = phase;
  e.id = id;
  e.touch = true;
  e.position = Vector2(x, 0);
  return e;
}

TEST(InputState, KeyPressesAreCountedOncePerFrame) {
  InputState input;
  input.BeginFrame();
  input.Apply(KeyEvent{Key::A, true});
  input.Apply(KeyEvent{Key::A, true, true});  // repeat
  EXPECT_TRUE(input.KeyDown(Key::A));
  EXPECT_TRUE(input.KeyHeld(Key::A));

  // Still held next frame, but no longer new; a repeat does not make it new again.
  input.BeginFrame();
  input.Apply(KeyEvent{Key::A, true, true});
  EXPECT_FALSE(input.KeyDown(Key::A));
  EXPECT_TRUE(input.KeyHeld(Key::A));

  // A tap inside one frame shows both edges and leaves nothing held.
  input.BeginFrame();
  input.Apply(KeyEvent{Key::B, true});
  input.Apply(KeyEvent{Key::B, false});
  input.Apply(KeyEvent{Key::A, false});
  EXPECT_TRUE(input.KeyDown(Key::B));
  // Edges are kept apart from the held state, so a quick tap between two frames is not lost on
  // code that only looks once per frame.
  EXPECT_TRUE(input.KeyUp(Key::B));
  EXPECT_FALSE(input.KeyHeld(Key::B));
  EXPECT_TRUE(input.KeyUp(Key::A));

  // A release of a key that was never held is no edge.
  input.BeginFrame();
  input.Apply(KeyEvent{Key::C, false});
  EXPECT_FALSE(input.KeyUp(Key::C));
}

TEST(InputState, MouseButtonsAndTouchesAreTrackedApart) {
  using Phase = PointerEvent::Phase;
  InputState input;
  input.BeginFrame();
  input.Apply(Mouse(Phase::Down, PointerButton::Left, 10, 20));
  input.Apply(Finger(Phase::Down, 0, 1));
  input.Apply(Finger(Phase::Down, 1, 2));
  EXPECT_TRUE(input.MouseButton(PointerButton::Left));
  EXPECT_TRUE(input.MouseButtonDown(PointerButton::Left));
  EXPECT_FALSE(input.MouseButton(PointerButton::Right));
  // The fingers that went down later, at x 1 and 2, have not moved the mouse.
  EXPECT_EQ(input.MousePosition(), Vector2(10, 20));
  EXPECT_EQ(input.TouchCount(), 2);
  ASSERT_EQ(input.TouchesDown().size(), 2u);
  EXPECT_EQ(input.TouchesDown()[1].id, 1);

  input.BeginFrame();
  EXPECT_TRUE(input.TouchesDown().empty());
  input.Apply(Finger(Phase::Move, 1, 5));
  input.Apply(Finger(Phase::Up, 0));
  input.Apply(Mouse(Phase::Up, PointerButton::Left, 11, 21));
  EXPECT_FALSE(input.MouseButtonDown(PointerButton::Left));
  EXPECT_TRUE(input.MouseButtonUp(PointerButton::Left));
  EXPECT_FALSE(input.MouseButton(PointerButton::Left));
  ASSERT_EQ(input.TouchCount(), 1);
  // Finger 0 is gone, so finger 1 is now at index 0. An index into Touches() is a place in the
  // list and not a finger id.
  EXPECT_EQ(input.Touches()[0].id, 1);
  EXPECT_EQ(input.Touches()[0].position.x, 5);
}

TEST(InputState, LosingFocusReleasesEverythingHeld) {
  InputState input;
  input.BeginFrame();
  input.Apply(KeyEvent{Key::LeftShift, true});
  input.Apply(Mouse(PointerEvent::Phase::Down, PointerButton::Right));
  input.Apply(Finger(PointerEvent::Phase::Down, 0));
  input.Apply(TextEvent{"th"});
  input.Apply(TextEvent{"\xE0\xB8\x81"});
  // Text events of one frame are joined in the order they came.
  EXPECT_EQ(input.Text(), "th\xE0\xB8\x81");
  input.Apply(WindowStateEvent{WindowStateEvent::State::FocusLost});
  EXPECT_FALSE(input.KeyHeld(Key::LeftShift));
  EXPECT_FALSE(input.MouseButton(PointerButton::Right));
  EXPECT_EQ(input.TouchCount(), 0);
  // Losing focus releases input but does not ask the program to end.
  EXPECT_FALSE(input.QuitRequested());
  input.Apply(QuitEvent{});
  EXPECT_TRUE(input.QuitRequested());
  input.BeginFrame();
  EXPECT_EQ(input.Text(), "");
}

TEST(Key, NamesGoBothWays) {
  // Runs up to Count, so a key added before Count is covered without a change here. The key with
  // value 0 is left out.
  for (int i = 1; i < int(Key::Count); ++i) {
    EXPECT_EQ(KeyFromName(KeyName(Key(i))), Key(i)) << KeyName(Key(i));
  }
  EXPECT_EQ(KeyFromName("escape"), Key::Escape);
  // A name that belongs to no key, like the empty one below, gives Key::None instead of throwing.
  EXPECT_EQ(KeyFromName("Digit10"), Key::None);
  EXPECT_EQ(KeyFromName(""), Key::None);
}

}  // namespace
