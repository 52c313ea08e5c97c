/*
 * Holds one process-wide table of typed values behind a mutex and mirrors it to a JSON file.
 * Readers, setters and deletions take the lock and then call Load, which touches the disk only the
 * first time after start or Reset. Changes stay in memory and raise the dirty flag. Save turns the
 * table back into JSON and lowers the flag once the write has succeeded.
 */
#include "engine/base/preferences.h"

#include <nlohmann/json.hpp>

#include <map>
#include <mutex>
#include <variant>

#include "engine/base/json_text.h"
#include "engine/base/log.h"

namespace Engine::Preferences {

namespace {

using Stored = std::variant<int, float, std::string>;

// The mutex guards the other fields, so code that touches them must hold it for the whole read or
// change.
struct Store {
  std::mutex mutex;
  bool loaded = false;
  bool dirty = false;
  bool keep = false;  // the file could not be read and must not be replaced
  // std::less<> lets find take a string_view directly, without building a std::string for each
  // lookup.
  std::map<std::string, Stored, std::less<>> values;
};

// The store is built on the first call, so static initialisers elsewhere can already use
// preferences.
Store& Global() {
  static Store store;
  return store;
}

std::filesystem::path FilePath() { return DataPaths::InData("preferences.json"); }

// Far above any real store, far below what would exhaust memory.
constexpr std::size_t MaxFileBytes = 1 << 20;

// Moves a damaged file out of the way: the next Save writes a fresh one, and what it held (the
// installation's identity among it) stays on disk.
void SetAside(const std::filesystem::path& path, const std::string& why) {
  std::filesystem::path aside;
  if (FileResult moved = SetFileAside(path, &aside); moved) {
    Log::Error("preferences: " + why + "; it was set aside as " + aside.string() +
               " and the store starts empty");
  } else {
    Log::Error("preferences: " + why + "; " + moved.error + ", so it will not be overwritten");
  }
}

// Reads the file once; the store's lock is held.
void Load(Store& store) {
  if (store.loaded) return;
  // Set before the read, so a missing or damaged file is tried once and not again on each call;
  // only Reset allows another attempt.
  store.loaded = true;
  store.dirty = false;
  store.keep = false;
  store.values.clear();
  std::filesystem::path path = FilePath();
  std::string text;
  if (FileResult read = ReadFile(path, text, MaxFileBytes); !read) {
    // No file yet is the normal first run: nothing is logged, and keep stays false so that Save
    // may create it.
    if (read.fault == FileFault::Missing) return;
    if (read.fault == FileFault::NoAccess) {
      // Not damaged, only closed to us: it stays as it is and is not written over.
      store.keep = true;
      Log::Error("preferences: " + read.error + "; it is left in place and not overwritten");
      return;
    }
    SetAside(path, read.error);
    return;
  }
  nlohmann::json json = JsonText::Parse(text);
  if (json.is_discarded() || !json.is_object()) {
    SetAside(path, path.string() + " is not a JSON object");
    return;
  }
  // {"ints": {...}, "floats": {...}, "strings": {...}}: the table keeps each key's type.
  auto table = [&](const char* name, auto read) {
    // A table that is absent or not an object is skipped, and the others still load.
    auto found = json.find(name);
    if (found == json.end() || !found->is_object()) return;
    for (auto& [key, value] : found->items()) read(key, value);
  };
  // The tables are read in a fixed order into one map, so a key present in two of them ends with
  // the later one: "a" as 1 in ints and "x" in strings loads as "x".
  table("ints", [&](const std::string& key, const nlohmann::json& v) {
    if (v.is_number_integer()) store.values[key] = v.get<int>();
  });
  // Whole numbers are accepted here too, so a 3 in this table loads as 3.0f.
  table("floats", [&](const std::string& key, const nlohmann::json& v) {
    if (v.is_number()) store.values[key] = v.get<float>();
  });
  table("strings", [&](const std::string& key, const nlohmann::json& v) {
    if (v.is_string()) store.values[key] = v.get<std::string>();
  });
}

template <class T>
void Set(std::string_view key, T value) {
  Store& store = Global();
  std::lock_guard lock(store.mutex);
  Load(store);
  auto found = store.values.find(key);
  if (found != store.values.end()) {
    // The same type and value is no change and causes no later write. Storing 1.0f over the int 1
    // is a change, since get_if<float> gives null for it.
    if (const T* old = std::get_if<T>(&found->second); old && *old == value) return;
    found->second = std::move(value);
  } else {
    store.values.emplace(std::string(key), std::move(value));
  }
  store.dirty = true;
}

template <class T>
T Get(std::string_view key, T fallback) {
  Store& store = Global();
  std::lock_guard lock(store.mutex);
  Load(store);
  auto found = store.values.find(key);
  if (found == store.values.end()) return fallback;
  // The type must match exactly and nothing is converted: after SetInt("a", 3), GetFloat("a",
  // 0.5f) gives 0.5f.
  const T* value = std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

}  // namespace

void SetInt(std::string_view key, int value) { Set(key, value); }
int GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
float GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
std::string GetString(std::string_view key, std::string_view defaultValue) {
  return Get(key, std::string(defaultValue));
}

// True for a value of any type, so GetInt may still return its default for a key reported here.
bool HasKey(std::string_view key) {
  Store& store = Global();
  std::lock_guard lock(store.mutex);
  Load(store);
  return store.values.find(key) != store.values.end();
}

void DeleteKey(std::string_view key) {
  Store& store = Global();
  std::lock_guard lock(store.mutex);
  Load(store);
  auto found = store.values.find(key);
  if (found == store.values.end()) return;
  store.values.erase(found);
  store.dirty = true;
}

void DeleteAll() {
  Store& store = Global();
  std::lock_guard lock(store.mutex);
  // Without this load the table could look empty while the file still held entries, and the early
  // return would leave them there.
  Load(store);
  if (store.values.empty()) return;
  store.values.clear();
  store.dirty = true;
}

FileResult Save() {
  Store& store = Global();
  std::lock_guard lock(store.mutex);
  // With keep set nothing is written, and changes live in memory only.
  if (!store.loaded || !store.dirty || store.keep) return {};
  // The three tables are created up front, so an emptied store still writes each of them as an
  // empty object.
  nlohmann::json json = {{"ints", nlohmann::json::object()},
                         {"floats", nlohmann::json::object()},
                         {"strings", nlohmann::json::object()}};
  for (const auto& [key, value] : store.values) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          const char* table = std::is_same_v<T, int>     ? "ints"
                              : std::is_same_v<T, float> ? "floats"
                                                         : "strings";
          json[table][key] = v;
        },
        value);
  }
  FileResult result = WriteFileAtomic(FilePath(), json.dump(2) + "\n");
  // The lock is held from the dump to this point, so no setter can add a change that the flag
  // would then forget.
  if (result) store.dirty = false;
  return result;
}

void Reset() {
  Store& store = Global();
  std::lock_guard lock(store.mutex);
  store.loaded = false;
  store.dirty = false;
  // Cleared as well, so the next Load judges afresh whether the file can be read.
  store.keep = false;
  store.values.clear();
}

}  // namespace Engine::Preferences
