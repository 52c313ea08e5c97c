#pragma once
// Where content problems go. Every unknown type, member, enum name, reference, asset or template
// in a content file is one error line that names the file and the JSON path of the bad value;
// loading goes on with the rest. The check-only pass reads the lines back from here.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

namespace ContentErrors {

// Logs "file: /json/path: message" as an error line and keeps it for Lines(), unless muted.
void Report(std::string_view file, std::string_view path, std::string_view message);

// Every line reported since the start or the last Clear.
const std::vector<std::string>& Lines();
std::size_t Count();
void Clear();

// While a mute is held, lines are dropped: an instance built again from a template whose
// problems were already reported once stays quiet.
bool Muted();
class Mute {
 public:
  Mute();
  ~Mute();
  Mute(const Mute&) = delete;
  Mute& operator=(const Mute&) = delete;
};

}  // namespace ContentErrors

}  // namespace Engine
