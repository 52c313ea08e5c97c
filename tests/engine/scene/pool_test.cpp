/*
 * Takes pools through their whole life: an instance is made by a factory or cloner, handed out,
 * given back, and reused or dropped. The tests compare addresses to tell a reused instance from a
 * new one, and the fixture's factory counts what it makes for each template name as a second
 * check. Pools are reached either directly or by name through Pools, whose state is global, so the
 * fixture resets it around each test. Frames run by the frame loop drive the delayed return.
 */
#include "engine/scene/pool.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/scene/destroy.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/pools.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "scheduler_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;

// Has no data; finding it on an instance shows that the object came through the fixture's factory.
struct Figure : Component {};

// A factory that knows two templates, and pools that are forgotten between tests.
class Pooling : public SceneTesting::SchedulerTest {
 protected:
  void SetUp() override {
    SchedulerTest::SetUp();
    Pools::Reset();
  }
  // Reverses the order of SetUp. The factories hold a pointer to this fixture, so no pool may
  // outlive it.
  void TearDown() override {
    Pools::Reset();
    SchedulerTest::TearDown();
  }

  // The default name also appears in the error text that the test of foreign objects expects.
  Pool& MakePool(const std::string& name = "Customer") {
    return Pools::Create(name, [this](const std::string& templateName) -> SceneObject& {
      // The check comes before the count, so a refused name leaves no entry in the map and creates
      // no object.
      if (templateName != "A" && templateName != "B")
        throw std::out_of_range("no template " + templateName);
      ++made[templateName];
      SceneObject& o = SceneObject::Create(templateName);
      o.AddComponent<Figure>();
      return o;
    });
  }

  // Factory calls for each template name. Reuse leaves a count as it was, so a rise means a new
  // object.
  std::map<std::string, int> made;
};

TEST_F(Pooling, DespawnedInstancesWaitInactiveAndComeBackLastFirst) {
  Pool& pool = MakePool();
  SceneObject& parent = SceneObject::Create("queue");
  SceneObject& a1 = pool.Spawn("A", &parent.GetTransform());
  SceneObject& a2 = pool.Spawn("A");
  SceneObject& b = pool.Spawn("B");
  EXPECT_EQ(a1.GetTransform().parent(), &parent.GetTransform());
  EXPECT_EQ(a2.GetTransform().parent(), nullptr);
  EXPECT_EQ(made["A"], 2);

  a2.GetTransform().SetPosition({1, 2, 3});
  pool.Despawn(a1);
  // Given back after a1, so the next spawn of "A" must return a2 and the one after it a1.
  pool.Despawn(a2);
  pool.Despawn(b);
  EXPECT_FALSE(a1.ActiveSelf());
  EXPECT_EQ(a1.GetTransform().parent(), &pool.GetTransform());
  EXPECT_EQ(pool.DespawnedCount(), 3);
  EXPECT_EQ(pool.DespawnedCount("A"), 2);

  EXPECT_EQ(&pool.Spawn("A", &parent.GetTransform()), &a2);
  EXPECT_TRUE(a2.ActiveInHierarchy());
  EXPECT_EQ(a2.GetTransform().parent(), &parent.GetTransform());
  EXPECT_EQ(a2.GetTransform().position(), Vector3(1, 2, 3));  // a reused one keeps its place
  EXPECT_EQ(&pool.Spawn("A"), &a1);
  EXPECT_NE(&pool.Spawn("A"), &a1);  // the pool is empty again: a new one
  EXPECT_EQ(made["A"], 3);
  // Three of "A" and one of "B" exist. Only b still waits, which leaves three spawned.
  EXPECT_EQ(pool.InstanceCount(), 4);
  EXPECT_EQ(pool.SpawnedCount(), 3);

  // Placement forms put it in world space under the parent.
  SceneObject& placed =
      pool.Spawn("B", Vector3(4, 0, 0), Quaternion::identity, &parent.GetTransform());
  EXPECT_EQ(&placed, &b);
  EXPECT_EQ(placed.GetTransform().position(), Vector3(4, 0, 0));
}

