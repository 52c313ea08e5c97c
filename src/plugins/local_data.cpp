#include "plugins/local_data.h"

#include <cctype>
#include <map>
#include <stdexcept>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/reflect/type.h"
#include "plugins/bao_mat.h"
#include "plugins/log_utils.h"

namespace Tarnel::LocalData {
namespace {

constexpr const char* kLastWriteKey = "Tarnel.LocalData.lastWrite";

struct State {
  std::map<std::string, std::vector<std::uint8_t>> cache;
  std::optional<Engine::DateTime> lastWriteBefore;  // read once per run, before our own writes
};

State& Store() {
  static State state;
  return state;
}

void RememberEarlierWrite() {
  State& s = Store();
  if (s.lastWriteBefore) return;
  const std::string ticks = Engine::Preferences::GetString(kLastWriteKey);
  Engine::DateTime when = Engine::DateTime::MinValue;
  try {
    if (!ticks.empty()) when = Engine::DateTime(std::stoll(ticks), Engine::DateTimeKind::Utc);
  } catch (const std::exception&) {
    // An unreadable entry reads as no earlier write.
  }
  s.lastWriteBefore = when;
}

// Moves an unreadable record file out of the way, so that the next save starts it afresh and the
// old bytes stay for a person to look at.
void SetAside(const std::filesystem::path& path, const std::string& why) {
  std::filesystem::path aside = path;
  aside += ".unreadable";
  std::error_code ec;
  std::filesystem::rename(path, aside, ec);
  Engine::Log::Error("The save record " + path.filename().string() + " cannot be read (" + why +
                     "); " +
                     (ec ? "it stays in place" : "set aside as " + aside.filename().string()) +
                     ", and the record starts from its defaults");
}

}  // namespace

std::string KeyOf(std::string_view simpleTypeName) {
  return BaoMat::GetMD5(std::string(PREFIX) + std::string(simpleTypeName)).substr(0, KEY_LENGTH);
}

std::filesystem::path GetPath(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("a record key cannot be empty");
  for (char c : key) {
    if (!std::isalnum(static_cast<unsigned char>(c)))
      throw std::invalid_argument("a record key holds letters and digits only");
  }
  return Engine::DataPaths::DataFolder() / ("D" + std::string(key));
}

namespace {

enum class Source { None, Cache, File };

// The stored JSON and where it came from; an unreadable file is handled here.
Source Fetch(const std::string& key, std::string& json) {
  State& s = Store();
  if (auto cached = s.cache.find(key); cached != s.cache.end()) {
    json = BaoMat::GiaiMa(cached->second);
    return Source::Cache;
  }
  const std::filesystem::path path = GetPath(key);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) || std::filesystem::file_size(path, ec) == 0 || ec)
    return Source::None;
  std::string bytes;
  if (Engine::FileResult read = Engine::ReadFile(path, bytes); !read) {
    Engine::Log::Exception("Reading " + path.filename().string() + ": " + read.error);
    return Source::None;
  }
  std::vector<std::uint8_t> cipher(bytes.begin(), bytes.end());
  try {
    json = BaoMat::GiaiMa(cipher);
  } catch (const std::logic_error&) {
    throw;  // no key material: a setting is missing, the file is not to blame
  } catch (const std::exception& e) {
    SetAside(path, e.what());
    return Source::None;
  }
  s.cache[key] = std::move(cipher);
  return Source::File;
}

}  // namespace

bool LoadInto(const std::string& key, const Engine::Value& target) {
  std::string json;
  const Source source = Fetch(key, json);
  if (source == Source::None) return false;
  try {
    JsonWrapper::Overwrite(json, target);
  } catch (const std::exception& e) {
    if (source == Source::Cache) throw;
    Store().cache.erase(key);
    SetAside(GetPath(key), e.what());
    return false;
  }
  return true;
}

bool SaveJson(const std::string& key, const std::string& json, std::string_view typeName,
              bool log) {
  RememberEarlierWrite();
  std::vector<std::uint8_t> cipher = BaoMat::MaHoa(json);
  const std::filesystem::path path = GetPath(key);
  const std::string_view bytes(reinterpret_cast<const char*>(cipher.data()), cipher.size());
  Store().cache[key] = cipher;
  if (Engine::FileResult written = Engine::WriteFileAtomic(path, bytes); !written) {
    Engine::Log::Exception("Saving " + std::string(typeName) + ": " + written.error);
    return false;
  }
  Engine::Preferences::SetString(kLastWriteKey, std::to_string(Engine::DateTime::UtcNow().Ticks()));
  if (log) Engine::Log::Info(LogUtils::GetTextWithColor(typeName) + " " + json);
  return true;
}

std::vector<const Engine::Type*> GetAllBaseData(std::string_view module) {
  std::vector<const Engine::Type*> found;
  for (const Engine::Type* t : Engine::TypeRegistry::Instance().InModule(module)) {
    const Engine::Type* base = t->Base();
    if (t->IsAbstract() || !base || !base->GenericDefinition()) continue;
    if (base->GenericDefinition()->FullName() == "Tarnel.BaseData<>") found.push_back(t);
  }
  return found;
}

Engine::DateTime LastWriteInEarlierRun() {
  RememberEarlierWrite();
  return *Store().lastWriteBefore;
}

void Reset() { Store() = State{}; }

}  // namespace Tarnel::LocalData
