// Listeners that destroy their caller, or change the list or the handler being walked, while the
// notice is under way: every case must finish cleanly (run under the sanitizers too).

#include "components_fixture.h"
#include "engine/base/preferences.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "framework/components/mechanics/combined_condition.h"
#include "framework/components/mechanics/evented_property.h"
#include "framework/components/mechanics/preference_wrappers.h"
#include "framework/components/spawning/simple_spawner.h"
#include "framework/components/triggers/simple_triggers.h"
#include "framework/pooling/pooling.h"

namespace ComponentTesting {
namespace {

using Words = std::vector<std::string>;

// A handler that replaces itself with another, then still reads what it holds: the running one
// must outlive its own replacement.
template <class Holder>
void ReplaceWhileRunning(Holder& holder, std::function<void()>& slot, Words& heard,
                         const std::function<void()>& poke) {
  const std::string mine(40, 'a');  // too long to sit inside the function object
  slot = [&slot, &heard, mine] {
    slot = [&heard] { heard.push_back("second"); };
    heard.push_back(mine.substr(0, 5));
  };
  (void)holder;
  poke();
  poke();
}

TEST(ReentrantListeners, AHandlerThatReplacesItselfFinishesItsOwnRun) {
  Words heard;
  Lumora::EventedQueue<int> queue;
  ReplaceWhileRunning(queue, queue.OnCountChanged, heard, [&] { queue.Enqueue(1); });
  EXPECT_EQ(heard, (Words{"aaaaa", "second"}));

  heard.clear();
  Lumora::CombinedCondition all;
  const int a = 0, b = 0;
  bool vote = false;
  ReplaceWhileRunning(all, all.OnValueChanged, heard, [&] {
    vote = !vote;
    all.Set(&a, vote);
    all.Set(&b, vote);
  });
  EXPECT_EQ(heard, (Words{"aaaaa", "second"}));

  heard.clear();
  Engine::Preferences::Reset();
  Lumora::EventedPrefInt coins("coins", 0);
  ReplaceWhileRunning(coins, coins.OnValueChanged, heard, [&] { coins.SetValue(5); });
  EXPECT_EQ(heard, (Words{"aaaaa", "second"}));
  Engine::Preferences::Reset();
}

TEST(ReentrantListeners, APropertyNoticeMayDropAndAddHandlersAsItGoes) {
  struct Ear : Engine::Trackable {
    Ear(Words& w, std::string n) : heard(&w), name(std::move(n)) {}
    Words* heard;
    std::string name;
    void Hear() { heard->push_back(name); }
  };
  Words heard;
  Lumora::EventedProperty<int> level;
  auto first = std::make_unique<Ear>(heard, "first");
  auto second = std::make_unique<Ear>(heard, "second");
  Ear late(heard, "late");
  level.OnValueChanged.Add([&] {
    second.reset();  // a later receiver goes while the notice runs
    level.OnValueChanged.Add(&late, &Ear::Hear);
  });
  level.OnValueChanged.Add(first.get(), &Ear::Hear);
  level.OnValueChanged.Add(second.get(), &Ear::Hear);
  level.setValue(1);
  EXPECT_EQ(heard, Words{"first"});
  level.setValue(2);  // the one added meanwhile hears from the next raise
  EXPECT_EQ(heard, (Words{"first", "first", "late"}));
}

TEST_F(ComponentTest, AWiredCallThatDestroysItsCallerLetsTheRestOfTheListRun) {
  // The button's own trigger clears the button away through its parent, then tells the recorder.
  Write("templates/panel.json", R"({"components": [{"type": "Lumora.SelfClearer"},
    {"type": "Test.Recorder"}], "children": [{"name": "Button", "components": [
      {"type": "Lumora.SingleTrigger", "onTrigger": [
        {"target": {"ref": "", "component": "Lumora.SelfClearer"}, "method": "Clear"},
        {"target": {"ref": "", "component": "Test.Recorder"}, "method": "Note",
         "argument": "after"}]}]}]})");
  Engine::SceneObject& panel = Make("panel");
  Engine::Ref<Engine::SceneObject> button(&panel.GetTransform().GetChild(0).Owner());
  At<Lumora::SingleTrigger>(*button).Trigger();
  EXPECT_FALSE(button);
  EXPECT_EQ(At<Recorder>(panel).heard, Words{"after"});
  Frame();
}

