/*
 * Declares the framework's enums and component classes to the engine's reflection registry under
 * one module name. Control starts in RegisterTypes, which opens the module scope, then registers
 * types one after another and hands some groups to two local helpers and, at the end, to the
 * animation registration function. Enums are spelled out here entry by entry through a
 * TypeBuilder, while classes are passed to Register. Where an enum or nested type is listed here,
 * it comes ahead of the class it belongs to, and new additions should keep that order.
 */
#include "framework/components/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/components/animation/register_animation_types.h"
#include "framework/components/debugging/debug_aids.h"
#include "framework/components/grouping/number_grouper.h"
#include "framework/components/lifetime/lifetime_components.h"
#include "framework/components/lookup/locator.h"
#include "framework/components/mechanics/bool3.h"
#include "framework/components/mechanics/texture_mask.h"
#include "framework/components/numbers/number_transformer.h"
#include "framework/components/objects/object_components.h"
#include "framework/components/reflection/bridge_method.h"
#include "framework/components/relays/event_catchers.h"
#include "framework/components/relays/stage_relays.h"
#include "framework/components/spawning/simple_spawner.h"
#include "framework/components/timing/delay_runner.h"
#include "framework/components/transitions/fade_overlay.h"
#include "framework/components/transitions/transition_overlay.h"
#include "framework/components/triggers/frame_triggers.h"
#include "framework/components/triggers/simple_triggers.h"
#include "framework/components/triggers/value_trigger.h"
#include "framework/components/tweening/tween_speedup.h"

