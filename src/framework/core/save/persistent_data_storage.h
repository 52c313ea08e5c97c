#pragma once
// The storage of the save file: its object is the root of the save tree, which it owns. Saved
// objects store into and load from the root itself; the registry instead gives each of its
// assets a child node of the root.

#include <memory>
#include <string>

#include "framework/core/save/data_storage.h"
#include "framework/core/save/persistent_data.h"

namespace Lumora::Core::Data {

class IPersistentDataStorage {
 public:
  virtual ~IPersistentDataStorage() = default;
  virtual void Store(IDataPersistent& target) = 0;
  virtual void Load(IDataPersistent& data) = 0;
  virtual bool HasData(const std::string& key) = 0;
  virtual void RemoveData(const std::string& key) = 0;
  virtual PersistentDataPtr GetData(const std::string& key) = 0;
  virtual void Clear() = 0;
  virtual void Save() = 0;
};

class PersistentDataStorage : public DataStorage<PersistentData>, public IPersistentDataStorage {
 public:
  PersistentDataStorage(std::string path, std::shared_ptr<ISerializer> serializer)
      : DataStorage(std::move(path), std::move(serializer)) {}

  // The target writes itself straight into the root, and reads itself from it.
  void Store(IDataPersistent& target) override { _data->Store(target, true); }
  void Load(IDataPersistent& target) override { _data->Load(target, true); }
  template <class T>
  T Get(const std::string& key, T defaultValue) {
    return _data->Get<T>(key, std::move(defaultValue));
  }
  template <class T>
  void Set(const std::string& key, T value) {
    _data->Set(key, std::move(value));
  }
  bool HasData(const std::string& key) override { return _data->ContainsKey(key); }
  void RemoveData(const std::string& key) override { _data->Remove(key); }
  // The node under key, or null.
  PersistentDataPtr GetData(const std::string& key) override {
    return _data->Get<PersistentDataPtr>(key, nullptr);
  }
  // Removes every key of the root; the file changes only at the next save.
  void Clear() override {
    DataStorage::Clear();
    _data->Clear();
  }
  void Save() override { DataStorage::Save(); }
  using DataStorage::Save;
};

}  // namespace Lumora::Core::Data
