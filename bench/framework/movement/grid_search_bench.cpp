// The grid's route search, uncached, against the graph library's A* on the same 512 x 512 grid:
// the same neighbours in the same order, the same step costs and the same estimate. Compare
// the two timings; `boost_over_ours` above 1 means the grid's search is the faster.
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <chrono>
#include <random>

#include "framework/movement/grid_nav/grid.h"

namespace {

using Lumora::GridNav::Cell;
using Lumora::GridNav::CellType;
using Lumora::GridNav::Grid;

constexpr int kSize = 512;
// The eight neighbours as {x, z} offsets. Their order is the order in which a cell's edges are
// added to the library's graph, and it can decide which of two equally good routes is found.
constexpr int kSteps[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

// A fifth of the cells blocked at random, the two corners kept free, costs from 1 to 3.
Grid& World() {
  // Built on the first call, then shared by every benchmark and never freed. The fixed seed makes
  // mt19937 give the same grid on each run; adding, removing or reordering the draws below would
  // change it.
  static Grid* grid = [] {
    auto* g = new Grid(kSize, kSize);
    std::mt19937 random(11);
    for (int x = 0; x < kSize; ++x) {
      for (int z = 0; z < kSize; ++z) {
        Cell& c = g->At(x, z);
        c.cost = 1.0f + static_cast<float>(random() % 3);
        if (random() % 5 == 0) c.type = CellType::NonWalkable;
      }
    }
    // Done after the loop, since the draws may have blocked either corner.
    g->At(0, 0).type = CellType::Walkable;
    g->At(kSize - 1, kSize - 1).type = CellType::Walkable;
    return g;
  }();
  return *grid;
}

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                    boost::property<boost::edge_weight_t, float>>;
using Vertex = Graph::vertex_descriptor;

// Numbers the cells column by column: (1, 2) becomes 1 * 512 + 2 = 514. Manhattan undoes this with
// / and %, so the two must change together.
int Index(int x, int z) { return x * kSize + z; }

// Copies the grid's links and step costs into a graph once, on the first call. A later change to
// World() would not reach it.
Graph& LibraryGraph() {
  static Graph* graph = [] {
    Grid& g = World();
    auto* graph = new Graph(kSize * kSize);
    for (int x = 0; x < kSize; ++x) {
      for (int z = 0; z < kSize; ++z) {
        const Cell& c = g.At(x, z);
        for (const auto& step : kSteps) {
          int nx = x + step[0], nz = z + step[1];
          // The bounds test comes first, so At is not asked for a neighbour outside the grid.
          // Blocked cells are linked to each other but never to walkable ones, so a search that
          // starts at a walkable corner can't enter them.
          if (!g.IsInGrid(nx, nz) || g.At(nx, nz).type != c.type) continue;
          // Edges are directed, and each cell adds only its outgoing ones; the way back is added,
          // with its own cost, when the loop reaches the neighbour.
          boost::add_edge(Index(x, z), Index(nx, nz), g.TraverseCost(c, g.At(nx, nz)), *graph);
        }
      }
    }
    return graph;
  }();
  return *graph;
}

// Carries no data: StopAtGoal throws it to leave astar_search, which would otherwise go on until
// its queue is empty.
struct Found {};

// Estimates the remaining cost as the column distance plus the row distance, leaving the cell
// costs out. From corner to corner that is 511 + 511 = 1022.
struct Manhattan : boost::astar_heuristic<Graph, float> {
  explicit Manhattan(Vertex goal) : goal(goal) {}
  float operator()(Vertex v) const {
    int x = static_cast<int>(v) / kSize, z = static_cast<int>(v) % kSize;
    int gx = static_cast<int>(goal) / kSize, gz = static_cast<int>(goal) % kSize;
    return static_cast<float>(std::abs(x - gx) + std::abs(z - gz));
  }
  Vertex goal;
};

struct StopAtGoal : boost::default_astar_visitor {
  explicit StopAtGoal(Vertex goal) : goal(goal) {}
  // Called when a vertex is taken off the queue, not when it is first seen, so the search stops
  // once the goal's own turn comes.
  void examine_vertex(Vertex v, const Graph&) const {
    if (v == goal) throw Found{};
  }
  Vertex goal;
};

// Both vectors need an entry for each of the kSize * kSize vertices. The caller keeps them between
// searches to avoid allocating each time; astar_search initialises them itself, so they need no
// clearing. Without a route nothing is thrown, and the result is the library's "infinite"
// distance.
float LibrarySearch(std::vector<Vertex>& parents, std::vector<float>& dist) {
  Graph& graph = LibraryGraph();
  Vertex start = Index(0, 0), goal = Index(kSize - 1, kSize - 1);
  try {
    boost::astar_search(
        graph, start, Manhattan(goal),
        boost::visitor(StopAtGoal(goal)).predecessor_map(parents.data()).distance_map(dist.data()));
  } catch (const Found&) {
  }
  return dist[goal];
}

// Adds up the step costs between consecutive cells of the path, which gives a figure to hold
// against the library's dist[goal]. This summing is part of the measured time.
float OurSearch() {
  auto path = World().CalculatePath(0, 0, kSize - 1, kSize - 1);
  float cost = 0;
  for (std::size_t i = 1; i < path->cells.size(); ++i)
    cost += World().TraverseCost(*path->cells[i - 1], *path->cells[i]);
  return cost;
}

void BM_GridSearch(benchmark::State& state) {
  float cost = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cost = OurSearch());
  // Reported by both searches, so that their rows show whether the routes cost the same.
  state.counters["route_cost"] = cost;
}
BENCHMARK(BM_GridSearch)->Unit(benchmark::kMillisecond);

void BM_LibraryAStar(benchmark::State& state) {
  std::vector<Vertex> parents(kSize * kSize);
  std::vector<float> dist(kSize * kSize);
  float cost = 0;
  for (auto _ : state) benchmark::DoNotOptimize(cost = LibrarySearch(parents, dist));
  state.counters["route_cost"] = cost;
}
BENCHMARK(BM_LibraryAStar)->Unit(benchmark::kMillisecond);

// Both in turn, so that the ratio does not depend on what else the machine runs meanwhile.
void BM_Ratio(benchmark::State& state) {
  std::vector<Vertex> parents(kSize * kSize);
  std::vector<float> dist(kSize * kSize);
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(OurSearch());
    auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(LibrarySearch(parents, dist));
    auto t2 = std::chrono::steady_clock::now();
    ours += std::chrono::duration<double>(t1 - t0).count();
    theirs += std::chrono::duration<double>(t2 - t1).count();
  }
  // Divides the summed times of all iterations: 0.3 s against 0.1 s gives 3.
  state.counters["boost_over_ours"] = theirs / ours;
}
BENCHMARK(BM_Ratio)->Unit(benchmark::kMillisecond);

}  // namespace
