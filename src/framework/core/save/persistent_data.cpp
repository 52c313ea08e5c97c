/*
 * Hands a saved object the node it should use: this one, a child under the object's own key, or a
 * child under a given key. Storing makes a child where none exists, while loading leaves the
 * target untouched without one. Clearing walks down through the same children.
 */
#include "framework/core/save/persistent_data.h"

#include <vector>

#include "engine/reflect/type_builder.h"

namespace Lumora::Core::Data {

void PersistentData::Store(IDataPersistent& target, bool root) {
  if (root) {
    target.SavePersistentData(*this);
    return;
  }
  target.SavePersistentData(*GetOrCreate<PersistentData>(target.Key()));
}

void PersistentData::Load(IDataPersistent& target, bool root) {
  if (root) {
    target.LoadPersistentData(*this);
    return;
  }
  if (PersistentDataPtr node = Get<PersistentDataPtr>(target.Key(), nullptr)) {
    target.LoadPersistentData(*node);
  }
}

void PersistentData::Store(const std::string& key, IDataPersistent& target) {
  // The node is filled before it is set, so a save that throws leaves the old value under key.
  auto node = std::make_shared<PersistentData>();
  target.SavePersistentData(*node);
  Set(key, Engine::Value::From(node));
}

void PersistentData::Load(const std::string& key, IDataPersistent& target) {
  if (PersistentDataPtr node = Get<PersistentDataPtr>(key, nullptr)) {
    target.LoadPersistentData(*node);
  }
}

void PersistentData::ClearMaintainChildren() {
  std::vector<std::string> keys;
  // The keys are copied first because Remove changes the map that this loop walks.
  for (const auto& entry : data) keys.push_back(entry.first);
  for (const std::string& key : keys) {
    const Engine::Value* value = data.Find(key);
    if (!value) continue;
    if (auto* node = value->TryGet<PersistentData>()) {
      node->ClearMaintainChildren();
    } else {
      Remove(key);
    }
  }
}

void PersistentData::Describe(Engine::TypeBuilder<PersistentData>& type) {
  type.Name("Core.Data.PersistentData").Constructor<>();
}

}  // namespace Lumora::Core::Data
