#pragma once
// The node of the save tree: text keys to boxed values or child nodes. Saved objects implement
// IDataPersistent and keep their values in a child node under their own key.

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/save/abstract_persistent_data.h"

namespace Lumora::Core::Data {

class PersistentData;

// What a saved object offers: the key of its node, and the two ways between it and that node.
class IDataPersistent {
 public:
  virtual ~IDataPersistent() = default;
  virtual std::string Key() const = 0;
  virtual void SavePersistentData(PersistentData& data) = 0;
  virtual void LoadPersistentData(PersistentData& data) = 0;
};

class PersistentData : public AbstractPersistentData<std::string, Engine::Value> {
 public:
  using AbstractPersistentData::Set;
  // Boxes any described value: Set("Coins", 500), Set("Nation", CountryCode::th).
  template <class T>
  void Set(const std::string& key, T value) {
    Set(key, Engine::Value::From(std::move(value)));
  }

  // The shared object under key (which must be exactly a T); when the key is missing, or holds
  // an empty value (a file may carry a null there), a new T is stored there first, so that the
  // caller always gets an object to write into.
  template <class T>
  std::shared_ptr<T> GetOrCreate(const std::string& key) {
    if (ContainsKey(key)) {
      if (std::shared_ptr<T> found = Get<std::shared_ptr<T>>(key, nullptr)) return found;
    }
    auto made = std::make_shared<T>();
    Set(key, Engine::Value::From(made));
    return made;
  }

  // With root, the target saves into this node; otherwise into its own child node, which is
  // reused when present and made when not.
  void Store(IDataPersistent& target, bool root);
  // With root, the target loads from this node; otherwise from its child node, and not at all
  // when there is none.
  void Load(IDataPersistent& target, bool root);
  // The target saves into a brand-new node that replaces whatever key held.
  void Store(const std::string& key, IDataPersistent& target);
  void Load(const std::string& key, IDataPersistent& target);
  // Removes every value that is not a node, here and in every child node; the nodes stay.
  void ClearMaintainChildren();

  static void Describe(Engine::TypeBuilder<PersistentData>& type);
};

using PersistentDataPtr = std::shared_ptr<PersistentData>;
// A list of nodes, as the list helpers store it.
using PersistentDataList = std::vector<PersistentDataPtr>;

}  // namespace Lumora::Core::Data
