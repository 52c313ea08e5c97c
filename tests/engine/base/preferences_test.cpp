/*
 * Checks the stored preferences across simulated restarts. Setters change values in memory, Save
 * writes them to disk, and Reset drops the memory so that the next access loads the file again.
 * The later tests put a damaged file in place or make a write step fail, to see that neither old
 * data nor unsaved changes vanish.
 */
#include "engine/base/preferences.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

  // A deletion is a change like any other and needs its own Save to outlast the Reset.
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

TEST(Preferences, ADamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  namespace fs = std::filesystem;
  const fs::path file = Engine::DataPaths::InData("preferences.json");
  const fs::path aside = Engine::DataPaths::InData("preferences.json.unreadable");
  // Nesting this deep would exhaust the stack of a parser that recurses without a limit. The next
  // case is one string of a full mebibyte, which makes the file larger than that.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const std::string oversized = "{\"strings\": {\"id\": \"" + std::string(1 << 20, 'x') + "\"}}";
  fs::create_directories(file.parent_path());
  for (const std::string& damaged : {std::string("{not json"), deep, oversized, std::string()}) {
    if (damaged.empty()) {
      fs::remove(file);
      // Opening a pipe for reading normally blocks until a writer appears, so a plain open here
      // would hang the test.
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);  // an empty string stands for a pipe
    } else {
      ASSERT_TRUE(Engine::WriteFileAtomic(file, damaged));
    }
    // The expectation comes before GetInt because that first read loads the file and logs the
    // error.
    TestSupport::ExpectLogError("set aside");
    EXPECT_EQ(Prefs::GetInt("anything", 5), 5);
    Prefs::SetInt("anything", 6);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("anything"), 6);
    // What the file held stays beside the fresh one.
    if (damaged.empty()) {
      EXPECT_TRUE(fs::is_fifo(aside));
    } else {
      std::string kept;
      ASSERT_TRUE(Engine::ReadFile(aside, kept));
      EXPECT_EQ(kept, damaged);
    }
    fs::remove(aside);
    // Forgets the loaded values so that the next round reads its own damaged file.
    Prefs::Reset();
  }
}

TEST(Preferences, AFailedSaveKeepsTheOldFileAndTheChanges) {
  Prefs::SetInt("coins", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetInt("coins", 2);
  // Returning true makes that step fail. Only the rename is hit, so the new content never takes
  // the place of the old file.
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
