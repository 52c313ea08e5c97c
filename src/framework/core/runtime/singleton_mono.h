#pragma once
// The base of scene components of which the game keeps one instance, reached from anywhere
// through Current. An instance registers itself when it is created; until then, or once it is
// destroyed, Current searches the scene for one.

#include <string>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scenes.h"
#include "framework/core/scene/object_utils.h"

namespace Lumora {

template <class T>
class SingletonMono : public Engine::Component {
 public:
  // The live registered instance, else the first found (active objects first, then the active
  // scene with its inactive objects); null when there is none, without a message.
  static T* Current() {
    HookReset();
    if (T* current = _current.Get()) return current;
    T* found = Engine::FindObjectOfType<T>();
    if (!found) found = ObjectUtils::GetSceneObjectOfType<T>();
    if (found && found->Alive()) {
      hasCurrent = true;
      _current = found;
      found->Initialize();
    }
    return _current.Get();
  }
  // Set once a search has registered an instance; an instance that registered itself leaves it.
  static bool HasCurrent() { return hasCurrent; }

 protected:
  // Runs at most once per instance, whichever way it was registered first.
  virtual void OnNewSingletonInstance() {}

  // A second live instance stays in the scene unregistered, with a warning. Overrides call this
  // first.
  void OnCreate() override {
    HookReset();
    T* current = _current.Get();
    if (current && current != static_cast<T*>(this)) {
      Engine::Log::Warning("Multiple SingletonMono of " + LogName(), this);
      return;
    }
    _current = static_cast<T*>(this);
    Initialize();
  }

 private:
  void Initialize() {
    if (instanced) return;
    instanced = true;
    OnNewSingletonInstance();
  }

  // The registration goes with the scenes when they are reset, so tests can share a process.
  static void HookReset() {
    static const bool hooked = (Engine::Scenes::AddResetHandler([] {
                                  _current = nullptr;
                                  hasCurrent = false;
                                }),
                                true);
    (void)hooked;
  }

  static inline Engine::Ref<T> _current;
  static inline bool hasCurrent = false;
  bool instanced = false;
};

// A persistent host on which routines can be started.
class SingletonRoutineRunner : public SingletonMono<SingletonRoutineRunner> {
 public:
  static void Describe(Engine::TypeBuilder<SingletonRoutineRunner>& type);

 protected:
  void OnNewSingletonInstance() override;
};

}  // namespace Lumora
