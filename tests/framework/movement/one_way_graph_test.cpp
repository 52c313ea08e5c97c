/*
 * Builds small one-way graphs in the scene and checks how links are kept, how routes are chosen,
 * how links are split by new nodes, and how a connector joins two groups. Links have a direction
 * throughout, so a route or a split one way says nothing about the way back. The last test loads
 * its groups from content instead of making them.
 */
#include <gtest/gtest.h>

#include "engine/scene/destroy.h"
#include "framework/movement/one_way/ow_node_group.h"
#include "framework/movement/one_way/ow_node_group_connector.h"
#include "framework/movement/one_way/ow_node_utils.h"
#include "movement_fixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using namespace Lumora::Pathing;

class OneWayGraphTest : public MovementTesting::MovementTest {
 protected:
  static OWNodeGroup& MakeGroup(const std::string& name) {
    return SceneObject::Create(name).AddComponent<OWNodeGroup>();
  }
  // The object is parented and placed before OWNode is added, so the component starts out already
  // under its group. The position is set after the parent, so reparenting can't shift it.
  static OWNode& MakeNode(OWNodeGroup& g, const std::string& name, Vector3 at) {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetParent(&g.GetTransform(), false);
    o.GetTransform().SetPosition(at);
    return o.AddComponent<OWNode>();
  }
  static Vector3 Pos(const OWNode* n) { return n->GetTransform().position(); }
};

TEST_F(OneWayGraphTest, LinksSortByGroupAndRaiseTheirChange) {
  OWNodeGroup& g = MakeGroup("g");
  OWNodeGroup& h = MakeGroup("h");
  OWNode& a = MakeNode(g, "a", {0, 0, 0});
  OWNode& b = MakeNode(g, "b", {1, 0, 0});
  OWNode& c = MakeNode(h, "c", {2, 0, 0});
  int changes = 0;
  a.OnChanged.Add([&] { ++changes; });
  a.Connect(&c);
  a.Connect(&b);
  a.Connect(&b);
  // Three calls but two changes: linking a to b again neither adds a second link nor raises the
  // event.
  EXPECT_EQ(changes, 2);
  ASSERT_EQ(a.intraConnections.size(), 1u);
  ASSERT_EQ(a.extraConnections.size(), 1u);
  EXPECT_EQ(a.Connections(), (std::vector<OWNode*>{&b, &c}));  // intra first
  // The hashes run in the same order as Connections(), so an index in one fits the other. The hash
  // depends on direction, as the next check shows.
  EXPECT_EQ(a.ConnectionPairHashes(), (std::vector<int>{OWPairHash(&a, &b), OWPairHash(&a, &c)}));
  EXPECT_NE(OWPairHash(&a, &b), OWPairHash(&b, &a));
  a.Disconnect(&c);
  EXPECT_EQ(changes, 3);
  a.Disconnect(&c);
  EXPECT_EQ(changes, 3);

  EXPECT_EQ(g.GetNearestNode({0.4f, 0, 0}), &a);
  EXPECT_EQ(g.GetNearestNode({0.5f, 0, 0}), &a);  // a tie goes to the first
  EXPECT_EQ(MakeGroup("empty").GetNearestNode({}), nullptr);
  // b has no link of its own here, but the one coming in from a is enough to keep it from counting
  // as free.
  EXPECT_TRUE(g.GetInternalFreeNodes().empty());
  // b was never linked to a, so this changes nothing; removing a to b below is what frees both
  // nodes.
  b.Disconnect(&a);
  a.Disconnect(&b);
  EXPECT_EQ(g.GetInternalFreeNodes(), (std::vector<OWNode*>{&a, &b}));
}

TEST_F(OneWayGraphTest, RoutesPreferShortStepsAndSkipDestroyedNodes) {
  OWNodeGroup& g = MakeGroup("g");
  OWNode& a = MakeNode(g, "a", {0, 0, 0});
  OWNode& m = MakeNode(g, "m", {1, 0, 0});
  OWNode& b = MakeNode(g, "b", {2, 0, 0});
  a.Connect(&b);
  a.Connect(&m);
  m.Connect(&b);
  std::vector<OWNode*> route;
  ASSERT_TRUE(OWNodeUtils::FindPath(&a, &b, &route));
  // A step costs its squared length, which is why two steps of 1 (cost 2) win over one step of 2
  // (cost 4).
  EXPECT_EQ(route, (std::vector<OWNode*>{&a, &m, &b}));  // 1 + 1 beats 4
  EXPECT_FALSE(OWNodeUtils::FindPath(&b, &a, &route));   // one way only
  EXPECT_TRUE(route.empty());

  // Destroyed within the call, with no frame in between, so the very next search must already do
  // without m and fall back on the direct link.
  Engine::DestroyImmediate(&m.Owner());
  ASSERT_TRUE(OWNodeUtils::FindPath(&a, &b, &route));
  EXPECT_EQ(route, (std::vector<OWNode*>{&a, &b}));
  EXPECT_EQ(g.Nodes().size(), 2u);
}

