#include "framework/movement/one_way/node_mover.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/scene/destroy.h"
#include "framework/movement/one_way/ow_node_utils.h"
#include "movement_fixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using namespace Lumora::Pathing;
using Params = NodeMover::MoveParams;

class NodeMoverTest : public MovementTesting::MovementTest {
 protected:
  void SetUp() override {
    MovementTest::SetUp();
    NodeMoverUtils::Reset();
  }
  void TearDown() override {
    MovementTest::TearDown();
    NodeMoverUtils::Reset();
  }
  // Three nodes a (0, 0, 0), b (3, 0, 0) and c (3, 0, 4) in one group, joined a to b, b to c
  // and straight from a to c.
  struct Triangle {
    OWNodeGroup* group;
    OWNode *a, *b, *c;
  };
  Triangle MakeTriangle() {
    OWNodeGroup& g = SceneObject::Create("g").AddComponent<OWNodeGroup>();
    auto node = [&](Vector3 at) -> OWNode& {
      SceneObject& o = SceneObject::Create("n");
      o.GetTransform().SetParent(&g.GetTransform(), false);
      o.GetTransform().SetPosition(at);
      return o.AddComponent<OWNode>();
    };
    OWNode& a = node({0, 0, 0});
    OWNode& b = node({3, 0, 0});
    OWNode& c = node({3, 0, 4});
    a.Connect(&b);
    b.Connect(&c);
    a.Connect(&c);
    return {&g, &a, &b, &c};
  }
  void LoadLane() {
    lane = &Load("lane");
    for (int i = 0; i < 4; ++i) n[i] = &Find<OWNode>(*lane, "Nodes/n" + std::to_string(i));
    slow = &Find<NodeMover>(*lane, "Movers/Slow");
    fast = &Find<NodeMover>(*lane, "Movers/Fast");
  }
  static float X(const Engine::Component* c) { return c->GetTransform().position().x; }

  SceneObject* lane = nullptr;
  OWNode* n[4] = {};
  NodeMover* slow = nullptr;
  NodeMover* fast = nullptr;
};

TEST_F(NodeMoverTest, AFasterMoverQueuesBehindASlowerOneAndFollowsItOn) {
  LoadLane();
  int arrived = 0;
  auto done = std::make_shared<Params>();
  done->onComplete = [&] { ++arrived; };
  slow->MoveNodes(n[0], n[3], done);
  Frame(0.1f, 30);  // three units ahead
  fast->MoveNodes(n[0], n[3], done);
  float closest = 100;
  bool held = false;
  for (int i = 0; i < 400 && arrived < 1; ++i) {
    Frame(0.1f);
    closest = std::min(closest, X(slow) - X(fast));
    held = held || fast->ChainPaused();
  }
  EXPECT_EQ(arrived, 1);
  EXPECT_TRUE(held);
  // Held about one unit behind (0.2 ahead of it, 0.8 behind the other), checked once a frame
  // after the tween has stepped half a unit.
  EXPECT_LE(closest, 1.0f);
  EXPECT_GE(closest, 0.5f);
  EXPECT_GE(fast->SegmentsCompleted(), 2);
  EXPECT_TRUE(fast->ChainPaused());

  // Its blocker rests at the goal: a re-plan, or a new order, leaves it held where it is.
  float x = X(fast);
  fast->RetryCurrentNodeMove();
  Frame(0.1f, 5);
  EXPECT_TRUE(fast->ChainPaused());
  EXPECT_NEAR(X(fast), x, 1e-4f);
  fast->MoveNodes(fast->LastAt.Get(), n[3], nullptr);
  Frame(0.1f, 5);
  EXPECT_NEAR(X(fast), x, 1e-4f);
}

