#include "framework/core/data/register_data_types.h"

#include "engine/reflect/type_builder.h"
#include "framework/core/data/domain.h"

namespace Lumora {

void RegisterDataTypes() {
  Engine::Register<Composition::ComposedSO>();
  Engine::Register<Composition::Domain>();
}

}  // namespace Lumora
