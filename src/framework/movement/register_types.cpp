#include "framework/movement/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"

namespace Lumora::MovementTypes {

void RegisterTypes() { Engine::TypeRegistry::ModuleScope module("Lumora.Movement"); }

}  // namespace Lumora::MovementTypes
