// An idle universe built from content: it earns, levels, switches worlds, saves and loads.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data_fixture.h"
#include "framework/core/runtime/event_dispatcher.h"
#include "framework/data/idle/levelables.h"
#include "framework/data/idle/universe.h"
#include "framework/tools/data_saver.h"
#include "log_lines.h"
#include "support/log_capture.h"

namespace DataTesting {

using namespace Lumora::Idle;

// Writes the smallest universe that can run: three worlds, a blueprint with an income of 5, and
// one generator under a manager. Tests reach the loaded assets through the helpers and rely on
// repeated loads giving the same instance.
class UniverseTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The active universe and the world-changed event are static and outlive a test, so they are
    // reset on both sides of each one.
    Universes::ResetStatics();
    Write("data/ParametersBlueprintManager.json",
          R"({"type": "Lumora.Idle.ParametersBlueprintManager",
              "worldParams": {"asset": "data/world_params"}})");
    Write("data/world_params.json", R"({"type": "Lumora.DataArchitecture.ParametersBlueprint",
      "entries": [{"label": "income", "guid": "i", "$type": "Value", "constant": 5}]})");
    Write("data/universe.json", R"({"type": "Lumora.Idle.Universes",
      "worlds": [{"asset": "data/meadow"}, {"asset": "data/harbour"}, {"asset": "data/peak"}]})");
    for (const char* name : {"meadow", "harbour", "peak"}) {
      Write(std::string("data/") + name + ".json",
            std::string(R"({"type": "Lumora.Idle.World", "guid": ")") + name +
                R"(", "saveName": ")" + name + R"(.dat"})");
    }
    // A level costs 10 + 5 * n, where n is the level being bought, so the first one costs 15.
    Write("data/cart.json", R"({"type": "Lumora.Idle.DemoGenerator", "guid": "cart",
      "maxLevel": 10, "levelUpCosts": {"cash": {"a": 10, "b": 5}}})");
    Write("data/carts.json", R"({"type": "Lumora.Idle.DemoGeneratorManager", "guid": "carts",
      "generators": [{"asset": "data/cart"}]})");
  }
  void TearDown() override {
    Universes::ResetStatics();
    // Listeners are added with the fixture as owner and hold references to locals of the test
    // body, so they have to go before another test raises the same events.
    Lumora::EventDispatcher::Instance().RemoveAllListeners(this);
    DataTest::TearDown();
  }
  Universes& Universe() { return *Engine::Resources::Load<Universes>("data/universe"); }
  // The index follows the order in universe.json: 0 is meadow, 1 harbour, 2 peak.
  World& WorldAt(int i) { return *Universe().worlds[std::size_t(i)]; }
};

