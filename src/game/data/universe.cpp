#include "game/data/universe.h"

#include <filesystem>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/resources.h"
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

// Removes key from the node of the tree that is `node`; false when no node of the tree is.
bool DropValue(Lumora::Core::Data::PersistentData& tree, const void* node, const std::string& key) {
  using Node = Lumora::Core::Data::AbstractPersistentData<std::string, Engine::Value>;
  if (static_cast<const Node*>(&tree) == node) {
    tree.Remove(key);
    return true;
  }
  for (const auto& [name, value] : tree) {
    if (auto* child = value.TryGet<Lumora::Core::Data::PersistentData>()) {
      if (DropValue(*child, node, key)) return true;
    } else if (auto* list = value.TryGet<Lumora::Core::Data::PersistentDataList>()) {
      for (const auto& item : *list)
        if (item && DropValue(*item, node, key)) return true;
    }
  }
  return false;
}

// Past this many refused values in one asset, the whole asset keeps its start values.
constexpr int kMaxRefusedValues = 100;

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
  _missing.clear();
  for (const auto& [manager, name] : managers) {
    if (manager) continue;
    _missing.push_back(name);
    Engine::Log::Error(LogName() + " lists no " + name);
  }
}

std::string Universe::MissingContent() {
  FillProperties();
  if (_missing.empty()) return {};
  std::string files;
  for (const std::string& file : Engine::Resources::FailedFiles())
    if (file.starts_with("content/data/")) files += (files.empty() ? "" : ", ") + file;
  std::string managers;
  for (const std::string& name : _missing) managers += (managers.empty() ? "" : ", ") + name;
  return "The game cannot start: " +
         (files.empty() ? LogName() + " lists no " + managers
                        : files + " did not load, so there is no " + managers) +
         ". Restore the content files, or install the game again.";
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
  // The preferences hold the installation's identity and the SDK's counters: they go to disk
  // with every save, so a pause or a crash after it loses no more of them than of the game.
  if (const Engine::FileResult saved = Engine::Preferences::Save(); !saved)
    Engine::Log::Error("The preferences were not saved: " + saved.error);
}

void Universe::SavePersistentData(PersistentData& data) {
  for (ComposedSO* asset : _csos) data.Store(*asset, false);
}

void Universe::LoadPersistentData(PersistentData& data) {
  bool copied = false;
  for (ComposedSO* asset : _csos) {
    // Each value that cannot be converted is dropped from the tree and the asset loads again
    // from its wake-up values, so that it alone keeps its start value and the rest still loads.
    for (int refused = 0;; ++refused) {
      try {
        data.Load(*asset, false);
        break;
      } catch (const Lumora::Core::Data::ConversionError& e) {
        // The file the player had is kept beside the one that the next save writes.
        std::string aside;
        if (!copied && _dataStorage) aside = KeepCopy(_dataStorage->Path);
        copied = true;
        asset->WakeUp();
        const bool dropped = refused < kMaxRefusedValues && DropValue(data, e.node, e.key);
        Engine::Log::Error(
            "[Universe] Could not load " + (dropped ? "\"" + e.key + "\" of " : std::string()) +
            asset->LogName() + " (" + asset->ID() + "): " + e.what() +
            (dropped ? "; it keeps its start value" : "; it keeps its start values") +
            (aside.empty() ? "" : ", and the save file was copied to " + aside));
        if (!dropped) break;
      }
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
