#include "framework/pooling/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/pooling/pool.h"
#include "framework/pooling/pool_debugger.h"

namespace Lumora::PoolingTypes {

void RegisterTypes() {
  Engine::TypeRegistry::ModuleScope module("Lumora.Pooling");
  Engine::Register<Pool>();
  Engine::Register<PoolDebugger>();
}

}  // namespace Lumora::PoolingTypes
