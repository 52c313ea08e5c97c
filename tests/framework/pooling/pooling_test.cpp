#include "framework/pooling/pooling.h"

#include <gtest/gtest.h>

#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_types.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "framework/pooling/ipoolee.h"
#include "framework/pooling/pool_debugger.h"
#include "framework/pooling/register_types.h"
#include "support/log_capture.h"

namespace {

using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;

// Counts what the pool tells it.
struct Cup : Engine::Component, Lumora::IPoolee {
  int made = 0, pooled = 0, unpooled = 0;
  void OnPoolInstantiated() override { ++made; }
  void OnPooled() override { ++pooled; }
  void OnUnpooled() override { ++unpooled; }
  static void Describe(Engine::TypeBuilder<Cup>& type) {
    type.Base<Engine::Component>().Constructor<>();
  }
};
struct Lid : Engine::Component {
  static void Describe(Engine::TypeBuilder<Lid>& type) {
    type.Base<Engine::Component>().Constructor<>();
  }
};

class PoolingTest : public testing::Test {
 protected:
  void SetUp() override {
    Reset();
    Engine::SceneTypes::RegisterTypes();
    Engine::Register<Cup>();  // clones copy described components only
    Engine::Register<Lid>();
  }
  void TearDown() override { Reset(); }
  static void Reset() {
    Lumora::Pooling::Reset();
    Engine::Scenes::ResetAll();
    Engine::Resources::Reset();
  }
  static Cup& MakeCup(const char* name = "Cup") {
    SceneObject& o = SceneObject::Create(name);
    o.AddComponent<Lid>();
    return o.AddComponent<Cup>();
  }
};

TEST_F(PoolingTest, ReusesTheLastGivenBackAndTellsThePoolee) {
  Cup& templ = MakeCup();
  Transform& shelf = SceneObject::Create("shelf").GetTransform();
  Transform& counter = SceneObject::Create("counter").GetTransform();

  Cup* a = Lumora::Pooling::Spawn(&templ, &shelf);
  Cup* b = Lumora::Pooling::Spawn(&templ);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, &templ);
  EXPECT_EQ(a->GetTransform().parent(), &shelf);
  EXPECT_EQ(b->GetTransform().parent(), nullptr);
  EXPECT_EQ(a->made, 1);
  EXPECT_EQ(a->unpooled, 0);

  b->GetTransform().SetPosition({4, 5, 6});
  EXPECT_TRUE(Lumora::Pooling::Despawn(a));
  EXPECT_TRUE(Lumora::Pooling::Despawn(b));
  EXPECT_TRUE(Lumora::Pooling::Despawn(b));  // a second despawn is ignored
  EXPECT_EQ(b->pooled, 1);
  EXPECT_FALSE(a->Owner().ActiveSelf());
  Lumora::Pool* pool = Lumora::Pooling::GetOrCreatePool(&templ, true);
  EXPECT_EQ(a->GetTransform().parent(), &pool->GetTransform());
  EXPECT_EQ(pool->PooledCount(), 2);

  EXPECT_EQ(Lumora::Pooling::Spawn(&templ, &counter), b);
  EXPECT_EQ(Lumora::Pooling::Spawn(&templ, &counter), a);
  EXPECT_TRUE(b->Owner().ActiveInHierarchy());
  EXPECT_EQ(b->GetTransform().parent(), &counter);
  EXPECT_EQ(b->GetTransform().position(), Vector3(4, 5, 6));  // a reused one keeps its place
  EXPECT_EQ(b->unpooled, 1);
  EXPECT_EQ(b->made, 1);
  Cup* c = Lumora::Pooling::Spawn(&templ);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
  EXPECT_EQ(pool->InstancedCount(), 3);
  EXPECT_EQ(templ.made + templ.pooled + templ.unpooled, 0);  // the template is never touched
  EXPECT_EQ(templ.GetTransform().parent(), nullptr);
}

