#include "framework/core/runtime/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/runtime/dummy_mono.h"
#include "framework/core/runtime/routine_runner.h"
#include "framework/core/runtime/scaled_waits.h"
#include "framework/core/runtime/updater.h"

namespace Lumora::CoreTypes {

void RegisterTypes() {
  Engine::TypeRegistry::ModuleScope module("Lumora.Core");
  Engine::TypeBuilder<UpdateType>()
      .Flags()
      .Entry("Normal", UpdateType::Normal)
      .Entry("Late", UpdateType::Late)
      .Entry("Fixed", UpdateType::Fixed);
  Engine::Register<Updater>();
  Engine::Register<DummyMono>();
  Engine::Register<RoutineRunner>();
  Engine::Register<WaitForCountdown>();
  Engine::Register<WaitForSecondsScaled>();
  Engine::Register<WaitForSecondsRealtimeScaled>();
}

}  // namespace Lumora::CoreTypes
