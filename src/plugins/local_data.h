#pragma once
// The encrypted per-type save store: one record of each type, kept as the cipher of its JSON in
// the file "D" + key in the data folder, where the key is a digest of the type's simple name.
// The last bytes read or written for each key are kept for the run.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/reflect/type_of.h"
#include "plugins/json_wrapper.h"

namespace Tarnel::LocalData {

inline constexpr const char* PREFIX = "Tarnel";
inline constexpr int KEY_LENGTH = 15;

// The first KEY_LENGTH digits of the MD5 of PREFIX + the simple type name.
std::string KeyOf(std::string_view simpleTypeName);
template <class T>
std::string GetKey() {
  return KeyOf(Engine::TypeOf<T>().Name());
}
// The file of a key inside the data folder; a key that is not plain letters and digits throws
// std::invalid_argument, so no key can name a place outside it.
std::filesystem::path GetPath(std::string_view key);

// Reads the record stored under the key into target, from the byte cache or the file; false
// when none is stored. A file that cannot be read is logged and counts as none; one that does
// not decrypt or does not hold the record is logged, moved aside and counts as none too. Bytes
// from the cache that no longer fit throw (Lumora::SaveFormatError, or the cipher's error).
bool LoadInto(const std::string& key, const Engine::Value& target);
// Encrypts and stores the JSON under the key; the byte cache takes the new bytes even when the
// file write then fails, which is logged and answers false. With log, one line names the type
// and shows the JSON.
bool SaveJson(const std::string& key, const std::string& json, std::string_view typeName, bool log);

template <class T>
std::shared_ptr<T> NewT() {
  return std::make_shared<T>();
}

// The stored record written into objectToOverwrite (else into a new T); a default T when nothing
// is stored. JSON that does not fit the record throws Lumora::SaveFormatError.
template <class T>
std::shared_ptr<T> Load(std::shared_ptr<T> objectToOverwrite = nullptr) {
  std::shared_ptr<T> target = objectToOverwrite ? std::move(objectToOverwrite) : NewT<T>();
  if (!LoadInto(GetKey<T>(), Engine::Value::From(target.get()))) return NewT<T>();
  return target;
}

template <class T>
bool Save(const T& data, bool log) {
  return SaveJson(GetKey<T>(), JsonWrapper::ToJson(data), Engine::TypeOf<T>().Name(), log);
}

// Every concrete type of the module whose direct base is a BaseData<...>.
std::vector<const Engine::Type*> GetAllBaseData(std::string_view module = "Mirou");

// When the store last wrote a record in an earlier run; the earliest date if it never has.
Engine::DateTime LastWriteInEarlierRun();

// Forgets the byte cache and the remembered last write (tests, a new data folder).
void Reset();

}  // namespace Tarnel::LocalData
