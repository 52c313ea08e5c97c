#pragma once
// Every text the player reads comes from a table by key, one table per language. The current
// language is saved; on the first start it follows the device. Game code asks for texts through
// LocalizeManagerExtensions, and labels that show one fixed key carry a LocalizeItem.

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "framework/core/data/composed_so.h"
#include "game/data/game_enums.h"

namespace Engine {
class Label;
}

namespace Mirou {

// One language's table: key to text.
class LocalizeSO : public Engine::DataAsset {
 public:
  // Null when the table lacks the key.
  const std::string* Find(const std::string& key) const { return _value.Find(key); }
  // The text, or the key itself (with an error line) when the table lacks it.
  std::string GetValue(const std::string& key) const;
  const Engine::OrderedDictionary<std::string, std::string>& Values() const { return _value; }

  static void Describe(Engine::TypeBuilder<LocalizeSO>& type);

 protected:
  Engine::OrderedDictionary<std::string, std::string> _value;
};

class LocalizeManagerCSO : public Lumora::Composition::ComposedSO {
 public:
  CountryCode CurrentCountry = CountryCode::en;

  // The table of the current language; null when there is none.
  LocalizeSO* GetLocalize() const { return Table(CurrentCountry); }
  LocalizeSO* Table(CountryCode code) const;
  // The languages that have a table, in the table list's order.
  std::vector<CountryCode> GetLocalizes() const;
  void SetLocalize(CountryCode countryCode);
  // The device's language: its two-letter name; zh in Taiwan is tw; en for any other.
  CountryCode GetCurrentCountryCode() const;

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  // A saved language without a table gives way to the wake-up language.
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;
  // Reports, naming the table's file, each key of the English table that another table lacks or
  // whose text there has other placeholders, and each key that the game's code asks for that a
  // table lacks. The manager is then the one that content items check their keys against.
  void OnValidate() override;

  static void Describe(Engine::TypeBuilder<LocalizeManagerCSO>& type);

 protected:
  Engine::OrderedDictionary<CountryCode, Engine::Ref<LocalizeSO>> _localization;

 private:
  // code when it has a table, else English, else the first language that has one.
  CountryCode WithTable(CountryCode code) const;
};

namespace LocalizeManagerExtensions {

Engine::Event<>& OnLanguageChanged();
// The text in the current language. A key that table lacks is logged and read in English, and
// failing that shown as the key itself.
std::string GetLocalizeValue(const std::string& key);
void InvokeOnLanguageChanged();
std::string GetCountryName(CountryCode code);
void Describe();

}  // namespace LocalizeManagerExtensions

// The keys that the game's code asks for by name (refusals, labels it fills itself): every table
// must have them.
const std::vector<std::string>& CodeLocalizeKeys();

// Fills a label with the text of one key, and again whenever the language changes. Its
// validation reports a key that a table of the last validated manager lacks.
class LocalizeItem : public Engine::Component {
 public:
  std::string key;
  Engine::Ref<Engine::Label> text;

  void Refresh();

  void OnStart() override;
  void OnDestroy() override;
  void OnValidate() override;

  static void Describe(Engine::TypeBuilder<LocalizeItem>& type);
};

}  // namespace Mirou