// The default parent is applied at each spawn, not only when an instance is made. A parent named
// in the call wins over it, and null takes the default away, so the last spawn is a root object.
TEST_F(Pooling, SpawnsThatNameNoParentGoUnderTheDefaultOne) {
  Pool& pool = MakePool();
  SceneObject& canvas = SceneObject::Create("canvas");
  SceneObject& other = SceneObject::Create("other");
  pool.SetDefaultParent(&canvas.GetTransform());
  SceneObject& a = pool.Spawn("A");
  EXPECT_EQ(a.GetTransform().parent(), &canvas.GetTransform());
  pool.Despawn(a);
  EXPECT_EQ(&pool.Spawn("A"), &a);  // a reused one too
  EXPECT_EQ(a.GetTransform().parent(), &canvas.GetTransform());
  EXPECT_EQ(pool.Spawn("B", &other.GetTransform()).GetTransform().parent(), &other.GetTransform());
  pool.SetDefaultParent(nullptr);
  EXPECT_EQ(pool.Spawn("A").GetTransform().parent(), nullptr);
}

TEST_F(Pooling, SecondDespawnIsIgnoredAndForeignObjectsAreRefused) {
  Pool& pool = MakePool();
  SceneObject& a = pool.Spawn("A");
  pool.Despawn(a);
  // If this call added a second entry, two later spawns would both receive the same object.
  pool.Despawn(a);
  EXPECT_EQ(pool.DespawnedCount("A"), 1);
  EXPECT_EQ(&pool.Spawn("A"), &a);
  EXPECT_NE(&pool.Spawn("A"), &a);  // handed out once, not twice

  SceneObject& stranger = SceneObject::Create("stranger");
  // One line is expected from each of the two refused calls below, the immediate and the delayed
  // one.
  TestSupport::ExpectLogError("not an instance of pool Customer", 2);
  pool.Despawn(stranger);
  pool.Despawn(stranger, 1.0f);  // refused at once, not when the delay is over
  EXPECT_TRUE(stranger.ActiveSelf());
  EXPECT_EQ(stranger.GetTransform().parent(), nullptr);

  // An unknown template fails in the factory and nothing is counted.
  EXPECT_THROW(pool.Spawn("C"), std::out_of_range);
  // The two are a and the second "A" spawned above; the throw for "C" added none.
  EXPECT_EQ(pool.InstanceCount(), 2);

  // An instance destroyed while it waits is not handed out again.
  SceneObject& b = pool.Spawn("B");
  pool.Despawn(b);
  DestroyImmediate(&b);
  EXPECT_EQ(pool.DespawnedCount("B"), 0);
  EXPECT_TRUE(pool.Spawn("B").Alive());
  // One was b, and the other had to be made because b was destroyed while it waited.
  EXPECT_EQ(made["B"], 2);
}

// Both instances get the same delay, but one is deactivated before it ends. The eight frames at
// time scale zero use up none of the delay. Once time runs again, three frames are too few and the
// fourth completes the second.
TEST_F(Pooling, DelayedDespawnCountsGameTimeAndDropsDeactivatedInstances) {
  Pool& pool = MakePool();
  SceneObject& kept = pool.Spawn("A");
  SceneObject& hidden = pool.Spawn("A");
  pool.Despawn(kept, 1.0f);
  pool.Despawn(hidden, 1.0f);
  Time::SetTimeScale(0);
  FrameLoop::RunFrames(8);
  EXPECT_TRUE(kept.ActiveSelf());  // held while the game is
  hidden.SetActive(false);
  Time::SetTimeScale(1);
  FrameLoop::RunFrames(3);
  EXPECT_TRUE(kept.ActiveSelf());
  FrameLoop::RunFrame();
  EXPECT_FALSE(kept.ActiveSelf());
  // Only kept is counted. Deactivating hidden cancelled its pending return, so it is neither
  // waiting in the pool nor available for reuse.
  EXPECT_EQ(pool.DespawnedCount(), 1);
  EXPECT_FALSE(pool.Spawn("B").GetComponent<Figure>() == nullptr);
  EXPECT_EQ(pool.DespawnedCount(), 1);  // the hidden one never went back
}