namespace Lumora::Components {

namespace {
// Runs inside RegisterTypes while its module scope is open, so it opens none of its own. Each enum
// is described just before the component whose settings it belongs to.
void RegisterTimingAndNumbers() {
  using D = DelayRunner::Type;
  // The strings are separate from the C++ identifiers: renaming an enumerator leaves its
  // registered name as it was, and a new enumerator stays unregistered until an Entry line is
  // added, with no compiler error to say so.
  Engine::TypeBuilder<D>()
      .Name("Lumora.DelayRunner.Type")
      .Entry("NextFrame", D::NextFrame)
      .Entry("EndOfFrame", D::EndOfFrame)
      .Entry("NextFixedUpdate", D::NextFixedUpdate)
      .Entry("FrameCount", D::FrameCount)
      .Entry("Seconds", D::Seconds);
  Engine::Register<DelayRunner>();
  using T = NumberTransformer::Type;
  // Entries pair a name with an enumerator, not with a position, so the order of these lines does
  // not decide the values. T is local to this function and merely shortens the list.
  Engine::TypeBuilder<T>()
      .Name("Lumora.NumberTransformer.Type")
      .Entry("Add", T::Add)
      .Entry("Subtract", T::Subtract)
      .Entry("Multiply", T::Multiply)
      .Entry("Divide", T::Divide)
      .Entry("Modulus", T::Modulus)
      .Entry("Power", T::Power)
      .Entry("Log", T::Log)
      .Entry("Min", T::Min)
      .Entry("Max", T::Max)
      .Entry("Lerp", T::Lerp)
      .Entry("LerpUnclamped", T::LerpUnclamped)
      .Entry("InverseLerp", T::InverseLerp)
      .Entry("InverseLerpUnclamped", T::InverseLerpUnclamped)
      .Entry("Clamp", T::Clamp)
      .Entry("Repeat", T::Repeat)
      .Entry("PingPong", T::PingPong)
      .Entry("Round", T::Round)
      .Entry("RoundPoints", T::RoundPoints)
      .Entry("Ceil", T::Ceil)
      .Entry("Floor", T::Floor)
      .Entry("Sin", T::Sin)
      .Entry("Cos", T::Cos)
      .Entry("Tan", T::Tan)
      .Entry("Cotan", T::Cotan)
      .Entry("Sinh", T::Sinh)
      .Entry("Cosh", T::Cosh)
      .Entry("Tanh", T::Tanh)
      .Entry("Cotanh", T::Cotanh)
      .Entry("Asin", T::Asin)
      .Entry("Acos", T::Acos)
      .Entry("Atan", T::Atan)
      .Entry("Sqrt", T::Sqrt)
      .Entry("Absolute", T::Absolute)
      .Entry("Exponent", T::Exponent)
      .Entry("Reciprocal", T::Reciprocal)
      .Entry("Truncate", T::Truncate)
      .Entry("Fraction", T::Fraction)
      .Entry("Bool", T::Bool)
      .Entry("Curve", T::Curve);
  Engine::Register<NumberTransformer>();
}
// Also relies on the module scope opened by RegisterTypes. Calling it from elsewhere would run
// these registrations without that scope.
void RegisterDebugging() {
  Engine::TypeBuilder<DurationDebugger::Mode>()
      .Name("Lumora.DurationDebugger.Mode")
      .Entry("Load", DurationDebugger::Mode::Load);
  Engine::Register<DurationDebugger>();
  using L = MonoLogger::LogType;
  Engine::TypeBuilder<L>()
      .Name("Lumora.MonoLogger.LogType")
      .Entry("Normal", L::Normal)
      .Entry("Warning", L::Warning)
      .Entry("Error", L::Error);
  Engine::Register<MonoLogger>();
  Engine::Register<MonoSimpleProfiler>();
  Engine::Register<DebugOnly>();
  // The nested Visual goes in before PointOfInfo, its enclosing class.
  Engine::Register<PointOfInfo::Visual>();
  Engine::Register<PointOfInfo>();
  Engine::Register<ShouldNotHaveInPlay>();
  Engine::Register<ObjectLinkWarner>();
}
}  // namespace

// The relays and the spawner registered here each carry a static Describe that lists their own
// fields and methods, so a new field on one of them is added there and not in this function. A new
// component class needs a Register line here.
void RegisterTypes() {
  // The scope is a named local so that it lives until the function returns and covers the helpers
  // and the last call too. As an unnamed temporary it would end at the semicolon, before the first
  // type is registered.
  Engine::TypeRegistry::ModuleScope module("Lumora.Components");
  Engine::Register<Bool3>();
  Engine::TypeBuilder<NumberGrouper::Aggregation>()
      .Name("Lumora.NumberGrouper.Aggregation")
      .Entry("Sum", NumberGrouper::Aggregation::Sum)
      .Entry("Product", NumberGrouper::Aggregation::Product);
  Engine::Register<NumberGroupee>();
  Engine::Register<NumberGrouper>();
  Engine::Register<BoolTrigger>();
  Engine::Register<IntTrigger>();
  Engine::Register<FloatTrigger>();
  Engine::Register<StringTrigger>();
  Engine::Register<NumberCompareTrigger>();
  Engine::Register<SimpleTrigger>();
  Engine::Register<SimpleBoolTrigger>();
  Engine::Register<SingleTrigger>();
  Engine::Register<DirtyTrigger>();
  Engine::Register<PositionPassingTrigger>();
  Engine::TypeBuilder<EnumTrigger::Modes>()
      .Name("Lumora.EnumTrigger.Modes")
      .Entry("SetBool", EnumTrigger::Modes::SetBool)
      .Entry("SetObj", EnumTrigger::Modes::SetObj);
  // Entry here is a class nested in EnumTrigger, registered as a type of its own, unlike the Entry
  // calls above that add enum names.
  Engine::Register<EnumTrigger::Entry>();
  Engine::Register<EnumTrigger>();
  RegisterTimingAndNumbers();
  Engine::Register<Locator>();
  Engine::Register<StaticMappedMono>();
  Engine::Register<TweenSpeedup>();
  Engine::Register<BridgeMethod>();
  RegisterDebugging();
  Engine::Register<ObjectToggler>();
  Engine::Register<ReEnabler>();
  Engine::Register<SiblingIndexer>();
  Engine::TypeBuilder<InheritSorting::ParentType>()
      .Name("Lumora.InheritSorting.ParentType")
      .Entry("Canvas", InheritSorting::ParentType::Canvas)
      .Entry("Renderer", InheritSorting::ParentType::Renderer);
  Engine::Register<InheritSorting>();
  Engine::Register<CollisionIgnorer>();
  Engine::Register<ShadowDistanceChanger>();
  Engine::Register<TextureRunner>();
  Engine::Register<TransitionOverlay>();
  Engine::Register<FadeOverlay>();
  // An alias for Detail::ValuesEvent<std::string, float>, the type of the catcher's
  // stringFloatEvents field, so it is registered ahead of EventCatcherAnimation.
  Engine::Register<EventCatcherAnimation::AnimEvtStrFl>();
  Engine::Register<OnUpdateStage>();
  Engine::Register<OnLifecycleStage>();
  Engine::Register<EventCatcherAnimation>();
  Engine::Register<AnimationClipEventTeller>();
  Engine::Register<SelfClearer>();
  Engine::Register<SelfDestroyer>();
  Engine::Register<SelfInstantiator>();
  Engine::Register<DestroyWhenEmpty>();
  Engine::Register<InstancedObjectsDestroyer>();
  Engine::Register<KeepOnSceneLoadSingle>();
  Engine::Register<KeepOnSceneLoad>();
  Engine::Register<InactiveIngame>();
  Engine::Register<SceneSwitcher>();
  Engine::Register<HideAndDontSaver>();
  Engine::Register<SimpleSpawner>();
  Engine::Register<EventCatcherPointer>();
  Engine::Register<EventCatcherCollision>();
  Engine::Register<EventCatcherCollision2D>();
  Engine::Register<EventCatcherTrigger>();
  Engine::Register<EventCatcherTrigger2D>();
  Engine::TypeBuilder<TextureMask::MaskOperation>()
      .Name("Lumora.TextureMask.MaskOperation")
      .Entry("Set", TextureMask::MaskOperation::Set)
      .Entry("Shift", TextureMask::MaskOperation::Shift)
      .Entry("Max", TextureMask::MaskOperation::Max)
      .Entry("Min", TextureMask::MaskOperation::Min);
  Engine::Register<TextureMask>();
  // Called last but still within the module scope, since the scope object is destroyed after this
  // call returns.
  RegisterAnimationCameraParticleTypes();
}

}  // namespace Lumora::Components
