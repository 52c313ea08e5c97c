#include "framework/components/register_types.h"

#include "engine/reflect/type_builder.h"
#include "framework/components/mechanics/bool3.h"

namespace Lumora::Components {

void RegisterTypes() { Engine::Register<Bool3>(); }

}  // namespace Lumora::Components
