#pragma once
// One best-first route search for every graph of the movement module. The caller gives the graph
// as callbacks (neighbours of a node, cost of a step, estimate to the goal), so the search knows
// nothing of positions. Nodes are compared by value (a pointer compares by identity), and T{}
// stands for "no node". The queue and the maps are kept per node type and reused, so a search
// must not start another of the same node type from inside its callbacks.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "framework/movement/pathfinding/priority_queue.h"

namespace Lumora::PathFindings {

// A node type whose nodes each know a small number of their own (their place in their graph)
// specialises DenseIndex with `static std::size_t Of(const T&)`; searches over it keep costs
// and parents in arrays instead of hash maps.
template <class T>
struct DenseIndex;

namespace Detail {

template <class T>
concept Dense = requires(const T& t) {
  { DenseIndex<T>::Of(t) } -> std::convertible_to<std::size_t>;
};

// Costs and parents by node: in hash maps, or in arrays stamped with the search they belong to,
// so that clearing them costs nothing.
template <class T>
class NodeMaps {
 public:
  NodeMaps() {
    parents_.reserve(64);
    costs_.reserve(64);
  }
  void Clear() {
    parents_.clear();
    costs_.clear();
  }
  const float* Cost(const T& n) const {
    auto it = costs_.find(n);
    return it == costs_.end() ? nullptr : &it->second;
  }
  void Set(const T& n, float cost, const T& parent) {
    costs_[n] = cost;
    parents_[n] = parent;
  }
  T Parent(const T& n) const { return parents_.at(n); }

 private:
  std::unordered_map<T, T> parents_;
  std::unordered_map<T, float> costs_;
};

template <Dense T>
class NodeMaps<T> {
 public:
  void Clear() {
    if (++stamp_ == 0) {  // the stamps wrapped: forget them all once
      std::fill(slots_.begin(), slots_.end(), Slot{});
      stamp_ = 1;
    }
  }
  const float* Cost(const T& n) const {
    std::size_t i = DenseIndex<T>::Of(n);
    return i < slots_.size() && slots_[i].stamp == stamp_ ? &slots_[i].cost : nullptr;
  }
  void Set(const T& n, float cost, const T& parent) {
    std::size_t i = DenseIndex<T>::Of(n);
    if (i >= slots_.size()) slots_.resize(std::max<std::size_t>(i + 1, slots_.size() * 2));
    slots_[i] = Slot{parent, cost, stamp_};
  }
  T Parent(const T& n) const { return slots_[DenseIndex<T>::Of(n)].parent; }

 private:
  struct Slot {
    T parent{};
    float cost = 0;
    std::uint32_t stamp = 0;
  };
  std::vector<Slot> slots_ = std::vector<Slot>(64);
  std::uint32_t stamp_ = 1;
};

template <class T>
struct Containers {
  PathFinding::PriorityQueue<T> queue{64};
  NodeMaps<T> maps;
  std::vector<T> neighbours;
  std::vector<T> scratch;
  Containers() {
    neighbours.reserve(64);
    scratch.reserve(64);
  }
};

template <class T>
Containers<T>& Pooled() {
  static Containers<T> containers;
  return containers;
}

// The pooled queue of node type T, emptied.
template <class T>
PathFinding::PriorityQueue<T>& GetPriorityQueue() {
  PathFinding::PriorityQueue<T>& queue = Pooled<T>().queue;
  queue.Clear();
  return queue;
}

// The pooled costs and parents by node of node type T, emptied.
template <class T>
NodeMaps<T>& GetDictionary() {
  NodeMaps<T>& maps = Pooled<T>().maps;
  maps.Clear();
  return maps;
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

// The search itself, over any callables: neighbours(node, list) fills the list, cost(from, to)
// prices a step and estimate(node) guesses the rest. Callers that search often call it with
// their own lambdas, which the compiler can then inline.
template <class T, class Pred, class Neigh, class Cost, class Estimate>
bool Search(T n1, Pred&& predicate, Neigh&& neighbours, Cost&& cost, Estimate&& estimate,
            std::vector<T>* result) {
  if (n1 == T{}) throw std::invalid_argument("a route search needs a start");
  PathFinding::PriorityQueue<T>& queue = Detail::GetPriorityQueue<T>();
  Detail::NodeMaps<T>& maps = Detail::GetDictionary<T>();
  std::vector<T>& around = Detail::Pooled<T>().neighbours;
  queue.Enqueue(n1, 0);
  maps.Set(n1, 0, T{});
  while (!queue.IsEmpty()) {
    T current = queue.Dequeue();
    if (predicate(current)) {
      if (current == T{}) break;
      if (result) {
        result->clear();
        for (T n = current;; n = maps.Parent(n)) {
          result->push_back(n);
          if (n == n1) break;
        }
        std::reverse(result->begin(), result->end());
      }
      return true;
    }
    const float here = *maps.Cost(current);
    around.clear();
    neighbours(current, around);
    for (std::size_t i = 0; i < around.size(); ++i) {
      T next = around[i];
      float total = here + cost(current, next);
      const float* known = maps.Cost(next);
      if (known && !(total < *known)) continue;
      maps.Set(next, total, current);
      queue.Enqueue(next, total + estimate(next));
    }
  }
  if (result) result->clear();
  return false;
}

// Searches from n1 to the first node that passes `predicate`. A null costFunc makes every step
// cost 1, a null heuristicFunc estimates 0. There is no closed set: a node whose cost improves is
// queued again. On success `result` (when given) reads from n1 to the goal; on failure it is
// emptied.
template <class T>
bool ShortestPath(T n1, const std::function<bool(T)>& predicate,
                  const NeighborsFunc<T>& neighborsFunc, const CostFunc<T>& costFunc,
                  const std::function<float(T)>& heuristicFunc, std::vector<T>* result) {
  if (!neighborsFunc || !predicate)
    throw std::invalid_argument("a route search needs a goal test and neighbours");
  return Search<T>(
      n1, predicate, neighborsFunc, [&](T a, T b) { return costFunc ? costFunc(a, b) : 1.0f; },
      [&](T n) { return heuristicFunc ? heuristicFunc(n) : 0.0f; }, result);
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
  bool _cache_Predicate(T n0) const { return n0 == _cached_n2; }
  float _cache_Heuristic(T n0) const {
    return _cached_heuristic ? _cached_heuristic(n0, _cached_n2) : 0.0f;
  }
  std::function<bool(T)> predicate_ = [this](T n) { return _cache_Predicate(n); };
  std::function<float(T)> heuristic_ = [this](T n) { return _cache_Heuristic(n); };
};

}  // namespace Lumora::PathFindings
