#include "engine/base/preferences.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/log_capture.h"

namespace {

namespace Prefs = Engine::Preferences;

TEST(Preferences, ValuesSurviveSaveAndReload) {
  Prefs::SetInt("current_level", 4);
  Prefs::SetFloat("volume", 0.1f);
  Prefs::SetString("name", "Trà sữa \"Mirou\"");
  ASSERT_TRUE(Prefs::Save());
  Prefs::Reset();  // as a new run would start
  EXPECT_EQ(Prefs::GetInt("current_level"), 4);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Prefs::GetString("name"), "Trà sữa \"Mirou\"");
  EXPECT_TRUE(Prefs::HasKey("volume"));

  Prefs::DeleteKey("volume");
  ASSERT_TRUE(Prefs::Save());
  Prefs::Reset();
  EXPECT_FALSE(Prefs::HasKey("volume"));
  EXPECT_EQ(Prefs::GetInt("current_level"), 4);

  Prefs::DeleteAll();
  ASSERT_TRUE(Prefs::Save());
  Prefs::Reset();
  EXPECT_FALSE(Prefs::HasKey("current_level"));
}

TEST(Preferences, DefaultsAndTypes) {
  EXPECT_EQ(Prefs::GetInt("missing"), 0);
  EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
  EXPECT_EQ(Prefs::GetString("missing", "x"), "x");
  // A key holds one type; asked as another it gives the default.
  Prefs::SetInt("count", 3);
  EXPECT_EQ(Prefs::GetFloat("count", -1.0f), -1.0f);
  EXPECT_EQ(Prefs::GetString("count", "none"), "none");
  Prefs::SetString("count", "three");
  EXPECT_EQ(Prefs::GetInt("count", -1), -1);
  EXPECT_EQ(Prefs::GetString("count"), "three");
  // Unsaved changes are lost on reset.
  Prefs::Reset();
  EXPECT_FALSE(Prefs::HasKey("count"));
}

TEST(Preferences, ABrokenFileIsReportedAndTheStoreStartsEmpty) {
  std::filesystem::path file = Engine::DataPaths::InData("preferences.json");
  ASSERT_TRUE(Engine::WriteFileAtomic(file, std::string_view("{not json")));
  TestSupport::ExpectLogError("preferences");
  EXPECT_EQ(Prefs::GetInt("anything", 5), 5);
  Prefs::SetInt("anything", 6);
  ASSERT_TRUE(Prefs::Save());
  Prefs::Reset();
  EXPECT_EQ(Prefs::GetInt("anything"), 6);
}

TEST(Preferences, AFailedSaveKeepsTheOldFileAndTheChanges) {
  Prefs::SetInt("coins", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetInt("coins", 2);
  Engine::SetWriteFaultHook([](Engine::WriteStep step, const std::filesystem::path&) {
    return step == Engine::WriteStep::Rename;
  });
  EXPECT_FALSE(Prefs::Save());
  Engine::SetWriteFaultHook(nullptr);
  ASSERT_TRUE(Prefs::Save());  // still unsaved, so written now
  Prefs::Reset();
  EXPECT_EQ(Prefs::GetInt("coins"), 2);
}

}  // namespace
