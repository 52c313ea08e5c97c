/*
 * Describes the skin to reflection as a data asset with its label style as a field.
 */
#include "engine/graphics/gui_skin.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

void GUISkin::Describe(TypeBuilder<GUISkin>& type) {
  type.Name("Engine.GUISkin").Base<DataAsset>().Constructor<>().Field("label", &GUISkin::label);
}

}  // namespace Engine