TEST_F(PoolingTest, ComponentAndObjectTemplatesGetTheirOwnPoolsUnderOneHiddenRoot) {
  Cup& cupTemplate = MakeCup();
  SceneObject& lidTemplate = SceneObject::Create("Lid");
  lidTemplate.GetTransform().SetLocalPosition({0, 2, 0});
  Transform& parent = SceneObject::Create("parent").GetTransform();
  parent.SetPosition({10, 0, 0});
  Lid* lidOfCup = Lumora::Pooling::Spawn(cupTemplate.Owner().GetComponent<Lid>());
  SceneObject* lid = Lumora::Pooling::Spawn(&lidTemplate, &parent);
  ASSERT_TRUE(lidOfCup && lid);
  EXPECT_EQ(lid->GetTransform().position(), Vector3(10, 2, 0));  // the template's local place
  // Only the instance itself hears of its pool life, not the other parts of its object.
  EXPECT_EQ(lidOfCup->Owner().GetComponent<Cup>()->made, 0);

  Transform* root = Lumora::Pooling::PoolsParent();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Owner().Name(), "KX_Pools");
  EXPECT_FALSE(root->Owner().ActiveSelf());
  EXPECT_NE(root->Owner().GetComponent<Lumora::PoolDebugger>(), nullptr);
  EXPECT_EQ(&root->Owner().GetScene(), &Engine::SceneManager::PersistentScene());
  ASSERT_EQ(Lumora::Pooling::Pools().size(), 2u);
  EXPECT_EQ(Lumora::Pooling::Pools()[0]->Owner().Name(), "KX_Pool_Cup (Lid)");
  EXPECT_EQ(Lumora::Pooling::Pools()[1]->Owner().Name(), "KX_Pool_Lid (SceneObject)");
  EXPECT_EQ(Lumora::Pooling::Pools()[1]->GetTransform().parent(), root);

  // An instance is the template's counterpart only: the clone's other parts are not instances.
  EXPECT_FALSE(Lumora::Pooling::Despawn(lidOfCup->Owner().GetComponent<Cup>()));
  EXPECT_FALSE(Lumora::Pooling::Despawn(&lidOfCup->Owner()));
  EXPECT_TRUE(Lumora::Pooling::Despawn(lidOfCup));
  EXPECT_EQ(Lumora::Pooling::Pools()[0]->PooledCount(), 1);
}

TEST_F(PoolingTest, StrangersAndTemplatesAreRefused) {
  Cup& templ = MakeCup();
  Lumora::Pooling::Spawn(&templ);
  SceneObject& stranger = SceneObject::Create("stranger");
  EXPECT_FALSE(Lumora::Pooling::Despawn(&stranger));
  EXPECT_TRUE(stranger.ActiveSelf());
  EXPECT_FALSE(Lumora::Pooling::Despawn(nullptr));

  TestSupport::ExpectLogError("Cannot despawn Cup (Cup): a template cannot be despawned");
  EXPECT_FALSE(Lumora::Pooling::Despawn(&templ));
  EXPECT_TRUE(templ.Owner().ActiveSelf());

  Engine::Ref<SceneObject> gone(&stranger);
  Lumora::Pooling::DespawnOrDestroy(&stranger);
  Engine::FrameLoop::RunFrame(0.1f);
  EXPECT_FALSE(gone);
}

// An instance that another pool clones as its template is still an instance of the pool that
// made it, and goes back there; only a template that no pool made is refused.
TEST_F(PoolingTest, AnInstanceClonedByAnotherPoolGoesBackToItsOwn) {
  Cup& templ = MakeCup();
  Cup* cup = Lumora::Pooling::Spawn(&templ);
  Cup* copy = Lumora::Pooling::Spawn(cup);  // a second pool, with the first one's instance
  ASSERT_TRUE(cup && copy);
  ASSERT_EQ(Lumora::Pooling::Pools().size(), 2u);
  Lumora::Pool* own = Lumora::Pooling::Pools()[0].Get();
  Lumora::Pool* other = Lumora::Pooling::Pools()[1].Get();
  EXPECT_EQ(other->Template(), cup);

  EXPECT_TRUE(Lumora::Pooling::Despawn(cup));
  EXPECT_EQ(own->PooledCount(), 1);
  EXPECT_EQ(other->PooledCount(), 0);
  EXPECT_EQ(cup->GetTransform().parent(), &own->GetTransform());
  EXPECT_TRUE(Lumora::Pooling::Despawn(copy));
  EXPECT_EQ(other->PooledCount(), 1);
  EXPECT_EQ(Lumora::Pooling::Spawn(&templ), cup);
  EXPECT_EQ(Lumora::Pooling::Spawn(cup), copy);
}

// The count is of the entries given back. Each is handed out whatever became of the template
// since; one destroyed while it waited still counts until a spawn takes it and makes a fresh
// instance in its place.
TEST_F(PoolingTest, WaitingEntriesCountAndGoOutWhateverBecameOfTheTemplate) {
  Cup& templ = MakeCup();
  Cup& later = MakeCup("Later");
  Cup* a = Lumora::Pooling::Spawn(&templ);
  Cup* b = Lumora::Pooling::Spawn(&templ);
  Lumora::Pool* pool = Lumora::Pooling::GetOrCreatePool(&templ, true);
  Lumora::Pooling::Despawn(a);
  Lumora::Pooling::Despawn(b);
  pool->SetTemplate(&later);
  EXPECT_EQ(pool->PooledCount(), 2);
  EXPECT_EQ(Lumora::Pooling::Spawn(&later), b);
  EXPECT_EQ(b->unpooled, 1);

  Engine::DestroyImmediate(&a->Owner());
  EXPECT_EQ(pool->PooledCount(), 1);
  Cup* fresh = Lumora::Pooling::Spawn(&later);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->made, 1);
  EXPECT_EQ(fresh->unpooled, 0);
  EXPECT_EQ(pool->PooledCount(), 0);
  EXPECT_EQ(pool->InstancedCount(), 3);  // the destroyed one until the pool is cleared
  EXPECT_FALSE(pool->Clear(false));
  EXPECT_EQ(pool->InstancedCount(), 2);
}

