#include "framework/tools/register_types.h"

#include "engine/reflect/type_builder.h"
#include "framework/tools/data_object.h"
#include "framework/tools/scripting_define_resource.h"

namespace Lumora::Tools {

void RegisterTypes() {
  Engine::Register<DataObject>();
  Engine::Register<ScriptingDefineResource>();
}

}  // namespace Lumora::Tools
