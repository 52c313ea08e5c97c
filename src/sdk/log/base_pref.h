#pragma once
// Encrypted preference records: a typed record kept as one encrypted entry of the preferences
// store, loaded on first use and written by Save. A record type derives from BasePref<itself>
// and names its entry with the attribute "Pref" (its Name) in its description.

#include <memory>
#include <optional>
#include <string>

#include "engine/base/preferences.h"
#include "engine/reflect/type_of.h"
#include "framework/tools/json_serializer.h"
#include "sdk/log/encrypt_utils.h"

namespace Korvo {

namespace PrefDetail {
// The "Pref" attribute's name on the type, or nullopt without one.
std::optional<std::string> PrefName(const Engine::Type& type);
}  // namespace PrefDetail

template <class T>
class BasePref {
 public:
  virtual ~BasePref() = default;

  // The key of the entry: the encrypted form of the attribute's name; empty without one.
  static const std::string& prefName() {
    if (!prefNameMade_) {
      std::optional<std::string> name = PrefDetail::PrefName(Engine::TypeOf<T>());
      prefName_ = name ? EncryptUtils::Encrypt(*name) : std::string();
      prefNameMade_ = true;
    }
    return prefName_;
  }

  // The record, read on first use; a stored entry that is no Base64, does not decrypt or does
  // not parse throws, and nothing is reset.
  static T& Instance() {
    if (!mInstance) {
      std::string stored = Engine::Preferences::GetString(prefName());
      std::string json = EncryptUtils::IsNullOrEmpty(stored) ? "{}" : EncryptUtils::Decrypt(stored);
      Engine::Value value = Lumora::JsonSerializer().Deserialize(json, Engine::TypeOf<T>());
      auto record = value.As<std::shared_ptr<T>>();
      mInstance = record ? record : std::make_shared<T>();
      mInstance->Init();
    }
    return *mInstance;
  }

  // Writes the record and flushes the store to disk.
  static void Save() {
    if (!mInstance) return;
    std::string json =
        Lumora::JsonSerializer().Serialize(Engine::Value::From(mInstance), Engine::TypeOf<T>());
    Engine::Preferences::SetString(prefName(), EncryptUtils::Encrypt(json));
    (void)Engine::Preferences::Save();
  }

  // Forgets the loaded record and the key (tests share one process).
  static void ResetForTests() {
    mInstance.reset();
    prefNameMade_ = false;
  }

 protected:
  // Runs once, right after the record is loaded.
  virtual void Init() {}

 private:
  static inline std::shared_ptr<T> mInstance;
  static inline std::string prefName_;
  static inline bool prefNameMade_ = false;
};

}  // namespace Korvo
