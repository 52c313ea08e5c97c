/*
 * Runs PersistentDataStorage against real files: first start, save and reload, damaged or foreign
 * files, failed writes and missing permission. A test usually saves through one storage and looks
 * through a second one on the same path, so the answer comes from the disk and not from memory.
 * Content that cannot be used is moved to a name ending in ".unreadable" and the storage starts
 * with an empty root. If the file cannot be moved or opened, it stays, and saving must not replace
 * it. Expected log errors are announced before the call that logs them.
 */
#include "framework/core/save/persistent_data_storage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "framework/core/save/save_file.h"
#include "framework/core/save/save_types.h"
#include "sample_records.h"
#include "support/log_capture.h"
#include "support/other_user.h"

namespace {

using namespace Lumora::Core::Data;
namespace fs = std::filesystem;
using Engine::WriteStep;
using TestSupport::ExpectLogError;

class StorageTest : public testing::Test {
 protected:
  void SetUp() override {
    SaveSample::RegisterSaveTypes();
    path_ = Engine::DataPaths::InData("save.dat").string();
  }
  void TearDown() override {
    // The hook is global, and the one installed below captures locals by reference. TearDown runs
    // even after a failed ASSERT, so no hook reaches the next test.
    Engine::SetWriteFaultHook(nullptr);
    SaveTypes::Reset();
  }

  // Builds a new storage with its own serializer and tree on the same path, so Open().Get(...)
  // shows what is on disk.
  PersistentDataStorage Open() const {
    return PersistentDataStorage(path_, std::make_shared<BinarySerializer>());
  }
  std::string FileBytes(const std::string& path) const {
    std::string bytes;
    // A marker is returned in place of an empty string, so a file that cannot be read differs from
    // one that is empty.
    if (!Engine::ReadFile(path, bytes)) return "<none>";
    return bytes;
  }
  // ASSERT macros need a function returning void, and a failure here leaves Put, not the test that
  // called it.
  void Put(const std::string& bytes) const { ASSERT_TRUE(Engine::WriteFileAtomic(path_, bytes)); }

