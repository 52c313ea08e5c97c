#pragma once
// A look for the immediate-mode layer kept as a data asset, so that a tool's labels can be
// restyled in content: the text style, alignment and wrapping its labels take.

#include "engine/graphics/immediate_gui.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/data_asset.h"

namespace Engine {

class GUISkin : public DataAsset {
 public:
  GUI::LabelStyle label;

  static void Describe(TypeBuilder<GUISkin>& type);
};

}  // namespace Engine
