#include "framework/tools/storage_utils.h"

#include <filesystem>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Lumora::StorageUtils {

namespace fs = std::filesystem;

void ClearPersistentDataPath() {
  const fs::path folder = Engine::DataPaths::DataFolder();
  if (!fs::is_directory(fs::symlink_status(folder))) return;
  std::vector<fs::path> folders, files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // symlink_status, so a link to a folder counts as a file and only the link goes.
    (fs::is_directory(entry.symlink_status()) ? folders : files).push_back(entry.path());
  }
  for (const fs::path& sub : folders) {
    fs::remove_all(sub);
    Engine::Log::Info("Clear persistent: " + sub.string());
  }
  for (const fs::path& file : files) {
    fs::remove(file);
    Engine::Log::Info("Clear persistent: " + file.string());
  }
}

}  // namespace Lumora::StorageUtils
