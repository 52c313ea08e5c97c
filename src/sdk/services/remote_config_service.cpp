#include "sdk/services/remote_config_service.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/base/culture.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/number_text.h"

using namespace Engine;

namespace Korvo {

long long RemoteValue::LongValue() const {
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
  active_ = defaults_;
  std::ifstream in(DataPaths::DataFolder() / kFileName, std::ios::binary);
  if (in) {
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      Log::Warning(std::string("Remote config: ") + kFileName + " is no JSON object; ignored");
    } else {
      for (auto& [key, value] : j.items())
        active_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  }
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
