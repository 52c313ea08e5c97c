/*
 * Sends hand-made SDL events through the real SDL queue and checks what EventPump makes of them.
 * Poll returns the translated events in order and also updates the state behind Input(), so checks
 * on Input() come after Poll. SDL counts positions from the top left, while the engine's events
 * count from the bottom left of the 100 by 200 window.
 */
#include "engine/platform/event_pump.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/platform.h"
#include "engine/platform/window.h"

namespace {

using namespace Engine;

// The platform starts once for the suite, before the window member of the first test is built.
// SetUp runs after the members are constructed, so its flush also removes events that opening the
// window may have queued, and the counts in the tests cover pushed events only.
class Pump : public testing::Test {
 protected:
  static void SetUpTestSuite() { Platform::Init(VideoMode::Offscreen); }
  static void TearDownTestSuite() { Platform::Shutdown(); }
  void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  // SDL copies the event into its queue, so the address of a parameter is enough. A result of 0
  // means an event filter dropped it, which would upset the counts as much as an error.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
  static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e = {};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static const PointerEvent& AsPointer(const PlatformEvent& e) { return std::get<PointerEvent>(e); }

  Window window{WindowOptions{"pump", 100, 200}};
  // Declared after the window it is built from, and so destroyed before it.
  EventPump pump{window};
};

TEST_F(Pump, MousePositionsAreDrawablePixelsFromTheBottomLeft) {
  SDL_Event down = {};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 10;
  down.button.y = 20;  // from the top, as the window system counts
  Push(down);
  SDL_Event move = {};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 15;
  move.motion.y = 30;
  Push(move);
  SDL_Event other = down;
  other.button.button = SDL_BUTTON_X1;  // a button we do not know is dropped
  Push(other);

  std::vector<PlatformEvent> events = pump.Poll();
  ASSERT_EQ(events.size(), 2u);
  const PointerEvent& d = AsPointer(events[0]);
  EXPECT_EQ(d.phase, PointerEvent::Phase::Down);
  EXPECT_EQ(d.button, PointerButton::Left);
  EXPECT_EQ(d.id, PointerEvent::kMouseId);
  // The window is 200 high, so 20 from the top is 200 - 20 = 180 from the bottom.
  EXPECT_EQ(d.position, Vector2(10, 180));
  const PointerEvent& m = AsPointer(events[1]);
  EXPECT_EQ(m.position, Vector2(15, 170));
  // Measured from the press at (10, 180) to (15, 170): moving down the screen gives a negative y.
  EXPECT_EQ(m.delta, Vector2(5, -10));
  EXPECT_TRUE(pump.Input().MouseButton(PointerButton::Left));
}

TEST_F(Pump, FingersTakeTheSmallestFreeIdAndKeepIt) {
  Push(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
  Push(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
  Push(Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
  Push(Finger(SDL_FINGERDOWN, 7, 1.0f, 1.0f));      // takes the freed 0
  Push(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.25f));  // keeps 1
  Push(Finger(SDL_FINGERMOTION, 555, 0.1f, 0.1f));  // never went down: dropped
  std::vector<PlatformEvent> events = pump.Poll();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(AsPointer(events[0]).id, 0);
  // 0.25 of 100 is 25 across, and (1 - 0.25) of 200 is 150 up.
  EXPECT_EQ(AsPointer(events[0]).position, Vector2(25, 150));
  EXPECT_TRUE(AsPointer(events[0]).touch);
  EXPECT_EQ(AsPointer(events[1]).id, 1);
  EXPECT_EQ(AsPointer(events[2]).phase, PointerEvent::Phase::Up);
  EXPECT_EQ(AsPointer(events[3]).id, 0);
  EXPECT_EQ(AsPointer(events[3]).position, Vector2(100, 0));
  EXPECT_EQ(AsPointer(events[4]).id, 1);
  // The height goes from 100 to 150, as 0.25 from the top is higher up than 0.5.
  EXPECT_EQ(AsPointer(events[4]).delta, Vector2(0, 50));
  // Fingers 42 and 7 are still down.
  EXPECT_EQ(pump.Input().TouchCount(), 2);
}

TEST_F(Pump, KeysTextAndTheWindowBecomeOurEvents) {
  SDL_Event key = {};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Push(key);
  key.key.keysym.sym = SDLK_CAPSLOCK;  // no key of ours: dropped
  Push(key);
  SDL_Event text = {};
  text.type = SDL_TEXTINPUT;
  // Three bytes that form one UTF-8 character, to show that text is not cut or changed on the way.
  std::strcpy(text.text.text, "\xE0\xB8\x81");
  Push(text);
  SDL_Event minimised = {};
  minimised.type = SDL_WINDOWEVENT;
  minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
  Push(minimised);
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  Push(quit);

  std::vector<PlatformEvent> events = pump.Poll();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(std::get<KeyEvent>(events[0]).key, Key::Escape);
  EXPECT_EQ(std::get<TextEvent>(events[1]).text, "\xE0\xB8\x81");
  EXPECT_EQ(std::get<WindowStateEvent>(events[2]).state, WindowStateEvent::State::Minimised);
  EXPECT_TRUE(std::holds_alternative<QuitEvent>(events[3]));
  EXPECT_TRUE(pump.Input().KeyDown(Key::Escape));
  EXPECT_TRUE(pump.Input().QuitRequested());
}

}  // namespace
