#pragma once
// One shared set of per-renderer material overrides, reused as scratch by every caller: fill it,
// change values, write it back, and keep nothing in it between calls. Main thread only.

#include "engine/graphics/material_property_block.h"

namespace Lumora {

// Material property values that override a renderer's material without copying it.
using PropertyBlock = Engine::MaterialPropertyBlock;

namespace RenderUtils {
// Made on first use, then the same block for the whole run.
PropertyBlock& MPB();
}  // namespace RenderUtils

}  // namespace Lumora
