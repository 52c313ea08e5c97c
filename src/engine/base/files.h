#pragma once
// Files: the one function that writes every file (a temporary file beside the target, written,
// synced, renamed over the target, and the folder synced), whole-file reading, and the folder
// where player data lives. I/O failures come back as a FileResult, never as exceptions; a failed
// write leaves the old file whole.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// Why a file could not be read or written, for callers that treat the cases apart.
enum class FileFault : std::uint8_t {
  None,
  Missing,     // nothing at the path
  BrokenLink,  // a symbolic link to nothing, or a loop of links
  NoAccess,    // the permissions forbid it
  NotRegular,  // a folder, pipe, device or socket stands there
  TooLarge,    // longer than the reader's limit
  Failed,      // any other error
};

// Empty error text means success.
struct FileResult {
  std::string error;
  FileFault fault = FileFault::None;

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
  static FileResult Failure(std::string message, FileFault fault = FileFault::Failed) {
    return FileResult{std::move(message), fault};
  }
};

// Writes the bytes so that afterwards the path holds either the old content or all of the new
// one, even across a crash. Missing parent folders are made. The temporary file is removed again
// when a step fails, and a successful write removes those that killed writers of the same path
// left behind. A symbolic link at the path is followed and its target is written (the temporary
// goes beside the target, so the rename stays inside one folder); a folder, pipe, device or
// socket at the path or at the link's end is refused, never replaced.
[[nodiscard]] FileResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
[[nodiscard]] FileResult WriteFileAtomic(const std::filesystem::path& path,
                                         std::span<const std::byte> bytes);
// Reads the whole file into bytes (cleared first). Only a regular file is read: anything else is
// refused at once, so a pipe or a device at the path can neither block nor feed the reader for
// ever; a file longer than limit bytes is refused as TooLarge.
inline constexpr std::size_t NoSizeLimit = std::numeric_limits<std::size_t>::max();
[[nodiscard]] FileResult ReadFile(const std::filesystem::path& path, std::string& bytes,
                                  std::size_t limit = NoSizeLimit);

// Renames what stands at path (a damaged file, a pipe, a link) to the first free name of
// path.unreadable, path.unreadable.1, ..., so that the next write cannot destroy what may be the
// only copy of something the player had. The new name goes to *aside when given.
[[nodiscard]] FileResult SetFileAside(const std::filesystem::path& path,
                                      std::filesystem::path* aside = nullptr);

// The steps of an atomic write, in order. A fault hook sees each step before it runs and may
// make it fail, so tests can break a write at every point; Write is failed halfway through.
enum class WriteStep { CreateTemp, Write, SyncFile, Close, Rename, SyncFolder };
using WriteFaultHook = std::function<bool(WriteStep step, const std::filesystem::path& target)>;
// Null removes the hook.
void SetWriteFaultHook(WriteFaultHook hook);

namespace DataPaths {
// The game's data folder: $XDG_DATA_HOME/mirou, else ~/.local/share/mirou, unless overridden.
std::filesystem::path DataFolder();
// Overrides the folder (the --data-dir option, and tests); an empty path removes the override.
void SetDataFolder(const std::filesystem::path& folder);
// A path inside the data folder.
std::filesystem::path InData(std::string_view relative);
// Takes the data folder's lock file for as long as the process lives, so that a second game on
// the same folder cannot overwrite this one's saves. Fails when another process holds it; a
// second call in the same process succeeds.
[[nodiscard]] FileResult LockDataFolder();
// Removes the override and lets go of the locks.
void Reset();
}  // namespace DataPaths

}  // namespace Engine
