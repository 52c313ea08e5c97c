/*
 * Tests the log line format, two event dispatchers and the DummyMono markers. One dispatcher is
 * keyed by event name; the other is global, keyed by EventID, and must be written with a leading
 * :: inside this namespace. Both are reached through Instance() and so are shared between tests,
 * which is why the tests remove the listeners they add. An owner pointer tells whose listeners a
 * removal is meant for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/dummy_mono.h"
#include "framework/core/runtime/event_dispatcher.h"
#include "framework/core/runtime/super_log.h"
#include "runtime_fixture.h"
#include "support/log_capture.h"

namespace Lumora {
namespace {

TEST(SuperLogTest, PrefixAndItsColourShapeTheLine) {
  EXPECT_EQ(SuperLog::Format("Already transitioning", "GAME"), "GAME: Already transitioning");
  // Without a prefix the colour has no effect, since it wraps only the prefix and its colon.
  EXPECT_EQ(SuperLog::Format("m", "", Engine::Color{1, 0, 0, 1}), "m");
  EXPECT_EQ(SuperLog::Format("m", "P", Engine::Color{1, 0, 0, 1}), "<color=#FF0000FF>P: </color>m");
  std::string seen;
  // The address serves only as an identity: the sink below compares it and does not read through
  // it.
  const Engine::Object* context = reinterpret_cast<const Engine::Object*>(&seen);
  SuperLog::Log(
      "m", context, "P", std::nullopt,
      [&](const std::string& text, const Engine::Object* c) { seen = c == context ? text : ""; });
  EXPECT_EQ(seen, "P: m");
  // One error is expected for two calls, because LogError_ must write nothing.
  TestSupport::ExpectLogError("X: broken");
  SuperLog::LogError("broken", nullptr, "X");
  SuperLog::LogError_("never written", nullptr, "X");
}

struct Listener {
  std::vector<std::string> got;
  void On(const std::string& evt, const Engine::Value& data) {
    got.push_back(evt + "=" + std::to_string(data.As<int>()));
  }
};

TEST(EventDispatcherTest, ListenersRunInOrderAndAreRemovedOneAtATime) {
  EventDispatcher& bus = EventDispatcher::Instance();
  Listener a;
  std::vector<std::string> order;
  // Adding the same object and method twice makes two entries, and RemoveListener takes away one:
  // 2 calls, then 1, so got ends at 3.
  bus.AddListener("coins", &a, &Listener::On);
  bus.AddListener("coins", &a, &Listener::On);
  bus.AddListener("coins", [&](const std::string&, const Engine::Value&) { order.push_back("f"); });
  bus.Dispatch("coins", Engine::Value::From(3));
  EXPECT_EQ(a.got, (std::vector<std::string>{"coins=3", "coins=3"}));
  bus.RemoveListener("coins", &a, &Listener::On);
  bus.Dispatch("coins", Engine::Value::From(4));
  EXPECT_EQ(a.got.size(), 3u);
  EXPECT_EQ(order.size(), 2u);
  bus.Dispatch("nobody");  // nothing listens: nothing happens
  // The lambda was added without an owner, so a null owner removes it.
  bus.RemoveListener("coins", nullptr);
  bus.RemoveListener("coins", &a, &Listener::On);
  EXPECT_FALSE(bus.HasListeners("coins"));
}

TEST(EventDispatcherTest, RemoveAllListenersOfACallerOverEveryEvent) {
  EventDispatcher& bus = EventDispatcher::Instance();
  Listener a, b;
  bus.AddListener("x", &a, &Listener::On);
  bus.AddListener("y", &a, &Listener::On);
  bus.AddListener("y", &b, &Listener::On);
  // Without an event name the removal covers all events, yet b's listener on "y" must stay.
  bus.RemoveAllListeners(&a);
  EXPECT_FALSE(bus.HasListeners("x"));
  bus.Dispatch("y", Engine::Value::From(1));
  EXPECT_TRUE(a.got.empty());
  EXPECT_EQ(b.got.size(), 1u);
  bus.RemoveAllListeners(&b, "y");
  EXPECT_FALSE(bus.HasListeners("y"));
}

TEST(EventDispatcherTest, AListenerErrorStopsTheDispatchAndReachesTheCaller) {
  EventDispatcher& bus = EventDispatcher::Instance();
  int after = 0;
  // Only the address of owner matters, as the key for the removal at the end.
  int owner = 0;
  bus.AddListener(
      "e", [](const std::string&, const Engine::Value&) { throw std::runtime_error("no"); },
      &owner);
  bus.AddListener(
      "e", [&](const std::string&, const Engine::Value&) { ++after; }, &owner);
  // The exception leaves Dispatch before the second listener runs, so after stays 0.
  EXPECT_THROW(bus.Dispatch("e"), std::runtime_error);
  EXPECT_EQ(after, 0);
  bus.RemoveAllListeners(&owner);
}

TEST(GlobalEventDispatcherTest, PostsByIdAndItsTableAlwaysExists) {
  ::EventDispatcher& bus = ::EventDispatcher::Instance();
  bus.ClearAllListener();
  bus.PostEvent(::EventDispatcher::EventID::OnToggleInteract);  // no table entry: no error
  int got = 0, owner = 0;
  bus.RegisterListener(
      ::EventDispatcher::EventID::OnClickCharacterMove,
      [&](const Engine::Value& v) { got += v.As<int>(); }, &owner);
  bus.PostEvent(::EventDispatcher::EventID::OnClickCharacterMove, Engine::Value::From(2));
  EXPECT_EQ(got, 2);
  bus.RemoveListener(::EventDispatcher::EventID::OnClickCharacterMove, &owner);
  bus.PostEvent(::EventDispatcher::EventID::OnClickCharacterMove, Engine::Value::From(2));
  EXPECT_FALSE(bus.HasListeners(::EventDispatcher::EventID::OnClickCharacterMove));
  EXPECT_EQ(got, 2);
}

class DummyMonoTest : public CoreTesting::RuntimeTest {};

TEST_F(DummyMonoTest, MarkersAreMadeAndFoundByLabel) {
  DummyMono& first = DummyMono::Create("one", "tag");
  Engine::SceneObject& parent = Engine::SceneObject::Create("parent");
  Engine::SceneObject& child = Engine::SceneObject::Create("child");
  child.GetTransform().SetParent(&parent.GetTransform());
  DummyMono& second = DummyMono::Add(child, "tag");
  child.SetActive(false);
  EXPECT_EQ(DummyMono::SearchAll("tag"), (std::vector<DummyMono*>{&first, &second}));
  EXPECT_EQ(DummyMono::Search("tag"), &first);
  EXPECT_EQ(DummyMono::Search("none"), nullptr);
  EXPECT_EQ(DummyMono::Search(parent, "tag"), nullptr);
  // The child is inactive and sits below parent; it is found once the third argument is true.
  EXPECT_EQ(DummyMono::Search(parent, "tag", true), &second);
  // The child already has a marker, so Get returns that one although another label is asked for.
  // The parent has none, so it gets a new marker with the requested label.
  EXPECT_EQ(&DummyMono::Get(child, "other"), &second);
  EXPECT_TRUE(DummyMono::Get(parent, "new").IsLabel("new"));
  EXPECT_FALSE(second.IsLabel("Tag"));
}

}  // namespace
}  // namespace Lumora
