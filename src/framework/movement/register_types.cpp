/*
 * Registers the movement module's classes and enums with the engine's reflection registry.
 * RegisterTypes opens one module scope, registers the path, mover and navigation types itself,
 * then calls the three local helpers for animations, continuous animations and time while that
 * scope is still open. Enums are spelled out here entry by entry, while classes go through
 * Register. Enums and nested parameter types come ahead of the classes they belong to, and
 * additions should keep to that order.
 */
#include "framework/movement/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/movement/graph_nav/graph_map.h"
#include "framework/movement/grid_nav/grid_nav.h"
#include "framework/movement/mono_anim/continuous_motions.h"
#include "framework/movement/mono_anim/continuous_tweens.h"
#include "framework/movement/mono_anim/faders.h"
#include "framework/movement/mono_anim/mono_wait.h"
#include "framework/movement/mono_anim/quick_timer.h"
#include "framework/movement/mono_anim/transform_anims.h"
#include "framework/movement/mono_anim/value_runs.h"
#include "framework/movement/movers/mover_v2.h"
#include "framework/movement/movers/simple_mover.h"
#include "framework/movement/movers/simple_path_mover.h"
#include "framework/movement/one_way/node_mover.h"
#include "framework/movement/one_way/ow_node.h"
#include "framework/movement/one_way/ow_node_group.h"
#include "framework/movement/one_way/ow_node_group_connector.h"
#include "framework/movement/pathing/appending_path.h"
#include "framework/movement/pathing/linear_path.h"
#include "framework/movement/pathing/path_group.h"
#include "framework/movement/pathing/simple_path.h"
#include "framework/movement/time/time_interval_picker.h"
#include "framework/movement/time/time_period.h"

