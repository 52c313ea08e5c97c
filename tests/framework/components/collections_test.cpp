// The two-way connection, the weighted pickers and the double dictionary.

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/base/random.h"
#include "framework/components/collections/double_dictionary.h"
#include "framework/components/collections/two_way_connection.h"
#include "framework/components/collections/weighted_list.h"

namespace {

using Lumora::Connection;
using Links = Lumora::TwoWayConnection<std::string, int>;

// Joins the first halves in enumeration order, so one short string checks both which pairs are
// present and where they stand.
std::string Order(const Links& links) {
  std::string order;
  for (const auto& c : links.GetEnumerator()) order += c.t1;
  return order;
}

TEST(TwoWayConnection, NewPairsEnterOnePlaceBeforeTheEnd) {
  Links links;
  links.Set(std::string("a"), 1);
  links.Set(std::string("b"), 2);
  EXPECT_EQ(Order(links), "ba");
  links.Clear();
  links.AddConnection("a", 1, 3);  // any index on an empty list is the front
  links.AddConnection("b", 2, 1);  // an index of Count rotates to the front
  EXPECT_EQ(Order(links), "ba");
  links.Clear();
  links.t1s = {"a", "b", "c"};
  links.t2s = {1, 2, 3};
  links.AddConnection("d", 4);
  EXPECT_EQ(Order(links), "abdc");
  // There are four pairs now, so index 4 equals Count and wraps to 0, which puts e in front.
  links.AddConnection("e", 5, 4);
  EXPECT_EQ(Order(links), "eabdc");
  // The argument's type picks the direction: an int looks up the string and a string looks up the
  // int. A missing key gives the fallback, or the type's default when none is passed.
  EXPECT_EQ(links.Get(4), "d");
  EXPECT_EQ(links.Get(std::string("c")), 3);
  EXPECT_EQ(links.Get(99, "none"), "none");
  EXPECT_EQ(links.Get(std::string("zz")), 0);

  // An index out of range is ignored unless the second argument asks for rotation. Then -1 means
  // the last pair, which is c.
  links.RemoveConnection(-1);
  EXPECT_EQ(links.Count(), 5);
  links.RemoveConnection(-1, true);
  EXPECT_EQ(Order(links), "eabd");
  // The first half alone decides the match: a is stored with 1, not 77, and is still found at
  // index 1. An any that holds another type, or nothing, gives -1.
  EXPECT_EQ(links.IndexOf(std::any(Connection<std::string, int>("a", 77))), 1);
  EXPECT_EQ(links.IndexOf(std::any(2.5)), -1);
  EXPECT_EQ(links.IndexOf(std::any()), -1);
  EXPECT_EQ(links.GetConnection(9), (Connection<std::string, int>()));
  EXPECT_EQ(links.GetConnection(0).GetReverse().t1, 5);

  // Both lists are resized together, and a negative count is taken as 0.
  links.SetCount(6);
  EXPECT_EQ(links.t2s.size(), 6u);
  links.SetCount(-3);
  EXPECT_EQ(links.Count(), 0);
  // On an empty list clamping gives -1, which is no valid index, while rotating gives 0. Callers
  // must check for an empty list before using either.
  EXPECT_EQ(links.ClampIndex(0), -1);
  EXPECT_EQ(links.RotateIndex(-7), 0);
}

TEST(TwoWayConnection, AFirstListShorterThanTheSecondHidesTheExtraPairs) {
  Links links;
  links.t1s = {"a"};
  links.t2s = {1, 2};
  // The value 2 is stored, but no first half stands at its index, so the lookup treats it as
  // missing.
  EXPECT_EQ(links.Get(2, "none"), "none");
  links.Set(2, std::string("b"));
  EXPECT_EQ(links.Count(), 2);
  EXPECT_EQ(links.Get(std::string("b")), 2);
}

TEST(TwoWayConnection, ASecondListShorterThanTheFirstReadsZeroAndGrowsOnAWrite) {
  Links links;
  links.t1s = {"a", "b", "c"};
  links.t2s = {1};
  // The key c exists, so the fallback 9 is not used; its missing second half reads as 0.
  EXPECT_EQ(links.Get(std::string("c"), 9), 0);
  // Writing at index 2 has to lengthen the second list first, and the gap at index 1 is filled
  // with 0.
  links.Set(std::string("c"), 3);
  EXPECT_EQ(links.Get(std::string("c")), 3);
  EXPECT_EQ(links.t2s, (std::vector<int>{1, 0, 3}));
}

TEST(WeightedList, DrawsWalkTheWeightsInOrderOfInsertion) {
  Lumora::WeightedList<char> list(
      std::vector<std::pair<char, float>>{{'a', 1.0f}, {'b', 0.0f}, {'c', 3.0f}});
  EXPECT_FLOAT_EQ(list.Sum(), 4.0f);
  EXPECT_FLOAT_EQ(list.GetChance('c'), 0.75f);
  // The generator's next numbers decide; find seeds that give the draws we want to look at.
  std::map<char, int> seen;
  for (int seed = 0; seed < 400; ++seed) {
    // The same seed is set before each draw, so r is the very number that the pickers will use.
    Engine::Random::InitState(seed);
    const float r = Engine::Random::value();
    Engine::Random::InitState(seed);
    const char picked = list.GetRandom();
    // The walk stops at the first entry whose running total reaches r * 4. For r = 0.2 that is
    // 0.8, within a's 1; for r = 0.5 it is 2, past a and the weightless b, so c is picked.
    EXPECT_EQ(picked, r * 4.0f <= 1.0f ? 'a' : 'c') << r;
    Engine::Random::InitState(seed);
    EXPECT_EQ(list.GetRandomOptimized(), picked);
    ++seen[picked];
  }
  EXPECT_EQ(seen.count('b'), 0u);
  EXPECT_GT(seen['c'], seen['a']);

  // The new weight replaces the old one: 5 + 0 + 3 = 8.
  list.SetEntry('a', 5.0f);
  EXPECT_FLOAT_EQ(list.Sum(), 8.0f);
  list.RemoveEntry('z');
  EXPECT_FLOAT_EQ(list.Sum(), 8.0f);
  // The total falls to 8 - 20 = -12.
  list.SetEntry('n', -20.0f);
  EXPECT_EQ(list.GetRandom(), '\0');  // a negative total draws nothing

  Lumora::WeightedList<char> empty;
  Engine::Random::InitState(3);
  const auto before = Engine::Random::GetState();
  EXPECT_EQ(empty.GetRandom(), '\0');
  EXPECT_NE(Engine::Random::GetState(), before);  // a total of 0 still draws
}

TEST(EnumChanceDistribution, ChancesAreARunningTotalAndFulfillTakesTheLastKey) {
  enum class Pick { None, First, Second, Third };
  Lumora::EnumChanceDistribution<Pick> d;
  // Without keys the second argument comes back, whether fulfill is set or not.
  EXPECT_EQ(d.Evaluate(0.1f, Pick::Third), Pick::Third);
  d.fulfill = true;
  EXPECT_EQ(d.Evaluate(0.1f, Pick::Third), Pick::Third);  // no keys at all
  d.keys = {Pick::First, Pick::Second, Pick::Third};
  // There is one value fewer than keys, so Third has no chance of its own. The running totals are
  // 0.2 and 0.5, and a number equal to a total still belongs to that key. Above 0.5 nothing
  // matches, unless fulfill hands the rest to the last key.
  d.values = {0.2f, 0.3f};
  d.fulfill = false;
  EXPECT_EQ(d.Evaluate(0.2f), Pick::First);
  EXPECT_EQ(d.Evaluate(0.5f), Pick::Second);
  EXPECT_EQ(d.Evaluate(0.9f), Pick::None);
  d.fulfill = true;
  EXPECT_EQ(d.Evaluate(0.9f), Pick::Third);
}

TEST(DoubleDictionary, InnerDictionariesAreMadeByTheReadersThatMayMakeThem) {
  Lumora::DoubleDictionary<std::string, int, float> d;
  float value = 1.0f;
  EXPECT_FALSE(d.ContainsKey("a", 1));
  EXPECT_FALSE(d.TryGetValue("a", 1, value));
  // A failed lookup overwrites the caller's variable with 0; it does not keep the old 1.
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(d.Count(), 0u);
  EXPECT_TRUE(d["a"].Empty());
  EXPECT_EQ(d.Count(), 1u);
  // The inner dictionary for b is made before the missing second key throws, so Count rises to 2
  // even though the call fails.
  EXPECT_THROW(d("b", 1), Lumora::KeyNotFoundError);
  EXPECT_EQ(d.Count(), 2u);
  d.Set("c", 1, 0.5f);
  d.Set("c", 2, 0.25f);
  d.Set("c", 2, 0.75f);
  EXPECT_EQ(d["c"].Count(), 2u);
  EXPECT_EQ(d("c", 2), 0.75f);
  d.Remove("c");
  EXPECT_FALSE(d.ContainsKey("c", 1));
}

TEST(DoubleDictionary, BothLevelsKeepTheOrderOfFirstStoring) {
  Lumora::DoubleDictionary<std::string, int, int> d;
  std::vector<std::string> firsts;
  // Neither level's keys are stored in sorted order, so a container that sorts its keys would fail
  // here.
  for (const char* key : {"taro", "matcha", "oolong", "jasmine", "brown sugar", "mango"}) {
    firsts.push_back(key);
    for (int second : {9, 3, 7, 1, 5}) d.Set(key, second, second * 10);
  }
  d.Set("taro", 3, 0);  // a new value keeps its place
  std::vector<std::string> keys;
  for (const auto& [key, inner] : d) keys.push_back(key);
  EXPECT_EQ(keys, firsts);
  std::vector<int> seconds;
  for (const auto& [key, value] : d["taro"]) seconds.push_back(key);
  EXPECT_EQ(seconds, (std::vector<int>{9, 3, 7, 1, 5}));
}

}  // namespace
