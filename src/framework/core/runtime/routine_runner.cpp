#include "framework/core/runtime/routine_runner.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/core/runtime/dummy_mono.h"
#include "framework/util/array_utils.h"

namespace Lumora {
namespace {
// The shared list cache's slot for the owner's routines collected by RemoveRoutine.
constexpr int kOwnedRoutinesList = 0x52524d31;
}  // namespace

void RoutineRunner::HookReset() {
  static const bool hooked = (Engine::Scenes::AddResetHandler([] {
                                _global = nullptr;
                                _CachedToAdd.clear();
                                _CachedToRemove.clear();
                              }),
                              true);
  (void)hooked;
}

RoutineRunner& RoutineRunner::Global() {
  HookReset();
  if (RoutineRunner* runner = _global.Get()) return *runner;
  Engine::SceneObject& go = Engine::SceneObject::Create("KX_RoutineRunner");
  DummyMono::Add(go, "KX_RoutineRunner");
  Engine::SceneManager::DontDestroyOnLoad(go);
  RoutineRunner& runner = go.AddComponent<RoutineRunner>();
  _global = &runner;
  return runner;
}

void RoutineRunner::Store(RoutinePtr routine, Engine::Ref<Engine::Component> mono) {
  for (Entry& e : Routines)
    if (e.routine == routine) {
      e.owner = mono;
      return;
    }
  Routines.push_back({std::move(routine), std::move(mono)});
}

void RoutineRunner::Erase(const RoutinePtr& routine) {
  std::erase_if(Routines, [&](const Entry& e) { return e.routine == routine; });
}

bool RoutineRunner::HasRoutine(const RoutinePtr& routine) const {
  return std::any_of(Routines.begin(), Routines.end(),
                     [&](const Entry& e) { return e.routine == routine; });
}

void RoutineRunner::AddRoutine(RoutinePtr routine, Engine::Component* mono) {
  if (!routine || !routine->Step()) return;
  HookReset();
  if (IsUpdating)
    _CachedToAdd.emplace_back(std::move(routine), mono);
  else
    Store(std::move(routine), mono);
}

void RoutineRunner::RemoveRoutine(const RoutinePtr& routine) {
  if (!IsUpdating) {
    Erase(routine);
    return;
  }
  // Queued removals are applied before queued additions, so an addition made earlier in this
  // pass is withdrawn here; otherwise it would be stored after its removal and run.
  std::erase_if(_CachedToAdd, [&](const auto& add) { return add.first == routine; });
  _CachedToRemove.push_back(routine);
}

void RoutineRunner::RemoveRoutine(const Engine::Component* mono) {
  // Scratch space from the shared cache: emptied, then filled with the owner's routines.
  auto& list = ArrayUtils::ToCachedList(std::vector<RoutinePtr>{}, kOwnedRoutinesList);
  for (const Entry& e : Routines)
    if (e.owner.Raw() == mono) list.push_back(e.routine);
  if (!IsUpdating) {
    for (const RoutinePtr& r : list) Erase(r);
    return;
  }
  std::erase_if(_CachedToAdd, [&](const auto& add) { return add.second.Raw() == mono; });
  _CachedToRemove.insert(_CachedToRemove.end(), list.begin(), list.end());
}

void RoutineRunner::DoUpdate(float, UpdateType, bool) {
  IsUpdating = true;
  // Routines does not change during the pass: every change is queued. A routine's error leaves
  // the pass state set, so changes keep queuing until a pass completes.
  for (std::size_t i = 0; i < Routines.size(); ++i) {
    Entry& e = Routines[i];
    Engine::Component* owner = e.owner.Get();
    if (!e.routine || !owner) {
      _CachedToRemove.push_back(e.routine);
    } else if (owner->IsActiveAndEnabled()) {
      if (!e.routine->Step()) _CachedToRemove.push_back(e.routine);
    }
  }
  IsUpdating = false;
  for (const RoutinePtr& r : _CachedToRemove) Erase(r);
  _CachedToRemove.clear();
  for (auto& [routine, owner] : _CachedToAdd) Store(routine, owner);
  _CachedToAdd.clear();
}

void RoutineRunner::OnEnable() { Updater::Register(this, UpdateType::Normal, false); }

void RoutineRunner::OnDisable() { Updater::Unregister(this, UpdateType::Normal, false); }

void RoutineRunner::OnDestroy() {
  // The queues are process-wide; a runner that goes leaves none of its work behind.
  _CachedToAdd.clear();
  _CachedToRemove.clear();
}

void RoutineRunner::Describe(Engine::TypeBuilder<RoutineRunner>& type) {
  type.Base<Engine::Component>().Interface<IUpdatee>().Constructor<>().Field(
      "IsUpdating", &RoutineRunner::IsUpdating);
}

}  // namespace Lumora
