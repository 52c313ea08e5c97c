/*
 * Binds the accessors of Time to property names in the type registry, under the type name
 * Engine.Time.
 */
#include "app/runtime/static_types.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/time.h"

namespace Mirou::Runtime {

void RegisterStaticTypes() {
  using namespace Engine;
  // Asking the registry, rather than keeping a flag, makes a second call do nothing and yet
  // describes the type again after a registry reset.
  if (TypeRegistry::Instance().Find("Engine.Time")) return;
  TypeRegistry::ModuleScope module("Engine.Scene");
  // Properties given one accessor, such as deltaTime, can be read but not set.
  DescribeStaticClass("Engine.Time")
      .Property("timeScale", &Time::TimeScale, &Time::SetTimeScale)
      .Property("deltaTime", &Time::DeltaTime)
      .Property("unscaledDeltaTime", &Time::UnscaledDeltaTime)
      .Property("time", &Time::TimeSinceStart)
      .Property("unscaledTime", &Time::UnscaledTimeSinceStart)
      .Property("fixedDeltaTime", &Time::FixedDeltaTime, &Time::SetFixedDeltaTime)
      .Property("maximumDeltaTime", &Time::MaximumDeltaTime, &Time::SetMaximumDeltaTime)
      .Property("frameCount", &Time::FrameCount)
      .Property("targetFrameRate", &Time::TargetFrameRate, &Time::SetTargetFrameRate);
}

}  // namespace Mirou::Runtime
