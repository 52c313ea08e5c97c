// The game program when its folders are not as they should be: a second game on the same data
// folder, and a content file that a manager comes from broken.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/program_run.h"

namespace {

namespace fs = std::filesystem;

// The game opens a window only where a display is named; SDL's off-screen driver then serves it.
const std::map<std::string, std::string> kHeadless = {
    {"DISPLAY", ":77"}, {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};

fs::path FreshFolder(const std::string& tag) {
  const fs::path folder =
      fs::temp_directory_path() / ("mirou-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// True while some process holds a whole-file lock on the file.
bool Locked(const fs::path& file) {
  struct stat info;
  if (::stat(file.c_str(), &info) != 0) return false;
  const std::string inode = ":" + std::to_string(info.st_ino) + " ";
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);)
    if (line.find("FLOCK") != std::string::npos && line.find(inode) != std::string::npos)
      return true;
  return false;
}

TEST(DataFolder, ASecondGameOnTheSameFolderSaysSoAndLeavesTheFirstAlone) {
  const fs::path data = FreshFolder("two-games");
  MirouTest::ProgramResult second;
  const auto first = MirouTest::Run(
      {.program = "mirou",
       .arguments = {"--data-dir", data.string()},
       .environment = kHeadless,
       .terminateAfter = 4,  // time for the first to reach its game scene, which saves at quit
       .whileRunning = [&](const fs::path&) {
         const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         while (!Locked(data / "mirou.lock") && std::chrono::steady_clock::now() < deadline)
           std::this_thread::sleep_for(std::chrono::milliseconds(50));
         second = MirouTest::Run({.program = "mirou",
                                  .arguments = {"--data-dir", data.string()},
                                  .environment = kHeadless});
       }});
  EXPECT_EQ(second.status, 1);
  ASSERT_EQ(second.ErrLines().size(), 1u) << second.err;
  EXPECT_NE(second.err.find("another game"), std::string::npos) << second.err;
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(fs::exists(data / "mirou.sav"));
  fs::remove_all(data);
}

TEST(DataFolder, ABrokenManagerFileIsNamedAndTheGameStopsWithoutTouchingTheSave) {
  const fs::path broken = "data/game/booster.json";
  for (const std::string form : {"empty", "cut", "binary", "folder"}) {
    const fs::path root = FreshFolder("broken-" + form);
    std::string bytes;
    if (form == "cut") bytes = R"({"type": "Mirou.BoosterManagerCSO", "Day)";
    if (form == "binary") bytes = std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11);
    const fs::path content =
        MirouTest::ContentWithFiles(MIROU_CONTENT_DIR, root, {{broken.string(), bytes}});
    if (form == "folder") {
      fs::remove(content / broken);
      fs::create_directory(content / broken);
    }
    fs::create_directories(root / "data");
    std::ofstream(root / "data" / "mirou.sav") << "the player's progress";

    const auto result = MirouTest::Run(
        {.program = "mirou",
         .arguments = {"--content", content.string(), "--data-dir", (root / "data").string()},
         .environment = kHeadless});
    EXPECT_EQ(result.status, 1) << form << ": " << result.err;
    int naming = 0;
    for (const std::string& line : result.ErrLines())
      naming += line.find("cannot start") != std::string::npos &&
                line.find("content/data/game/booster.json") != std::string::npos;
    EXPECT_EQ(naming, 1) << form << ": " << result.err;
    std::ifstream save(root / "data" / "mirou.sav");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(save), {}), "the player's progress");
    fs::remove_all(root);
  }
}

}  // namespace
