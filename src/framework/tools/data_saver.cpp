#include "framework/tools/data_saver.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Lumora {

namespace fs = std::filesystem;

std::string DataSaverBase::GetDataFolder() { return Engine::DataPaths::DataFolder().string(); }

std::string DataSaverBase::GetDataPath(std::string_view fileName) {
  const bool blank = std::all_of(fileName.begin(), fileName.end(),
                                 [](unsigned char c) { return std::isspace(c) != 0; });
  return GetDataFolder() + PathSeparator + std::string(blank ? "gameData.dat" : fileName);
}

void DataSaverBase::CheckSerializable(const Engine::Type& type) {
  if (!type.FindAttribute("Serializable")) {
    throw std::invalid_argument("Data type class must be Serializable.");
  }
}

void DataSaverBase::Save(const Engine::Value& data, const Engine::Type& type) const {
  fs::create_directories(GetDataFolder());
  std::string text;
  try {
    text = serializer.Serialize(data, type);
  } catch (const SaveFormatError& e) {
    Engine::Log::Error("Could not save data at " + filePath + ": " + e.what());
    return;
  }
  const Engine::FileResult written = Engine::WriteFileAtomic(filePath, text);
  if (!written) throw std::runtime_error("Could not write " + filePath + ": " + written.error);
  Engine::Log::Info("Data saved at " + filePath);
}

Engine::Value DataSaverBase::Load(const Engine::Type& type) const {
  if (!fs::exists(filePath)) {
    Engine::Log::Info("No file to load data");
    return Engine::Value();
  }
  std::string text;
  const Engine::FileResult read = Engine::ReadFile(filePath, text);
  if (!read) throw std::runtime_error("Could not read " + filePath + ": " + read.error);
  // A file that holds a JSON null loads as nothing, so the caller keeps its fresh state.
  Engine::Value value = serializer.Deserialize(text, type);
  Engine::Log::Info("Data loaded from " + filePath);
  return value;
}

void DataSaverBase::Remove() const {
  if (fs::exists(filePath)) fs::remove(filePath);
  Engine::Log::Info("Removed data at " + filePath);
}

}  // namespace Lumora
