#pragma once
// The game configuration that the log server hands out with each session; the log client
// decodes it here. Nothing in the game reads it yet.

#include <memory>
#include <string>

#include "engine/base/event.h"

namespace Korvo {

struct ServerConfig {
  int testInt = 34;
  std::string testStr = "hello34";

  // Reads the JSON members by name (absent ones keep their defaults); throws on bad JSON and
  // answers null for empty text or a JSON null.
  static std::shared_ptr<ServerConfig> Parse(const std::string& json);
  std::string ToJson() const;

  static std::shared_ptr<ServerConfig> CONFIG;
  static Engine::Event<> eventLoadConfigComplete;
  static void Reset();
};

}  // namespace Korvo
