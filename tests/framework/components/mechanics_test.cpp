// Batched flags, preference wrappers, the notifying property and queue, the combined condition
// and the three-state value.

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/reflect/value.h"
#include "framework/components/collections/collection_errors.h"
#include "framework/components/mechanics/bool3.h"
#include "framework/components/mechanics/combined_condition.h"
#include "framework/components/mechanics/evented_property.h"
#include "framework/components/mechanics/preference_wrappers.h"
#include "framework/util/combined_flag_change.h"

namespace {

// Checks small value holders and notifiers that need no scene. Listeners write into local counters
// and vectors that run on through a test, so a step added in the middle shifts the totals expected
// after it. The Part values are separate bits, so that several changes fit in one value.
// Preferences are shared by the process, and the tests that store them use a fixture that resets
// them on both sides.
enum class Part : int { None = 0, Position = 1, Radius = 2, Next = 4 };

TEST(CombinedFlagChange, OnlyTheOutermostBatchReportsAndOnlyWhenSomethingChanged) {
  Lumora::CombinedFlagChange<Part> flags;
  std::vector<int> heard;
  flags.Change(Part::Position);  // nobody listens yet
  flags.OnChanged = [&](Part p) { heard.push_back(static_cast<int>(p)); };
  // Outside a batch even None is told, which gives the 0 in the list. The earlier change, made
  // without a listener, is not caught up on.
  flags.Change(Part::None);
  flags.Begin();
  flags.Change(Part::Position);
  flags.Begin();
  flags.Change(Part::Radius);
  // Both levels add to one value: 1 | 2 = 3.
  EXPECT_EQ(flags.Combined(), static_cast<Part>(3));
  // Closing the inner batch only lowers the level from 2 to 1. The outer End tells 3 once and
  // clears the sum.
  flags.End();
  EXPECT_EQ(heard, std::vector<int>{0});
  flags.End();
  EXPECT_EQ(heard, (std::vector<int>{0, 3}));
  EXPECT_FALSE(flags.IsCombining());
  EXPECT_EQ(flags.CombiningLevels(), 0);
  EXPECT_EQ(flags.CombinedInt(), 0);

  // Were the level to drop to -1 here, the next Begin would only bring it back to 0 and open no
  // batch.
  flags.End();  // unmatched: nothing
  flags.Begin();
  flags.Change(Part::None);
  flags.End();
  EXPECT_EQ(heard.size(), 2u);

  // A change made by the listener of a closing batch is told at once.
  flags.OnChanged = [&](Part p) {
    heard.push_back(static_cast<int>(p));
    // The test for Next ends the recursion: 4 is told, the listener changes Radius, 2 is told, and
    // that second call changes nothing.
    if (p == Part::Next) flags.Change(Part::Radius);
  };
  flags.Begin();
  flags.Change(Part::Next);
  flags.End();
  EXPECT_EQ(heard, (std::vector<int>{0, 3, 4, 2}));

  // A listener that replaces itself while it is told finishes with what it captured.
  const std::string note = "replaced while telling";
  std::string told;
  flags.OnChanged = [&flags, &told, note](Part) {
    // This drops the stored listener while it runs. The captured note is read afterwards, so the
    // call must not depend on the stored copy staying alive.
    flags.OnChanged = nullptr;
    told = note;
  };
  flags.Change(Part::Radius);
  EXPECT_EQ(told, note);
  EXPECT_FALSE(flags.OnChanged);
}

class PreferenceWrappers : public testing::Test {
 protected:
  void SetUp() override { Engine::Preferences::Reset(); }
  void TearDown() override { Engine::Preferences::Reset(); }
};

TEST_F(PreferenceWrappers, ACachedValueReadsAndWritesTheStoreOnlyWhenTold) {
  Engine::Preferences::SetInt("coins", 40);
  Lumora::CachedPrefInt coins("coins", 7);
  EXPECT_EQ(coins.Value(), 0);  // not the store's, not the default: nothing was loaded
  coins.Load();
  EXPECT_EQ(coins.Value(), 40);

  Lumora::CachedPrefString name("name", "Mirou");
  // The key is missing, so Load takes the default. Save skips a value that nobody wrote unless it
  // is marked as always saved.
  name.Load();
  EXPECT_EQ(name.Value(), "Mirou");
  name.Save();
  EXPECT_FALSE(name.HasKey());
  name.SetAlwaysSaved(true).Save();
  EXPECT_EQ(Engine::Preferences::GetString("name"), "Mirou");

  coins.SetValue(41);
  coins.Load();  // a write marks it for good, also over a later load
  coins.Save();
  // Load replaced 41 with the stored 40, so the save does write, but writes 40.
  EXPECT_EQ(Engine::Preferences::GetInt("coins"), 40);
  coins.SetValue(42);
  coins.Save();
  EXPECT_EQ(Engine::Preferences::GetInt("coins"), 42);
}

TEST_F(PreferenceWrappers, BoolsAreStoredAsIntegersAndEventedWritesAlwaysNotify) {
  Lumora::EventedPrefBool sound("sound", true);
  EXPECT_TRUE(sound.Value());
  // The store holds an integer, and its sign decides: 5 reads as true and -1 as false. Each read
  // goes to the store, so direct writes show at once.
  Engine::Preferences::SetInt("sound", 5);
  EXPECT_TRUE(sound.Value());
  Engine::Preferences::SetInt("sound", -1);
  EXPECT_FALSE(sound.Value());
  int told = 0;
  sound.OnValueChanged = [&] { ++told; };
  sound.SetValue(true);
  EXPECT_EQ(Engine::Preferences::GetInt("sound"), 1);
  // The same value again still notifies, which makes two.
  sound.SetValue(true);
  EXPECT_EQ(told, 2);

  Lumora::CachedPrefBool music("music", false);
  Engine::Preferences::SetInt("music", 3);
  music.Load();
  EXPECT_TRUE(music);
  Lumora::EventedPrefFloat speed("speed", 1.5f);
  EXPECT_FLOAT_EQ(speed, 1.5f);
}

TEST(EventedProperty, EveryWriteIsAnnouncedAndTheQueueTellsCountChanges) {
  int stored = 3, told = 0;
  Lumora::EventedProperty<int> bare;
  bare.OnValueChanged.Add([&] { ++told; });
  EXPECT_EQ(bare.value(), 0);
  bare.setValue(9);
  EXPECT_EQ(told, 1);
  Lumora::EventedProperty<int> linked([&] { return stored; }, [&](int v) { stored = v; });
  linked.OnValueChanged.Add([&] { ++told; });
  // The stored value is already 3, yet the write is announced. The counter is shared with the bare
  // property, so it goes from 1 to 2.
  linked.setValue(3);
  EXPECT_EQ(told, 2);
  linked.setValue(5);
  EXPECT_EQ(linked.value(), 5);

  Lumora::EventedQueue<std::string> queue;
  int changes = 0;
  queue.OnCountChanged = [&] { ++changes; };
  queue.Enqueue("pearl");
  EXPECT_EQ(queue.Dequeue(), "pearl");
  // A failed Dequeue announces nothing: one notice for the enqueue and one for the dequeue make 2.
  EXPECT_THROW(queue.Dequeue(), Lumora::InvalidOperationError);
  EXPECT_EQ(changes, 2);
  queue.Enqueue("jelly");
  // The enqueue brought the notices to 3; Clear adds none, although it drops an element.
  queue.Clear();
  EXPECT_EQ(changes, 3);
}

TEST(CombinedCondition, AFlipOfTheCombinedVoteIsAnnouncedOnce) {
  Lumora::CombinedCondition open(true);
  int flips = 0;
  open.OnValueChanged = [&] { ++flips; };
  int a = 0, b = 0;
  EXPECT_TRUE(open.Value());
  open.SetAll(false);  // no votes: nothing
  EXPECT_EQ(flips, 0);
  open.Set(&a, false);
  EXPECT_FALSE(open.Value());
  // The vote of a falls and rises again, two flips. The vote of b then agrees with the result and
  // is not announced.
  open.Set(&a, true);
  open.Set(&b, true);
  EXPECT_EQ(flips, 2);
  // A key that never voted reads false, even though the default is true.
  EXPECT_FALSE(open[&flips]);
  // Both votes change, but the combined value falls once, so there is one notice.
  open.SetAll(false);
  EXPECT_EQ(flips, 3);

  open.type = Lumora::LogicOperatorType::OR;
  // One true vote is enough under OR; under AND the false vote of b would have held the result
  // down.
  open.Set(&a, true);
  EXPECT_EQ(flips, 4);
  open.type = Lumora::LogicOperatorType::XOR;
  EXPECT_TRUE(open.Value());  // the default, whatever the votes
}

TEST(Bool3, ThreeStatesFromNumbersAndTruthValues) {
  EXPECT_EQ(Bool3(7).ToString(), "True");
  EXPECT_EQ(Bool3(-3).ToString(), "False");
  EXPECT_EQ(Bool3().ToString(), "None");
  // None equals neither truth value, so a failed comparison with true does not mean false.
  EXPECT_FALSE(Bool3().Equals(true));
  EXPECT_FALSE(Bool3().Equals(false));
  EXPECT_TRUE(Bool3(false).IsFalse());
  EXPECT_TRUE(Bool3(std::optional<bool>()).IsNone());
  EXPECT_TRUE(Bool3(false) == Bool3(-9));
  // Content writes it as a truth value or a number.
  EXPECT_TRUE(Engine::Value::From(false).As<Bool3>().IsFalse());
  // The number 0 means None while the truth value false means False, so the two are not
  // interchangeable in content.
  EXPECT_TRUE(Engine::Value::From(0).As<Bool3>().IsNone());
}

}  // namespace
