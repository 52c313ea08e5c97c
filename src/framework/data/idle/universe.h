#pragma once
// The idle economy's state in two kinds of data asset: one universe with its worlds, the
// diamonds and the choice of the current world, and worlds with their own cash and parameter
// pack. Each keeps a JSON save file of its own. Currency changes go out on the framework's
// event bus; a component follows the current world for objects wired in content.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/data_asset.h"
#include "framework/core/runtime/typed_events.h"
#include "framework/data/channels/data_holder.h"
#include "framework/data/idle/idle_numbers.h"
#include "framework/data/idle/saveable.h"
#include "framework/data/parameters/parameter_pack.h"

namespace Lumora::Idle {

class Universes;
class World;

// The blueprints of the module's parameter packs, found by its resource name.
class ParametersBlueprintManager : public Engine::DataAsset {
 public:
  static constexpr const char* ResourcePath = "data/ParametersBlueprintManager";
  Engine::Ref<DataArchitecture::ParametersBlueprint> worldParams, shopParams, sectionParams,
      cageParams;
  // Loaded on first use and kept; null when there is no such asset.
  static ParametersBlueprintManager* Instance();
  static void Describe(Engine::TypeBuilder<ParametersBlueprintManager>& type);

 private:
  static inline Engine::Ref<ParametersBlueprintManager> _instance;
};

// A parameter of the active universe's current world.
class WorldParameterPicker : public DataArchitecture::AParameterPicker {
 public:
  const DataArchitecture::ParametersBlueprint* Blueprint() const override;
  std::shared_ptr<DataArchitecture::ParameterPack> Pack() const override;
  static void Describe(Engine::TypeBuilder<WorldParameterPicker>& type);
};

class World : public Engine::DataAsset,
              public IStandardDataObject<Universes>,
              public IStandardLifecycle<Universes>,
              public ISaveable {
 public:
  struct PersistentData : ISaveableData {
    double cash = 0;
    std::int64_t lastActiveTime = 0;  // ticks of the save, UTC
    static void Describe(Engine::TypeBuilder<PersistentData>& type);
  };

  std::string guid;
  std::string saveName = "worldX.dat";
  WorldParameterPicker parameterPicker;
  Engine::Ref<Universes> Universe;
  std::shared_ptr<DataArchitecture::ParameterPack> Parameters;
  std::shared_ptr<CurrencyValue> Cash;
  Engine::Event<> OnActivated, OnDeactivated;

  // A new pack from the manager's world blueprint and a new cash balance.
  void WakeUp(Universes* u) override;
  void Begin() override {}
  void End() override {}
  void Load();
  void Save();
  void Activate() { OnActivated.Invoke(); }
  // Saves the world's file first.
  void Deactivate();
  const IdleSaver& DataSaver();

  std::string SaveKey() const override { return guid; }
  std::vector<ISaveable*> AllSavables() override { return {this}; }
  Engine::Value GetSaveData() override;
  void LoadFromSaveData(const Engine::Value& o) override;

  static void Describe(Engine::TypeBuilder<World>& type);

 private:
  std::unique_ptr<IdleSaver> _dataSaver;
};

class Universes : public Engine::DataAsset,
                  public IStandardDataObject<Universes>,
                  public IStandardLifecycle<Universes>,
                  public ISaveable {
 public:
  struct PersistentData : ISaveableData {
    double diamond = 0;
    int worldIndex = -1;
    static void Describe(Engine::TypeBuilder<PersistentData>& type);
  };

  // The universe that woke last; null after its End (or once the asset is gone).
  static inline Engine::Ref<Universes> Active;
  static inline Engine::Event<World*> OnWorldChanged;

  std::string saveName = "universe.dat";
  std::vector<Engine::Ref<World>> worlds;
  bool HasInit = false;
  std::shared_ptr<CurrencyValue> Diamond;
  Engine::Ref<World> CurrentWorld;

  // Wakes, loads and begins once, until Terminate.
  void Initialize();
  void WakeUp(Universes* caller) override;
  void Load();
  void Begin() override;
  void Save(bool allWorld);
  void SwitchWorld(World* w);
  void End() override;
  void Terminate();
  const IdleSaver& DataSaver();

  std::string SaveKey() const override { return "universe"; }
  std::vector<ISaveable*> AllSavables() override { return {this}; }
  Engine::Value GetSaveData() override;
  void LoadFromSaveData(const Engine::Value& o) override;

  // For tests: no active universe and no listeners.
  static void ResetStatics();
  static void Describe(Engine::TypeBuilder<Universes>& type);

 private:
  std::unique_ptr<IdleSaver> _dataSaver;
};

// Follows the active universe's current world, on an event and on its one data channel.
class WorldChangeListener : public Engine::Component, public DataArchitecture::IDataHolder {
 public:
  class WorldEvent : public Lumora::Detail::OneValueEvent<World*> {
   public:
    static void Describe(Engine::TypeBuilder<WorldEvent>& type);
  };

  World* GetWorld() const { return _world.Get(); }
  void SetWorld(World* world);
  Engine::Event<int>& OnDataChanged() override { return onDataChanged_; }
  std::vector<std::string> DataChannelLabels() const override { return {"world"}; }

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Engine::TypeBuilder<WorldChangeListener>& type);

 private:
  void Handle(World* world) { SetWorld(world); }

  WorldEvent onWorldChanged;
  Engine::Event<int> onDataChanged_;
  Engine::Ref<World> _world;
};

void RegisterUniverseTypes();

}  // namespace Lumora::Idle
