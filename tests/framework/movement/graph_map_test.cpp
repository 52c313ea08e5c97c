/*
 * Bakes a graph from a loaded template and checks which nodes and edges it takes in and which
 * route it picks. It then removes one edge, bakes again and expects the detour. Each bake has its
 * own node data, so nodes must be looked up in the bake they are used with.
 */
#include "framework/movement/graph_nav/graph_map.h"

#include <gtest/gtest.h>

#include "movement_fixture.h"
#include "support/log_capture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using namespace Lumora::GraphNav;

class GraphMapTest : public MovementTesting::MovementTest {};

TEST_F(GraphMapTest, BakesFromContentAndFindsRoutesBothWays) {
  SceneObject& root = Load("paths");
  auto data = Find<GraphMap>(root, "").Bake();
  EXPECT_EQ(data->nodes.size(), 4u);  // the inactive one too
  EXPECT_EQ(data->edges.size(), 3u);  // A-B once, and the broken edge left out
  NodeData* a = data->nodeDict.at(&Find<Node>(root, "A"));
  NodeData* c = data->nodeDict.at(&Find<Node>(root, "C"));
  NodeData* lone =
      data->nodeDict.at(root.GetTransform().Find("Lone")->Owner().GetComponent<Node>());
  EXPECT_EQ(data->map.at(a).size(), 2u);
  EXPECT_FLOAT_EQ(data->map.at(a).front()->length, std::sqrt(2.0f));  // shortest first

  auto direct = data->GetPath(a, c);
  ASSERT_TRUE(direct);
  // The straight edge has length 2, the way by B 2 * 1.414 = 2.83.
  EXPECT_EQ(direct->nodes, (std::vector<NodeData*>{a, c}));  // the straight edge is cheaper
  // The way back is the same shared object, not a second search result.
  EXPECT_EQ(data->GetPath(c, a), direct);
  // The node passed in is the end the points start from.
  EXPECT_EQ(direct->GetProcessedPath(c).points.front()->pos, Vector3(2, 0, 0));
  EXPECT_EQ(direct->GetProcessedPath(a).points.front()->pos, Vector3(0, 0, 0));
  EXPECT_EQ(data->GetPath(lone, a), nullptr);

  // Without the direct edge the route goes by B.
  Find<GraphMap>(root, "").edges.erase(Find<GraphMap>(root, "").edges.begin() + 3);
  auto bent = Find<GraphMap>(root, "").Bake();
  NodeData* a2 = bent->nodeDict.at(&Find<Node>(root, "A"));
  NodeData* c2 = bent->nodeDict.at(&Find<Node>(root, "C"));
  auto viaB = bent->GetPath(a2, c2);
  ASSERT_TRUE(viaB);
  EXPECT_EQ(viaB->nodes.size(), 3u);
  EXPECT_FLOAT_EQ(viaB->GetProcessedPath(false).length, 2 * std::sqrt(2.0f));

  // The node a belongs to the first bake, so the second does not know it. The expectation has to
  // stand before the call that logs.
  TestSupport::ExpectLogError("Either node are not in the map");
  EXPECT_EQ(bent->GetPath(a, c2), nullptr);
}

}  // namespace
