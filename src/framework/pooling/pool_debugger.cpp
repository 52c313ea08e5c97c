/*
 * Registers the component with its base and a constructor; it has no fields.
 */
#include "framework/pooling/pool_debugger.h"

#include "engine/reflect/type_builder.h"

namespace Lumora {

void PoolDebugger::Describe(Engine::TypeBuilder<PoolDebugger>& type) {
  type.Base<Engine::Component>().Constructor<>();
}

}  // namespace Lumora
