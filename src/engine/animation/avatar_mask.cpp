/*
 * Appends entries to a mask and describes their fields for reflection.
 */
#include "engine/animation/avatar_mask.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

// Doesn't look for an entry with the same path, so a repeated path is listed twice.
void AvatarMask::AddTransformPath(std::string path, bool active) {
  transforms.push_back({std::move(path), active});
}

void AvatarMaskEntry::Describe(TypeBuilder<AvatarMaskEntry>& type) {
  type.Constructor<>()
      .Field("path", &AvatarMaskEntry::path)
      .Field("active", &AvatarMaskEntry::active);
}

void AvatarMask::Describe(TypeBuilder<AvatarMask>& type) {
  type.Base<DataAsset>().Constructor<>().Field("transforms", &AvatarMask::transforms);
}

}  // namespace Engine