namespace Lumora::MovementTypes {

namespace {

// The using directive stays inside the function, so short names such as Mover do not spread to the
// rest of the file, where types from Pathing, GridNav and Time are named too.
void RegisterAnimations() {
  using namespace MonoAnim;
  // The registered name says AMonoTweenAnim while the C++ enum sits in AMonoTweenAnimBase, so the
  // string cannot be worked out from the C++ type. Keep it as it is when the class is renamed, or
  // lookups by the old name will miss.
  Engine::TypeBuilder<AMonoTweenAnimBase::EaseType>()
      .Name("Lumora.MonoAnim.AMonoTweenAnim.EaseType")
      .Entry("None", AMonoTweenAnimBase::EaseType::None)
      .Entry("Ease", AMonoTweenAnimBase::EaseType::Ease)
      .Entry("Curve", AMonoTweenAnimBase::EaseType::Curve);
  // These are separate classes from the ones in RegisterContinuousAnimations: MonoCanvasGroupFader
  // and CanvasGroupFader, for example, each need their own line.
  Engine::Register<MonoCanvasGroupFader>();
  Engine::Register<MonoGraphicFader>();
  Engine::Register<MonoColorRun>();
  Engine::Register<MonoFloatRun>();
  Engine::Register<MonoPunch>();
  Engine::Register<MonoRotate>();
  Engine::Register<MonoScale>();
  Engine::Register<MonoTranslate>();
  Engine::Register<MonoWait>();
  Engine::Register<MonoAnimRunner>();
  // Each entry ties a string to a value by hand, so a value added to WaitType has no name in the
  // registry until it gets a line here.
  Engine::TypeBuilder<QuickTimer::WaitType>()
      .Name("Lumora.MonoAnim.QuickTimer.WaitType")
      .Entry("EndOfFrame", QuickTimer::WaitType::EndOfFrame)
      .Entry("PhysicsStep", QuickTimer::WaitType::PhysicsStep)
      .Entry("NextFrame", QuickTimer::WaitType::NextFrame)
      .Entry("NextFrames", QuickTimer::WaitType::NextFrames)
      .Entry("Seconds", QuickTimer::WaitType::Seconds)
      .Entry("SecondsRealtime", QuickTimer::WaitType::SecondsRealtime);
  Engine::Register<QuickTimer>();
}

// Engine.Space is not one of this module's own types, so it is described only when the registry
// does not have it yet; this avoids a second description under the same name. The module's own
// enums are registered without such a check.
void RegisterContinuousAnimations() {
  using namespace MonoAnim;
  // The spinner's choice of axes; the scene module offers the space as a plain enum.
  if (!Engine::TypeRegistry::Instance().Find("Engine.Space"))
    Engine::TypeBuilder<Engine::Space>()
        .Name("Engine.Space")
        .Entry("World", Engine::Space::World)
        .Entry("Self", Engine::Space::Self);
  // This is MonoAnim::Mover, not Pathing::Mover_V2, whose RotateMode is registered in
  // RegisterTypes. Both of its enums come before the class, which is last in this function.
  Engine::TypeBuilder<Mover::TimeMode>()
      .Name("Lumora.MonoAnim.Mover.TimeMode")
      .Entry("SpeedBased", Mover::TimeMode::SpeedBased)
      .Entry("TimeBased", Mover::TimeMode::TimeBased);
  Engine::TypeBuilder<Mover::SpeedSpace>()
      .Name("Lumora.MonoAnim.Mover.SpeedSpace")
      .Entry("Local", Mover::SpeedSpace::Local)
      .Entry("World", Mover::SpeedSpace::World);
  Engine::Register<CanvasGroupFader>();
  Engine::Register<Fader>();
  Engine::Register<SpriteFader>();
  Engine::Register<Glider>();
  Engine::Register<Zoomer>();
  Engine::Register<Roller>();
  Engine::Register<Pulser>();
  Engine::Register<Tilter>();
  Engine::Register<Spinner>();
  Engine::Register<Mover>();
}

void RegisterTime() {
  using namespace Time;
  // The string is what a lookup by name sees, so reordering the C++ enum does no harm here, but
  // changing a string does.
  Engine::TypeBuilder<TimePeriodType>()
      .Name("Lumora.Time.TimePeriodType")
      .Entry("Tick", TimePeriodType::Tick)
      .Entry("Nanosecond", TimePeriodType::Nanosecond)
      .Entry("Millisecond", TimePeriodType::Millisecond)
      .Entry("Second", TimePeriodType::Second)
      .Entry("Minute", TimePeriodType::Minute)
      .Entry("Hour", TimePeriodType::Hour)
      .Entry("Day", TimePeriodType::Day)
      .Entry("Week", TimePeriodType::Week)
      .Entry("Month", TimePeriodType::Month)
      .Entry("Year", TimePeriodType::Year);
  // TimeIntervalPicker has a field of this enum type, so the enum is registered before it.
  Engine::TypeBuilder<TimeIntervalPicker::IntervalModes>()
      .Name("Lumora.Time.TimeIntervalPicker.IntervalModes")
      .Entry("StartToStart", TimeIntervalPicker::IntervalModes::StartToStart)
      .Entry("EndToStart", TimeIntervalPicker::IntervalModes::EndToStart)
      .Entry("StartToEnd", TimeIntervalPicker::IntervalModes::StartToEnd)
      .Entry("EndToEnd", TimeIntervalPicker::IntervalModes::EndToEnd);
  // The order follows the fields: TimeIntervalPicker holds values of the types above it, and
  // TimeIntervalScriptable holds a picker.
  Engine::Register<TimePicker>();
  Engine::Register<TimeSpanPicker>();
  Engine::Register<TimeIntervalPicker>();
  Engine::Register<TimeIntervalScriptable>();
}

}  // namespace

void RegisterTypes() {
  // The scope object must be a named local: it lives until the function returns and so covers the
  // three helper calls at the end. An unnamed temporary would be gone before the first type is
  // registered.
  Engine::TypeRegistry::ModuleScope module("Lumora.Movement");
  // SimplePath has a field of this type, so it comes first.
  Engine::Register<Pathing::LinearPath>();
  // Nested types carry their outer class in the registered name, joined by dots rather than by the
  // C++ double colon.
  Engine::TypeBuilder<Pathing::ComplexControlPoint::HandleType>()
      .Name("Lumora.Pathing.ComplexControlPoint.HandleType")
      .Entry("None", Pathing::ComplexControlPoint::HandleType::None)
      .Entry("Free", Pathing::ComplexControlPoint::HandleType::Free);
  Engine::Register<Pathing::ComplexControlPoint>();
  Engine::Register<Pathing::ComplexPath>();
  Engine::Register<Pathing::PathGroup>();
  Engine::Register<Pathing::SimplePath>();
  // The parameter block is a type of its own and needs its own registration; registering
  // SimpleMover does not stand in for it. The same goes for PathMoveParams below.
  Engine::Register<Pathing::SimpleMover::MoveParams>();
  Engine::Register<Pathing::SimpleMover>();
  Engine::Register<Pathing::SimplePathMover::PathMoveParams>();
  Engine::Register<Pathing::SimplePathMover>();
  Engine::Register<Pathing::OWNode>();
  Engine::Register<Pathing::OWNodeReplacement>();
  Engine::Register<Pathing::OWNodeGroup>();
  Engine::Register<Pathing::OWNodeGroupConnector>();
  Engine::Register<Pathing::NodeMover>();
  Engine::TypeBuilder<Pathing::Mover_V2::RotateMode>()
      .Name("Lumora.Pathing.Mover_V2.RotateMode")
      .Entry("Instant", Pathing::Mover_V2::RotateMode::Instant)
      .Entry("ByRotateSpeed", Pathing::Mover_V2::RotateMode::ByRotateSpeed)
      .Entry("ByTranslate", Pathing::Mover_V2::RotateMode::ByTranslate);
  Engine::Register<Pathing::Mover_V2>();
  Engine::Register<Pathing::Mover_V2_Test>();
  Engine::Register<GridNav::GridNavCostArea>();
  Engine::Register<GridNav::GridNav>();
  Engine::Register<GraphNav::Node>();
  Engine::Register<GraphNav::Edge>();
  Engine::Register<GraphNav::GraphMap>();
  // The helpers open no scope of their own, so they belong inside this function, after module is
  // set up.
  RegisterAnimations();
  RegisterContinuousAnimations();
  RegisterTime();
}

}  // namespace Lumora::MovementTypes
