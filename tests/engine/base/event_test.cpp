#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Engine::Connection;
using Engine::Event;
using Engine::SubscriptionScope;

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

TEST(Event, ConnectionsEndOneHandlerEachAndScopesEndTheirs) {
  std::string trace;
  Listener a(&trace, 'a'), b(&trace, 'b');
  Event<int> e;
  Connection first = e.Add(&a, &Listener::OnValue);
  e.Add(&b, &Listener::OnValue);  // ignoring the connection keeps the handler, as before
  {
    SubscriptionScope scope;
    scope += e.Add(&a, &Listener::OnValue);
    scope += e.Add([&](int v) { trace += "f" + std::to_string(v); });
    e.Invoke(1);
    EXPECT_EQ(trace, "a1b1a1f1");
  }
  trace.clear();
  e.Invoke(2);
  EXPECT_EQ(trace, "a2b2");

  // A connection ends its own subscription, not the pair's latest as Remove would.
  Connection second = e.Add(&a, &Listener::OnValue);
  first.Release();
  EXPECT_FALSE(first.Connected());
  EXPECT_TRUE(second.Connected());
  trace.clear();
  e.Invoke(3);
  EXPECT_EQ(trace, "b3a3");

  // Once the handler is gone some other way, releasing is harmless and leaves the rest alone.
  e.Remove(&a, &Listener::OnValue);
  EXPECT_FALSE(second.Connected());
  second.Release();
  first.Release();
  EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, ConnectionsOutliveTheirEventAndItsCopies) {
  std::string trace;
  Listener a(&trace, 'a');
  SubscriptionScope scope;
  auto e = std::make_unique<Event<int>>();
  Connection kept = e->Add(&a, &Listener::OnValue);
  scope += e->Add(&a, &Listener::OnValue);

  // A copy takes the handlers but not their connections.
  Event<int> copy = *e;
  kept.Release();
  scope.Clear();
  copy.Invoke(1);
  EXPECT_EQ(trace, "a1a1");

  scope += copy.Add(&a, &Listener::OnValue);
  kept = e->Add(&a, &Listener::OnValue);
  e.reset();
  EXPECT_FALSE(kept.Connected());
  kept.Release();
  Connection moved = std::move(kept);
  moved.Release();
  EXPECT_EQ(copy.Count(), 3u);
}

TEST(Event, ReleasingDuringARaise) {
  std::string trace;
  Event<> e;
  SubscriptionScope scope;
  Connection self, later;
  self = e.Add([&] {
    trace += "s";
    self.Release();
    later.Release();  // still runs in this raise, as a removed handler does
  });
  scope += e.Add([&] {
    trace += "c";
    scope.Clear();  // ends the handler that is running
  });
  later = e.Add([&] { trace += "l"; });
  e.Add([&] { trace += "k"; });
  e.Invoke();
  EXPECT_EQ(trace, "sclk");
  trace.clear();
  e.Invoke();
  EXPECT_EQ(trace, "k");

  // The event may even die in its own raise; the handlers after that still run.
  auto owned = std::make_unique<Event<>>();
  owned->Add([&] { owned.reset(); });
  scope += owned->Add([&] { trace += "after"; });
  owned->Invoke();
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(trace, "kafter");
  scope.Clear();
}

}  // namespace
