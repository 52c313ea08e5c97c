/*
 * Covers starting the platform, and a window and an event pump running offscreen. Order matters:
 * the first test needs a process in which the platform has not started, and the fixture after it
 * starts the platform once for the rest. Injected events and a process signal both reach the
 * caller through Poll and the input state.
 */
#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/device.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/platform.h"

namespace {

using namespace Engine;

// Runs first in this program, before anything starts the platform.
TEST(Platform, WindowedWithoutADisplayFailsClearly) {
  // An optional tells an unset variable from an empty one, so the end of the test can restore
  // either case exactly.
  std::optional<std::string> display, wayland;
  if (const char* d = std::getenv("DISPLAY")) display = d;
  if (const char* w = std::getenv("WAYLAND_DISPLAY")) wayland = w;
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  try {
    Platform::Init(VideoMode::Windowed);
    ADD_FAILURE() << "a window system started with no display";
  } catch (const PlatformError& e) {
    EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
  }
  // The failed start must leave nothing half initialised, because the next tests call Init again
  // in the other mode.
  EXPECT_FALSE(Platform::Initialised());
  if (display) setenv("DISPLAY", display->c_str(), 1);
  if (wayland) setenv("WAYLAND_DISPLAY", wayland->c_str(), 1);
}

class OffscreenWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() { Platform::Init(VideoMode::Offscreen); }
  static void TearDownTestSuite() { Platform::Shutdown(); }
};

TEST_F(OffscreenWindow, IsPortraitWithAContext) {
  Window window;
  // The parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(window.Size(), (Vector2Int{540, 960}));
  EXPECT_EQ(window.DrawableSize(), (Vector2Int{540, 960}));
  EXPECT_FLOAT_EQ(window.PixelScale(), 1.0f);
  EXPECT_FALSE(window.Minimised());
  window.SetTitle("Mirou test");
  EXPECT_EQ(window.Title(), "Mirou test");
  EXPECT_EQ(Device::ScreenSize(window), (Vector2Int{540, 960}));
  Rect safe = Device::SafeArea(window);
  // Offscreen there is no notch or bar to avoid, so the safe area is the whole window.
  EXPECT_EQ(safe.width, 540);
  EXPECT_EQ(safe.height, 960);
  EXPECT_GT(Device::Dpi(window), 0);
  // A second Init in the same mode is harmless; the other mode is refused.
  EXPECT_NO_THROW(Platform::Init(VideoMode::Offscreen));
  EXPECT_THROW(Platform::Init(VideoMode::Windowed), PlatformError);
}

TEST_F(OffscreenWindow, PumpDeliversInjectedEventsAndSignalsAsQuit) {
  Window window;
  EventPump pump(window);
  PointerEvent down;
  down.phase = PointerEvent::Phase::Down;
  down.button = PointerButton::Left;
  down.position = Vector2(100, 900);
  // Injected events wait for the next Poll, which returns them in the order given.
  pump.Inject(down);
  pump.Inject(KeyEvent{Key::Space, true});
  std::vector<PlatformEvent> events = pump.Poll();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(std::holds_alternative<PointerEvent>(events[0]));
  EXPECT_TRUE(pump.Input().MouseButtonDown(PointerButton::Left));
  EXPECT_TRUE(pump.Input().KeyDown(Key::Space));

  // The next frame has no new edges but keeps what is held.
  EXPECT_TRUE(pump.Poll().empty());
  EXPECT_FALSE(pump.Input().KeyDown(Key::Space));
  EXPECT_TRUE(pump.Input().KeyHeld(Key::Space));

  // The default action of SIGTERM would end the process, so this relies on a handler being in
  // place. raise returns after the handler has run, so the next Poll can already see the request.
  std::raise(SIGTERM);
  events = pump.Poll();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(std::holds_alternative<QuitEvent>(events[0]));
  EXPECT_TRUE(pump.Input().QuitRequested());
  EXPECT_TRUE(pump.Poll().empty());  // one signal, one request
}

}  // namespace
