#include "framework/components/register_types.h"

#include "engine/reflect/type_builder.h"

namespace Lumora::Components {

void RegisterTypes() {}

}  // namespace Lumora::Components