  std::string path_;
};

TEST_F(StorageTest, FirstStartIsAnEmptyRootAndQuiet) {
  PersistentDataStorage storage = Open();
  ASSERT_TRUE(storage.Data());
  EXPECT_EQ(storage.Data()->Count(), 0u);
  // Opening alone must not create the file; that waits for a save.
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(StorageTest, SavedTreeComesBackWithItsTypes) {
  const PersistentDataPtr fixture = SaveFile::Read(SaveSample::ReadData("every-kind.sav"));
  {
    PersistentDataStorage storage = Open();
    // The storage takes over this very tree, not a copy. "coins", set on the next line, therefore
    // lands in fixture too, and the comparison with its listing further down includes it.
    storage.SetData(fixture);
    storage.Set("coins", 1234.5);
    storage.Save();
  }
  PersistentDataStorage again = Open();
  EXPECT_EQ(SaveSample::Dump(*again.Data()), SaveSample::Dump(*fixture));
  // The default's type decides the conversion: asked for as an int, the stored 1234.5 gives 1234,
  // while a double default below gets the full value.
  EXPECT_EQ(again.Get("coins", 0), 1234);
  EXPECT_TRUE(again.HasData("0a000001"));
  EXPECT_EQ(again.GetData("0a000001")->Get("Value", 0.0), 1234.5);
  EXPECT_EQ(again.GetData("missing"), nullptr);
  again.RemoveData("0a000001");
  EXPECT_FALSE(again.HasData("0a000001"));
}

TEST_F(StorageTest, UnreadableFileIsSetAsideThenStartsFresh) {
  // Three kinds of damage: no bytes at all, bytes of another format, and a save cut short. The
  // second string needs its length, 3 + 7 = 10, because a plain C string would end at the leading
  // zero byte.
  for (const std::string& bytes : {std::string(), std::string("\x00\x01\x02garbage", 10),
                                   SaveSample::ReadData("every-kind.sav").substr(0, 4000)}) {
    Put(bytes);
    ExpectLogError("[DataStorage] Exception deserialize " + path_ + " as PersistentData: ");
    PersistentDataStorage storage = Open();
    EXPECT_EQ(storage.Data()->Count(), 0u);
    // The old bytes are kept under another name, and the next save does not touch them.
    EXPECT_EQ(FileBytes(path_ + ".unreadable"), bytes);
    storage.Set("fresh", 1);
    storage.Save();
    EXPECT_EQ(Open().Get("fresh", 0), 1);
    EXPECT_EQ(FileBytes(path_ + ".unreadable"), bytes);
    // The next round checks this same name, so the bytes of this round have to be gone by then.
    fs::remove(path_ + ".unreadable");
  }
}

TEST_F(StorageTest, EveryFailedWriteLeavesTheOldOrTheNewFile) {
  {
    PersistentDataStorage storage = Open();
    storage.Set("version", 1);
    storage.Save();
  }
  const std::string old = FileBytes(path_);
  // Pairs the step that fails with the version a reader must find afterwards. SyncFolder is the
  // one case that gives 2: it follows the rename, so the new file is already in place although the
  // save reports an error.
  const struct {
    WriteStep step;
    int expected;
  } cases[] = {{WriteStep::CreateTemp, 1}, {WriteStep::Write, 1},  {WriteStep::SyncFile, 1},
               {WriteStep::Close, 1},      {WriteStep::Rename, 1}, {WriteStep::SyncFolder, 2}};
  for (const auto& c : cases) {
    // The round before ended with version 2 on disk, so the version 1 bytes are put back first,
    // while no hook is set.
    Put(old);
    PersistentDataStorage storage = Open();
    storage.Set("version", 2);
    Engine::SetWriteFaultHook([&](WriteStep step, const fs::path&) { return step == c.step; });
    ExpectLogError("[DataStorage] Exception serialize " + path_ + " as PersistentData: ");
    // A failed write is logged and not thrown, so the call stands without a try.
    storage.Save();
    // The hook has to go before the second save, which is expected to succeed.
    Engine::SetWriteFaultHook(nullptr);
    EXPECT_EQ(Open().Get("version", 0), c.expected) << int(c.step);
    // Nothing is left beside the file, and the tree in memory can still be saved.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path_).parent_path()), {}), 1);
    storage.Save();
    EXPECT_EQ(Open().Get("version", 0), 2);
  }
}

TEST_F(StorageTest, DeleteClearAndSavingNothing) {
  PersistentDataStorage storage = Open();
  storage.Set("kept", true);
  storage.Save();
  const std::string saved = FileBytes(path_);
  // A try block is used to check the message as well as the type; reaching ADD_FAILURE means
  // nothing was thrown.
  try {
    storage.Save(PersistentDataPtr());
    ADD_FAILURE() << "saving nothing did not throw";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot save NULL to " + path_);
  }
  EXPECT_EQ(FileBytes(path_), saved);

  // Delete removes the file but keeps the tree in memory, so the next Save brings "kept" back.
  // Clear, further down, does the reverse: the tree is emptied and the file stays until it is
  // saved over.
  storage.Delete();
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_TRUE(storage.Get("kept", false));
  storage.Save();
  EXPECT_TRUE(Open().Get("kept", false));

  storage.Clear();
  EXPECT_TRUE(fs::exists(path_));
  storage.Save();
  EXPECT_EQ(Open().Data()->Count(), 0u);
}

TEST_F(StorageTest, AKeptUnreadableFileIsNeverOverwrittenUntilDeleted) {
  // Every name beside the file is taken, so the unreadable file cannot be set aside.
  std::vector<std::string> taken;
  // n = 0 gives ".unreadable" without a number, then ".unreadable.1" up to ".unreadable.999".
  for (int n = 0; n < 1000; ++n)
    taken.push_back(path_ + ".unreadable" + (n ? "." + std::to_string(n) : ""));
  Put("garbage");
  // An ofstream creates no folders, so the folder must exist before this loop.
  for (const std::string& name : taken) std::ofstream(name) << "x";
  ExpectLogError("[DataStorage] Exception deserialize");
  ExpectLogError("Could not set the unreadable");
  PersistentDataStorage storage = Open();
  storage.Set("fresh", 1);
  ExpectLogError("is not overwritten");
  storage.Save();
  // The new value stays in memory while the old bytes remain on disk.
  EXPECT_EQ(FileBytes(path_), "garbage");
  // Deleting it is the caller's own choice; from then on the path is written again.
  storage.Delete();
  storage.Save();
  EXPECT_EQ(Open().Get("fresh", 0), 1);
  for (const std::string& name : taken) fs::remove(name);
}

TEST_F(StorageTest, WhatIsNoFileOrTooLargeIsSetAsideWithoutBlocking) {
  // A pipe would block an ordinary open for ever; a huge file would fill the memory.
  fs::create_directories(fs::path(path_).parent_path());
  const auto pipe = [&] { ASSERT_EQ(::mkfifo(path_.c_str(), 0644), 0); };
  // One byte over the limit, the smallest size that must be refused.
  const auto huge = [&] { Put(std::string(Detail::MaxFileBytes + 1, '\0')); };
  const auto dangling = [&] { fs::create_symlink("nowhere", path_); };
  // A link to its own name: following it can never reach a file.
  const auto loop = [&] { fs::create_symlink(fs::path(path_).filename(), path_); };
  // Each lambda has a type of its own, so they are wrapped in std::function to share one list.
  for (const auto& make : {std::function<void()>(pipe), std::function<void()>(huge),
                           std::function<void()>(dangling), std::function<void()>(loop)}) {
    make();
    ExpectLogError("[DataStorage] Exception deserialize " + path_);
    PersistentDataStorage storage = Open();
    EXPECT_EQ(storage.Data()->Count(), 0u);
    // symlink_status looks at the entry itself. Plain fs::exists would follow the link and report
    // the dangling one as missing.
    EXPECT_TRUE(fs::exists(fs::symlink_status(path_ + ".unreadable")));
    storage.Set("fresh", 1);
    storage.Save();
    EXPECT_EQ(Open().Get("fresh", 0), 1);
    fs::remove(path_ + ".unreadable");
    // The next round creates its own entry here, and mkfifo and create_symlink fail on a name that
    // is taken.
    fs::remove(path_);
  }
}

TEST_F(StorageTest, AFileClosedToTheGameStaysInPlaceAndIsNotOverwritten) {
  {
    PersistentDataStorage storage = Open();
    storage.Set("coins", 900);
    storage.Save();
  }
  // The bytes must be read now, since the next line takes the permissions away.
  const std::string saved = FileBytes(path_);
  fs::permissions(path_, fs::perms::none);
  // The other user may write the folder, so that only the file's own permission stops it.
  fs::permissions(fs::path(path_).parent_path(), fs::perms::all);
  const int outcome = TestSupport::AsOtherUser([&] {
    PersistentDataStorage storage = Open();
    storage.Set("coins", 500);
    storage.Save();
    return storage.Data()->Count() == 1 ? 0 : 1;
  });
  EXPECT_EQ(outcome, 0);
  // The folder is open to the other user, so a move would have been possible; a file that is
  // merely closed must still not be treated as damaged.
  EXPECT_FALSE(fs::exists(path_ + ".unreadable"));
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FileBytes(path_), saved);
}

// A serializer that reads every file as a number, as if the file were someone else's.
struct NumberSerializer : ISerializer {
  void Serialize(const Engine::Value&, std::string& stream) override { stream = "5"; }
  Engine::Value Deserialize(std::string_view) override { return Engine::Value::From(5); }
};

TEST_F(StorageTest, AFileOfAnotherTypeIsSetAsideWithoutAnError) {
  Put("5");
  PersistentDataStorage storage(path_, std::make_shared<NumberSerializer>());
  EXPECT_EQ(storage.Data()->Count(), 0u);
  EXPECT_EQ(FileBytes(path_ + ".unreadable"), "5");
}

}  // namespace
