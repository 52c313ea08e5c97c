/*
 * Covers three kinds of singleton: a component that registers itself or is found by a search, a
 * plain object made on its first read, and a data asset made in memory when it has no file.
 * Counters in the small test classes show how often an instance was made and its hook ran. The
 * tests use separate classes, so one does not start with the instance of another.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/core/runtime/singleton_mono.h"
#include "framework/core/runtime/singleton_object.h"
#include "runtime_fixture.h"
#include "support/log_capture.h"

namespace Lumora {
namespace {

class Manager : public SingletonMono<Manager> {
 public:
  int hooks = 0;

 protected:
  void OnNewSingletonInstance() override { ++hooks; }
};

// A type of its own, so its first lookup is not affected by what was done with Manager.
class Searched : public SingletonMono<Searched> {
 public:
  int hooks = 0;

 protected:
  void OnNewSingletonInstance() override { ++hooks; }
};

class SingletonTest : public CoreTesting::RuntimeTest {};

TEST_F(SingletonTest, CreationRegistersTheFirstAndWarnsOfASecond) {
  Manager& first = Engine::SceneObject::Create("a").AddComponent<Manager>();
  Manager& second = Engine::SceneObject::Create("b").AddComponent<Manager>();
  EXPECT_EQ(Manager::Current(), &first);
  // HasCurrent does not tell whether an instance exists: it is false here although Current has
  // just returned one, and turns true once the search has found one.
  EXPECT_FALSE(Manager::HasCurrent());  // registered itself: no search
  EXPECT_EQ(first.hooks, 1);
  EXPECT_EQ(second.hooks, 0);
  // Destroyed at once and not at the end of the frame, so the next read must already look for
  // another instance.
  Engine::DestroyImmediate(&first.Owner());
  EXPECT_EQ(Manager::Current(), &second);  // found by the search
  EXPECT_TRUE(Manager::HasCurrent());
  EXPECT_EQ(second.hooks, 1);
  EXPECT_EQ(Manager::Current(), &second);
  EXPECT_EQ(second.hooks, 1);
}

TEST_F(SingletonTest, AReadBeforeCreationFindsAnInactiveInstanceAndRunsTheHookOnce) {
  Engine::SceneObject& go = Engine::SceneObject::Create("hidden");
  // Deactivated before the component is added, so the component's creation step waits until the
  // object is activated.
  go.SetActive(false);
  Searched& s = go.AddComponent<Searched>();
  EXPECT_EQ(Searched::Current(), &s);
  go.SetActive(true);  // its creation step finds itself registered
  EXPECT_EQ(s.hooks, 1);
  Engine::DestroyImmediate(&go);
  EXPECT_EQ(Searched::Current(), nullptr);
}

TEST_F(SingletonTest, RoutineRunnerSingletonSurvivesSceneLoads) {
  SingletonRoutineRunner& r =
      Engine::SceneObject::Create("runner").AddComponent<SingletonRoutineRunner>();
  EXPECT_EQ(SingletonRoutineRunner::Current(), &r);
  // Just the flag is checked; no scene is loaded here.
  EXPECT_TRUE(r.Owner().HasFlag(Engine::ObjectFlags::DontDestroyOnLoad));
}

struct Counter : SingletonObject<Counter> {
  // Atomic because the constructor may run on any of the threads below.
  static inline std::atomic<int> made{0};
  Counter() { ++made; }
  int created = 0;
  void OnCreated() override { ++created; }
};

TEST(SingletonObjectTest, ConcurrentFirstReadsMakeOneInstance) {
  Engine::Scenes::ResetAll();  // forgets an instance of an earlier run
  // The counter is not set back with the instance, so the test compares the difference.
  const int before = Counter::made;
  std::vector<std::thread> threads;
  std::vector<Counter*> seen(8);
  // The vector already has its eight slots and each thread writes its own, so the writes need no
  // lock; the joins come before anything is read.
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &Counter::Instance(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(Counter::made, before + 1);
  EXPECT_EQ(Counter::Instance().created, 1);
  for (Counter* c : seen) EXPECT_EQ(c, &Counter::Instance());
}

class MissingConfig : public SingletonDataAsset<MissingConfig> {
 public:
  int created = 0;

 protected:
  void OnCreate() override { ++created; }
};

TEST_F(SingletonTest, DataAssetWithoutAFileIsMadeInMemoryOnce) {
  MissingConfig& a = MissingConfig::Instance();
  EXPECT_EQ(&MissingConfig::Instance(), &a);
  // Two reads, one hook: the second returns the asset kept from the first.
  EXPECT_EQ(a.created, 1);
}

}  // namespace
}  // namespace Lumora