TEST_F(UniverseTest, EarnsLevelsSwitchesSavesAndLoads) {
  std::vector<std::pair<std::string, double>> events;
  for (const char* name :
       {EventNames::CashChanged, EventNames::CashDisplayChanged, EventNames::DiamondChanged}) {
    Lumora::EventDispatcher::Instance().AddListener(
        name,
        [&](const std::string& evt, const Engine::Value& v) {
          events.emplace_back(evt, v.As<double>());
        },
        this);
  }
  // An expected count of 0 turns this into a ban: no save record in this test may meet the wrong
  // type.
  TestSupport::ExpectLogError("mismatch data type", 0);
  Universes& universe = Universe();
  LogLines log;
  universe.Initialize();
  universe.Initialize();  // once only
  EXPECT_EQ(Universes::Active.Get(), &universe);
  EXPECT_FALSE(universe.CurrentWorld);  // no save yet
  universe.SwitchWorld(&WorldAt(0));
  World& meadow = WorldAt(0);
  auto* carts = Engine::Resources::Load<DemoGeneratorManager>("data/carts");
  auto* cart = carts->generators[0].Get();
  // Waking runs from the outside in: the manager is given its world, then the generator its
  // manager.
  carts->WakeUp(&meadow);
  cart->WakeUp(carts);

  // Earn from the world's parameters, then buy two levels with the cash.
  const double income = (*meadow.Parameters)["income"]->Value();
  meadow.Cash->SetValue(meadow.Cash->Value() + income * 10);
  const double price = cart->GetLevelsUpCost(2);
  EXPECT_EQ(price, 15 + 20);
  ASSERT_TRUE(cart->IsAffordable(meadow.Cash->Value()));
  // The test pays by itself, since LevelUp moves the level and leaves the cash alone; the event
  // list below shows a single drop from 50 to 15.
  meadow.Cash->SetValue(meadow.Cash->Value() - price);
  cart->LevelUp(2);
  // Flying cash changes what is displayed, 15 - 5 = 10, and so raises the display event without a
  // value event.
  meadow.Cash->SetFlyingValue(5);
  universe.Diamond->SetValue(3);
  EXPECT_EQ(events,
            (std::vector<std::pair<std::string, double>>{{EventNames::CashChanged, 50},
                                                         {EventNames::CashDisplayChanged, 50},
                                                         {EventNames::CashChanged, 15},
                                                         {EventNames::CashDisplayChanged, 15},
                                                         {EventNames::CashDisplayChanged, 10},
                                                         {EventNames::DiamondChanged, 3}}));

  const IdleSaver cartSaver("carts.dat");
  SavableUtils::Save(cartSaver, *carts);
  universe.SwitchWorld(&WorldAt(2));  // saves the meadow on the way
  universe.Save(false);
  EXPECT_TRUE(std::filesystem::exists(WorldAt(2).DataSaver().filePath));
  // The harbour was never the current world, so nothing has written a file for it.
  EXPECT_FALSE(std::filesystem::exists(WorldAt(1).DataSaver().filePath));
  universe.Terminate();
  EXPECT_FALSE(Universes::Active);

  // A fresh start reads everything back.
  universe.Initialize();
  EXPECT_EQ(universe.Diamond->Value(), 3);
  EXPECT_EQ(universe.CurrentWorld.Get(), &WorldAt(2));
  // The saved balance is the real 15, not the 10 on display while cash was flying.
  EXPECT_EQ(WorldAt(0).Cash->Value(), 15);
  // Moves the level away from 2 so that the check after loading can only pass with the value from
  // the file.
  cart->SetLevel(0);
  SavableUtils::Load(cartSaver, *carts);
  EXPECT_EQ(cart->Level(), 2);
}

TEST_F(UniverseTest, SwitchingAndListenersFollowTheCurrentWorld) {
  Universes& universe = Universe();
  // Has to exist before Initialize, or the lines written during the wake-up would be missed.
  LogLines log;
  universe.Initialize();
  // The grouped lookup log of the wake-up: nothing bound, no errors, both as plain lines.
  int summaries = 0;
  for (const auto& [level, text] : log.lines) {
    if (text.starts_with("ParameterPackLookup")) {
      ++summaries;
      EXPECT_EQ(level, Engine::LogLevel::Info);
    }
  }
  // One summary for the binds and one for the errors.
  EXPECT_EQ(summaries, 2);
  universe.SwitchWorld(&WorldAt(1));
  std::vector<std::string> heard;
  WorldAt(1).OnDeactivated.Add([&] { heard.push_back("off"); });
  WorldAt(1).OnActivated.Add([&] { heard.push_back("on"); });
  Universes::OnWorldChanged.Add([&](World* w) { heard.push_back("changed " + w->guid); });
  // Switching to the world that is already current is not skipped: it is turned off and on again,
  // and the static event comes last, once the world is active.
  universe.SwitchWorld(&WorldAt(1));
  EXPECT_EQ(heard, (std::vector<std::string>{"off", "on", "changed harbour"}));

  Write("templates/hud.json", R"({"name": "Hud", "components": [
    {"type": "Lumora.Idle.WorldChangeListener"},
    {"type": "Lumora.DataArchitecture.MonoEngineObject"}]})");
  Engine::SceneObject& hud = Engine::InstantiateTemplate("hud");
  auto& listener = On<WorldChangeListener>(hud, "");
  // The listener was created after the switch and still knows the world, so it does not depend on
  // hearing a change first.
  EXPECT_EQ(listener.GetWorld(), &WorldAt(1));
  int masks = 0;
  // Counts just the calls whose mask is -1, so a call with another mask would leave the sum short.
  listener.OnDataChanged().Add([&](int m) { masks += m == -1; });
  universe.SwitchWorld(&WorldAt(0));
  EXPECT_EQ(listener.GetWorld(), &WorldAt(0));
  EXPECT_EQ(masks, 1);
  EXPECT_EQ(WorldParameterPicker().Pack(), WorldAt(0).Parameters);
}

