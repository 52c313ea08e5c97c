#pragma once
// One best-first route search for every graph of the movement module. The caller gives the graph
// as callbacks (neighbours of a node, cost of a step, estimate to the goal), so the search knows
// nothing of positions. Nodes are compared by value (a pointer compares by identity), and T{}
// stands for "no node". The queue and the maps are kept per node type and reused, so a search
// must not start another of the same node type from inside its callbacks.

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "framework/movement/pathfinding/priority_queue.h"

namespace Lumora::PathFindings {

namespace Detail {

template <class T>
struct Containers {
  PathFinding::PriorityQueue<T> queue{64};
  std::unordered_map<T, T> parents;
  std::unordered_map<T, float> costs;
  std::vector<T> neighbours;
  std::vector<T> scratch;
  Containers() {
    parents.reserve(64);
    costs.reserve(64);
    neighbours.reserve(64);
    scratch.reserve(64);
  }
};

template <class T>
Containers<T>& Pooled() {
  static Containers<T> containers;
  return containers;
}

}  // namespace Detail

// Fills the (emptied) list with the nodes one step away from a node.
template <class T>
using NeighborsFunc = std::function<void(T, std::vector<T>&)>;
template <class T>
using CostFunc = std::function<float(T, T)>;

// The pooled scratch list of element type T, emptied; valid until the next call for T.
template <class T>
std::vector<T>& GetCachedList() {
  std::vector<T>& list = Detail::Pooled<T>().scratch;
  list.clear();
  return list;
}

// Searches from n1 to the first node that passes `predicate`. A null costFunc makes every step
// cost 1, a null heuristicFunc estimates 0. There is no closed set: a node whose cost improves is
// queued again. On success `result` (when given) reads from n1 to the goal; on failure it is
// emptied.
template <class T>
bool ShortestPath(T n1, const std::function<bool(T)>& predicate,
                  const NeighborsFunc<T>& neighborsFunc, const CostFunc<T>& costFunc,
                  const std::function<float(T)>& heuristicFunc, std::vector<T>* result) {
  if (n1 == T{} || !neighborsFunc || !predicate)
    throw std::invalid_argument("a route search needs a start, a goal test and neighbours");
  Detail::Containers<T>& c = Detail::Pooled<T>();
  c.queue.Clear();
  c.parents.clear();
  c.costs.clear();
  c.queue.Enqueue(n1, 0);
  c.parents[n1] = T{};
  c.costs[n1] = 0;
  while (!c.queue.IsEmpty()) {
    T current = c.queue.Dequeue();
    if (predicate(current)) {
      if (current == T{}) break;
      if (result) {
        result->clear();
        for (T n = current;; n = c.parents[n]) {
          result->push_back(n);
          if (n == n1) break;
        }
        std::reverse(result->begin(), result->end());
      }
      return true;
    }
    const float here = c.costs[current];
    std::vector<T>& neighbours = c.neighbours;
    neighbours.clear();
    neighborsFunc(current, neighbours);
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
      T next = neighbours[i];
      float cost = here + (costFunc ? costFunc(current, next) : 1.0f);
      auto known = c.costs.find(next);
      if (known != c.costs.end() && !(cost < known->second)) continue;
      c.costs[next] = cost;
      c.queue.Enqueue(next, cost + (heuristicFunc ? heuristicFunc(next) : 0.0f));
      c.parents[next] = current;
    }
  }
  if (result) result->clear();
  return false;
}

// ShortestPath to n2 alone, with the estimate heuristicFunc(node, n2).
template <class T>
bool AStar(T n1, T n2, const NeighborsFunc<T>& neighborsFunc, const CostFunc<T>& costFunc,
           const std::function<float(T, T)>& heuristicFunc, std::vector<T>* result) {
  std::function<float(T)> estimate;
  if (heuristicFunc) estimate = [&](T n) { return heuristicFunc(n, n2); };
  return ShortestPath<T>(
      n1, [n2](T n) { return n == n2; }, neighborsFunc, costFunc, estimate, result);
}

// The same search for a caller that runs it often: the goal and the estimate live in the
// instance, so no call makes a capture of its own. One instance serves one search at a time.
template <class T>
class AStarCached {
 public:
  AStarCached() = default;
  AStarCached(const AStarCached&) = delete;  // its callbacks point at itself
  AStarCached& operator=(const AStarCached&) = delete;

  bool AStar_NonAlloc(T n1, T n2, const NeighborsFunc<T>& neighborsFunc,
                      const CostFunc<T>& costFunc, std::function<float(T, T)> heuristicFunc,
                      std::vector<T>* result) {
    _cached_n2 = n2;
    _cached_heuristic = std::move(heuristicFunc);
    return ShortestPath<T>(n1, predicate_, neighborsFunc, costFunc, heuristic_, result);
  }

  T _cached_n2{};
  std::function<float(T, T)> _cached_heuristic;

 private:
  bool _Cache_Predicate(T n0) const { return n0 == _cached_n2; }
  float _Cache_Heuristic(T n0) const {
    return _cached_heuristic ? _cached_heuristic(n0, _cached_n2) : 0.0f;
  }
  std::function<bool(T)> predicate_ = [this](T n) { return _Cache_Predicate(n); };
  std::function<float(T)> heuristic_ = [this](T n) { return _Cache_Heuristic(n); };
};

}  // namespace Lumora::PathFindings
