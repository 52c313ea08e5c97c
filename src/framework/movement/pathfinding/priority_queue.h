#pragma once
// The route search's queue: the entry of lowest priority leaves first, and entries of equal
// priority leave in the order in which they came. A binary heap ordered by (priority, arrival).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Lumora::PathFinding {

// Lets one table hold queues of any element type.
class IPriorityQueue {
 public:
  virtual ~IPriorityQueue() = default;
};

template <class T>
class PriorityQueue : public IPriorityQueue {
 public:
  struct Entry {
    T item;
    float priority;
    std::uint32_t arrival;  // restarts with every Clear
  };

  PriorityQueue() = default;
  explicit PriorityQueue(int capacity) { data.reserve(static_cast<std::size_t>(capacity)); }

  void Enqueue(T t, float f) {
    data.push_back(Entry{std::move(t), f, next_++});
    std::push_heap(data.begin(), data.end(), Later);
  }
  // The entry of lowest priority, or T{} when the queue is empty.
  T Dequeue() {
    if (data.empty()) return T{};
    std::pop_heap(data.begin(), data.end(), Later);
    T item = std::move(data.back().item);
    data.pop_back();
    return item;
  }
  void Clear() {
    data.clear();
    next_ = 0;
  }
  int Count() const { return static_cast<int>(data.size()); }
  bool IsEmpty() const { return Count() <= 0; }

  // Heap order: the front is the next to leave.
  std::vector<Entry> data;

 private:
  static bool Later(const Entry& a, const Entry& b) {
    return a.priority > b.priority || (a.priority == b.priority && a.arrival > b.arrival);
  }
  std::uint32_t next_ = 0;
};

}  // namespace Lumora::PathFinding