TEST_F(UniverseTest, SavedIndexesAreClampedAndBadRecordsLogged) {
  Universes& universe = Universe();
  // A save before waking has no balances to write and keeps the player's files as they are.
  const std::string saved = R"({"universe": {"$type": "Lumora.Idle.Universes.PersistentData",
    "diamond": 9, "worldIndex": 1}})";
  ASSERT_TRUE(Engine::WriteFileAtomic(universe.DataSaver().filePath, saved).ok());
  // Two errors are expected, one from saving the universe and one from deactivating a world that
  // never woke up.
  TestSupport::ExpectLogError("has not woken up");
  TestSupport::ExpectLogError("has not woken up");
  universe.Save(true);
  WorldAt(0).Deactivate();
  std::string text;
  ASSERT_TRUE(Engine::ReadFile(universe.DataSaver().filePath, text).ok());
  EXPECT_EQ(text, saved);
  EXPECT_FALSE(std::filesystem::exists(WorldAt(0).DataSaver().filePath));

  // An unreadable world file is reported and leaves that world's balance alone.
  std::filesystem::remove(universe.DataSaver().filePath);
  ASSERT_TRUE(Engine::WriteFileAtomic(WorldAt(1).DataSaver().filePath, "not a save").ok());
  TestSupport::ExpectLogError("Could not read");
  universe.Initialize();
  EXPECT_EQ(WorldAt(1).Cash->Value(), 0);
  universe.Terminate();

  // Waking alone is enough for this part; the records are then handed over directly, without a
  // file.
  universe.WakeUp(&universe);
  // An index past the last of three worlds becomes 2 and a negative one becomes 0, so a save made
  // with more worlds still opens.
  for (auto [index, expected] : {std::pair{7, 2}, {-1, 0}}) {
    auto record = std::make_shared<Universes::PersistentData>();
    record->worldIndex = index;
    universe.LoadFromSaveData(Engine::Value::From(record));
    EXPECT_EQ(universe.CurrentWorld.Get(), &WorldAt(expected));
  }
  TestSupport::ExpectLogError("mismatch data type: data  >< type Lumora.Idle.World.PersistentData");
  // An empty value has no type, which is why the message shows a gap where the data type would be.
  WorldAt(0).LoadFromSaveData({});
  TestSupport::ExpectLogError("is not a plain file name");
  World& stray = Engine::Resources::Create<World>();
  // A name that leads into another folder is logged and replaced by the default file name.
  stray.saveName = "../outside.dat";
  EXPECT_EQ(std::filesystem::path(stray.DataSaver().filePath).filename(), "worldX.dat");
}

struct Boost : APowerup<World> {};
// A condition the test can switch by hand. The check function captures this, so an Entry has to
// stay where it was built; Both holds its entries through shared pointers.
struct Entry : AConditionEntry {
  bool met = false;
  Entry() {
    meetCheckFunc = [this] { return met; };
  }
  void Set(bool m) {
    // The flag is stored before the notification, because the check reads it while listeners run.
    // Set notifies even when the flag keeps its value.
    met = m;
    OnConditionerChanged();
  }
};
// Available once both entries are met.
struct Both : AAvailableConditions<Entry> {
  void CreateEntries() override {
    Entries = {std::make_shared<Entry>(), std::make_shared<Entry>()};
  }
};

