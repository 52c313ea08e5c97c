#include "framework/core/runtime/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/data/register_data_types.h"
#include "framework/core/reflection/reflective_enumerator.h"
#include "framework/core/runtime/dummy_mono.h"
#include "framework/core/runtime/routine_runner.h"
#include "framework/core/runtime/scaled_waits.h"
#include "framework/core/runtime/singleton_mono.h"
#include "framework/core/runtime/typed_events.h"
#include "framework/core/runtime/updater.h"
#include "framework/core/scene/collision_detector.h"
#include "framework/core/scene/editor_tools.h"
#include "framework/core/views/register_view_types.h"
#include "framework/core/widgets/register_widget_types.h"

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
  Engine::Register<SingletonRoutineRunner>();
  Engine::Register<ReflectiveEnumerator>();
  Engine::Register<ObjectEvent>();
  Engine::Register<StringEvent>();
  Engine::Register<BoolEvent>();
  Engine::Register<DoubleEvent>();
  Engine::Register<FloatEvent>();
  Engine::Register<LongEvent>();
  Engine::Register<IntEvent>();
  Engine::Register<ColorEvent>();
  Engine::Register<Vector2Event>();
  Engine::Register<Vector3Event>();
  Engine::Register<Vector2IntEvent>();
  Engine::Register<Vector3IntEvent>();
  Engine::Register<CollisionDetector>();
  Engine::Register<ObjectGenerator>();
  Engine::Register<PathTool>();
  RegisterViewTypes();
  RegisterDataTypes();
  RegisterWidgetTypes();
}

}  // namespace Lumora::CoreTypes
