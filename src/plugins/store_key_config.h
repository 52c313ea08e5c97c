#pragma once
// The save store's key material as a setting of the build: a data asset shipped in content at
// data/Tarnel/Tarnel.StoreKeyConfig.json. The cipher takes it on first use when the host has set
// no material of its own, so the key lives in content and not in code.

#include <string>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/data_asset.h"
#include "plugins/bao_mat.h"

namespace Tarnel {

class StoreKeyConfig : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "data/Tarnel/Tarnel.StoreKeyConfig.json";

  std::string key;     // 64 hexadecimal digits: the 32 stored key bytes
  std::string vector;  // 32 hexadecimal digits: the 16 stored vector bytes
  int keyFactor = 0;
  int vectorFactor = 0;

  // The material these settings give; throws std::invalid_argument for digits that are not
  // hexadecimal or too few or too many of them.
  Key Material() const;

  // Sets the shipped material as the store's key; throws std::logic_error when the build ships
  // none, std::invalid_argument when it is malformed.
  static void Apply();

  static void Describe(Engine::TypeBuilder<StoreKeyConfig>& type);
};

}  // namespace Tarnel
