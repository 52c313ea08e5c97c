#pragma once
// Saving a run of saveable objects as one list of nodes under a single key, for data that does
// not fit the one-node-per-asset scheme, and reading them back position by position.

#include <string>
#include <type_traits>

#include "framework/core/save/persistent_data.h"

namespace Lumora::Core::Data::PersistentDataHelper {

namespace Detail {
// Sequences may hold the objects themselves or pointers to them.
template <class P>
IDataPersistent& Persistent(P& item) {
  if constexpr (std::is_base_of_v<IDataPersistent, P>)
    return item;
  else
    return *item;
}
}  // namespace Detail

// The stored list under listKey, or null when the key is absent. A value of another kind throws
// the save tree's ConversionError.
std::shared_ptr<PersistentDataList> ReadList(const PersistentData& data,
                                             const std::string& listKey);

// data[listKey] becomes a new list holding, in order, one fresh node per object into which the
// object saved itself.
template <class Sequence>
void SaveList(PersistentData& data, const std::string& listKey, Sequence& list) {
  auto nodes = std::make_shared<PersistentDataList>();
  for (auto& item : list) {
    auto node = std::make_shared<PersistentData>();
    Detail::Persistent(item).SavePersistentData(*node);
    nodes->push_back(std::move(node));
  }
  data.Set(listKey, nodes);
}

// Each object loads the node at its own position; the walk stops at the shorter of the two, so
// extra objects stay as they are and extra nodes are ignored. A null node is skipped.
template <class Sequence>
void LoadList(const PersistentData& data, const std::string& listKey, Sequence& list) {
  const std::shared_ptr<PersistentDataList> nodes = ReadList(data, listKey);
  if (!nodes) return;
  std::size_t index = 0;
  for (auto& item : list) {
    if (index >= nodes->size()) break;
    if (const PersistentDataPtr& node = (*nodes)[index++])
      Detail::Persistent(item).LoadPersistentData(*node);
  }
}
}  // namespace Lumora::Core::Data::PersistentDataHelper
