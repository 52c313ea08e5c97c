// The counted spawner: it grows and shrinks its list at the end, through the pool or without it.

#include "framework/components/spawning/simple_spawner.h"
#include "components_fixture.h"
#include "engine/scene/destroy.h"
#include "framework/pooling/pooling.h"
#include "support/log_capture.h"

namespace ComponentTesting {
namespace {

using Lumora::SimpleSpawner;
using Words = std::vector<std::string>;

// Notes "+name" for each instance made and "-name" for each one removed.
class Ledger : public Engine::Component {
 public:
  Words heard;
  void Made(Engine::Object* o) { heard.push_back("+" + (o ? o->Name() : std::string("none"))); }
  void Gone(Engine::Object* o) { heard.push_back("-" + (o ? o->Name() : std::string("none"))); }
  static void Describe(Engine::TypeBuilder<Ledger>& type) {
    type.Name("Test.Ledger")
        .Base<Engine::Component>()
        .Constructor<>()
        .Method("Made", &Ledger::Made)
        .Method("Gone", &Ledger::Gone);
  }
};

class SpawnerTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Engine::Register<Ledger>();
    Write("templates/pearl.json", R"({"name": "Pearl", "transform": {
      "localPosition": [1, 2, 3], "localScale": [2, 2, 2]}})");
    // A shelf whose spawner puts pearls under its Row child and tells the ledger.
    Write("templates/shelf.json", R"({"components": [
      {"type": "Test.Ledger"},
      {"type": "Lumora.SimpleSpawner", "template": {"asset": "templates/pearl"},
       "customSpawnRoot": {"ref": "Row"},
       "events": {
         "onSpawned": [{"target": {"ref": "", "component": "Test.Ledger"}, "method": "Made"}],
         "onDespawned": [{"target": {"ref": "", "component": "Test.Ledger"}, "method": "Gone"}]}}],
      "children": [{"name": "Row", "children": [{"name": "Old"}]}]})");
  }
  void TearDown() override {
    Lumora::Pooling::Reset();
    ComponentTest::TearDown();
  }
  void Open(bool pooling = true) {
    shelf = &Make("shelf");
    spawner = &At<SimpleSpawner>(*shelf);
    spawner->config.usePooling = pooling;
    ledger = &At<Ledger>(*shelf);
  }
  // Names each instance after its place in the order of making, so the ledger can tell them.
  void NameNew() {
    for (const auto& ref : spawner->Spawneds())
      if (ref && ref->Name() == "Pearl") ref->SetName("p" + std::to_string(++made));
  }
  Engine::SceneObject* Instance(std::size_t i) const {
    return dynamic_cast<Engine::SceneObject*>(spawner->Spawneds().at(i).Get());
  }

  Engine::SceneObject* shelf = nullptr;
  SimpleSpawner* spawner = nullptr;
  Ledger* ledger = nullptr;
  int made = 0;
};

TEST_F(SpawnerTest, GrowsAtTheEndAndShrinksNewestFirstThroughThePool) {
  Open();
  spawner->Spawn(3);
  NameNew();
  ASSERT_EQ(spawner->Spawneds().size(), 3u);
  Engine::Transform& row = shelf->GetTransform().GetChild(0);
  EXPECT_EQ(&spawner->SpawnRoot(), &row);
  EXPECT_EQ(&Instance(0)->GetTransform().parent()->Owner(), &row.Owner());
  EXPECT_EQ(Instance(0)->GetTransform().localPosition(), Engine::Vector3::zero);
  EXPECT_EQ(Instance(0)->GetTransform().localScale(), Engine::Vector3::one);

  Engine::SceneObject* second = Instance(1);
  spawner->Spawn(1);
  EXPECT_EQ(ledger->heard, (Words{"+Pearl", "+Pearl", "+Pearl", "-p3", "-p2"}));
  ASSERT_EQ(spawner->Spawneds().size(), 1u);
  EXPECT_EQ(Instance(0)->Name(), "p1");
  EXPECT_FALSE(second->ActiveSelf());  // parked in its pool
  EXPECT_NE(second->GetTransform().parent(), &row);

  // The last one given back comes out first, active under the root again.
  spawner->Spawn(2);
  EXPECT_EQ(Instance(1), second);
  EXPECT_TRUE(second->ActiveInHierarchy());
  EXPECT_EQ(second->GetTransform().parent(), &row);
  EXPECT_EQ(row.childCount(), 3);  // the old child, p1 and p2

  spawner->Spawn(-2);
  EXPECT_TRUE(spawner->Spawneds().empty());
  EXPECT_EQ(row.childCount(), 1);
}

