/*
 * Turns the server's JSON text into a ServerConfig and back, and owns the shared current
 * configuration with its load event.
 */
#include "sdk/server_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"

namespace Korvo {

std::shared_ptr<ServerConfig> ServerConfig::CONFIG = std::make_shared<ServerConfig>();
Engine::Event<> ServerConfig::eventLoadConfigComplete;

std::shared_ptr<ServerConfig> ServerConfig::Parse(const std::string& text) {
  if (text.empty()) return nullptr;
  nlohmann::json j = Engine::JsonText::ParseOrThrow(text);
  if (j.is_null()) return nullptr;
  auto config = std::make_shared<ServerConfig>();
  // An absent member keeps the default, but one of the wrong type throws, as does JSON that is not
  // an object.
  config->testInt = j.value("testInt", config->testInt);
  config->testStr = j.value("testStr", config->testStr);
  return config;
}

std::string ServerConfig::ToJson() const {
  return nlohmann::json{{"testInt", testInt}, {"testStr", testStr}}.dump();
}

void ServerConfig::Reset() {
  // Holders of the old shared pointer keep their copy alive.
  CONFIG = std::make_shared<ServerConfig>();
  eventLoadConfigComplete.Clear();
}

}  // namespace Korvo
