#include "framework/data/register_types.h"

#include "engine/reflect/type.h"
#include "framework/data/values/evented_value.h"

namespace Lumora::Data {

void RegisterTypes() {
  Engine::TypeRegistry::ModuleScope module("Lumora.Data");
  DataArchitecture::RegisterValueTypes();
}

}  // namespace Lumora::Data
