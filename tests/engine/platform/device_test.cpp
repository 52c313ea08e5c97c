/*
 * Checks the device queries that rest on process-wide state: a culture name taken from the
 * environment, an identifier stored in the data folder and a count of vibration requests. That
 * state outlives a single test, so the tests put back what they changed. Device::Reset drops what
 * is remembered in memory, which lets one process act out several launches.
 */
#include "engine/platform/device.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/files.h"
#include "engine/platform/platform.h"

namespace {

using namespace Engine;

TEST(Device, CultureFallsBackToEnglishWhenTheLocaleNamesNone) {
  const char* saved = std::getenv("LC_ALL");
  // Copied before the first setenv, because changing the environment may invalidate the pointer
  // from getenv. After that, saved only tells whether the variable was set at all.
  std::string keep = saved ? saved : "";
  setenv("LC_ALL", "th_TH.UTF-8", 1);
  EXPECT_EQ(Device::CultureName(), "th-TH");
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(Device::CultureName(), "en-US");
  if (saved) {
    setenv("LC_ALL", keep.c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
}

TEST(Device, IdentifierIsMadeOnceAndKeptInTheDataFolder) {
  // The process id keeps runs at the same time out of each other's folder.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("mirou-device-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  DataPaths::SetDataFolder(folder);
  Device::Reset();

  std::string id = Device::Identifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  std::string stored;
  ASSERT_TRUE(ReadFile(folder / "device-id", stored));
  EXPECT_EQ(stored, id);

  // Forgets the identifier in memory, so the next call has to go back to the file.
  Device::Reset();
  EXPECT_EQ(Device::Identifier(), id);  // read back, not made anew

  // A damaged file gives a new id, which replaces it.
  ASSERT_TRUE(WriteFileAtomic(folder / "device-id", std::string_view("not an id")));
  Device::Reset();
  std::string fresh = Device::Identifier();
  EXPECT_NE(fresh, id);
  ASSERT_TRUE(ReadFile(folder / "device-id", stored));
  EXPECT_EQ(stored, fresh);

  Device::Reset();
  DataPaths::Reset();
  std::filesystem::remove_all(folder);
}

// An offscreen run counts the request but reaches for no haptic device.
TEST(Device, VibratingOffscreenTouchesNoHapticDevice) {
  Platform::Init(VideoMode::Offscreen);
  Device::Reset();
  Device::Vibrate();
  Device::Vibrate(100);
  EXPECT_EQ(Device::VibrationRequests(), 2);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC), 0u);
  Device::Reset();
  EXPECT_EQ(Device::VibrationRequests(), 0);
  Platform::Shutdown();
}

}  // namespace
