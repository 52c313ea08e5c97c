#include "framework/tools/register_types.h"

#include "engine/reflect/type_builder.h"
#include "framework/tools/data_object.h"

namespace Lumora::Tools {

void RegisterTypes() { Engine::Register<DataObject>(); }

}  // namespace Lumora::Tools