// Lookup is strict where a pool is required: Get throws for an unknown name, and Create refuses a
// name already taken. Despawn by name is lenient and leaves the object active when there is no
// such pool.
TEST_F(Pooling, PoolsByNameUnderOnePersistentRoot) {
  Pool& customers = MakePool("Customer");
  Pool& items = MakePool("MapItem");
  SceneObject& root = Pools::Root();
  EXPECT_EQ(root.Name(), "Pools");
  EXPECT_TRUE(root.GetScene().IsPersistent());
  EXPECT_EQ(customers.GetTransform().parent(), &root.GetTransform());
  EXPECT_EQ(&Pools::Get("MapItem"), &items);
  EXPECT_EQ(Pools::All().size(), 2u);
  EXPECT_THROW(Pools::Get("Topping"), std::out_of_range);
  EXPECT_THROW(MakePool("Customer"), std::invalid_argument);

  Figure* figure = Pools::Spawn<Figure>("Customer", "A");
  ASSERT_NE(figure, nullptr);
  Pools::Despawn("Topping", figure->Owner());  // no such pool: nothing happens
  EXPECT_TRUE(figure->Owner().ActiveSelf());
  Pools::Despawn("Customer", figure->Owner());
  EXPECT_EQ(customers.DespawnedCount(), 1);

  items.Prewarm("B", 3);
  EXPECT_EQ(made["B"], 3);
  EXPECT_EQ(items.DespawnedCount("B"), 3);
  // Prewarm takes a number to reach, not a number to add: with three already waiting, a request
  // for two makes nothing.
  items.Prewarm("B", 2);
  EXPECT_EQ(made["B"], 3);
}

// A pool can take an object as the template instead of a name, but only if it was created with a
// second function that copies objects. Without one the spawn throws.
TEST_F(Pooling, TemplateObjectsNeedAClonerAndArePooledApart) {
  Pool& plain = MakePool();
  SceneObject& templ = SceneObject::Create("Balloon");
  EXPECT_THROW(plain.Spawn(templ), std::logic_error);

  int clones = 0;
  Pool& pool = Pools::Create(
      "MessagePool",
      [](const std::string& name) -> SceneObject& { return SceneObject::Create(name); },
      [&](const SceneObject& t) -> SceneObject& {
        ++clones;
        return SceneObject::Create(t.Name() + " (copy)");
      });
  SceneObject& copy = pool.Spawn(templ);
  pool.Despawn(copy);
  EXPECT_EQ(pool.DespawnedCount("Balloon"), 0);  // not mixed with the template named so
  // The waiting copy is found by the template object itself, so the cloner does not run again and
  // clones stays at one.
  EXPECT_EQ(&pool.Spawn(templ, Vector3(0, 1, 0), Quaternion::identity), &copy);
  EXPECT_EQ(clones, 1);
}

// Create always makes an instance, while Spawn first looks for a waiting one. Either way the
// instance belongs to the pool and can be given back and reused.
TEST_F(Pooling, CreateMakesANewInstanceWhileOthersWaitAndInstancesAreListed) {
  Pool& pool = Pools::Create(
      "Cups", [](const std::string& name) -> SceneObject& { return SceneObject::Create(name); },
      [](const SceneObject& t) -> SceneObject& { return SceneObject::Create(t.Name() + "+"); });
  SceneObject& templ = SceneObject::Create("Cup");
  SceneObject& parent = SceneObject::Create("tray");
  SceneObject& first = pool.Spawn(templ);
  pool.Despawn(first);
  SceneObject& second = pool.Create(templ, &parent.GetTransform());
  EXPECT_NE(&second, &first);
  SceneObject& named = pool.Create("Lid");  // made through the factory though none waits
  EXPECT_EQ(named.Name(), "Lid");
  EXPECT_TRUE(pool.IsInstance(named));
  pool.Despawn(named);
  EXPECT_EQ(&pool.Spawn("Lid"), &named);
  // Removes the named instance so that the list checked below holds just the two copies of the
  // template, in the order they were made.
  DestroyImmediate(&named);
  EXPECT_EQ(second.GetTransform().parent(), &parent.GetTransform());
  EXPECT_TRUE(pool.IsDespawned(first));
  EXPECT_FALSE(pool.IsDespawned(second));
  // The template is only copied from; it is not an instance of the pool.
  EXPECT_FALSE(pool.IsDespawned(templ));
  EXPECT_EQ(pool.Instances(), (std::vector<SceneObject*>{&first, &second}));

  pool.Despawn(second);  // shares the template's list: the latest given back comes out first
  EXPECT_EQ(&pool.Spawn(templ), &second);
  // It is destroyed while waiting, and the pool's list must drop it rather than keep a pointer to
  // a dead object.
  DestroyImmediate(&first);
  EXPECT_EQ(pool.Instances(), (std::vector<SceneObject*>{&second}));
}

}  // namespace
