#pragma once
// Plays a list of commands through the playtest tool on the real content and hands back the
// answers, checking that each one is ok and that the run logged no error.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace PlayScript {

using Json = nlohmann::json;

// Taps a button of an open popup where the player sees it, by its path on screen: popups open
// under Canvas/Popups, their content in the frame called Body ("GoalPopup", "CloseBtn").
std::string TapPopup(const std::string& popup, const std::string& button);

// From a fresh start to the home screen: the splash and the loading overlay, the intro's
// confirmation, and the goals that it shows.
extern const std::vector<std::string> FirstRunToHome;
// A later start, with the intro done: the splash and the loading overlay.
extern const std::vector<std::string> StartToHome;

// From home through the recipe panels to an open shop, by pointer; on the first day past the
// tutorial's word on the recipe and its word on the open shop.
void OpenShop(std::vector<std::string>& commands, bool firstDay);

// The run's options come first (a data folder, a seed); --content is added.
std::vector<nlohmann::json> Play(const std::vector<std::string>& options,
                                 const std::vector<std::string>& commands);

// Whether the answer to `ui` lists a widget at that path.
bool HasWidget(const nlohmann::json& ui, const std::string& path);

// A command and, for an answer the test reads, a name for it.
struct Step {
  std::string command;
  std::string name{};
};
using Script = std::vector<Step>;

// Appends the steps of b to a.
Script& operator+=(Script& a, const Script& b);

// One run of the tool on the save folder with that seed; the named answers come back.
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

}  // namespace PlayScript
