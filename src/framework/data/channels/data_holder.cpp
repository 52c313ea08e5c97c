/*
 * Turns a change in a data holder into a bit mask and raises the holder's event with it; the label
 * and all-channel forms both end in the mask overload. The reflection descriptions of the two
 * interfaces follow.
 */
#include "framework/data/channels/data_holder.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"

namespace Lumora::DataArchitecture {

void IDataHolderUtils::InvokeDataChanged(IDataHolder& d, int mask) {
  Engine::Event<int>& event = d.OnDataChanged();
  if (!event.Empty()) event.Invoke(mask);
}

void IDataHolderUtils::InvokeDataChanged(IDataHolder& d, const std::vector<std::string>& channels) {
  const std::vector<std::string> labels = d.DataChannelLabels();
  unsigned mask = 0;
  for (const std::string& channel : channels) {
    const auto found = std::find(labels.begin(), labels.end(), channel);
    // Index 2 gives mask 4; index 33 folds to bit 1 and shares it with index 1. Repeated labels
    // set the same bit again, and unknown ones add nothing.
    if (found != labels.end()) mask |= 1u << (std::size_t(found - labels.begin()) % 32);
  }
  InvokeDataChanged(d, int(mask));
}

// -1 has all 32 bits set, so it meets any nonzero listening mask.
void IDataHolderUtils::InvokeDataChangedAll(IDataHolder& d) { InvokeDataChanged(d, -1); }

void IDataHolder::Describe(Engine::TypeBuilder<IDataHolder>& type) {
  type.Name("Lumora.DataArchitecture.IDataHolder")
      .Kind(Engine::TypeKind::Interface)
      .Property("DataChannelLabels", &IDataHolder::DataChannelLabels);
}

void IValuesGiver::Describe(Engine::TypeBuilder<IValuesGiver>& type) {
  type.Name("Lumora.DataArchitecture.IValuesGiver")
      .Kind(Engine::TypeKind::Interface)
      .Property("GivingLabels", &IValuesGiver::GivingLabels)
      .Method("GetGivingValue", &IValuesGiver::GetGivingValue);
}

}  // namespace Lumora::DataArchitecture
