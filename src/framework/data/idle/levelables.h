#pragma once
// Building blocks that a game derives its idle assets from: something bought level by level and
// priced by a currency cost, a timed power-up, and an availability check made of condition
// entries; and the module's demo generator, which times the number models.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/data_asset.h"
#include "framework/data/idle/idle_numbers.h"
#include "framework/data/idle/saveable.h"
#include "framework/data/values/evented_value.h"

namespace Lumora::Idle {

class World;

struct LevelableRecord : ISaveableData {
  int level = 0;
  static void Describe(Engine::TypeBuilder<LevelableRecord>& type);
};

struct PowerupRecord : ISaveableData {
  bool active = false;
  float duration = 0;
  static void Describe(Engine::TypeBuilder<PowerupRecord>& type);
};

class ALevelableBase : public Engine::DataAsset {
 public:
  std::string guid;
  std::shared_ptr<CurrencyCost> levelUpCosts = std::make_shared<CurrencyCost>();
  int maxLevel = 1000;
  Engine::Event<> OnLevelChanged;
  static inline Engine::Event<ALevelableBase*> OnAnyLevelChanged;

  int Level() const { return _level; }
  // Does not clamp; an equal value tells nobody.
  void SetLevel(int level);
  virtual bool HasNextLevelUp() const { return _level < maxLevel; }
  virtual double LevelUpCost() const { return GetLevelUpCost(); }
  virtual bool IsCostDiamond() const;
  // The next level's cost; 0 without a formula.
  virtual double GetLevelUpCost() const;
  // The cost of the levels LevelUp(levelsUp) would pass, up to maxLevel.
  virtual double GetLevelsUpCost(int levelsUp) const;
  virtual bool IsAffordable(double currency) const { return currency >= LevelUpCost(); }
  void LevelUp() { LevelUp(1); }
  // Up to maxLevel; however large incre is, the level never wraps around.
  virtual void LevelUp(int incre);
  void EditorSetLevel(int i);

  static void Describe(Engine::TypeBuilder<ALevelableBase>& type);

 protected:
  virtual void OnMyLevelChanged() {}
  int _level = 0;

 private:
  int Target(int levelsUp) const;
};

// The lifecycle and saving that a levelable and a power-up share: the record under the guid.
template <class Base, class TManager, class Record>
class SavedIdleAsset : public Base,
                       public IStandardDataObject<TManager>,
                       public IStandardLifecycle<TManager>,
                       public ISaveable {
 public:
  using PersistentData = Record;
  TManager* Manager = nullptr;

  void WakeUp(TManager* caller) override { Manager = caller; }
  void Begin() override {}
  void End() override {}
  std::string SaveKey() const override { return this->guid; }
  std::vector<ISaveable*> AllSavables() override { return {this}; }
  Engine::Value GetSaveData() override {
    auto record = CreateNewData();
    WriteSaveData(*record);
    return Engine::Value::From(record);
  }
  void LoadFromSaveData(const Engine::Value& o) override {
    if (!o.IsNull() && o.Is<Record>()) {
      ReadSaveData(*o.As<std::shared_ptr<Record>>());
    } else {
      SavableUtils::LogMismatch(this->LogName(), o, Engine::TypeOf<Record>());
    }
  }
  virtual std::shared_ptr<Record> CreateNewData() { return std::make_shared<Record>(); }
  virtual void WriteSaveData(Record& record) = 0;
  virtual void ReadSaveData(const Record& record) = 0;
};

template <class TManager>
class ALevelable : public SavedIdleAsset<ALevelableBase, TManager, LevelableRecord> {
 public:
  void WriteSaveData(LevelableRecord& record) override { record.level = this->Level(); }
  // A saved level above maxLevel stays above it.
  void ReadSaveData(const LevelableRecord& record) override { this->SetLevel(record.level); }

  static void Describe(Engine::TypeBuilder<ALevelable>& type) {
    type.template Base<ALevelableBase>().Abstract();
  }
};

class APowerupBase : public Engine::DataAsset {
 public:
  std::string guid;
  float defaultDuration = 300;  // seconds; for derived classes
  Engine::Event<> OnDurationChanged, OnActiveChanged;
  static inline Engine::Event<APowerupBase*> OnAnyDurationChanged, OnAnyActiveChanged;

  float Duration() const { return _duration; }
  // Never below 0 (NaN counts as 0).
  void SetDuration(float duration);
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool active);
  void Activate() { SetIsActive(true); }
  void Deactivate() { SetIsActive(false); }
  void AddDuration(float seconds);
  void UseDuration(float seconds);

