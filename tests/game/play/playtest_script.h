#pragma once
// Plays the real game through the playtest tool from a script of commands, for the tests that
// play it by pointer: every answer must be ok, and the answers the test names come back.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace PlayTesting {

using Json = nlohmann::json;

// A command and, for an answer the test reads, a name for it.
struct Step {
  std::string command;
  std::string name{};
};
using Script = std::vector<Step>;

// Appends the steps of b to a.
Script& operator+=(Script& a, const Script& b);

// One run of the tool on the save folder, from its start to the end of its input.
std::map<std::string, Json> Play(const std::filesystem::path& dataDir, const Script& steps,
                                 int seed = 5);

// A fresh folder under the system's temporary one, removed with the object.
class TempFolder {
 public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Whether the answer of `ui` lists a widget at that path.
bool HasWidget(const Json& ui, const std::string& path);

}  // namespace PlayTesting
