#include "game/data/universe.h"

#include <filesystem>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/save/stored_value.h"
#include "game/data/audio_manager.h"
#include "game/data/catalogues.h"
#include "game/data/celebs.h"
#include "game/data/currency.h"
#include "game/data/formulas.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/localization.h"
#include "game/data/staff.h"
#include "game/data/upgrades.h"
#include "game/data/user_config.h"

namespace Mirou {

namespace {

template <class T>
void TakeFirst(const std::vector<Engine::Ref<Engine::DataAsset>>& assets, T*& manager) {
  manager = nullptr;
  for (const Engine::Ref<Engine::DataAsset>& asset : assets)
    if (auto* typed = dynamic_cast<T*>(asset.Get())) {
      manager = typed;
      return;
    }
}

// Copies the save file to the first free name beside it, so that the save that follows a failed
// load cannot destroy the only copy of what the player had. The copy's name, or empty.
std::string KeepCopy(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::exists(path, error)) return {};
  for (int n = 0; n < 1000; ++n) {
    const std::string aside = path + ".unconvertible" + (n ? "." + std::to_string(n) : "");
    if (fs::exists(aside, error)) continue;
    if (fs::copy_file(path, aside, error)) return aside;
    break;
  }
  Engine::Log::Error("Could not copy " + path + " aside: " + error.message());
  return {};
}

}  // namespace

void Universe::FillProperties() {
  if (PopulatedProperties && !_csos.empty()) return;
  _csos.clear();
  for (const Engine::Ref<Engine::DataAsset>& asset : SOs)
    if (auto* composed = dynamic_cast<ComposedSO*>(asset.Get())) _csos.push_back(composed);
  TakeFirst(SOs, _gameConfig);
  TakeFirst(SOs, _userConfigManager);
  TakeFirst(SOs, _currencyManager);
  TakeFirst(SOs, _levelManager);
  TakeFirst(SOs, _tutorialManager);
  TakeFirst(SOs, _upgradeManager);
  TakeFirst(SOs, _toppingManager);
  TakeFirst(SOs, _customerManager);
  TakeFirst(SOs, _productManager);
  TakeFirst(SOs, _iconManager);
  TakeFirst(SOs, _localizeManager);
  TakeFirst(SOs, _boosterManager);
  TakeFirst(SOs, _staffManager);
  PopulatedProperties = true;
  // The facades read the managers without asking: say at once which one content left out.
  const std::pair<const void*, const char*> managers[] = {
      {_gameConfig, "GameConfigSO"},
      {_userConfigManager, "UserConfigManagerCSO"},
      {_currencyManager, "CurrencyManagerCSO"},
      {_levelManager, "LevelManagerCSO"},
      {_tutorialManager, "TutorialManagerCSO"},
      {_upgradeManager, "UpgradeManagerCSO"},
      {_toppingManager, "ToppingManagerCSO"},
      {_customerManager, "CustomerManagerSO"},
      {_productManager, "ProductManagerSO"},
      {_iconManager, "IconManagerSO"},
      {_localizeManager, "LocalizeManagerCSO"},
      {_boosterManager, "BoosterManagerCSO"},
      {_staffManager, "StaffManagerCSO"}};
  for (const auto& [manager, name] : managers)
    if (!manager) Engine::Log::Error(LogName() + " lists no " + name);
}

void Universe::Setup() {
  FillProperties();
  for (ComposedSO* asset : _csos) {
    asset->WakeUp();
    asset->Setup();
  }
  LoadPersistentData(*DataStorage().Data());
  IsSetup = true;
  OnSetupCompleted.Invoke(this);
  for (ComposedSO* asset : _csos) asset->AfterSetup();
}

void Universe::Teardown() {
  SaveAllData();
  for (ComposedSO* asset : _csos) asset->Teardown();
  PopulatedProperties = false;
}

void Universe::SaveAllData() {
  SavePersistentData(*DataStorage().Data());
  Save();
}

void Universe::SavePersistentData(PersistentData& data) {
  for (ComposedSO* asset : _csos) data.Store(*asset, false);
}

void Universe::LoadPersistentData(PersistentData& data) {
  bool copied = false;
  for (ComposedSO* asset : _csos) {
    try {
      data.Load(*asset, false);
    } catch (const Lumora::Core::Data::ConversionError& e) {
      // One unreadable value must not stop every later start: this asset starts afresh and the
      // file the player had is kept beside the one the next save writes.
      std::string aside;
      if (!copied && _dataStorage) aside = KeepCopy(_dataStorage->Path);
      copied = true;
      Engine::Log::Error("[Universe] Could not load " + asset->LogName() + " (" + asset->ID() +
                         "): " + e.what() + "; it keeps its start values" +
                         (aside.empty() ? "" : ", and the save file was copied to " + aside));
      asset->WakeUp();
    }
  }
  KeepChoicesInRange();
}

void Universe::KeepChoicesInRange() {
  if (!_levelManager || !_productManager || !_levelManager->PlayerFormula) return;
  Recipe& recipe = _levelManager->PlayerFormula->MyFormula;
  for (Ingredients part :
       {Ingredients::Cup, Ingredients::CupLids, Ingredients::CupLidBases, Ingredients::Straw}) {
    const int choices = static_cast<int>(_productManager->GetVisuals(part).size());
    if (int* choice = recipe.Find(part); choice && choices > 0)
      *choice = std::clamp(*choice, 0, choices - 1);
  }
}

void Universe::Save() { DataStorage().Save(); }

Lumora::Core::Data::PersistentDataStorage& Universe::DataStorage() {
  if (!_dataStorage) {
    const std::string path = (Engine::DataPaths::DataFolder() / saveName).string();
    _dataStorage = std::make_unique<Lumora::Core::Data::PersistentDataStorage>(
        path, std::make_shared<Lumora::Core::Data::BinarySerializer>());
    Engine::Log::Info(path);
  }
  return *_dataStorage;
}

void Universe::Describe(Engine::TypeBuilder<Universe>& type) {
  using U = Universe;
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("saveName", &U::saveName)
      .Field("SOs", &U::SOs)
      .Field("IsSetup", &U::IsSetup)
      .Field("PopulatedProperties", &U::PopulatedProperties)
      .Event("OnSetupCompleted", &U::OnSetupCompleted)
      .Property("Key", &U::Key)
      .Property("CSOs", &U::CSOs)
      .Property("GameConfig", &U::GameConfig)
      .Property("UserConfigManager", &U::UserConfigManager)
      .Property("CurrencyManager", &U::CurrencyManager)
      .Property("LevelManager", &U::LevelManager)
      .Property("TutorialManager", &U::TutorialManager)
      .Property("UpgradeManager", &U::UpgradeManager)
      .Property("ToppingManager", &U::ToppingManager)
      .Property("CustomerManager", &U::CustomerManager)
      .Property("ProductManager", &U::ProductManager)
      .Property("IconManager", &U::IconManager)
      .Property("LocalizeManager", &U::LocalizeManager)
      .Property("BoosterManager", &U::BoosterManager)
      .Property("StaffManager", &U::StaffManager)
      .Method("Setup", &U::Setup)
      .Method("Teardown", &U::Teardown)
      .Method("SaveAllData", &U::SaveAllData)
      .Method("Save", &U::Save);
}

}  // namespace Mirou
