// The popup queue's ordering: lowest number first, default priorities, changes and emptiness.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/core/popups/priority_queue.h"

namespace {

using Lumora::Queue::PriorityQueue;

// Joins the items in the order they come out and leaves the queue empty, so a test can fill it
// again.
std::string Drain(PriorityQueue<std::string>& q) {
  std::string out;
  while (q.Count() > 0) out += q.Dequeue();
  return out;
}

TEST(PriorityQueueTest, LowestPriorityComesOutFirst) {
  PriorityQueue<std::string> q;
  q.Enqueue("c", 7);
  q.Enqueue("a", -1);
  q.Enqueue("b", 3);
  EXPECT_EQ(Drain(q), "abc");
}

TEST(PriorityQueueTest, DefaultPriorityIsTheCountBeforeTheInsert) {
  PriorityQueue<std::string> q;
  q.Enqueue("x");
  q.Enqueue("y");
  q.Enqueue("z");
  EXPECT_EQ(q.elements[0].second, 0);
  EXPECT_EQ(q.elements[2].second, 2);
  q.Dequeue();
  // Removing x leaves y with 1 and z with 2, so the count before this insert is 2.
  q.Enqueue("w");  // gets 2, beside z
  EXPECT_EQ(q.elements.back().second, 2);
  EXPECT_EQ(q.Dequeue(), "y");
}

TEST(PriorityQueueTest, ChangePriorityMovesTheFirstMatchOnly) {
  PriorityQueue<std::string> q;
  q.Enqueue("a", 1);
  q.Enqueue("b", 2);
  q.Enqueue("a", 3);
  // The first "a" goes from 1 to 9, leaving b at 2, the other a at 3 and the moved one last.
  q.ChangePriority("a", 9);
  EXPECT_EQ(Drain(q), "baa");
  q.Enqueue("a", 1);
  // An item that is not found is ignored: nothing is added, and the priority of 1 stays.
  q.ChangePriority("missing", -5);
  EXPECT_EQ(q.elements[0].second, 1);
}

TEST(PriorityQueueTest, EmptyDequeueThrows) {
  PriorityQueue<int> q;
  // The catch block lets the message be compared as well as the type, and FAIL covers a call that
  // returns normally.
  try {
    q.Dequeue();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "The priority queue is empty.");
  }
}

}  // namespace
