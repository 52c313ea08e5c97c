#pragma once
// A small queue of items kept in ascending order of priority: the lowest number comes out first.

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Lumora::Queue {

template <class T>
class PriorityQueue {
 public:
  int Count() const { return static_cast<int>(elements.size()); }

  void Enqueue(T item, int priority) {
    elements.emplace_back(std::move(item), priority);
    Sort();
  }
  // The priority is the number of entries before the insert, so after removals it can equal or
  // undercut priorities already waiting.
  void Enqueue(T item) { Enqueue(std::move(item), Count()); }

  T Dequeue() {
    if (elements.empty()) throw std::logic_error("The priority queue is empty.");
    T item = std::move(elements.front().first);
    elements.erase(elements.begin());
    return item;
  }

  // Re-sorts after changing the first entry equal to `item`; nothing when none is.
  void ChangePriority(const T& item, int newPriority) {
    for (auto& entry : elements) {
      if (entry.first == item) {
        entry.second = newPriority;
        Sort();
        return;
      }
    }
  }

  std::vector<std::pair<T, int>> elements;

 private:
  // Entries of equal priority keep no promised order; a stable sort is simply repeatable.
  void Sort() {
    std::stable_sort(elements.begin(), elements.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
  }
};

}  // namespace Lumora::Queue
