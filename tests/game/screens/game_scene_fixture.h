#pragma once
// The game scene itself, off screen on the virtual clock, in the test's own process: the real
// content, templates and popups, a fresh save folder for each test. Tests press buttons through
// their click events, or tap them on screen as a player does, and read the views and popups
// directly.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/runtime/session.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/scene/object_search.h"
#include "framework/core/popups/popup_manager.h"

namespace Mirou {
class LevelController;
}

namespace ScreensTesting {

class GameSceneTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the virtual clock on, 60 frames a second.
  void Seconds(float seconds);
  // A fresh save opens on the intro: confirms it and closes the goals it shows, so that the home
  // panel and the top bar are in place.
  void PastTheIntro();
  // A press and release of the mouse at the centre of the widget's rectangle on screen, as a
  // player taps: whatever covers that spot takes it. Fails when the widget is hidden or its
  // centre lies off screen.
  void Tap(const Engine::Component& widget);
  // Draws the frame into a PNG file when MIROU_SHOTS names a folder, to look at the screens.
  void Shot(const std::string& name);

  template <class T>
  static T& Find() {
    T* found = Engine::FindObjectOfType<T>(false);
    if (!found) found = Engine::FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("nothing of the asked type in the scene");
    return *found;
  }
  // The open instance of a popup type, or null while none is showing.
  template <class T>
  static T* Showing() {
    T* popup = Engine::FindObjectOfType<T>(false);
    return popup && popup->Owner().ActiveInHierarchy() ? popup : nullptr;
  }

  // A press of the mouse at a point on screen, in pixels from the bottom left, that moves by delta
  // over some frames and rests there for some more before it lets go, as a player drags.
  void Drag(Engine::Vector2 from, Engine::Vector2 delta, int frames = 8, int restFrames = 0);
  // Where a widget is on screen, in pixels from the bottom left.
  static Engine::Rect ScreenRect(const Engine::Component& widget);
  static Engine::Vector2 Centre(const Engine::Component& widget) {
    return ScreenRect(widget).center();
  }
  // Drawn whole on the screen: not faded out, and a label is not cut by a mask either.
  static bool InSight(const Engine::Component& widget);
  // Within outer, to a pixel.
  static bool Inside(const Engine::Rect& outer, const Engine::Rect& inner);

  // Set before SetUp: another window size; a development build, which shows the developers' button.
  Engine::Vector2Int screenSize{540, 960};
  bool development = false;
  std::filesystem::path folder;
  std::unique_ptr<Mirou::Runtime::Session> session;
};

// The window sizes that the game supports: 9:16, 3:4 and 9:21.
inline const Engine::Vector2Int kScreenSizes[] = {{540, 960}, {768, 1024}, {540, 1260}};
inline std::string SizeName(Engine::Vector2Int size) {
  return std::to_string(size.x) + "x" + std::to_string(size.y);
}

// Business days on the game scene, past the intro and the first day's words.
class ShopDayTest : public GameSceneTest {
 protected:
  void SetUp() override;
  Mirou::LevelController& Level();
  // A day on the current map after the given number of stored days, with cups enough for the
  // whole day; the home screen's buttons are gone from the map, as the business panel leaves it.
  void StartDay(int daysBefore = 0);
};

}  // namespace ScreensTesting
