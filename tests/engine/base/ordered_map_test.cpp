/*
 * Checks a dictionary that iterates in insertion order, through erasure, updates, copies and many
 * removals. KeysOf turns the key view into a vector so that order can be compared in one step.
 */
#include "engine/base/ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Map = Engine::OrderedDictionary<std::string, int>;

std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const std::string& key : map.Keys()) keys.push_back(key);
  return keys;
}

TEST(OrderedDictionary, KeepsInsertionOrderThroughEraseAndUpdate) {
  Map map;
  // Each value is the count before its insertion, so the keys start with 0 to 4 in order, which
  // shows later which entries were overwritten.
  for (const char* key : {"level", "score", "win", "name", "time"}) map.Add(key, int(map.Count()));
  EXPECT_TRUE(map.Remove("score"));
  EXPECT_FALSE(map.Remove("score"));
  map["win"] = 42;  // an existing key keeps its place
  map.Set("name", 7);
  map["fresh"] = 1;     // a new one goes to the end
  map.Add("score", 9);  // a removed key comes back at the end
  EXPECT_EQ(KeysOf(map),
            (std::vector<std::string>{"level", "win", "name", "time", "fresh", "score"}));
  std::vector<int> values(map.Values().begin(), map.Values().end());
  EXPECT_EQ(values, (std::vector<int>{0, 42, 7, 4, 1, 9}));
  EXPECT_EQ(map.Count(), 6u);

  // Heavy churn still iterates in order.
  Map big;
  for (int i = 0; i < 1000; ++i) big.Add(std::to_string(i), i);
  for (int i = 0; i < 1000; i += 2) big.Remove(std::to_string(i));
  // Removing the even numbers leaves 1, 3, 5 and so on, so order holds only if each value is two
  // above the last.
  int expected = 1;
  for (const auto& [key, value] : big) {
    ASSERT_EQ(value, expected);
    expected += 2;
  }
}

TEST(OrderedDictionary, LookupsAndErrors) {
  Map map{{"a", 1}, {"b", 2}};
  int value = 0;
  EXPECT_TRUE(map.TryGetValue("b", value));
  EXPECT_EQ(value, 2);
  EXPECT_FALSE(map.TryGetValue("z", value));
  // A failed lookup leaves the output variable as it was, here still 2 from the hit before.
  EXPECT_EQ(value, 2);
  EXPECT_TRUE(map.ContainsKey("a"));
  EXPECT_EQ(map.Find("z"), nullptr);
  EXPECT_THROW(map.At("z"), std::out_of_range);
  EXPECT_THROW(map.Add("a", 5), std::invalid_argument);
  EXPECT_FALSE(map.TryAdd("a", 5));
  EXPECT_EQ(map.At("a"), 1);

  // A copy is independent and keeps the order.
  Map copy = map;
  // Removing and adding the same key moves it to the end of the copy, so shared storage would show
  // up in the original's order.
  copy.Remove("a");
  copy.Add("a", 3);
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"b", "a"}));
  map.Clear();
  EXPECT_TRUE(map.Empty());
  EXPECT_FALSE(map.ContainsKey("a"));
}

}  // namespace