  static void Describe(Engine::TypeBuilder<APowerupBase>& type);

 protected:
  virtual void OnMyActiveChanged() {}
  virtual void OnMyDurationChanged() {}

 private:
  float _duration = 0;
  bool _isActive = false;
};

template <class TManager>
class APowerup : public SavedIdleAsset<APowerupBase, TManager, PowerupRecord> {
 public:
  void WriteSaveData(PowerupRecord& record) override {
    record.active = this->IsActive();
    record.duration = this->Duration();
  }
  // The flag first, then the duration, each telling its listeners.
  void ReadSaveData(const PowerupRecord& record) override {
    this->SetIsActive(record.active);
    this->SetDuration(record.duration);
  }

  static void Describe(Engine::TypeBuilder<APowerup>& type) {
    type.template Base<APowerupBase>().Abstract();
  }
};

class AConditionEntry {
 public:
  AConditionEntry() { IsMet.checkEquals = true; }
  virtual ~AConditionEntry() = default;

  std::function<bool()> meetCheckFunc;
  Engine::Event<> onConditionerChanged;
  DataArchitecture::EventedBool IsMet;

  void Refresh() { IsMet.SetValue(meetCheckFunc ? meetCheckFunc() : false); }
  void ForceRefresh() { IsMet.ForceSet(meetCheckFunc ? meetCheckFunc() : false); }
  // For the derived class, whenever an input of its condition changes.
  void OnConditionerChanged() {
    Refresh();
    onConditionerChanged.Invoke();
  }
};

template <class T>
class AAvailableConditions {
 public:
  AAvailableConditions() { IsAvailable.checkEquals = true; }
  virtual ~AAvailableConditions() = default;

  Engine::Event<> OnAnyConditionChanged;
  std::vector<std::shared_ptr<T>> Entries;
  DataArchitecture::EventedBool IsAvailable;

  virtual void WakeUp() {
    CreateEntries();
    for (const auto& entry : Entries) {
      entry->onConditionerChanged.Add(this, &AAvailableConditions::OnAConditionConditionerChanged);
      entry->IsMet.OnValueChanged.Add(this, &AAvailableConditions::OnAConditionMetChanged);
    }
  }
  virtual void CreateEntries() = 0;
  virtual void Begin() { RefreshAll(); }
  virtual void OnAConditionConditionerChanged() { OnAnyConditionChanged.Invoke(); }
  virtual void OnAConditionMetChanged() {
    OnAnyConditionChanged.Invoke();
    Refresh();
  }
  virtual bool IsCurrentlyAvailable() const {
    for (const auto& entry : Entries) {
      if (!entry->IsMet.Value()) return false;
    }
    return true;
  }
  virtual void RefreshAll() {
    for (const auto& entry : Entries) entry->Refresh();
    Refresh();
  }
  virtual void Refresh() { IsAvailable.SetValue(IsCurrentlyAvailable()); }
  virtual void ForceRefreshAll() {
    for (const auto& entry : Entries) entry->ForceRefresh();
    ForceRefresh();
  }
  virtual void ForceRefresh() { IsAvailable.ForceSet(IsCurrentlyAvailable()); }
};

class DemoGeneratorManager;

class DemoGenerator : public ALevelable<DemoGeneratorManager> {
 public:
  IncrementNumber incrementIncomes;
  StepNumber stepIncomes;

  // Each times a number model against plain evaluation and logs the two results.
  void TestCurrency();
  void TestCurrencyAccum();
  void TestStep();

  static void Describe(Engine::TypeBuilder<DemoGenerator>& type);
};

class DemoGeneratorManager : public Engine::DataAsset,
                             public IStandardDataObject<World>,
                             public IStandardLifecycle<World>,
                             public ISaveable {
 public:
  std::string guid;
  std::vector<Engine::Ref<DemoGenerator>> generators;
  Idle::World* World = nullptr;  // the world that woke the manager

  // The generators are not woken here.
  void WakeUp(Idle::World* caller) override { World = caller; }
  void Begin() override {}
  void End() override {}
  std::string SaveKey() const override { return guid; }
  // The manager, then its generators.
  std::vector<ISaveable*> AllSavables() override;
  Engine::Value GetSaveData() override { return {}; }
  void LoadFromSaveData(const Engine::Value&) override {}

  static void Describe(Engine::TypeBuilder<DemoGeneratorManager>& type);
};

void RegisterLevelableTypes();

}  // namespace Lumora::Idle
