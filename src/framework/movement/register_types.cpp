#include "framework/movement/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/movement/grid_nav/grid_nav.h"
#include "framework/movement/movers/simple_mover.h"
#include "framework/movement/movers/simple_path_mover.h"
#include "framework/movement/one_way/node_mover.h"
#include "framework/movement/one_way/ow_node.h"
#include "framework/movement/one_way/ow_node_group.h"
#include "framework/movement/one_way/ow_node_group_connector.h"
#include "framework/movement/pathing/linear_path.h"
#include "framework/movement/pathing/simple_path.h"

namespace Lumora::MovementTypes {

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
}

}  // namespace Lumora::MovementTypes