// A re-plan part way along a segment starts a new move from where the mover stands; the queue
// still measures both movers from the segment's start, so the one held behind stays behind.
TEST_F(NodeMoverTest, AReplanPartWayAlongASegmentKeepsTheQueue) {
  struct Case {
    const char* name;
    std::function<void()> replan;
  };
  const Case cases[] = {
      {"the node ahead changes", [this] { n[1]->InvokeOnChanged(); }},
      {"the follower is sent again", [this] { fast->MoveNodes(fast->LastAt.Get(), n[3]); }},
      {"the leader is sent again",
       [this] { slow->MoveNodes(slow->LastAt.Get(), n[3], slow->CurrParams); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    LoadLane();
    bool arrived = false;
    auto done = std::make_shared<Params>();
    done->onComplete = [&] { arrived = true; };
    slow->MoveNodes(n[0], n[3], done);
    Frame(0.1f, 30);
    fast->MoveNodes(n[0], n[3]);
    for (int i = 0; i < 20 && !fast->ChainPaused(); ++i) Frame(0.1f);
    ASSERT_TRUE(fast->ChainPaused());
    ASSERT_EQ(fast->LatestSegment(), slow->LatestSegment());
    c.replan();
    float closest = 100;
    for (int i = 0; i < 400 && !arrived; ++i) {
      Frame(0.1f);
      closest = std::min(closest, X(slow) - X(fast));
    }
    EXPECT_TRUE(arrived);
    EXPECT_GE(closest, 0.5f);
  }
}

TEST_F(NodeMoverTest, EqualDistancesLetTheLaterSiblingGoFirst) {
  LoadLane();
  slow->moveSpeed = 5;
  slow->MoveNodes(n[0], n[1]);
  fast->MoveNodes(n[0], n[1]);
  Frame(0.1f, 2);
  EXPECT_TRUE(slow->ChainPaused());  // the lower index waits
  EXPECT_FALSE(fast->ChainPaused());
}

TEST_F(NodeMoverTest, WaitsForARouteAndStopsAtACompletedSegmentWhenAsked) {
  LoadLane();
  n[1]->Disconnect(n[2]);
  fast->MoveNodes(n[1], n[3]);
  EXPECT_TRUE(fast->IsWaitingForPathRetry());
  Frame(0.1f, 3);
  EXPECT_TRUE(fast->IsWaitingForPathRetry());
  n[1]->Connect(n[2]);
  Frame(0.1f, 2);
  EXPECT_FALSE(fast->IsWaitingForPathRetry());
  EXPECT_GT(X(fast), 0);  // from where it stands toward n2

  auto halt = std::make_shared<Params>();
  bool completed = false;
  halt->onComplete = [&] { completed = true; };
  halt->onSegmentCompleted = [](OWSegment) { return true; };
  slow->moveSpeed = 10;
  slow->MoveNodes(n[0], n[3], halt);
  Frame(0.1f, 15);
  EXPECT_EQ(slow->LastAt.Get(), n[1]);
  EXPECT_FALSE(completed);
  EXPECT_NEAR(X(slow), 10, 1e-4f);

  auto here = std::make_shared<Params>();
  here->onComplete = [&] { completed = true; };
  slow->SnapToNode(n[2]);
  slow->MoveNodes(n[2], n[2], here);
  EXPECT_TRUE(completed);  // already there
}

TEST_F(NodeMoverTest, ARelinkedTargetReplansAndAStoppedWalkStaysStopped) {
  LoadLane();
  int kills = 0;
  auto params = std::make_shared<Params>();
  params->onKill = [&] { ++kills; };
  fast->MoveNodes(n[0], n[2], params);
  Frame(0.1f, 4);
  n[1]->InvokeOnChanged();  // the node it heads for changed: it plans again from where it was
  EXPECT_EQ(kills, 1);
  Frame(0.1f, 2);
  EXPECT_GT(X(fast), 2);
  fast->Stop();
  EXPECT_EQ(kills, 2);
  float x = X(fast);
  Frame(0.1f, 5);
  EXPECT_FLOAT_EQ(X(fast), x);
  EXPECT_FALSE(fast->IsMoving());
}

TEST_F(NodeMoverTest, ANodeDestroyedAheadLeavesTheQueueAndTheLinksSound) {
  LoadLane();
  slow->MoveNodes(n[0], n[3], nullptr);
  Frame(0.1f, 102);  // just past n1, its back still on the first segment
  ASSERT_EQ(slow->LatestSegment().second, n[2]);
  fast->MoveNodes(n[0], n[3], nullptr);
  Engine::Destroy(&n[2]->Owner());  // gone at this frame's end, while the slow one rides to it
  Frame(0.1f, 30);
  EXPECT_TRUE(n[1]->Connections().empty());
  EXPECT_GT(X(fast), 0);
  Frame(0.1f, 100);
  EXPECT_TRUE(fast->IsWaitingForPathRetry());  // at n1, with no way on
}

TEST_F(NodeMoverTest, OccupiedSegmentsAreAvoidedAndLengthsSumSquares) {
  const Triangle t = MakeTriangle();
  OWNodeGroup& g = *t.group;
  OWNode &a = *t.a, &b = *t.b, &c = *t.c;
  NodeMover& holder = SceneObject::Create("holder").AddComponent<NodeMover>();
  NodeMover& other = SceneObject::Create("other").AddComponent<NodeMover>();
  std::vector<OWNode*> route;
  ASSERT_TRUE(NodeMoverUtils::FindPath(&a, &c, &route));
  EXPECT_EQ(route.size(), 2u);  // straight distances: 5 beats 3 + 4
  EXPECT_EQ(NodeMoverUtils::FindPathLength(&a, &c), 25);
  ASSERT_TRUE(NodeMoverUtils::Occupy(&holder, &a, &c));
  EXPECT_FALSE(NodeMoverUtils::Occupy(&other, &a, &c));
  EXPECT_TRUE(NodeMoverUtils::IsOccupied(OWSegment{&a, &c}, &holder));
  EXPECT_EQ(NodeMoverUtils::GetOccupiedConnections(&a).ToVector(), (std::vector<OWNode*>{&c}));
  ASSERT_TRUE(NodeMoverUtils::FindPath(&a, &c, &route));
  EXPECT_EQ(route, (std::vector<OWNode*>{&a, &b, &c}));
  EXPECT_FALSE(NodeMoverUtils::Release(&other, OWSegment{&a, &c}));
  EXPECT_TRUE(NodeMoverUtils::Release(&holder, OWSegment{&a, &c}));
  EXPECT_FALSE(NodeMoverUtils::IsOccupied(OWSegment{&a, &c}));
  EXPECT_EQ(NodeMoverUtils::FindPathLength(&c, &a), -1);
  EXPECT_EQ(NodeMoverUtils::FindNearestPathableNode({3, 0, 1}, &c, &g.Nodes()), &b);
}

TEST_F(NodeMoverTest, ADestroyedHolderFreesItsSegment) {
  const Triangle t = MakeTriangle();
  OWNode &a = *t.a, &c = *t.c;
  const std::vector<OWNode*> direct{&a, &c};
  NodeMover& holder = SceneObject::Create("holder").AddComponent<NodeMover>();
  NodeMover& other = SceneObject::Create("other").AddComponent<NodeMover>();
  ASSERT_TRUE(NodeMoverUtils::Occupy(&holder, &a, &c));
  Engine::Destroy(&holder.Owner());
  Frame();
  std::vector<OWNode*> route;
  ASSERT_TRUE(NodeMoverUtils::FindPath(&a, &c, &route));
  EXPECT_EQ(route, direct);
  EXPECT_FALSE(NodeMoverUtils::IsOccupied(OWSegment{&a, &c}));
  EXPECT_FALSE(NodeMoverUtils::IsOccupied(OWPairHash(&a, &c)));

  // Taken and given back once more, it is as free as before.
  ASSERT_TRUE(NodeMoverUtils::Occupy(&other, &a, &c));
  EXPECT_TRUE(NodeMoverUtils::Release(&other, OWSegment{&a, &c}));
  ASSERT_TRUE(NodeMoverUtils::FindPath(&a, &c, &route));
  EXPECT_EQ(route, direct);
  EXPECT_TRUE(NodeMoverUtils::GetOccupiedConnections(&a).ToVector().empty());
}

// Fifty movers of mixed speeds set off from one node for one goal, one a second, as customers
// would: they queue, none passes another, and every one arrives (and leaves the map).
TEST_F(NodeMoverTest, FiftyMoversOnASharedLaneAllArriveWithoutPassing) {
  LoadLane();
  std::mt19937 random(7);
  std::vector<Engine::Ref<NodeMover>> movers;
  std::vector<int> arrivals;
  for (int i = 0; i < 50; ++i) {
    NodeMover& m = SceneObject::Create("m" + std::to_string(i)).AddComponent<NodeMover>();
    m.moveSpeed = 1.0f + static_cast<float>(random() % 5);
    movers.push_back(&m);
  }
  // Side by side on one spot the lower sibling waits, so each new mover goes first among its
  // siblings to queue behind those already waiting at the start.
  for (auto& m : movers) m->GetTransform().SetAsFirstSibling();
  int started = 0;
  bool paused = false;
  for (int frame = 0; frame < 20000 && arrivals.size() < 50; ++frame) {
    if (frame % 10 == 0 && started < 50) {
      int i = started++;
      auto p = std::make_shared<Params>();
      p->onComplete = [&, i] {
        arrivals.push_back(i);
        Engine::Destroy(&movers[i]->Owner());
      };
      movers[i]->MoveNodes(n[0], n[3], p);
    }
    Frame(0.1f);
    float ahead = 1e9f;
    for (int i = 0; i < started; ++i) {
      if (!movers[i]) continue;
      float x = X(movers[i].Get());
      ASSERT_LE(x, ahead + 1e-3f) << "mover " << i << " passed at frame " << frame;
      ahead = x;
      paused = paused || movers[i]->ChainPaused();
    }
  }
  ASSERT_EQ(arrivals.size(), 50u);
  EXPECT_TRUE(paused);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(arrivals[k], k);
}

}  // namespace
