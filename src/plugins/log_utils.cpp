#include "plugins/log_utils.h"

#include "engine/base/log.h"

namespace Tarnel::LogUtils {

std::string GetTextWithColor(std::string_view text, std::string_view color) {
  std::string out = "<color=";
  out.append(color).append(">").append(text).append("</color>");
  return out;
}

void Log(std::string_view msg, std::string_view color) {
  Engine::Log::Info(GetTextWithColor(msg, color));
}

void LogWarning(std::string_view msg, std::string_view color) {
  Engine::Log::Warning(GetTextWithColor(msg, color));
}

void LogError(std::string_view msg, std::string_view color) {
  Engine::Log::Error(GetTextWithColor(msg, color));
}

void DrawPolyLine(const std::vector<Engine::Vector3>&, Engine::Color, float) {}

}  // namespace Tarnel::LogUtils
