#pragma once
// Data channels: a holder names its channels by labels, and a change carries a mask in which bit
// i stands for the label at index i (folded onto 32 bits), -1 for every channel. Beside them, a
// source of numbered values that tells which of them changed.

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"

namespace Lumora::DataArchitecture {

class IDataHolder {
 public:
  virtual ~IDataHolder() = default;
  virtual Engine::Event<int>& OnDataChanged() = 0;
  virtual std::vector<std::string> DataChannelLabels() const = 0;
  static void Describe(Engine::TypeBuilder<IDataHolder>& type);
};

namespace IDataHolderUtils {
void InvokeDataChanged(IDataHolder& d, int mask);
// The mask of the labels found (exact match), sent even when it stays 0.
void InvokeDataChanged(IDataHolder& d, const std::vector<std::string>& channels);
void InvokeDataChangedAll(IDataHolder& d);
}  // namespace IDataHolderUtils

class IValuesGiver {
 public:
  virtual ~IValuesGiver() = default;
  virtual std::vector<std::string> GivingLabels() const = 0;
  virtual double GetGivingValue(int index) const = 0;
  // Raised with the index of the value that changed.
  virtual Engine::Event<int>& OnGivingValueChanged() = 0;
  static void Describe(Engine::TypeBuilder<IValuesGiver>& type);
};

}  // namespace Lumora::DataArchitecture
