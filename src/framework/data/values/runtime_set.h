#pragma once
// A data asset that collects objects registered at run time, each once, and announces every
// change of its membership, so that components can share one list without finding each other.

#include <algorithm>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/scene_object.h"
#include "framework/data/values/value_interfaces.h"

namespace Lumora::DataArchitecture {

class RuntimeSetBase : public Engine::DataAsset, public IEvent {
 public:
  Engine::Event<> OnSetChanged;
  Engine::Event<> OnMainEvent() const override { return OnSetChanged; }
  void InvokeMainEvent() override { OnSetChanged.Invoke(); }
  static void Describe(Engine::TypeBuilder<RuntimeSetBase>& type);
};

template <class T>
class RuntimeSet : public RuntimeSetBase {
 public:
  void Add(T item) {
    if (std::find(list.begin(), list.end(), item) != list.end()) return;
    list.push_back(std::move(item));
    InvokeMainEvent();
  }
  void Remove(const T& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return;
    list.erase(found);
    InvokeMainEvent();
  }

  static void Describe(Engine::TypeBuilder<RuntimeSet>& type) {
    type.template Base<RuntimeSetBase>()
        .template Constructor<>()
        .Field("list", &RuntimeSet::list)
        .Private()
        .Method("Add", &RuntimeSet::Add)
        .Method("Remove", &RuntimeSet::Remove);
  }

 private:
  std::vector<T> list;
};

using SceneObjectRuntimeSet = RuntimeSet<Engine::Ref<Engine::SceneObject>>;

}  // namespace Lumora::DataArchitecture
