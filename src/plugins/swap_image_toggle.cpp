/*
 * Describes the toggle as a default-constructible subtype of the framework's, adding no fields.
 */
#include "plugins/swap_image_toggle.h"

#include "engine/reflect/type_builder.h"

namespace Tarnel {

void SwapImageToggle::Describe(Engine::TypeBuilder<SwapImageToggle>& type) {
  type.Base<Lumora::SwapImageToggle>().Constructor<>();
}

}  // namespace Tarnel
