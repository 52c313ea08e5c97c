#pragma once
// The base of a host's saved record type: `class Progress : public BaseData<Progress>`. The one
// record of the type is loaded from the encrypted store on first use of Cache() and written by
// Save(). A record type is a plain record marked "Serializable" whose saved members are fields.

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "plugins/local_data.h"

namespace Tarnel {

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual void Save() = 0;
};

template <class T>
class BaseData : public ISaveable, public std::enable_shared_from_this<T> {
 public:
  // When the store last wrote in an earlier run, learned on this record's first save.
  std::optional<Engine::DateTime> lastUpdateInPreviousSession;

  // Never null: when even the first load fails, the record starts from its defaults.
  static std::shared_ptr<T> Cache() {
    if (!cache) Load();
    if (!cache) cache = LocalData::NewT<T>();
    return cache;
  }
  // Reads the stored record into the cached one (or a new one); a failure is logged and the
  // previous cache stays.
  static std::shared_ptr<T> Load() {
    try {
      cache = LocalData::Load<T>(cache);
    } catch (const std::exception& e) {
      Engine::Log::Exception(e);
    }
    return cache;
  }
  // Replaces the record with a default one and writes it at once.
  static std::shared_ptr<T> Delete() {
    cache = LocalData::NewT<T>();
    LocalData::Save<T>(*cache, false);
    return cache;
  }
  // Makes this record the cached one and writes it.
  void Save() override { Write(); }
  // The same, answering whether the file was written (a failure is logged either way).
  bool Write() {
    if (!lastUpdateInPreviousSession)
      lastUpdateInPreviousSession = LocalData::LastWriteInEarlierRun();
    std::shared_ptr<T> self = this->weak_from_this().lock();
    cache = self ? self : std::make_shared<T>(static_cast<const T&>(*this));
    return LocalData::Save<T>(*cache, EnableLog());
  }
  virtual bool EnableLog() const { return false; }

  // The record as compact JSON, and a new record from JSON made current and saved: the untyped
  // ways in for tools that know the type only by name.
  static std::string LoadJson() {
    std::shared_ptr<T> record = Load();
    // A first load that failed leaves no record; the failure is in the log, and the tool is told.
    if (!record)
      throw std::runtime_error("The record " + Engine::TypeOf<T>().Name() + " could not be loaded");
    return JsonWrapper::ToJson(*record);
  }
  static bool SaveJson(std::string json) {
    return JsonWrapper::FromJsonOverwrite<T>(json)->Write();
  }

  // Forgets the cached record, as a new run would.
  static void Forget() { cache.reset(); }

  static void Describe(Engine::TypeBuilder<BaseData>& type) {
    type.Generic("Tarnel.BaseData", {&Engine::TypeOf<T>()})
        .Abstract()
        .template Interface<ISaveable>()
        .Method("Save", &BaseData::Save)
        .Method("LoadJson", &BaseData::LoadJson)
        .Method("SaveJson", &BaseData::SaveJson);
  }

 private:
  static inline std::shared_ptr<T> cache;
};

}  // namespace Tarnel
