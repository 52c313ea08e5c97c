#include "framework/data/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/data/reflection/converter.h"
#include "framework/data/reflection/reflection_target.h"
#include "framework/data/reflection/reflection_viewers.h"
#include "framework/data/values/evented_value.h"

namespace Lumora::Data {

void RegisterTypes() {
  Engine::TypeRegistry::ModuleScope module("Lumora.Data");
  using namespace DataArchitecture;
  Engine::Register<ReflectionTarget>();
  Engine::Register<SingleReflectionTarget>();
  Engine::Register<ReflectionTargetMetaAttribute>();
  Engine::Register<Converter>();
  Engine::Register<ReflectionTargetViewer>();
  Engine::Register<ReflectionTargetViewerMulti>();
  RegisterValueTypes();
}

}  // namespace Lumora::Data
