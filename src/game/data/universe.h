#pragma once
// The data registry: the one asset that lists every data asset of the game, gives typed access
// to the managers, and wakes, loads, saves and tears down the saved ones against one save tree
// kept in the save file. UniverseController drives it from the game scene.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/data_asset.h"
#include "framework/core/data/composed_so.h"
#include "framework/core/save/persistent_data_storage.h"

namespace Mirou {

class GameConfigSO;
class UserConfigManagerCSO;
class CurrencyManagerCSO;
class LevelManagerCSO;
class TutorialManagerCSO;
class UpgradeManagerCSO;
class ToppingManagerCSO;
class CustomerManagerSO;
class ProductManagerSO;
class IconManagerSO;
class LocalizeManagerCSO;
class BoosterManagerCSO;
class StaffManagerCSO;

class Universe : public Engine::DataAsset {
 public:
  using ComposedSO = Lumora::Composition::ComposedSO;
  using PersistentData = Lumora::Core::Data::PersistentData;

  std::string saveName;                             // the save file's name in the data folder
  std::vector<Engine::Ref<Engine::DataAsset>> SOs;  // every data asset; the order of every walk
  bool IsSetup = false;                             // set by the first set-up, never cleared
  bool PopulatedProperties = false;
  Engine::Event<Universe*> OnSetupCompleted;

  std::string Key() const { return "Universe"; }

  // The composed members of SOs, in list order, as the last fill found them.
  const std::vector<ComposedSO*>& CSOs() const { return _csos; }
  GameConfigSO* GameConfig() const { return _gameConfig; }
  UserConfigManagerCSO* UserConfigManager() const { return _userConfigManager; }
  CurrencyManagerCSO* CurrencyManager() const { return _currencyManager; }
  LevelManagerCSO* LevelManager() const { return _levelManager; }
  TutorialManagerCSO* TutorialManager() const { return _tutorialManager; }
  UpgradeManagerCSO* UpgradeManager() const { return _upgradeManager; }
  ToppingManagerCSO* ToppingManager() const { return _toppingManager; }
  CustomerManagerSO* CustomerManager() const { return _customerManager; }
  ProductManagerSO* ProductManager() const { return _productManager; }
  IconManagerSO* IconManager() const { return _iconManager; }
  LocalizeManagerCSO* LocalizeManager() const { return _localizeManager; }
  BoosterManagerCSO* BoosterManager() const { return _boosterManager; }
  StaffManagerCSO* StaffManager() const { return _staffManager; }

  // Wakes and sets up every asset, loads the save file, raises OnSetupCompleted, then AfterSetup.
  void Setup();
  // Empty when every typed manager is listed; otherwise one line for the player that names the
  // content files that did not load and the managers that are missing for it. The game cannot
  // run without them.
  std::string MissingContent();
  // Saves, then tears every asset down; the next Setup fills the typed properties again.
  void Teardown();
  // Stores every asset in the save tree and writes the save file, then the preferences.
  void SaveAllData();
  void SavePersistentData(PersistentData& data);
  // Each asset reads its node. An asset whose node holds a value that cannot be converted is
  // logged and left at its wake-up values, and the file is copied aside before a save replaces
  // it; the other assets load as usual.
  void LoadPersistentData(PersistentData& data);
  void Save();
  // Made on first use for the data folder's saveName, and kept for the rest of the run.
  Lumora::Core::Data::PersistentDataStorage& DataStorage();

  static void Describe(Engine::TypeBuilder<Universe>& type);

 private:
  void FillProperties();
  // Saved numbers that pick an entry of a table only the registry sees as a whole.
  void KeepChoicesInRange();

  std::unique_ptr<Lumora::Core::Data::PersistentDataStorage> _dataStorage;
  std::vector<ComposedSO*> _csos;
  GameConfigSO* _gameConfig = nullptr;
  UserConfigManagerCSO* _userConfigManager = nullptr;
  CurrencyManagerCSO* _currencyManager = nullptr;
  LevelManagerCSO* _levelManager = nullptr;
  TutorialManagerCSO* _tutorialManager = nullptr;
  UpgradeManagerCSO* _upgradeManager = nullptr;
  ToppingManagerCSO* _toppingManager = nullptr;
  CustomerManagerSO* _customerManager = nullptr;
  ProductManagerSO* _productManager = nullptr;
  IconManagerSO* _iconManager = nullptr;
  LocalizeManagerCSO* _localizeManager = nullptr;
  BoosterManagerCSO* _boosterManager = nullptr;
  StaffManagerCSO* _staffManager = nullptr;
  std::vector<std::string> _missing;  // type names of the managers the list lacks
};

}  // namespace Mirou
