#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/base/files.h"

namespace Engine {

FileResult SetFileAside(const std::filesystem::path& path, std::filesystem::path* aside) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (int n = 0; n < 1000; ++n) {
    fs::path name = path;
    name += ".unreadable" + (n ? "." + std::to_string(n) : std::string());
    // symlink_status: a dangling link already there still takes the name.
    if (fs::exists(fs::symlink_status(name, error))) continue;
    // The entry itself moves, whatever it is: a link is not followed, a pipe is not opened.
    fs::rename(path, name, error);
    if (error) break;
    if (aside) *aside = name;
    return {};
  }
  return FileResult::Failure("cannot set " + path.string() +
                             " aside: " + (error ? error.message() : std::string("no free name")));
}

namespace DataPaths {

namespace {
std::mutex folderMutex;
std::filesystem::path overrideFolder;
// Lock files this process holds, by folder; the descriptor keeps the lock.
std::map<std::filesystem::path, int> heldLocks;
}  // namespace

std::filesystem::path DataFolder() {
  {
    std::lock_guard lock(folderMutex);
    if (!overrideFolder.empty()) return overrideFolder;
  }
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The variable must hold an absolute path; a relative one is ignored.
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "mirou";
  const char* home = std::getenv("HOME");
  std::filesystem::path base =
      home && *home ? std::filesystem::path(home) : std::filesystem::path(".");
  return base / ".local" / "share" / "mirou";
}

void SetDataFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(folderMutex);
  overrideFolder = folder;
}

std::filesystem::path InData(std::string_view relative) { return DataFolder() / relative; }

FileResult LockDataFolder() {
  const std::filesystem::path folder = DataFolder();
  std::lock_guard lock(folderMutex);
  if (heldLocks.contains(folder)) return {};
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return FileResult::Failure("cannot make folder " + folder.string() + ": " + ec.message());
  const std::filesystem::path path = folder / "mirou.lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0)
    return FileResult::Failure("cannot open " + path.string() + ": " + std::strerror(errno));
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
      return FileResult::Failure("another game is running on the data folder " + folder.string());
    return FileResult::Failure("cannot lock " + path.string() + ": " + std::strerror(error));
  }
  heldLocks.emplace(folder, fd);
  return {};
}

void Reset() {
  SetDataFolder({});
  std::lock_guard lock(folderMutex);
  for (const auto& [folder, fd] : heldLocks) ::close(fd);
  heldLocks.clear();
}

}  // namespace DataPaths

}  // namespace Engine
