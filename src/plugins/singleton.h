#pragma once
// Scene components of which a host keeps one live instance, reached from anywhere through I().
// Singleton refuses a second instance loudly; PersistentSingleton keeps its instance across scene
// loads and runs its set-up when that instance registers, and again after any instance has gone.

#include <string>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/reflect/type_of.h"
#include "engine/scene/component.h"
#include "engine/scene/destroy.h"
#include "engine/scene/object_search.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Tarnel {

template <class T>
class Singleton : public Engine::Component {
 public:
  // The registered instance, else the first active one in the scene (kept from then on).
  static T* I() {
    if (!_instance) _instance = Engine::FindObjectOfType<T>();
    return _instance.Get();
  }

 protected:
  // A second live instance takes its whole scene object with it. Overrides call this first.
  void OnCreate() override {
    if (_instance && _instance.Get() != static_cast<T*>(this)) {
      Engine::Destroy(&Owner());
      Engine::Log::Error("2 instances of " + Engine::TypeOf<T>().Name() + " destroy 1");
      return;
    }
    _instance = static_cast<T*>(this);
  }

  static inline Engine::Ref<T> _instance;
};

// What a persistent singleton runs once its instance is registered.
class ICanInit {
 public:
  virtual ~ICanInit() = default;
  virtual void Init() = 0;
};

template <class T>
class PersistentSingleton : public Engine::Component {
 public:
  // The registered instance as it is: no search and no set-up.
  static T* IRaw() { return _instance.Get(); }
  static T* I() {
    if (!_instance) _instance = Engine::FindObjectOfType<T>();
    CheckAndInit();
    return _instance.Get();
  }

 protected:
  // A duplicate quietly removes its scene object; the first moves to the scene root and stays
  // across scene loads. Overrides call this first.
  void OnCreate() override {
    if (_instance && _instance.Get() != static_cast<T*>(this)) {
      Engine::Destroy(&Owner());
      return;
    }
    _instance = static_cast<T*>(this);
    GetTransform().SetParent(nullptr);
    Engine::SceneManager::DontDestroyOnLoad(Owner());
    CheckAndInit();
  }

  // Any instance's end calls for a new set-up, a refused duplicate's too: a scene that brought a
  // second copy has been loaded, and the next I() runs Init again on the registered instance.
  void OnDestroy() override { initialized = false; }

  static void CheckAndInit() {
    if (initialized || !_instance) return;
    initialized = true;
    static_cast<ICanInit*>(_instance.Get())->Init();
  }

  static inline Engine::Ref<T> _instance;
  static inline bool initialized = false;
};

}  // namespace Tarnel
