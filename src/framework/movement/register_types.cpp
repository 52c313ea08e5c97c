#include "framework/movement/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/movement/grid_nav/grid_nav.h"
#include "framework/movement/mono_anim/faders.h"
#include "framework/movement/mono_anim/mono_wait.h"
#include "framework/movement/mono_anim/transform_anims.h"
#include "framework/movement/mono_anim/value_runs.h"
#include "framework/movement/movers/simple_mover.h"
#include "framework/movement/movers/simple_path_mover.h"
#include "framework/movement/one_way/node_mover.h"
#include "framework/movement/one_way/ow_node.h"
#include "framework/movement/one_way/ow_node_group.h"
#include "framework/movement/one_way/ow_node_group_connector.h"
#include "framework/movement/pathing/linear_path.h"
#include "framework/movement/pathing/simple_path.h"

namespace Lumora::MovementTypes {

namespace {

void RegisterAnimations() {
  using namespace MonoAnim;
  Engine::TypeBuilder<AMonoTweenAnimBase::EaseType>()
      .Name("Lumora.MonoAnim.AMonoTweenAnim.EaseType")
      .Entry("None", AMonoTweenAnimBase::EaseType::None)
      .Entry("Ease", AMonoTweenAnimBase::EaseType::Ease)
      .Entry("Curve", AMonoTweenAnimBase::EaseType::Curve);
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
}

}  // namespace

void RegisterTypes() {
  Engine::TypeRegistry::ModuleScope module("Lumora.Movement");
  Engine::Register<Pathing::LinearPath>();
  Engine::Register<Pathing::SimplePath>();
  Engine::Register<Pathing::SimpleMover::MoveParams>();
  Engine::Register<Pathing::SimpleMover>();
  Engine::Register<Pathing::SimplePathMover::PathMoveParams>();
  Engine::Register<Pathing::SimplePathMover>();
  Engine::Register<Pathing::OWNode>();
  Engine::Register<Pathing::OWNodeReplacement>();
  Engine::Register<Pathing::OWNodeGroup>();
  Engine::Register<Pathing::OWNodeGroupConnector>();
  Engine::Register<Pathing::NodeMover>();
  Engine::Register<GridNav::GridNavCostArea>();
  Engine::Register<GridNav::GridNav>();
  RegisterAnimations();
}

}  // namespace Lumora::MovementTypes
