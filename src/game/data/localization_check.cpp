// The content check's side of the language tables: every key that the code or content asks for
// must be in every table, and each problem names the table's file.

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "game/data/localization.h"

namespace Mirou {

namespace {

// The placeholders of a format text, "{0}" and "{1:F2}" alike, by their index, sorted.
std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> found;
  for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
    if (at + 1 < text.size() && text[at + 1] == '{') {
      ++at;
      continue;
    }
    std::size_t end = at + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end > at + 1) found.push_back(text.substr(at + 1, end - at - 1));
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string FileOf(const LocalizeSO& table) {
  return table.AssetPath().empty() ? table.LogName() : "content/" + table.AssetPath() + ".json";
}

// The manager whose validation ran last; the items of templates and scenes, validated after the
// data, check their keys against it. It dies with the asset, so nothing needs resetting.
Engine::Ref<LocalizeManagerCSO>& Validated() {
  static Engine::Ref<LocalizeManagerCSO> manager;
  return manager;
}

// One line for each table that lacks the key.
void CheckKey(const LocalizeManagerCSO& manager, const std::string& key, const std::string& who) {
  for (CountryCode code : manager.GetLocalizes())
    if (const LocalizeSO* table = manager.Table(code); table && !table->Find(key))
      Engine::Log::Error(FileOf(*table) + ": no text \"" + key + "\", which " + who + " asks for");
}

}  // namespace

const std::vector<std::string>& CodeLocalizeKeys() {
  static const std::vector<std::string> keys = {
      "ask-upgrade", "business-zero",  "closing-time", "delivery",       "empty-restock",
      "fruit",       "full-slot",      "ice",          "in-progress",    "jelly",
      "join-event",  "loading",        "milk-tea",     "mirou",          "not-enough-money",
      "on-x-day",    "out-of-restock", "star-rate-x",  "sugar",          "taken-slot",
      "total-cost",  "tutorial-1",     "tutorial-2",   "unlock-at-lv-x", "x-day",
      "x-day-left",  "zero-profit"};
  return keys;
}

void LocalizeManagerCSO::OnValidate() {
  Validated() = Engine::Ref<LocalizeManagerCSO>(this);
  for (const std::string& key : CodeLocalizeKeys()) CheckKey(*this, key, "the game");
  const LocalizeSO* english = Table(CountryCode::en);
  if (!english) return;
  for (const auto& [code, table] : _localization) {
    if (!table || table.Get() == english) continue;
    for (const auto& [key, text] : english->Values()) {
      const std::string* translated = table->Find(key);
      // A key the code asks for was reported above, for every table.
      const auto& asked = CodeLocalizeKeys();
      if (!translated && std::find(asked.begin(), asked.end(), key) == asked.end())
        Engine::Log::Error(FileOf(*table) + ": no text \"" + key + "\"");
      else if (translated && Placeholders(*translated) != Placeholders(text))
        Engine::Log::Error(FileOf(*table) + ": the text \"" + key +
                           "\" has other placeholders than in English");
    }
  }
}

void LocalizeItem::OnValidate() {
  text = Owner().GetComponent<Engine::Label>();
  // No key yet is a frame that the templates including it fill in.
  if (const LocalizeManagerCSO* manager = Validated().Get(); manager && !key.empty())
    CheckKey(*manager, key, "the LocalizeItem of " + Owner().Name());
}

}  // namespace Mirou
