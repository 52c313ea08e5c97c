/*
 * Checks spawning from a named pool and giving instances back at once, after a delay, or not at
 * all. Set-up registers one pool whose factory makes a labelled marker for "Coin" and throws for
 * other names. The tests then compare the pool's counts, calling Frame to let a delay run.
 */
#include "framework/core/runtime/factory_object.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/time.h"
#include "framework/core/runtime/dummy_mono.h"
#include "runtime_fixture.h"

namespace {

using Lumora::DummyMono;

class FactoryObjectTest : public CoreTesting::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Engine::Pools::Reset();
    pool = &Engine::Pools::Create("MapItem", [](const std::string& name) -> Engine::SceneObject& {
      if (name != "Coin") throw std::out_of_range("no template " + name);
      return DummyMono::Create(name, "coin").Owner();
    });
  }
  void TearDown() override {
    // Undoes SetUp in reverse order: the pools go before the runtime their objects live in.
    Engine::Pools::Reset();
    RuntimeTest::TearDown();
  }
  Engine::Pool* pool = nullptr;
};

TEST_F(FactoryObjectTest, SpawnsByTemplateNameAndFailsForUnknownPoolsOrTemplates) {
  Engine::SceneObject& parent = Engine::SceneObject::Create("parent");
  DummyMono* coin =
      Lumora::FactoryObject::Spawn<DummyMono>("MapItem", "Coin", &parent.GetTransform());
  ASSERT_NE(coin, nullptr);
  EXPECT_TRUE(coin->IsLabel("coin"));
  EXPECT_EQ(coin->GetTransform().parent(), &parent.GetTransform());
  // A type that is not on the spawned instance gives null, unlike the unknown names below, which
  // throw.
  EXPECT_EQ(Lumora::FactoryObject::Spawn<Engine::Pool>("MapItem", "Coin"),
            nullptr);  // no such part
  EXPECT_THROW(Lumora::FactoryObject::Spawn<DummyMono>("Nowhere", "Coin"), std::out_of_range);
  EXPECT_THROW(Lumora::FactoryObject::Spawn<DummyMono>("MapItem", "Cup"), std::out_of_range);
}

TEST_F(FactoryObjectTest, DespawnsNowLaterOrNotAtAll) {
  DummyMono* a = Lumora::FactoryObject::Spawn<DummyMono>("MapItem", "Coin");
  DummyMono* b = Lumora::FactoryObject::Spawn<DummyMono>("MapItem", "Coin");
  Lumora::FactoryObject::Despawn("Nowhere", a->GetTransform());  // no pool: nothing
  Lumora::FactoryObject::Despawn("MapItem", nullptr, true);      // no instance: nothing
  EXPECT_EQ(pool->SpawnedCount(), 2);
  Lumora::FactoryObject::Despawn("MapItem", &a->GetTransform(), false);
  EXPECT_EQ(pool->DespawnedCount(), 1);
  Engine::Time::SetTimeScale(0);
  Lumora::FactoryObject::Despawn("MapItem", b->GetTransform(), 1.0f);
  // These 20 frames make 2 seconds, twice the delay, but game time gains nothing; the 12 frames at
  // scale 1 then give 1.2 seconds.
  for (int i = 0; i < 20; ++i) Frame(0.1f);
  EXPECT_EQ(pool->DespawnedCount(), 1);  // held while game time stands still
  Engine::Time::SetTimeScale(1);
  for (int i = 0; i < 12; ++i) Frame(0.1f);
  EXPECT_EQ(pool->DespawnedCount(), 2);
}

TEST_F(FactoryObjectTest, ADelayedDespawnOfADeactivatedInstanceNeverReturnsIt) {
  DummyMono* a = Lumora::FactoryObject::Spawn<DummyMono>("MapItem", "Coin");
  Lumora::FactoryObject::Despawn("MapItem", a->GetTransform(), 0.3f);
  // Deactivating drops the pending despawn. The frames add up to 0.7 seconds, well past 0.3, but
  // activating again does not resume the wait, so the instance stays spawned.
  a->Owner().SetActive(false);
  Frame(0.1f);
  Frame(0.1f);
  a->Owner().SetActive(true);
  for (int i = 0; i < 5; ++i) Frame(0.1f);
  EXPECT_EQ(pool->DespawnedCount(), 0);
}

}  // namespace
