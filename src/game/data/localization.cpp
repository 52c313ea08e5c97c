/*
 * Picks the player's language, looks texts up by key and keeps labels in step with the choice.
 * WakeUp sets a language from the device and LoadPersistentData may replace it with the saved one,
 * so loading has to follow waking. SetLocalize stores a new language and then raises one shared
 * event; each started LocalizeItem answers by fetching its text again through GetLocalizeValue.
 */
#include "game/data/localization.h"

#include "engine/base/culture.h"
#include "engine/base/log.h"
#include "engine/base/log_format.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/scene_object_extension.h"
#include "game/data/universe_controller.h"

namespace Mirou {

// Searches this table only; the fallback to English belongs to GetLocalizeValue.
std::string LocalizeSO::GetValue(const std::string& key) const {
  if (const std::string* text = Find(key)) return *text;
  Engine::Log::Error("No text \"" + key + "\" in " + LogName());
  return key;
}

// Null both for a code without an entry and for an entry whose reference is empty, so callers can
// use it as the test for a usable language.
LocalizeSO* LocalizeManagerCSO::Table(CountryCode code) const {
  const Engine::Ref<LocalizeSO>* table = _localization.Find(code);
  return table ? table->Get() : nullptr;
}

std::vector<CountryCode> LocalizeManagerCSO::GetLocalizes() const {
  std::vector<CountryCode> codes;
  // Entries with an empty reference are skipped, so Table gives a non-null result for each code
  // returned.
  for (const auto& [code, table] : _localization)
    if (table) codes.push_back(code);
  return codes;
}

void LocalizeManagerCSO::SetLocalize(CountryCode countryCode) {
  // Must be set before the event: the listeners read CurrentCountry during the call and would
  // otherwise fetch the old language again.
  CurrentCountry = countryCode;
  LocalizeManagerExtensions::InvokeOnLanguageChanged();
}

CountryCode LocalizeManagerCSO::GetCurrentCountryCode() const {
  const Engine::CultureInfo& culture = Engine::CultureInfo::Current();
  const std::string code = culture.TwoLetterISOLanguageName();
  // The region shows only in the full name: zh-TW has the two-letter name zh, so parsing that
  // alone would not lead to tw.
  if (code == "zh" && culture.Name().find("TW") != std::string::npos) return CountryCode::tw;
  const Engine::Type& type = Engine::TypeOf<CountryCode>();
  Engine::Log::InfoFormat("Wake up {0} - {1}", type.FormatEnum(int(CurrentCountry)), code);
  // Formatting the parsed value back and comparing it lets only an exact enum name through. This
  // relies on the enum's names being the two-letter codes: "ko" gives ko, and a code the enum
  // lacks gives en.
  std::int64_t value = 0;
  if (type.ParseEnum(code, value) && type.FormatEnum(value) == code)
    return static_cast<CountryCode>(value);
  return CountryCode::en;
}

// If the device asks for it and only en and ko have tables, the answer is en; with only ko and ja,
// it is whichever is listed first. With no tables at all the code comes back unchanged and Table
// still gives null.
CountryCode LocalizeManagerCSO::WithTable(CountryCode code) const {
  if (Table(code)) return code;
  if (Table(CountryCode::en)) return CountryCode::en;
  const std::vector<CountryCode> codes = GetLocalizes();
  return codes.empty() ? code : codes.front();
}

void LocalizeManagerCSO::WakeUp() {
  ComposedSO::WakeUp();
  CurrentCountry = WithTable(GetCurrentCountryCode());
}

void LocalizeManagerCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  // The key must match the one in LoadPersistentData, or a saved choice is no longer found.
  data.Set("Nation", CurrentCountry);
}

void LocalizeManagerCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  // The wake-up language is the default, so a save without this entry leaves it in force.
  const CountryCode saved = data.Get<CountryCode>("Nation", CurrentCountry);
  if (Table(saved)) CurrentCountry = saved;
}

