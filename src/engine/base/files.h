#pragma once
// Files: the one function that writes every file (a temporary file beside the target, written,
// synced, renamed over the target, and the folder synced), whole-file reading, and the folder
// where player data lives. I/O failures come back as a FileResult, never as exceptions; a failed
// write leaves the old file whole.

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// Empty error text means success.
struct FileResult {
  std::string error;

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
  static FileResult Failure(std::string message) { return FileResult{std::move(message)}; }
};

// Writes the bytes so that afterwards the path holds either the old content or all of the new
// one, even across a crash. Missing parent folders are made. The temporary file is removed again
// when a step fails, and a successful write removes those that killed writers of the same path
// left behind.
[[nodiscard]] FileResult WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
[[nodiscard]] FileResult WriteFileAtomic(const std::filesystem::path& path,
                                         std::span<const std::byte> bytes);
// Reads the whole file into bytes (cleared first).
[[nodiscard]] FileResult ReadFile(const std::filesystem::path& path, std::string& bytes);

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
void Reset();
}  // namespace DataPaths

}  // namespace Engine
