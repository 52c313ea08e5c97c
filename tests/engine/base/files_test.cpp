/*
 * Exercises atomic writes, bounded reads, setting a file aside and the data folder with its lock,
 * all against a real file system. Most tests build entries under DataPaths::InData, call the
 * engine, then check the result through Read and count stray files with OtherFiles. Failures come
 * back as a FileResult that tests false and carries a fault and an error text, so the tests look
 * at both the result and what is left on disk. The write fault hook, the data folder setting and
 * the environment belong to the whole process, so the order in which a test sets and restores them
 * matters.
 */
#include "engine/base/files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "support/other_user.h"

namespace {

namespace fs = std::filesystem;
using Engine::FileFault;
using Engine::WriteStep;

// A failed read is reported with the path but does not end the test, so the caller goes on to
// compare whatever bytes came back.
std::string Read(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(Engine::ReadFile(path, bytes)) << path;
  return bytes;
}

// Files in the folder besides the target: a failed write must leave no temporary behind.
int OtherFiles(const fs::path& folder, const fs::path& target) {
  // Paths are compared as spelled, not by the file they name, so the target must be built from the
  // same folder path that is walked here.
  int n = 0;
  for (const auto& entry : fs::directory_iterator(folder)) n += entry.path() != target;
  return n;
}

TEST(Files, WriteAndReadBack) {
  fs::path path = Engine::DataPaths::InData("saves/slot.bin");  // the folder is made
  // The length is given because the first byte is NUL and would otherwise end the string at once:
  // three raw bytes and the six of "record" make 9.
  std::string bytes("\0\x01\xffrecord", 9);
  ASSERT_TRUE(Engine::WriteFileAtomic(path, bytes));
  EXPECT_EQ(Read(path), bytes);
  // Seven bytes over nine: a write that reused the old file without cutting it would leave a tail
  // behind.
  ASSERT_TRUE(Engine::WriteFileAtomic(path, std::string_view("shorter")));
  EXPECT_EQ(Read(path), "shorter");
  // Empty content is a valid write that leaves an empty file, not a missing one.
  ASSERT_TRUE(Engine::WriteFileAtomic(path, std::string_view()));
  EXPECT_EQ(Read(path), "");
  EXPECT_EQ(OtherFiles(path.parent_path(), path), 0);

  // A failed read must empty the output as well, so that old bytes can't pass for the file's
  // content.
  std::string out = "stale";
  Engine::FileResult missing = Engine::ReadFile(path.parent_path() / "none", out);
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("none"), std::string::npos);
  EXPECT_EQ(out, "");
}

// Fails one write step per round, in the order in which a write takes them, and checks both the
// bytes at the path and the folder around it.
TEST(Files, AFailureAtAnyStepLeavesTheOldOrTheNewFileWhole) {
  fs::path path = Engine::DataPaths::InData("game.dat");
  const std::string oldBytes(10'000, 'o');
  const std::string newBytes(20'000, 'n');
  for (WriteStep failing : {WriteStep::CreateTemp, WriteStep::Write, WriteStep::SyncFile,
                            WriteStep::Close, WriteStep::Rename, WriteStep::SyncFolder}) {
    // Puts the old content back, which works only because the hook from the round before has been
    // cleared.
    ASSERT_TRUE(Engine::WriteFileAtomic(path, oldBytes));
    std::vector<WriteStep> seen;
    // The hook is asked at each step it is told of, and returning true makes that step fail. The
    // recorded steps show how far the write got.
    Engine::SetWriteFaultHook([&](WriteStep step, const fs::path& target) {
      EXPECT_EQ(target, path);
      seen.push_back(step);
      return step == failing;
    });
    Engine::FileResult result = Engine::WriteFileAtomic(path, newBytes);
    Engine::SetWriteFaultHook(nullptr);
    EXPECT_FALSE(result) << int(failing);
    // The failing step is the last one seen, so the write went no further after it.
    EXPECT_EQ(seen.back(), failing);
    // Up to the rename the old file stands; from then on the new one does.
    std::string now = Read(path);
    // A failure at SyncFolder comes after the rename: the call reports failure although the 20,000
    // new bytes are already in place. A false result therefore doesn't prove that the old content
    // still stands.
    EXPECT_EQ(now, failing == WriteStep::SyncFolder ? newBytes : oldBytes) << int(failing);
    EXPECT_EQ(OtherFiles(path.parent_path(), path), 0) << int(failing);
  }
  // With no file before, a failed write leaves none.
  fs::path fresh = Engine::DataPaths::InData("fresh.dat");
  // Write comes after CreateTemp, so a temporary exists by the time this failure strikes.
  Engine::SetWriteFaultHook(
      [](WriteStep step, const fs::path&) { return step == WriteStep::Write; });
  EXPECT_FALSE(Engine::WriteFileAtomic(fresh, newBytes));
  EXPECT_FALSE(fs::exists(fresh));
}

TEST(Files, AWriteRemovesTheTemporaryThatAKilledWriterLeft) {
  // A process that has ended, as one killed between creating its temporary and the rename.
  const pid_t child = ::fork();
  // _exit skips the exit handlers and buffered output that the child copied from the test process.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  // Reaping the child matters: until then its process id still belongs to a zombie and could look
  // alive.
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);

  fs::path path = Engine::DataPaths::InData("game.sav");
  // The temporary's name is the target's name, ".tmp.", the writer's process id and a number. The
  // id tells a leftover of an ended process from a write that may still be running.
  const std::string dead = "game.sav.tmp." + std::to_string(child) + ".0";
  const std::string live = "game.sav.tmp." + std::to_string(::getpid()) + ".999";
  for (const std::string& name : {dead, live, std::string("game.sav.tmp.notes"),
                                  "other.sav.tmp." + std::to_string(child) + ".0"}) {
    ASSERT_TRUE(Engine::WriteFileAtomic(path.parent_path() / name, std::string_view("half")));
  }
  ASSERT_TRUE(Engine::WriteFileAtomic(path, std::string_view("whole")));
  EXPECT_FALSE(fs::exists(path.parent_path() / dead));
  // A write in flight, a file that only looks alike and another target's temporary stay.
  EXPECT_TRUE(fs::exists(path.parent_path() / live));
  EXPECT_TRUE(fs::exists(path.parent_path() / "game.sav.tmp.notes"));
  // The three are the live temporary, the notes file and the temporary of other.sav.
  EXPECT_EQ(OtherFiles(path.parent_path(), path), 3);
  EXPECT_EQ(Read(path), "whole");
}

TEST(Files, RealFailuresAreReportedNotThrown) {
  fs::path folder = Engine::DataPaths::InData("locked");
  fs::create_directories(folder);
  // Without write permission on the folder, no temporary can be created in it.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  Engine::FileResult result = Engine::WriteFileAtomic(folder / "x", std::string_view("data"));
  fs::permissions(folder, fs::perms::owner_all);
  if (::geteuid() != 0) {  // the superuser writes anywhere
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("x"), std::string::npos);
  }
  // A path whose parent is a file cannot be written.
  fs::path file = Engine::DataPaths::InData("plain");
  ASSERT_TRUE(Engine::WriteFileAtomic(file, std::string_view("p")));
  EXPECT_FALSE(Engine::WriteFileAtomic(file / "child", std::string_view("c")));
}