namespace LocalizeManagerExtensions {

Engine::Event<>& OnLanguageChanged() {
  // Created on first use and kept until the program ends, so it outlives the components that
  // subscribe; they have to remove themselves.
  static Engine::Event<> event;
  return event;
}

std::string GetLocalizeValue(const std::string& key) {
  const LocalizeManagerCSO& manager = *UniverseController::Data().LocalizeManager();
  const LocalizeSO* table = manager.GetLocalize();
  // A missing table and a missing key take the same path. If ko lacks "ice", the miss is logged
  // and the English text returned; if English is current, the second search misses too and the key
  // is shown.
  if (table)
    if (const std::string* text = table->Find(key)) return *text;
  Engine::Log::Error("No text \"" + key + "\" in the table of " +
                     GetCountryName(manager.CurrentCountry));
  if (const LocalizeSO* english = manager.Table(CountryCode::en))
    if (const std::string* text = english->Find(key)) return *text;
  return key;
}

void InvokeOnLanguageChanged() {
  if (!OnLanguageChanged().Empty()) OnLanguageChanged().Invoke();
}

std::string GetCountryName(CountryCode code) {
  // The names are fixed English words, not looked up in a table. A code without a case ends at
  // "Unknown", so a new language needs its line here.
  switch (code) {
    case CountryCode::en:
      return "English";
    case CountryCode::vi:
      return "Vietnamese";
    case CountryCode::ko:
      return "Korean";
    case CountryCode::ja:
      return "Japanese";
    case CountryCode::tw:
      return "Chinese";
    case CountryCode::it:
      return "Italian";
    case CountryCode::pt:
      return "Portuguese";
    case CountryCode::th:
      return "Thai";
    case CountryCode::es:
      return "Spanish";
    case CountryCode::ar:
      return "Arabic";
  }
  return "Unknown";
}

void Describe() {
  Engine::DescribeStaticClass("Mirou.LocalizeManagerExtensions")
      .Method("GetLocalizeValue", &GetLocalizeValue)
      .Method("InvokeOnLanguageChanged", &InvokeOnLanguageChanged)
      .Method("GetCountryName", &GetCountryName);
}

}  // namespace LocalizeManagerExtensions

void LocalizeItem::Refresh() {
  if (!text) return;
  // Removes everything beneath the label's object on each refresh, so nothing that must survive a
  // language change can be placed there.
  Lumora::SceneObjectExtension::DestroyAllChildren(text->Owner());
  text->SetText(LocalizeManagerExtensions::GetLocalizeValue(key));
}

void LocalizeItem::OnStart() {
  // The event reports only later changes, so the first text needs the direct Refresh that follows.
  LocalizeManagerExtensions::OnLanguageChanged().Add(this, &LocalizeItem::Refresh);
  Refresh();
}

void LocalizeItem::OnDestroy() {
  // Takes the same object and method as Add; left subscribed, the destroyed item would still be
  // called at the next language change.
  LocalizeManagerExtensions::OnLanguageChanged().Remove(this, &LocalizeItem::Refresh);
}

void LocalizeSO::Describe(Engine::TypeBuilder<LocalizeSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("_value", &LocalizeSO::_value)
      .Protected()
      .Method("GetValue", &LocalizeSO::GetValue);
}

void LocalizeManagerCSO::Describe(Engine::TypeBuilder<LocalizeManagerCSO>& type) {
  using L = LocalizeManagerCSO;
  // Protected() qualifies the field registered just before it, so it has to stay directly after
  // _localization.
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("_localization", &L::_localization)
      .Protected()
      .Field("CurrentCountry", &L::CurrentCountry)
      .Method("GetLocalizes", &L::GetLocalizes)
      .Method("SetLocalize", &L::SetLocalize)
      .Method("GetCurrentCountryCode", &L::GetCurrentCountryCode);
}

void LocalizeItem::Describe(Engine::TypeBuilder<LocalizeItem>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("key", &LocalizeItem::key)
      .Field("text", &LocalizeItem::text)
      .Method("Refresh", &LocalizeItem::Refresh);
}

}  // namespace Mirou
