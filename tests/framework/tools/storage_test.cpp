// Clearing the data folder (sub-folders first, links never followed) and the PNG image saver.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/files.h"
#include "framework/tools/image_saver.h"
#include "framework/tools/storage_utils.h"
#include "log_lines.h"

namespace {

using namespace Lumora;
namespace fs = std::filesystem;

// Callers pass paths in folders that they have not created, such as "sub" below, so the write has
// to make the parent folders too.
void Touch(const fs::path& path) { ASSERT_TRUE(Engine::WriteFileAtomic(path, "x")); }

TEST(StorageUtils, ClearsSubFoldersThenFilesAndFollowsNoLinks) {
  const fs::path folder = Engine::DataPaths::DataFolder();
  fs::create_directories(folder);
  {
    SaveTesting::LogLines log;
    // Clearing an empty folder logs nothing.
    StorageUtils::ClearPersistentDataPath();
    EXPECT_TRUE(log.lines.empty());
  }
  Touch(folder / "a.dat");
  Touch(folder / "sub" / "inner.dat");
  SaveTesting::LogLines log;
  StorageUtils::ClearPersistentDataPath();
  // The sub-folder comes first although a.dat was written first. It gets one line for itself and
  // none for inner.dat.
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"Clear persistent: " + (folder / "sub").string(),
                                      "Clear persistent: " + (folder / "a.dat").string()}));
  EXPECT_TRUE(fs::is_empty(folder));

  // Links inside go as links; what they point at stays.
  const fs::path outside = folder.parent_path() / (folder.filename().string() + "-outside");
  Touch(outside / "keep.dat");
  fs::create_directory_symlink(outside, folder / "link");
  fs::create_directories(folder / "deep");
  // A second link one level down covers the removal of a whole sub-folder, which must not pass
  // through the link either.
  fs::create_directory_symlink(outside, folder / "deep" / "link");
  StorageUtils::ClearPersistentDataPath();
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_TRUE(fs::exists(outside / "keep.dat"));
  // The clearing leaves this folder alone, so the test removes it itself.
  fs::remove_all(outside);
}

TEST(ImageSaver, WritesPngAndReadsItBack) {
  const ImageSaver saver("shots");
  EXPECT_EQ(saver.folderPath, (Engine::DataPaths::DataFolder() / "shots").string());
  // A plain name is placed under the data folder, while an absolute path is used as it stands.
  EXPECT_EQ(ImageSaver("/tmp/elsewhere").folderPath, "/tmp/elsewhere");

  auto tex = std::make_shared<Engine::Texture2D>(2, 1);
  tex->SetPixel32(0, 0, {255, 0, 0, 255});
  // The two pixels differ in red, blue and alpha, so swapped channels or a lost alpha would show
  // in the comparison after loading.
  tex->SetPixel32(1, 0, {0, 0, 255, 128});
  fs::create_directories(saver.folderPath);
  SaveTesting::LogLines log;
  const ImageSaver::ImageWrapper written = saver.SaveTexture2D(tex, "pic.png");
  EXPECT_EQ(written.path, saver.folderPath + "/pic.png");
  // The wrapper hands back the very texture that was passed in, not a copy.
  EXPECT_EQ(written.texture, tex);
  EXPECT_TRUE(written.extra.IsNull());

  const auto loaded = saver.LoadTexture2D("pic.png");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetPixels32(), tex->GetPixels32());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"Wrote texture to " + written.path,
                                                 "Loaded texture bytes from " + written.path,
                                                 "Loaded texture from bytes"}));
}

TEST(ImageSaver, MissingFilesAndNonImagesGiveNoTexture) {
  const ImageSaver saver;
  SaveTesting::LogLines log;
  EXPECT_FALSE(saver.LoadTexture2D("missing.png"));
  // A missing file gives null without a log line, unlike the junk file below.
  EXPECT_TRUE(log.lines.empty());
  Touch(fs::path(saver.folderPath) / "junk.png");
  EXPECT_FALSE(saver.LoadTexture2D("junk.png"));
  // Two lines are logged because the file is there to be read, and only then turns out to hold no
  // image; the second line names it.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[1], "No image in " + saver.folderPath + "/junk.png");
}

}  // namespace