TEST_F(ComponentTest, ACatcherThatDestroysItsOwnVolumeHearsNoMore) {
  Write("templates/gate.json", R"({"components": [{"type": "Lumora.SelfClearer"},
    {"type": "Test.Recorder"}], "children": [{"name": "Volume",
      "components": [{"type": "Engine.BoxCollider", "isTrigger": true, "size": [2, 0.2, 2]},
        {"type": "Lumora.EventCatcherTrigger",
         "onVolumeEnter": [
           {"target": {"ref": "", "component": "Test.Recorder"}, "method": "Note",
            "argument": "enter"},
           {"target": {"ref": "", "component": "Lumora.SelfClearer"}, "method": "Clear"}],
         "onVolumeStay": [{"target": {"ref": "", "component": "Test.Recorder"},
                           "method": "Note", "argument": "stay"}],
         "onVolumeExit": [{"target": {"ref": "", "component": "Test.Recorder"},
                           "method": "Note", "argument": "exit"}]}]}]})");
  Engine::SceneObject& gate = Make("gate");
  Engine::SceneObject& ball = Engine::SceneObject::Create("ball");
  ball.GetTransform().SetPosition({0, 0.5f, 0});
  ball.AddComponent<Engine::Rigidbody>();
  ball.AddComponent<Engine::SphereCollider>().SetRadius(0.1f);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(At<Recorder>(gate).heard, Words{"enter"});
  EXPECT_EQ(gate.GetTransform().childCount(), 0);
}

class SpawnerReentry : public ComponentTest {
 protected:
  void TearDown() override {
    Lumora::Pooling::Reset();
    ComponentTest::TearDown();
  }
};

// Spawns again from inside its own removal notice, and removes from inside its spawn notice.
class Meddler : public Engine::Component {
 public:
  Lumora::SimpleSpawner* spawner = nullptr;
  int regrow = -1;
  Words heard;
  void Gone(Engine::Object* o) {
    heard.push_back("-" + o->Name());
    if (regrow >= 0) spawner->Spawn(std::exchange(regrow, -1));
  }
  void Made(Engine::Object* o) { o->SetName("p" + std::to_string(++made)); }
  int made = 0;
  static void Describe(Engine::TypeBuilder<Meddler>& type) {
    type.Name("Test.Meddler")
        .Base<Engine::Component>()
        .Constructor<>()
        .Method("Gone", &Meddler::Gone)
        .Method("Made", &Meddler::Made);
  }
};

TEST_F(SpawnerReentry, ListenersMayChangeTheListTheSpawnerWalks) {
  Engine::Register<Meddler>();
  Write("templates/pearl.json", R"({"name": "Pearl"})");
  Write("templates/jar.json", R"({"components": [{"type": "Test.Meddler"},
    {"type": "Lumora.SimpleSpawner", "template": {"asset": "templates/pearl"},
     "customSpawnRoot": {"ref": "Row"}, "events": {
       "onSpawned": [{"target": {"ref": "", "component": "Test.Meddler"}, "method": "Made"}],
       "onDespawned": [{"target": {"ref": "", "component": "Test.Meddler"}, "method": "Gone"}]}}],
    "children": [{"name": "Row"}]})");
  Engine::SceneObject& jar = Make("jar");
  auto& spawner = At<Lumora::SimpleSpawner>(jar);
  auto& meddler = At<Meddler>(jar);
  meddler.spawner = &spawner;
  spawner.Spawn(4);

  // Shrinking to 1, the first removal asks for 3 from inside the walk: each goes once.
  meddler.regrow = 3;
  spawner.Spawn(1);
  EXPECT_EQ(meddler.heard, (Words{"-p4", "-p3", "-p2"}));
  ASSERT_EQ(spawner.Spawneds().size(), 1u);
  EXPECT_EQ(spawner.Spawneds()[0]->Name(), "p1");

  // Despawning all, what a listener spawns meanwhile is kept.
  meddler.heard.clear();
  meddler.regrow = 2;
  spawner.DoDespawnAll();
  EXPECT_EQ(meddler.heard, Words{"-p1"});
  EXPECT_EQ(spawner.Spawneds().size(), 2u);
  for (const auto& inst : spawner.Spawneds())
    EXPECT_TRUE(dynamic_cast<Engine::SceneObject&>(*inst).ActiveSelf());
  Frame();
}

}  // namespace
}  // namespace ComponentTesting
