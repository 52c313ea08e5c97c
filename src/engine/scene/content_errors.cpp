/*
 * Keeps one list of content problems for the whole program, logging each as it is added.
 */
#include "engine/scene/content_errors.h"

#include "engine/base/log.h"

namespace Engine::ContentErrors {

namespace {
std::vector<std::string> lines;
// A count, not a flag, so mutes can nest: with two held, ending one leaves 1 and reports stay
// dropped.
int muted = 0;
}  // namespace

void Report(std::string_view file, std::string_view path, std::string_view message) {
  if (muted > 0) return;
  std::string line;
  line.append(file).append(": ").append(path.empty() ? "/" : path).append(": ").append(message);
  Log::Error(line);
  lines.push_back(std::move(line));
}

const std::vector<std::string>& Lines() { return lines; }
std::size_t Count() { return lines.size(); }
void Clear() { lines.clear(); }

bool Muted() { return muted > 0; }
Mute::Mute() { ++muted; }
Mute::~Mute() { --muted; }

}  // namespace Engine::ContentErrors
