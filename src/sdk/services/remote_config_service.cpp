/*
 * Serves configuration values as text from two maps: the defaults handed in, and the active set
 * that readers see. A fetch rebuilds the active set from the defaults and lays the file's values
 * over them, so defaults set later stay unseen until the next fetch. Numbers and truth values are
 * parsed only when a caller reads them. Callbacks run before the call that takes them returns.
 */
#include "sdk/services/remote_config_service.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>

#include "engine/base/culture.h"
#include "engine/base/files.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"

using namespace Engine;

namespace Korvo {

long long RemoteValue::LongValue() const {
  // The invariant culture keeps the reading the same whatever the player's regional settings are.
  if (auto v = TryParseLong(text_, CultureInfo::Invariant())) return *v;
  throw std::invalid_argument("remote value \"" + text_ + "\" is no whole number");
}

bool RemoteValue::BooleanValue() const {
  if (auto v = TryParseBool(text_)) return *v;
  throw std::invalid_argument("remote value \"" + text_ + "\" is no truth value");
}

double RemoteValue::DoubleValue() const {
  if (auto v = TryParseDouble(text_, CultureInfo::Invariant())) return *v;
  throw std::invalid_argument("remote value \"" + text_ + "\" is no number");
}

void FileRemoteConfigService::SetConfigSettings(int, int, std::function<void()> done) {
  if (done) done();
}

void FileRemoteConfigService::SetDefaults(const std::map<std::string, std::string>& defaults,
                                          std::function<void()> done) {
  defaults_ = defaults;
  if (done) done();
}

void FileRemoteConfigService::FetchAndActivate(std::function<void()> done) {
  // Starting afresh drops keys that an earlier fetch took from the file and that are gone from it
  // now.
  active_ = defaults_;
  const std::filesystem::path path = DataPaths::DataFolder() / kFileName;
  std::string text;
  const FileResult read = ReadFile(path, text, kMaxFileBytes);
  // A missing file matches neither branch, so it leaves the defaults active without a warning.
  if (!read && read.fault != FileFault::Missing) {
    std::string note = "Remote config: " + read.error + "; ignored";
    // What cannot be a configuration at all is moved out of the way, so that the next start
    // does not meet it again; one closed to us only is left alone.
    std::filesystem::path aside;
    if (read.fault != FileFault::NoAccess && SetFileAside(path, &aside))
      note += ", and set aside as " + aside.string();
    Log::Warning(note);
  } else if (read) {
    nlohmann::json j = JsonText::Parse(text);
    // A file that fails here stays in place, so each later fetch warns again until its content
    // changes.
    if (j.is_discarded() || !j.is_object()) {
      std::string note = "Remote config: ";
      note.append(kFileName).append(" is no JSON object; ignored");
      Log::Warning(note);
    } else {
      // With a default of a = "1", a file holding {"a": 2, "b": true} gives a = "2" and b =
      // "true".
      for (auto& [key, value] : j.items())
        active_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  }
  // Reached after a failed read too, so the callback means that the fetch is over, not that the
  // file was used.
  if (done) done();
}

std::vector<std::string> FileRemoteConfigService::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : active_) keys.push_back(key);
  return keys;
}

std::optional<RemoteValue> FileRemoteConfigService::GetValue(const std::string& key) const {
  auto it = active_.find(key);
  if (it == active_.end()) return std::nullopt;
  return RemoteValue(it->second);
}

}  // namespace Korvo
