/*
 * Checks the priority queue, then the searches built for any node type, which reach a graph
 * through neighbour and cost callbacks. A small hand-made graph pins down ties, empty results and
 * bad input. Random graphs then compare route costs with those of Boost's Dijkstra.
 */
#include "framework/movement/pathfinding/path_findings.h"

#include <gtest/gtest.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <random>
#include <string>

namespace {

using Lumora::PathFinding::PriorityQueue;
namespace PathFindings = Lumora::PathFindings;

struct Node {
  std::string name;
  std::vector<std::pair<Node*, float>> out;
};

// Appends without clearing, and lists a node once per edge, so parallel edges give the search
// duplicate neighbours.
void Neighbours(Node* n, std::vector<Node*>& list) {
  for (auto& [to, cost] : n->out) list.push_back(to);
}
// The cheapest of parallel edges, as the library takes it.
float Cost(Node* from, Node* to) {
  // Stays at 1e9 when no edge joins the two, so a route with a false step would show up as a huge
  // cost.
  float best = 1e9f;
  for (auto& [n, cost] : from->out)
    if (n == to) best = std::min(best, cost);
  return best;
}
std::string Names(const std::vector<Node*>& route) {
  std::string s;
  for (Node* n : route) s += n->name;
  return s;
}

TEST(PriorityQueueTest, LowestFirstAndEqualPrioritiesInArrivalOrder) {
  PriorityQueue<const char*> q;
  // An empty queue hands back a null pointer here instead of throwing.
  EXPECT_EQ(q.Dequeue(), nullptr);
  q.Enqueue("A", 5);
  q.Enqueue("B", 5);
  q.Enqueue("C", 1);
  q.Enqueue("D", 5);
  std::string order;
  while (!q.IsEmpty()) order += q.Dequeue();
  EXPECT_EQ(order, "CABD");
}

// a -> b -> d costs 2 by steps but 11 by cost; a -> c -> d is found cheaper after d was queued.
class SmallGraph : public testing::Test {
 protected:
  void SetUp() override {
    // The edge from d back to a makes a cycle, so a search has to remember where it has been in
    // order to end. The lone node has no edges either way.
    a.out = {{&b, 1}, {&c, 4}};
    b.out = {{&d, 10}};
    c.out = {{&d, 1}};
    d.out = {{&a, 1}};
  }
  Node a{"a", {}}, b{"b", {}}, c{"c", {}}, d{"d", {}}, lone{"x", {}};
};

TEST_F(SmallGraph, FindsTheCheapestRouteOrTheFewestStepsWithoutCosts) {
  std::vector<Node*> route;
  EXPECT_TRUE(PathFindings::AStar<Node*>(&a, &d, Neighbours, Cost, nullptr, &route));
  EXPECT_EQ(Names(route), "acd");
  EXPECT_TRUE(PathFindings::AStar<Node*>(&a, &d, Neighbours, nullptr, nullptr, &route));
  EXPECT_EQ(Names(route), "abd");  // ties leave in the order queued: b before c
  // Start and goal are the same: the search succeeds with a route of one node and doesn't go round
  // the cycle.
  EXPECT_TRUE(PathFindings::AStar<Node*>(&a, &a, Neighbours, Cost, nullptr, &route));
  EXPECT_EQ(Names(route), "a");
  // The route may be null when only reachability matters.
  EXPECT_TRUE(PathFindings::AStar<Node*>(&a, &d, Neighbours, Cost, nullptr, nullptr));

  EXPECT_FALSE(PathFindings::AStar<Node*>(&a, &lone, Neighbours, Cost, nullptr, &route));
  EXPECT_TRUE(route.empty());  // the old route is gone
  // A null start is an error and throws, unlike an unreachable goal, which returns false.
  EXPECT_THROW(PathFindings::AStar<Node*>(nullptr, &a, Neighbours, Cost, nullptr, &route),
               std::invalid_argument);
}

TEST_F(SmallGraph, AnEqualCostDoesNotReplaceTheParentAndTheCachedFormMatches) {
  c.out = {{&d, 7}};  // a-b-d and a-c-d both cost 11: the first found stays
  std::vector<Node*> route;
  PathFindings::AStarCached<Node*> cached;
  int estimates = 0;
  // The estimate of 0.5 is below every remaining cost (11 from a, 10 from b, 7 from c), so it
  // can't hide the cheapest route. b leaves the queue at 1.5 and reaches d at 11; c follows at 4.5
  // and only equals that.
  EXPECT_TRUE(cached.AStar_NonAlloc(
      &a, &d, Neighbours, Cost,
      [&](Node* n, Node* goal) {
        ++estimates;
        EXPECT_EQ(goal, &d);
        return n == goal ? 0.0f : 0.5f;
      },
      &route));
  EXPECT_EQ(Names(route), "abd");
  EXPECT_GT(estimates, 0);
  EXPECT_EQ(cached._cached_n2, &d);
  // The goal is a condition here, not a node, and the route ends at the node that meets it.
  EXPECT_TRUE(PathFindings::ShortestPath<Node*>(
      &a, [](Node* n) { return n->name == "c"; }, Neighbours, Cost, nullptr, &route));
  EXPECT_EQ(Names(route), "ac");
}

TEST(PathFindingsTest, CachedListIsOneListEmptiedOnEveryCall) {
  std::vector<int>& first = PathFindings::GetCachedList<int>();
  first.push_back(3);
  std::vector<int>& second = PathFindings::GetCachedList<int>();
  // Both calls return the same object, so a list still in use is emptied by the next call for the
  // same type.
  EXPECT_EQ(&first, &second);
  EXPECT_TRUE(second.empty());
}

// On seeded random graphs the costs of the routes found equal the library's shortest distances.
TEST(PathFindingsTest, CostsEqualDijkstraOnRandomGraphs) {
  using Graph =
      boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                            boost::property<boost::edge_weight_t, float>>;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    // The standard fixes this generator's output, and plain remainders are used instead of a
    // distribution, so a seed gives the same graph on every platform.
    std::mt19937 random(seed);
    const int n = 60;
    // Sized once and never grown, because the edges hold pointers into this vector.
    std::vector<Node> nodes(n);
    Graph graph(n);
    for (int i = 0; i < n; ++i) {
      for (int e = 0; e < 4; ++e) {
        int to = static_cast<int>(random() % n);
        float w = static_cast<float>(1 + random() % 20);  // whole numbers sum exactly
        nodes[i].out.emplace_back(&nodes[to], w);
        boost::add_edge(i, to, w, graph);
      }
    }
    std::vector<float> dist(n);
    boost::dijkstra_shortest_paths(graph, 0, boost::distance_map(dist.data()));
    for (int goal = 1; goal < n; ++goal) {
      std::vector<Node*> route;
      bool found =
          PathFindings::AStar<Node*>(&nodes[0], &nodes[goal], Neighbours, Cost, nullptr, &route);
      // Dijkstra leaves an unreachable vertex at the largest float, so anything less means a route
      // exists.
      ASSERT_EQ(found, dist[goal] < std::numeric_limits<float>::max()) << seed << " " << goal;
      if (!found) continue;
      float cost = 0;
      // The search returns only success and a route, so the cost is summed again from its steps.
      for (std::size_t i = 1; i < route.size(); ++i) cost += Cost(route[i - 1], route[i]);
      EXPECT_EQ(cost, dist[goal]) << "seed " << seed << " goal " << goal;
    }
  }
}

}  // namespace
