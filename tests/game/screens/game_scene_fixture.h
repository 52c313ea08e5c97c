#pragma once
// The game scene itself, off screen on the virtual clock, in the test's own process: the real
// content, templates and popups, a fresh save folder for each test. Tests press buttons through
// their click events and read the views and popups directly.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/runtime/session.h"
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

  std::filesystem::path folder;
  std::unique_ptr<Mirou::Runtime::Session> session;
};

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