TEST_F(SpawnerTest, WithoutThePoolInstancesAreMadeAndDestroyed) {
  Open(false);
  spawner->config.despawnBeforeSpawn = true;
  spawner->config.spawnResetScale = false;
  spawner->Spawn(2);
  Engine::Ref<Engine::SceneObject> first(Instance(0));
  EXPECT_EQ(first->GetTransform().localScale(), Engine::Vector3(2, 2, 2));
  spawner->Spawn(2);
  Frame();
  EXPECT_FALSE(first);
  EXPECT_EQ(spawner->Spawneds().size(), 2u);
  EXPECT_EQ(ledger->heard, (Words{"+Pearl", "+Pearl", "-Pearl", "-Pearl", "+Pearl", "+Pearl"}));

  // Anything handed to Despawn goes, listed or not.
  Engine::SceneObject& stray = Engine::SceneObject::Create("stray");
  Engine::Ref<Engine::SceneObject> strayRef(&stray);
  spawner->Despawn(&stray);
  spawner->Despawn(Instance(0));
  Frame();
  EXPECT_FALSE(strayRef);
  EXPECT_EQ(spawner->Spawneds().size(), 1u);
  EXPECT_EQ(ledger->heard.size(), 8u);
}

TEST_F(SpawnerTest, SpawnMoreMakesOnlyAsFarAsItIsWalked) {
  Open();
  auto more = spawner->SpawnMore(3);
  int walked = 0;
  for (Engine::Object* o : more) {
    EXPECT_NE(o, nullptr);
    if (++walked == 2) break;
  }
  EXPECT_EQ(spawner->Spawneds().size(), 2u);
  EXPECT_EQ(more.Count(), 3u);  // a second walk makes three more
  EXPECT_EQ(spawner->Spawneds().size(), 5u);
  EXPECT_EQ(spawner->SpawnMore(-1).Count(), 0u);

  // Without a template nothing is made, and only the asked-for clearing happens.
  spawner->SetTemplate(nullptr);
  EXPECT_EQ(spawner->SpawnMore(2).Count(), 0u);
  spawner->Spawn(1);
  EXPECT_EQ(spawner->Spawneds().size(), 5u);
  spawner->config.despawnBeforeSpawn = true;
  spawner->Spawn(1);
  EXPECT_TRUE(spawner->Spawneds().empty());
}

TEST_F(SpawnerTest, AComponentTemplateGivesTheCopysComponent) {
  Engine::SceneObject& cup = Engine::SceneObject::Create("cup");
  cup.AddComponent<Tray>();
  Tray& templ = cup.AddComponent<Tray>();
  templ.count = 7;
  Open();
  spawner->SetTemplate(&templ);
  spawner->Spawn(1);
  auto* copy = dynamic_cast<Tray*>(spawner->Spawneds().at(0).Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &templ);
  EXPECT_EQ(copy->count, 7);
  EXPECT_EQ(copy->Owner().GetComponents<Tray>().at(1), copy);
  spawner->Spawn(0);
  EXPECT_FALSE(copy->Owner().ActiveSelf());  // pooled, not destroyed
}

TEST_F(SpawnerTest, ItsOwnRootIsClearedWhenAskedAndCannotEmptyItselfQuietly) {
  Write("templates/bare.json", R"({"components": [{"type": "Lumora.SimpleSpawner",
    "template": {"asset": "templates/pearl"}, "config": {"clearRootOnAwake": true,
    "despawnOnDisable": true}}], "children": [{"name": "Left"}, {"name": "Over"}]})");
  Engine::SceneObject& bare = Make("bare");
  Frame();
  EXPECT_EQ(bare.GetTransform().childCount(), 0);
  SimpleSpawner& own = At<SimpleSpawner>(bare);
  own.Spawn(2);
  TestSupport::ExpectLogError("separate child as its spawn root");
  bare.SetActive(false);
  EXPECT_TRUE(own.Spawneds().empty());

  // With a root of its own the removal is quiet.
  Open();
  spawner->config.despawnOnDisable = true;
  spawner->Spawn(2);
  spawner->SetEnabled(false);
  EXPECT_TRUE(spawner->Spawneds().empty());
}

}  // namespace
}  // namespace ComponentTesting
