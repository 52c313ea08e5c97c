#pragma once
// The base of data assets: engine objects that live outside any scene, read from a JSON file
// under content/data/ and owned by the asset store (resources.h) for the whole run.

#include <string>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"

namespace Engine {

class DataAsset : public Object {
 public:
  DataAsset() = default;

  // The content path the asset was loaded from ("data/levels/level_1"); empty for one made in
  // memory.
  const std::string& AssetPath() const { return assetPath_; }

  // Called once the file's members are all set, references to other assets included. An asset
  // made in memory hears it when it is made.
  virtual void OnLoaded() {}
  // Editor-time moments, kept as plain calls for tools and the content checker: a check of the
  // values after they were set, and a return to the defaults.
  virtual void OnValidate() {}
  virtual void OnReset() {}

  std::string LogName() const override { return Name().empty() ? assetPath_ : Name(); }

  static void Describe(TypeBuilder<DataAsset>& type);

 private:
  friend struct AssetStoreAccess;
  std::string assetPath_;
};

}  // namespace Engine