TEST_F(OneWayGraphTest, SubdividesAndInserts) {
  OWNodeGroup& g = MakeGroup("g");
  OWNode& a = MakeNode(g, "a", {0, 0, 0});
  OWNode& b = MakeNode(g, "b", {2.5f, 0, 0});
  a.Connect(&b);
  b.Connect(&a);
  // Neither a limit of 0 nor one longer than the 2.5 link splits it, so a stays linked straight to
  // b.
  OWNodeUtils::Subdivide(&a, &b, 0);
  OWNodeUtils::Subdivide(&a, &b, 3);
  EXPECT_TRUE(a.IsConnected(&b));
  // A length of 2.5 with a limit of 1 takes three equal pieces of about 0.83, hence two new nodes
  // and a route of four.
  OWNodeUtils::Subdivide(&a, &b, 1);
  std::vector<OWNode*> route;
  ASSERT_TRUE(OWNodeUtils::FindPath(&a, &b, &route));
  ASSERT_EQ(route.size(), 4u);
  EXPECT_NEAR(Pos(route[1]).x, 2.5f / 3, 1e-5f);
  EXPECT_EQ(route[1]->Group(), &g);
  EXPECT_TRUE(b.IsConnected(&a));  // the way back stays as it was

  OWNode* mid = OWNodeUtils::Insert(&b, &a, Vector3(1.25f, 0, 1));
  EXPECT_TRUE(b.IsConnected(mid));
  EXPECT_TRUE(mid->IsConnected(&a));
  EXPECT_FALSE(mid->IsConnected(&b));  // one-way: only that direction is split
  // Two original nodes, two from Subdivide and one from Insert.
  EXPECT_EQ(g.Nodes().size(), 5u);

  // A point strictly between the ends has no node; at fractions 0 and 1 it resolves to the end
  // node itself.
  OWNodePoint inside(&g, OWSegment{&a, &b}, 0.5f);
  EXPECT_FALSE(inside.node);
  EXPECT_EQ(OWNodePoint(&g, OWSegment{&a, &b}, 0).node.Get(), &a);
  EXPECT_EQ(OWNodePoint(&g, OWSegment{&a, &b}, 1).node.Get(), &b);
}

TEST_F(OneWayGraphTest, AConnectorFromContentBridgesWhileBothGroupsAreOn) {
  SceneObject& town = Load("two_groups");
  auto& bridge = Find<OWNodeGroupConnector>(town, "Bridge");
  auto& a = Find<OWNodeGroup>(town, "A");
  auto& a1 = Find<OWNode>(town, "A/a1");
  auto& b2 = Find<OWNode>(town, "B/b2");
  ASSERT_TRUE(bridge.IsConnected());
  const OWNodeGroupConnection& c = bridge.Connection();
  EXPECT_EQ(c.from.node->GetTransform().position(), Vector3(2, 0, 0));  // split a1 -> a2
  EXPECT_EQ(c.to.node.Get(), &Find<OWNode>(town, "B/b1"));
  std::vector<OWNode*> route;
  EXPECT_TRUE(OWNodeUtils::FindPath(&a1, &b2, &route));
  // The route is a1, the node inserted at the bridge, b1 and b2.
  EXPECT_EQ(route.size(), 4u);

  OWNode* inserted = c.from.node.Get();
  a.SetEnabled(false);
  EXPECT_FALSE(bridge.IsConnected());
  EXPECT_FALSE(OWNodeUtils::FindPath(&a1, &b2, &route));
  a.SetEnabled(true);
  EXPECT_TRUE(bridge.IsConnected());
  EXPECT_EQ(bridge.Connection().from.node.Get(), inserted);  // the same nodes again
  EXPECT_TRUE(c.to.node->IsConnected(inserted));             // both ways

  // One end of the bridge is destroyed first, so Disconnect has to cope with a node that is
  // already gone.
  Engine::DestroyImmediate(&inserted->Owner());
  bridge.Disconnect();
  EXPECT_FALSE(bridge.IsConnected());
}

}  // namespace
