/*
 * Runs the life of a universe asset and its worlds: Initialize wakes them with new balances, loads
 * the saved amounts into these, then activates the current world; SwitchWorld moves between worlds
 * and Terminate winds down. The static Active and OnWorldChanged tie in the rest: the parameter
 * picker reaches the current world through the first, and the listener component follows changes
 * through the second. WakeUp must come before loading or saving, since the balances do not exist
 * until then.
 */
#include "framework/data/idle/universe.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/resources.h"
#include "framework/core/runtime/event_dispatcher.h"
#include "framework/util/time_utils.h"

namespace Lumora::Idle {

using DataArchitecture::ParameterPack;
using DataArchitecture::ParameterPackLookupHelper::BeginGroupLog;
using DataArchitecture::ParameterPackLookupHelper::EndGroupLog;

namespace {

// A balance whose writes go out on the event bus under the two names.
std::shared_ptr<CurrencyValue> BroadcastingCurrency(const char* valueEvent,
                                                    const char* displayEvent) {
  // The handlers live in the currency's own events, so they hold a plain pointer: a shared_ptr
  // captured there would make the currency own itself and never be freed.
  auto currency = std::make_shared<CurrencyValue>();
  CurrencyValue* c = currency.get();
  currency->OnValueChanged.Add([c, valueEvent] {
    EventDispatcher::Instance().Dispatch(valueEvent, Engine::Value::From(c->Value()));
  });
  currency->OnDisplayValueChanged.Add([c, displayEvent] {
    // The display amount leaves out the flying part: with a value of 100 and 30 flying, 70 is
    // sent.
    EventDispatcher::Instance().Dispatch(displayEvent,
                                         Engine::Value::From(c->Value() - c->FlyingValue()));
  });
  return currency;
}

}  // namespace

ParametersBlueprintManager* ParametersBlueprintManager::Instance() {
  // A failed load leaves _instance null, so the next call tries again.
  if (!_instance) _instance = Engine::Resources::Load<ParametersBlueprintManager>(ResourcePath);
  return _instance.Get();
}

void ParametersBlueprintManager::Describe(Engine::TypeBuilder<ParametersBlueprintManager>& type) {
  type.Name("Lumora.Idle.ParametersBlueprintManager")
      .Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("worldParams", &ParametersBlueprintManager::worldParams)
      .Field("shopParams", &ParametersBlueprintManager::shopParams)
      .Field("sectionParams", &ParametersBlueprintManager::sectionParams)
      .Field("cageParams", &ParametersBlueprintManager::cageParams);
}

const DataArchitecture::ParametersBlueprint* WorldParameterPicker::Blueprint() const {
  ParametersBlueprintManager* manager = ParametersBlueprintManager::Instance();
  return manager ? manager->worldParams.Get() : nullptr;
}

// Null when no universe is active, when it has no current world, or when that world has not woken
// up and so has no pack yet.
std::shared_ptr<ParameterPack> WorldParameterPicker::Pack() const {
  Universes* active = Universes::Active.Get();
  if (!active || !active->CurrentWorld) return nullptr;
  return active->CurrentWorld->Parameters;
}

void WorldParameterPicker::Describe(Engine::TypeBuilder<WorldParameterPicker>& type) {
  type.Name("Lumora.Idle.WorldParameterPicker")
      .Base<DataArchitecture::AParameterPicker>()
      .Constructor<>()
      .Attr("Serializable");
}

// Puts new objects in Parameters and Cash, so Load must come after it, and anything still holding
// the former balance no longer follows this world.
void World::WakeUp(Universes* u) {
  Universe = u;
  ParametersBlueprintManager* manager = ParametersBlueprintManager::Instance();
  if (manager && manager->worldParams) {
    Parameters = manager->worldParams->Create();
  } else {
    Engine::Log::Error("World " + LogName() +
                       " has no world blueprint to build its parameters from"
                       " (" +
                       ParametersBlueprintManager::ResourcePath + ")");
    Parameters = std::make_shared<ParameterPack>();
  }
  Cash = BroadcastingCurrency(EventNames::CashChanged, EventNames::CashDisplayChanged);
}

// saveName is read once, on the first call; a later change to it does not move the file.
const IdleSaver& World::DataSaver() {
  if (!_dataSaver) {
    _dataSaver = std::make_unique<IdleSaver>(SavableUtils::SafeFileName(saveName, "worldX.dat"));
  }
  return *_dataSaver;
}

void World::Load() { SavableUtils::Load(DataSaver(), *this); }

void World::Save() {
  // Before WakeUp there is no balance to write, and writing 0 would wipe the saved one.
  if (!Cash) {
    Engine::Log::Error("World " + LogName() + " has not woken up; its file is left as it is");
    return;
  }
  SavableUtils::Save(DataSaver(), *this);
}

void World::Deactivate() {
  Save();
  OnDeactivated.Invoke();
}

Engine::Value World::GetSaveData() {
  auto record = std::make_shared<PersistentData>();
  record->cash = Cash ? Cash->Value() : 0;
  record->lastActiveTime = TimeUtils::CurrentTicks();
  return Engine::Value::From(record);
}

// A null record or one of another type leaves the cash as it is. Unboxing as a shared_ptr matches
// the way GetSaveData boxes the record.
void World::LoadFromSaveData(const Engine::Value& o) {
  if (!o.IsNull() && o.Is<PersistentData>() && Cash) {
    Cash->SetValue(o.As<std::shared_ptr<PersistentData>>()->cash);
  } else {
    SavableUtils::LogMismatch(LogName(), o, Engine::TypeOf<PersistentData>());
  }
}

void World::PersistentData::Describe(Engine::TypeBuilder<PersistentData>& type) {
  type.Name("Lumora.Idle.World.PersistentData")
      .Attr("Serializable")
      .Interface<ISaveableData>()
      .Constructor<>()
      .Field("cash", &PersistentData::cash)
      .Field("lastActiveTime", &PersistentData::lastActiveTime);
}

void World::Describe(Engine::TypeBuilder<World>& type) {
  type.Name("Lumora.Idle.World")
      .Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("guid", &World::guid)
      .Field("saveName", &World::saveName)
      .Field("parameterPicker", &World::parameterPicker)
      .Event("OnActivated", &World::OnActivated)
      .Event("OnDeactivated", &World::OnDeactivated)
      .Method("Activate", &World::Activate)
      .Method("Deactivate", &World::Deactivate)
      .Method("Save", &World::Save)
      .Method("Load", &World::Load);
}

// The order matters: WakeUp creates the balances that Load fills, and Load picks the world that
// Begin activates. HasInit is set last, so after an exception the next call starts from WakeUp
// again.
void Universes::Initialize() {
  if (HasInit) return;
  BeginGroupLog();
  WakeUp(this);
  EndGroupLog();
  Load();
  Begin();
  HasInit = true;
}

void Universes::WakeUp(Universes*) {
  Active = this;
  Diamond = BroadcastingCurrency(EventNames::DiamondChanged, EventNames::DiamondDisplayChanged);
  for (const auto& world : worlds) {
    if (world) world->WakeUp(this);
  }
}

const IdleSaver& Universes::DataSaver() {
  if (!_dataSaver) {
    _dataSaver = std::make_unique<IdleSaver>(SavableUtils::SafeFileName(saveName, "universe.dat"));
  }
  return *_dataSaver;
}

// The universe's own file comes first and sets CurrentWorld; then each world reads its file,
// current or not.
void Universes::Load() {
  SavableUtils::Load(DataSaver(), *this);
  for (const auto& world : worlds) {
    if (world) world->Load();
  }
}

void Universes::Begin() {
  for (const auto& world : worlds) {
    if (world) world->Begin();
  }
  // Load leaves CurrentWorld alone when there is no universe file, so it can be null here; then no
  // world is activated and no event goes out.
  if (CurrentWorld) {
    CurrentWorld->Activate();
    OnWorldChanged.Invoke(CurrentWorld.Get());
  }
}

void Universes::Save(bool allWorld) {
  if (!Diamond) {
    Engine::Log::Error("Universe " + LogName() + " has not woken up; nothing is saved");
    return;
  }
  SavableUtils::Save(DataSaver(), *this);
  for (const auto& world : worlds) {
    if (world && (allWorld || world == CurrentWorld)) world->Save();
  }
}

// The old world is still CurrentWorld while it saves and tells its OnDeactivated listeners; the
// new one is already in place for OnActivated and OnWorldChanged. Passing the current world
// deactivates and activates it again.
void Universes::SwitchWorld(World* w) {
  if (CurrentWorld) CurrentWorld->Deactivate();
  CurrentWorld = w;
  if (w) w->Activate();
  OnWorldChanged.Invoke(w);
}

void Universes::End() {
  // Saves and deactivates the current world and sends null to OnWorldChanged, while Active is not
  // yet cleared.
  SwitchWorld(nullptr);
  for (const auto& world : worlds) {
    if (world) world->End();
  }
  // Another universe may have woken since and taken Active; it must keep it.
  if (Active.Get() == this) Active = nullptr;
}

void Universes::Terminate() {
  HasInit = false;
  End();
}

Engine::Value Universes::GetSaveData() {
  auto record = std::make_shared<PersistentData>();
  record->diamond = Diamond ? Diamond->Value() : 0;
  // Of worlds A, B and C, B gives 1; no current world, or one outside the list, gives -1.
  // CurrentWorld is tested as well because a null one could match a null entry in worlds.
  const auto found = std::find(worlds.begin(), worlds.end(), CurrentWorld);
  record->worldIndex = CurrentWorld && found != worlds.end() ? int(found - worlds.begin()) : -1;
  return Engine::Value::From(record);
}

void Universes::LoadFromSaveData(const Engine::Value& o) {
  if (o.IsNull() || !o.Is<PersistentData>()) {
    SavableUtils::LogMismatch(LogName(), o, Engine::TypeOf<PersistentData>());
    return;
  }
  const auto record = o.As<std::shared_ptr<PersistentData>>();
  if (Diamond) Diamond->SetValue(record->diamond);
  // The clamp fits a stored index to the present list: with three worlds 5 becomes 2, and -1
  // becomes 0, so a save made without a current world comes back with the first. An empty list is
  // skipped because last would be -1, below the lower bound, which std::clamp does not allow.
  if (!worlds.empty()) {
    const int last = int(worlds.size()) - 1;
    CurrentWorld = worlds[std::size_t(std::clamp(record->worldIndex, 0, last))];
  }
}

void Universes::ResetStatics() {
  Active = nullptr;
  OnWorldChanged.Clear();
}

void Universes::PersistentData::Describe(Engine::TypeBuilder<PersistentData>& type) {
  type.Name("Lumora.Idle.Universes.PersistentData")
      .Attr("Serializable")
      .Interface<ISaveableData>()
      .Constructor<>()
      .Field("diamond", &PersistentData::diamond)
      .Field("worldIndex", &PersistentData::worldIndex);
}

void Universes::Describe(Engine::TypeBuilder<Universes>& type) {
  type.Name("Lumora.Idle.Universes")
      .Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("saveName", &Universes::saveName)
      .Field("worlds", &Universes::worlds)
      .Field("HasInit", &Universes::HasInit)
      .Attr("Transient")
      .Method("Initialize", &Universes::Initialize)
      .Method("Save", &Universes::Save)
      .Method("SwitchWorld", &Universes::SwitchWorld)
      .Method("Terminate", &Universes::Terminate);
}

// Stores the world before notifying, so a listener that calls GetWorld gets the new one. Setting
// the same world notifies again.
void WorldChangeListener::SetWorld(World* world) {
  _world = world;
  onWorldChanged.Invoke(world);
  DataArchitecture::IDataHolderUtils::InvokeDataChangedAll(*this);
}

void WorldChangeListener::OnEnable() {
  // Removing first keeps a repeated OnEnable from registering the handler twice.
  Universes::OnWorldChanged.Remove(this, &WorldChangeListener::Handle);
  Universes::OnWorldChanged.Add(this, &WorldChangeListener::Handle);
  // Changes made while disabled were missed, so the current world is compared and taken over here.
  if (Universes::Active && Universes::Active->CurrentWorld.Get() != _world.Get()) {
    SetWorld(Universes::Active->CurrentWorld.Get());
  }
}

void WorldChangeListener::OnDisable() {
  Universes::OnWorldChanged.Remove(this, &WorldChangeListener::Handle);
}

void WorldChangeListener::WorldEvent::Describe(Engine::TypeBuilder<WorldEvent>& type) {
  type.Name("Lumora.Idle.WorldChangeListener.WorldEvent")
      .Base<Engine::PersistentCallList>()
      .Constructor<>();
}

void WorldChangeListener::Describe(Engine::TypeBuilder<WorldChangeListener>& type) {
  type.Name("Lumora.Idle.WorldChangeListener")
      .Base<Engine::Component>()
      .Interface<DataArchitecture::IDataHolder>()
      .Constructor<>()
      .Field("onWorldChanged", &WorldChangeListener::onWorldChanged)
      .Private()
      .Property("World", &WorldChangeListener::GetWorld, &WorldChangeListener::SetWorld);
}

void RegisterUniverseTypes() {
  RegisterNumberTypes();
  Engine::Register<ISaveableData>();
  Engine::Register<ParametersBlueprintManager>();
  Engine::Register<WorldParameterPicker>();
  Engine::Register<World::PersistentData>();
  Engine::Register<World>();
  Engine::Register<Universes::PersistentData>();
  Engine::Register<Universes>();
  Engine::Register<WorldChangeListener::WorldEvent>();
  Engine::Register<WorldChangeListener>();
}

}  // namespace Lumora::Idle
