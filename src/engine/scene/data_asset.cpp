/*
 * Registers the data asset base for reflection: its name, its base and two methods callable by
 * name.
 */
#include "engine/scene/data_asset.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

void DataAsset::Describe(TypeBuilder<DataAsset>& type) {
  type.Name("Engine.DataAsset")
      .Base<Object>()
      .Method("OnValidate", &DataAsset::OnValidate)
      .Method("OnReset", &DataAsset::OnReset);
}

}  // namespace Engine
