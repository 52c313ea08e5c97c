#pragma once
// Lazily made singletons of the global namespace: a plain object made on first use under a lock,
// and a data asset loaded from content under its type's short name, else made empty in memory.
// Both are forgotten when the scenes are reset.

#include <memory>
#include <mutex>
#include <string>

#include "engine/base/object.h"
#include "engine/reflect/type_of.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"

template <class T>
class SingletonObject {
 public:
  virtual ~SingletonObject() = default;

  // Concurrent first reads make exactly one instance. An error from OnCreated reaches the
  // caller; the instance is kept all the same.
  static T& Instance() {
    static const bool hooked = (Engine::Scenes::AddResetHandler([] {
                                  std::lock_guard<std::mutex> hold(_lock);
                                  _instance.reset();
                                }),
                                true);
    (void)hooked;
    std::lock_guard<std::mutex> hold(_lock);
    if (!_instance) {
      _instance = std::make_unique<T>();
      _instance->OnCreated();
    }
    return *_instance;
  }

  virtual void OnCreated() {}

 private:
  static inline std::unique_ptr<T> _instance;
  static inline std::mutex _lock;
};

template <class T>
class SingletonDataAsset : public Engine::DataAsset {
 public:
  // The asset "data/<short type name>", or else a new empty one, which alone gets OnCreate.
  static T& Instance() {
    static const bool hooked =
        (Engine::Scenes::AddResetHandler([] { cachedInstance = nullptr; }), true);
    (void)hooked;
    if (!cachedInstance) {
      if (T* loaded = Engine::Resources::Load<T>(ResourcePath())) cachedInstance = loaded;
    }
    if (!cachedInstance) {
      T& made = Engine::Resources::Create<T>();
      cachedInstance = &made;
      static_cast<SingletonDataAsset&>(made).OnCreate();
    }
    return *cachedInstance;
  }

 protected:
  virtual void OnCreate() {}

 private:
  static std::string FileName() { return Engine::TypeOf<T>().Name(); }
  // Data assets live under the content's data folder.
  static std::string ResourcePath() { return "data/" + FileName(); }

  static inline Engine::Ref<T> cachedInstance;
};