TEST_F(UniverseTest, LevelsDurationsAndConditions) {
  auto* cart = Engine::Resources::Load<DemoGenerator>("data/cart");
  cart->maxLevel = 1000;
  // The default cost is 1 + n, so from level 998 the next one costs 1 + 999 = 1000 and two cost
  // 1000 + 1001 = 2001. Asking for more than the two levels left costs the same 2001.
  cart->levelUpCosts = std::make_shared<CurrencyCost>();
  cart->SetLevel(998);
  EXPECT_EQ(cart->GetLevelUpCost(), 1000);
  EXPECT_EQ(cart->GetLevelsUpCost(2), 2001);
  EXPECT_EQ(cart->GetLevelsUpCost(5), 2001);
  EXPECT_EQ(cart->GetLevelsUpCost(2147483647), 2001);
  int changes = 0;
  cart->OnLevelChanged.Add([&] { ++changes; });
  // Zero and negative purchases do nothing, and the huge one stops at 1000 where adding in int
  // would overflow. Of the three calls one raises the event.
  cart->LevelUp(0);
  cart->LevelUp(-3);
  cart->LevelUp(2147483647);  // a huge purchase stops at the top
  EXPECT_EQ(cart->Level(), 1000);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(cart->HasNextLevelUp());
  EXPECT_EQ(cart->GetLevelsUpCost(1), 0);
  cart->EditorSetLevel(-4);
  EXPECT_EQ(cart->Level(), 0);
  cart->maxLevel = 2147483647;  // a level at the very top still prices without overflowing
  cart->SetLevel(2147483647);
  // The price of one level ignores the maximum and is worked out in double, 1 + 2147483648; the
  // price of several levels is 0 because none are left.
  EXPECT_EQ(cart->GetLevelUpCost(), 2147483649.0);
  EXPECT_EQ(cart->GetLevelsUpCost(3), 0);
  cart->SetLevel(0);

  Boost boost;
  boost.SetDuration(30);
  // Using 50 of 30 stops at 0 instead of going negative, and a NaN duration is not taken over
  // either.
  boost.UseDuration(50);
  EXPECT_EQ(boost.Duration(), 0);
  boost.AddDuration(0);
  boost.SetDuration(NAN);
  EXPECT_EQ(boost.Duration(), 0);
  boost.Activate();
  TestSupport::ExpectLogError("mismatch data type");
  // The record belongs to a powerup, so the generator logs the mismatch and keeps its level.
  cart->LoadFromSaveData(boost.GetSaveData());
  EXPECT_EQ(cart->Level(), 0);

  Both both;
  both.WakeUp();
  int any = 0, flips = 0;
  both.OnAnyConditionChanged.Add([&] { ++any; });
  both.IsAvailable.OnValueChanged.Add([&] { ++flips; });
  // The counters are attached before Begin and the exact totals below include it, so Begin itself
  // raises neither event.
  both.Begin();
  EXPECT_FALSE(both.IsAvailable.Value());
  both.Entries[0]->Set(true);
  EXPECT_EQ(any, 2);  // once for the flip of the entry, once for its input
  both.Entries[1]->Set(true);
  EXPECT_TRUE(both.IsAvailable.Value());
  EXPECT_EQ(flips, 1);
  // Setting the same flag again flips nothing and raises just the input event: 2 + 2 + 1 = 5.
  both.Entries[1]->Set(true);
  EXPECT_EQ(any, 5);
  // With no entries there is nothing left to fail, so the answer is available.
  both.Entries.clear();
  EXPECT_TRUE(both.IsCurrentlyAvailable());
}

}  // namespace DataTesting
