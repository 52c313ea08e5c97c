#pragma once
// A mask over a body's transforms: each entry names a transform by its path below the root
// ("Hips/Spine") and says whether animation reaches it. Paths it does not list are left to the
// caller.

#include <string>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/data_asset.h"

namespace Engine {

struct AvatarMaskEntry {
  std::string path;
  bool active = true;

  static void Describe(TypeBuilder<AvatarMaskEntry>& type);
};

class AvatarMask : public DataAsset {
 public:
  std::vector<AvatarMaskEntry> transforms;

  int transformCount() const { return static_cast<int>(transforms.size()); }
  // Throws std::out_of_range for an index outside the entries.
  const std::string& GetTransformPath(int index) const { return transforms.at(index).path; }
  bool GetTransformActive(int index) const { return transforms.at(index).active; }
  void AddTransformPath(std::string path, bool active = true);

  static void Describe(TypeBuilder<AvatarMask>& type);
};

}  // namespace Engine