TEST_F(PoolingTest, ClearDestroysTheWaitingAndOnRequestTheInUse) {
  Cup& templ = MakeCup();
  Cup* inUse = Lumora::Pooling::Spawn(&templ);
  Cup* waiting = Lumora::Pooling::Spawn(&templ);
  Lumora::Pooling::Despawn(waiting);
  Lumora::Pool* pool = Lumora::Pooling::GetOrCreatePool(&templ, true);
  EXPECT_TRUE(Lumora::Pooling::ClearPool(&templ, false));
  EXPECT_FALSE(waiting->Alive());
  EXPECT_TRUE(inUse->Alive());
  EXPECT_EQ(pool->PooledCount(), 0);
  EXPECT_EQ(pool->InstancedCount(), 1);
  EXPECT_FALSE(Lumora::Pooling::ClearPool(&templ, false));
  EXPECT_TRUE(Lumora::Pooling::ClearPool(&templ, true));
  EXPECT_FALSE(inUse->Alive());
  EXPECT_EQ(pool->InstancedCount(), 0);
  EXPECT_TRUE(templ.Alive());

  SceneObject& never = SceneObject::Create("Never");
  EXPECT_FALSE(Lumora::Pooling::ClearPool(&never, true));
  EXPECT_EQ(Lumora::Pooling::Pools().size(), 2u);  // the look-up made its pool
}

TEST_F(PoolingTest, APoolDestroyedFromOutsideIsReplaced) {
  Cup& templ = MakeCup();
  Cup* first = Lumora::Pooling::Spawn(&templ);
  Engine::DestroyImmediate(Lumora::Pooling::GetOrCreatePool(&templ, true));
  EXPECT_FALSE(Lumora::Pooling::Despawn(first));  // its pool is gone
  Cup* second = Lumora::Pooling::Spawn(&templ);
  EXPECT_NE(second, first);
  EXPECT_EQ(Lumora::Pooling::Pools().size(), 2u);
  EXPECT_TRUE(Lumora::Pooling::Despawn(second));
}

TEST_F(PoolingTest, APoolSetUpInContentClonesItsTemplate) {
  Lumora::PoolingTypes::RegisterTypes();
  Engine::Resources::SetContentRoot("tests/framework/pooling/content");
  auto* tray = Engine::Resources::Load<Engine::Template>("templates/tray");
  ASSERT_NE(tray, nullptr);
  SceneObject& instance = Engine::Instantiate(*tray);
  auto* pool = instance.GetComponentInChildren<Lumora::Pool>();
  ASSERT_NE(pool, nullptr);
  SceneObject* cupTemplate = &instance.GetTransform().Find("Cup")->Owner();
  EXPECT_EQ(pool->Template(), cupTemplate);

  SceneObject* cup = pool->CreateInstance<SceneObject>(nullptr);
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->GetTransform().localPosition(), Vector3(0, 1, 0));
  EXPECT_EQ(pool->CreateInstance<Lid>(nullptr), nullptr);  // the template is no Lid
  pool->PoolInstance(cup);
  EXPECT_EQ(pool->UnpoolInstance<SceneObject>(nullptr), cup);
  EXPECT_EQ(pool->UnpoolInstance<SceneObject>(nullptr), nullptr);
}

TEST_F(PoolingTest, ATemplateAssetIsInstantiatedAndItsInstancesReused) {
  Lumora::PoolingTypes::RegisterTypes();
  Engine::Resources::SetContentRoot("tests/framework/pooling/content");
  auto* tray = Engine::Resources::Load<Engine::Template>("templates/tray");
  ASSERT_NE(tray, nullptr);
  SceneObject& shelf = SceneObject::Create("shelf");
  auto* first =
      dynamic_cast<SceneObject*>(Lumora::Pooling::SpawnObject(tray, &shelf.GetTransform()));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTransform().parent(), &shelf.GetTransform());
  EXPECT_NE(first->GetTransform().Find("Cup"), nullptr);
  EXPECT_TRUE(Lumora::Pooling::Despawn(first));
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(Lumora::Pooling::SpawnObject(tray, &shelf.GetTransform()), first);
  EXPECT_TRUE(first->ActiveSelf());
  Lumora::Pool* pool = Lumora::Pooling::GetOrCreatePool(tray, true);
  EXPECT_EQ(pool->InstancedCount(), 1);
  EXPECT_EQ(pool->CreateInstance<Lid>(nullptr), nullptr);  // instances are scene objects
  EXPECT_NE(pool->CreateInstance<SceneObject>(nullptr), first);
  EXPECT_EQ(pool->InstancedCount(), 2);
}

}  // namespace
