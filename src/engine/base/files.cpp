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

// The kind of failure behind an errno from opening path.
FileFault OpenFault(const std::filesystem::path& path, int error) {
  struct stat info;
  switch (error) {
    case ENOENT:
      return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) ? FileFault::BrokenLink
                                                                        : FileFault::Missing;
    case ELOOP:
      return FileFault::BrokenLink;
    case EACCES:
    case EPERM:
      return FileFault::NoAccess;
    case ENXIO:  // a socket
      return FileFault::NotRegular;
    default:
      return FileFault::Failed;
  }
}

// The file that a write to path replaces: the end of a chain of symbolic links, else the path.
// What stands there must be a regular file or nothing.
FileResult WriteTarget(const std::filesystem::path& path, std::filesystem::path& target) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (::lstat(target.c_str(), &info) != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return {};  // a new file; its folder is made
      return FileResult::Failure(Describe("cannot look at", target, errno));
    }
    if (S_ISREG(info.st_mode)) return {};
    if (!S_ISLNK(info.st_mode)) {
      const std::string what = target == path
                                   ? path.string()
                                   : path.string() + " leads to " + target.string() + ", which";
      return FileResult::Failure(what + " is not a regular file; it is not replaced",
                                 FileFault::NotRegular);
    }
    std::error_code ec;
    std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) return FileResult::Failure("cannot follow " + target.string() + ": " + ec.message());
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return FileResult::Failure(path.string() + " is a loop of symbolic links", FileFault::BrokenLink);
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
  std::filesystem::path target;
  if (FileResult refused = WriteTarget(path, target); !refused) return refused;
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return FileResult::Failure("cannot make folder " + folder.string() + ": " + ec.message());

  // The temporary name is unique per process and call, so two writers never share one.
  std::filesystem::path temp = target;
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
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace", errno, -1);
  RemoveStaleTemps(target, folder);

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

FileResult ReadFile(const std::filesystem::path& path, std::string& bytes, std::size_t limit) {
  bytes.clear();
  // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int error = errno;
    const FileFault fault = OpenFault(path, error);
    if (fault == FileFault::BrokenLink && error == ENOENT)
      return FileResult::Failure(path.string() + " is a symbolic link to nothing", fault);
    return FileResult::Failure(Describe("cannot open", path, error), fault);
  }
  auto fail = [&](std::string message, FileFault fault) {
    ::close(fd);
    bytes.clear();
    return FileResult::Failure(std::move(message), fault);
  };
  struct stat info;
  if (::fstat(fd, &info) != 0) return fail(Describe("cannot read", path, errno), FileFault::Failed);
  if (!S_ISREG(info.st_mode))
    return fail(path.string() + " is not a regular file", FileFault::NotRegular);
  auto tooLarge = [&] {
    return fail(path.string() + " is larger than " + std::to_string(limit) + " bytes",
                FileFault::TooLarge);
  };
  if (std::uint64_t(info.st_size) > limit) return tooLarge();
  char buffer[64 * 1024];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(Describe("cannot read", path, errno), FileFault::Failed);
    }
    if (got == 0) break;
    // The size can grow while it is read (or be reported as 0, as for kernel files).
    if (std::size_t(got) > limit - bytes.size()) return tooLarge();
    bytes.append(buffer, std::size_t(got));
  }
  ::close(fd);
  return {};
}

}  // namespace Engine
