#pragma once
// One save file holding one record as pretty-printed JSON in the player's data folder, written
// and read whole. The record's type must be marked "Serializable" in its description.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/reflect/value.h"
#include "framework/tools/json_serializer.h"

namespace Lumora {

// The path helpers that every saver shares.
class DataSaverBase {
 public:
  static constexpr char PathSeparator = '/';

  // The player's data folder.
  static std::string GetDataFolder();
  // The folder + "/" + fileName; a blank name becomes "gameData.dat".
  static std::string GetDataPath(std::string_view fileName = {});

 protected:
  static void CheckSerializable(const Engine::Type& type);
  void Save(const Engine::Value& data, const Engine::Type& type) const;
  Engine::Value Load(const Engine::Type& type) const;
  void Remove() const;

  explicit DataSaverBase(std::string_view fileName) : filePath(GetDataPath(fileName)) {}

 public:
  const std::string filePath;

 protected:
  JsonSerializer serializer;
};

template <class T>
class DataSaver : public DataSaverBase {
 public:
  // Throws std::invalid_argument "Data type class must be Serializable." for an unmarked T.
  explicit DataSaver(std::string_view fileName = {}) : DataSaverBase(fileName) {
    CheckSerializable(Engine::TypeOf<T>());
  }

  // Replaces the file through the safe file writer, so a failure leaves the old file whole; a
  // record that cannot be serialised is logged and nothing is written. File system errors throw.
  void SaveData(const T& data) const {
    Save(Engine::Value::Borrow(&Engine::TypeOf<T>(), const_cast<T*>(&data)), Engine::TypeOf<T>());
  }
  // Null, after logging "No file to load data", when there is no file, and null for a file that
  // holds a JSON null. A file that is no JSON, or JSON that describes no T, throws
  // SaveFormatError.
  std::shared_ptr<T> LoadData() const {
    const Engine::Value value = Load(Engine::TypeOf<T>());
    return value.IsNull() ? nullptr : value.As<std::shared_ptr<T>>();
  }
  void RemoveData() const { Remove(); }
};

}  // namespace Lumora