TEST(Files, OnlyRegularFilesAreReadAndNoneBlocks) {
  const fs::path folder = Engine::DataPaths::InData("odd");
  fs::create_directories(folder / "folder");
  // Opening a pipe for reading normally waits for a writer, and none ever comes here.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
  // /dev/zero never reaches an end, so the file's type has to be settled before its bytes are
  // read.
  fs::create_symlink("/dev/zero", folder / "endless");
  fs::create_symlink(folder / "nowhere", folder / "dangling");
  fs::create_symlink(folder / "loop2", folder / "loop1");
  fs::create_symlink(folder / "loop1", folder / "loop2");
  // The limit passed below is 1000 bytes and is inclusive: 1001 is too large, 1000 still fits.
  ASSERT_TRUE(Engine::WriteFileAtomic(folder / "big", std::string(1001, 'x')));
  ASSERT_TRUE(Engine::WriteFileAtomic(folder / "fits", std::string(1000, 'x')));
  const std::pair<const char*, FileFault> cases[] = {
      {"folder", FileFault::NotRegular},  {"pipe", FileFault::NotRegular},
      {"endless", FileFault::NotRegular}, {"dangling", FileFault::BrokenLink},
      {"loop1", FileFault::BrokenLink},   {"absent", FileFault::Missing},
      {"big", FileFault::TooLarge},       {"fits", FileFault::None}};
  const auto start = std::chrono::steady_clock::now();
  for (const auto& [name, fault] : cases) {
    std::string bytes = "stale";
    const Engine::FileResult read = Engine::ReadFile(folder / name, bytes, 1000);
    EXPECT_EQ(read.fault, fault) << name << ": " << read.error;
    // Only "fits" yields bytes. Each fault must clear the five bytes of "stale".
    EXPECT_EQ(bytes.size(), fault == FileFault::None ? 1000u : 0u) << name;
    if (!read) {
      EXPECT_NE(read.error.find(name), std::string::npos) << read.error;
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(Files, AFileClosedToTheReaderIsNoAccess) {
  const fs::path path = Engine::DataPaths::InData("private.sav");
  ASSERT_TRUE(Engine::WriteFileAtomic(path, std::string_view("mine")));
  fs::permissions(path, fs::perms::none);
  // The superuser can read a file whatever its mode, so the read is done as another user. The
  // fault travels back as an int.
  const int fault = TestSupport::AsOtherUser([&] {
    std::string bytes;
    return int(Engine::ReadFile(path, bytes).fault);
  });
  EXPECT_EQ(fault, int(FileFault::NoAccess));
}

TEST(Files, AWriteFollowsALinkAndReplacesOnlyRegularFiles) {
  const fs::path folder = Engine::DataPaths::InData("links");
  const fs::path elsewhere = Engine::DataPaths::InData("elsewhere");
  fs::create_directories(elsewhere);
  fs::create_directories(folder);
  ASSERT_TRUE(Engine::WriteFileAtomic(elsewhere / "real.sav", std::string_view("old")));
  // A relative link is resolved from the folder that holds it, so this one leads from links to its
  // sibling elsewhere.
  fs::create_symlink("../elsewhere/real.sav", folder / "game.sav");
  ASSERT_TRUE(Engine::WriteFileAtomic(folder / "game.sav", std::string_view("new")));
  EXPECT_TRUE(fs::is_symlink(folder / "game.sav"));
  EXPECT_EQ(Read(elsewhere / "real.sav"), "new");
  // The link is the sole entry here and real.sav the sole one there, so neither folder kept a
  // temporary.
  EXPECT_EQ(OtherFiles(folder, folder / "game.sav"), 0);
  EXPECT_EQ(OtherFiles(elsewhere, elsewhere / "real.sav"), 0);

  // A pipe (as a device would) at the path or at the link's end, a folder, a loop: all refused
  // and left as they were.
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0644), 0);
  fs::create_symlink("pipe", folder / "to-pipe");
  fs::create_directories(folder / "folder");
  fs::create_symlink("loop", folder / "loop");
  for (const char* name : {"pipe", "to-pipe", "folder", "loop"}) {
    const Engine::FileResult written =
        Engine::WriteFileAtomic(folder / name, std::string_view("png"));
    EXPECT_FALSE(written) << name;
    EXPECT_NE(written.error.find(name), std::string::npos) << written.error;
  }
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
  EXPECT_TRUE(fs::is_symlink(folder / "to-pipe"));
  EXPECT_TRUE(fs::is_directory(folder / "folder"));
  // Five entries: game.sav, pipe, to-pipe, folder and loop. A temporary left by a refused write
  // would be a sixth.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 5);
}

TEST(Files, SetAsideTakesTheFirstFreeNameAndMovesTheEntryItself) {
  const fs::path path = Engine::DataPaths::InData("mirou.sav");
  ASSERT_TRUE(Engine::WriteFileAtomic(path, std::string_view("first")));
  ASSERT_TRUE(Engine::SetFileAside(path));
  // The link points at nothing, so a check that followed it would take the path for free and find
  // nothing to move.
  fs::create_symlink("nowhere", path);
  fs::path aside;
  ASSERT_TRUE(Engine::SetFileAside(path, &aside));
  // The first move took "mirou.sav.unreadable", so the second has to add ".1".
  EXPECT_EQ(aside.filename(), "mirou.sav.unreadable.1");
  EXPECT_TRUE(fs::is_symlink(aside));
  EXPECT_EQ(Read(Engine::DataPaths::InData("mirou.sav.unreadable")), "first");
  // symlink_status looks at the link itself. A plain exists would be false even if the dangling
  // link were still there.
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
  EXPECT_FALSE(Engine::SetFileAside(path));  // nothing left to move
}

TEST(DataPaths, TheFolderLockKeepsOutASecondHolder) {
  ASSERT_TRUE(Engine::DataPaths::LockDataFolder());
  ASSERT_TRUE(Engine::DataPaths::LockDataFolder());  // the same process again
  // Another open of the lock file is another holder, as another process would be.
  const fs::path lockFile = Engine::DataPaths::InData("mirou.lock");
  // An flock belongs to the open file, not to the process, so this second open competes with the
  // lock already held.
  const int other = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(other, 0);
  EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
  Engine::DataPaths::Reset();  // lets go
  // The folder is set again after the reset, so that the next lock attempt meets the same file
  // that other now holds.
  Engine::DataPaths::SetDataFolder(lockFile.parent_path());
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  const Engine::FileResult second = Engine::DataPaths::LockDataFolder();
  EXPECT_FALSE(second);
  EXPECT_NE(second.error.find("another game"), std::string::npos) << second.error;
  ::close(other);
  // Closing the only descriptor of that open file dropped its lock, so the folder can be locked
  // again.
  EXPECT_TRUE(Engine::DataPaths::LockDataFolder());
}

TEST(DataPaths, FollowsXdgAndTheOverride) {
  // An empty path removes the override, which would otherwise win over the environment.
  Engine::DataPaths::SetDataFolder({});
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // The values are copied because a later setenv may invalidate what getenv returned. The old
  // pointers then serve only to tell whether a variable was set.
  std::string savedXdg = oldXdg ? oldXdg : "";
  const char* oldHome = std::getenv("HOME");
  std::string savedHome = oldHome ? oldHome : "";

  ::setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(Engine::DataPaths::DataFolder(), fs::path("/xdg/data/mirou"));
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  ::setenv("HOME", "/home/player", 1);
  // A relative XDG_DATA_HOME is ignored, and the folder falls back to .local/share under HOME.
  EXPECT_EQ(Engine::DataPaths::DataFolder(), fs::path("/home/player/.local/share/mirou"));
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(Engine::DataPaths::DataFolder(), fs::path("/home/player/.local/share/mirou"));
  Engine::DataPaths::SetDataFolder("/tmp/elsewhere");
  EXPECT_EQ(Engine::DataPaths::InData("prefs.json"), fs::path("/tmp/elsewhere/prefs.json"));

  if (oldXdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
