#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Event;

struct Listener : Engine::Trackable {
  Listener(std::string* t, char n) : trace(t), name(n) {}
  std::string* trace;
  char name;
  void OnValue(int v) { *trace += name + std::to_string(v); }
  void Die() { Expire(); }
};

TEST(Event, HandlersRunInSubscriptionOrderAndRemoveByPair) {
  std::string trace;
  Listener a(&trace, 'a'), b(&trace, 'b');
  Event<int> e;
  e.Add(&a, &Listener::OnValue);
  e.Add(&b, &Listener::OnValue);
  e.Add(&a, &Listener::OnValue);
  e.Invoke(1);
  EXPECT_EQ(trace, "a1b1a1");

  // Removing a pair takes its last subscription; removing twice is harmless.
  e.Remove(&a, &Listener::OnValue);
  trace.clear();
  e.Invoke(2);
  EXPECT_EQ(trace, "a2b2");
  e.Remove(&a, &Listener::OnValue);
  e.Remove(&a, &Listener::OnValue);
  trace.clear();
  e.Invoke(3);
  EXPECT_EQ(trace, "b3");
}

TEST(Event, RaiseWalksASnapshot) {
  Event<> e;
  std::string trace;
  int owner = 0;
  e.Add([&] {
    trace += "x";
    e.Add([&] { trace += "y"; });  // waits for the next raise
    e.Remove(&owner);              // removal does not cut the running raise short
  });
  e.Add([&] { trace += "z"; }, &owner);
  e.Invoke();
  EXPECT_EQ(trace, "xz");
  trace.clear();
  e.Invoke();
  EXPECT_EQ(trace, "xy");
}

TEST(Event, ExpiredReceiverIsDroppedEvenMidRaise) {
  std::string trace;
  Listener a(&trace, 'a'), b(&trace, 'b');
  Event<int> e;
  e.Add([&](int) { b.Die(); });
  e.Add(&b, &Listener::OnValue);
  e.Add(&a, &Listener::OnValue);
  e.Invoke(7);
  EXPECT_EQ(trace, "a7");
  EXPECT_EQ(e.Count(), 2u);
}

TEST(Event, CopiedReceiverHasItsOwnLife) {
  std::string trace;
  Listener a(&trace, 'a');
  Listener copy = a;
  Event<int> e;
  e.Add(&copy, &Listener::OnValue);
  a.Die();
  e.Invoke(1);
  EXPECT_EQ(trace, "a1");
}

}  // namespace
