#include "engine/base/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

namespace Engine {

namespace {

std::mutex hookMutex;
std::shared_ptr<const WriteFaultHook> faultHook;
std::atomic<unsigned> tempCounter{0};

bool Fails(WriteStep step, const std::filesystem::path& target) {
  std::shared_ptr<const WriteFaultHook> hook;
  {
    std::lock_guard lock(hookMutex);
    hook = faultHook;
  }
  return hook && (*hook)(step, target);
}

std::string Describe(const char* what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// Writes all bytes, retrying short writes and interruptions.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= std::size_t(written);
  }
  return true;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Removes the temporaries of earlier writes of path whose process is gone: a writer killed
// between creating its temporary and the rename leaves one behind. Those of live processes are
// writes in flight and stay. Errors are ignored; the next write tries again.
void RemoveStaleTemps(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::string prefix = path.filename().string() + ".tmp.";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    // The rest is "<pid>.<counter>", as the write below names its temporary.
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos || !AllDigits(rest.substr(0, dot)) ||
        !AllDigits(rest.substr(dot + 1)) || dot > 9) {
      continue;
    }
    const pid_t pid = pid_t(std::stol(std::string(rest.substr(0, dot))));
    if (pid == ::getpid() || pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    ::unlink(it->path().c_str());
  }
}

}  // namespace

void SetWriteFaultHook(WriteFaultHook hook) {
  std::lock_guard lock(hookMutex);
  faultHook = hook ? std::make_shared<const WriteFaultHook>(std::move(hook)) : nullptr;
}

FileResult WriteFileAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes) {
  return WriteFileAtomic(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

FileResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return FileResult::Failure("cannot make folder " + folder.string() + ": " + ec.message());

  // The temporary name is unique per process and call, so two writers never share one.
  std::filesystem::path temp = path;
  temp += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(tempCounter++);
  auto fail = [&](const char* what, int error, int fd) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return FileResult::Failure(Describe(what, path, error));
  };

  if (Fails(WriteStep::CreateTemp, path))
    return fail("cannot create a temporary file for", EIO, -1);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create a temporary file for", errno, -1);

  if (Fails(WriteStep::Write, path)) {
    // Leave a half-written temporary behind the failure, as a full disk would.
    WriteAll(fd, bytes.data(), bytes.size() / 2);
    return fail("cannot write", EIO, fd);
  }
  if (!WriteAll(fd, bytes.data(), bytes.size())) return fail("cannot write", errno, fd);

  if (Fails(WriteStep::SyncFile, path)) return fail("cannot sync", EIO, fd);
  if (::fsync(fd) != 0) return fail("cannot sync", errno, fd);

  if (Fails(WriteStep::Close, path)) return fail("cannot close", EIO, fd);
  if (::close(fd) != 0) return fail("cannot close", errno, -1);

  if (Fails(WriteStep::Rename, path)) return fail("cannot replace", EIO, -1);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace", errno, -1);
  RemoveStaleTemps(path, folder);

  // The new file is in place; syncing the folder makes the rename itself survive a crash.
  if (Fails(WriteStep::SyncFolder, path))
    return FileResult::Failure(Describe("cannot sync the folder of", path, EIO));
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return FileResult::Failure(Describe("cannot open the folder of", path, errno));
  int synced = ::fsync(dir);
  int syncError = errno;
  ::close(dir);
  if (synced != 0)
    return FileResult::Failure(Describe("cannot sync the folder of", path, syncError));
  return {};
}

FileResult ReadFile(const std::filesystem::path& path, std::string& bytes) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileResult::Failure(Describe("cannot open", path, errno));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      ::close(fd);
      bytes.clear();
      return FileResult::Failure(Describe("cannot read", path, error));
    }
    if (got == 0) break;
    bytes.append(buffer, std::size_t(got));
  }
  ::close(fd);
  return {};
}

namespace DataPaths {

namespace {
std::mutex folderMutex;
std::filesystem::path overrideFolder;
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

void Reset() { SetDataFolder({}); }

}  // namespace DataPaths

}  // namespace Engine
