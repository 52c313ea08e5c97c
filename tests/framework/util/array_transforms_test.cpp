/*
 * Checks flipping of ordered maps, matching of two lists by key, duplicate and ratio queries, and
 * functions that reshape a sequence. The reshaping results are lazy, so the tests turn them into
 * vectors or count them before comparing, and one is walked twice to show that no state is left
 * between passes. Sources are small literals, apart from a generator that throws when it is read
 * too far.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/ordered_map.h"
#include "framework/util/array_transforms.h"

namespace {

using Engine::LazySequence;
using Engine::OrderedDictionary;
namespace AE = Lumora::ArrayExtensions;

// Lets a braced list be passed to templates that deduce their container type, which bare braces do
// not allow. Strings name the type, V<std::string>, since literals would deduce const char*.
template <class T>
std::vector<T> V(std::initializer_list<T> items) {
  return items;
}

TEST(ArrayTransforms, FlipAndFlipSafe) {
  const OrderedDictionary<char, int> unique{{'a', 1}, {'b', 2}};
  const auto flipped = AE::Flip(unique);
  EXPECT_EQ(flipped.Count(), 2u);
  EXPECT_EQ(*flipped.Find(1), 'a');
  EXPECT_EQ(*flipped.Find(2), 'b');

  const OrderedDictionary<char, int> shared{{'a', 1}, {'b', 1}, {'c', 2}};
  // 'a' and 'b' share the value 1, which cannot become a key twice, so Flip throws. FlipSafe keeps
  // the first key unless a chooser, given all keys of that value in order, returns another.
  EXPECT_THROW(AE::Flip(shared), std::invalid_argument);
  EXPECT_EQ(*AE::FlipSafe(shared).Find(1), 'a');
  const auto last = AE::FlipSafe(
      shared, std::function<char(const int&, const std::vector<char>&)>(
                  [](const int&, const std::vector<char>& keys) { return keys.back(); }));
  EXPECT_EQ(*last.Find(1), 'b');
  EXPECT_EQ(*last.Find(2), 'c');
}

TEST(ArrayTransforms, MatchTakesTheFirstItemOfEachKey) {
  // Items of the second sequence keyed by their first letter, of the first by themselves.
  const std::vector<std::string> wanted{"x", "y", "x", "z"};
  const std::vector<std::string> offered{"xa", "xb", "ya"};
  int keyCalls = 0;
  const auto matched = AE::Match(
      wanted, offered, [&](const std::string& s) { return ++keyCalls, s; },
      [](const std::string& s) { return s.substr(0, 1); });
  EXPECT_EQ(keyCalls, 4) << "a key for every occurrence";
  // Four wanted items make three entries because "x" occurs twice. Its value is "xa", the first
  // offered item with that key, and "xb" is passed over.
  ASSERT_EQ(matched.Count(), 3u);
  EXPECT_EQ(*matched.Find("x"), "xa");
  EXPECT_EQ(*matched.Find("y"), "ya");
  EXPECT_EQ(*matched.Find("z"), "") << "no match gives the default value";
}

TEST(ArrayTransforms, DuplicatesAndRatios) {
  EXPECT_FALSE(AE::HasDuplicate(std::vector<int>{}));
  EXPECT_FALSE(AE::HasDuplicate(V({1, 2, 3})));
  // Stops at the repeat: the item after it is never read.
  auto failing = LazySequence<int>([]() {
    return []() -> Engine::Generator<int> {
      co_yield 1;
      co_yield 2;
      co_yield 1;
      throw std::runtime_error("read too far");
    }();
  });
  EXPECT_TRUE(AE::HasDuplicate(failing));

  const std::function<bool(const int&)> odd = [](const int& i) { return i % 2 != 0; };
  EXPECT_FLOAT_EQ(AE::RatioOf(V({1, 2, 3}), odd), 0.6666667f);
  EXPECT_FLOAT_EQ(AE::RatioOf(V({1, 2, 3}), odd, 2), 0.67f);
  EXPECT_FLOAT_EQ(AE::RatioOf(V({1, 2, 2, 2, 2, 2, 2, 2}), odd, 2), 0.12f) << "0.125 to even";
  // Both items are odd, yet the ratio is 0: an empty predicate counts as matching nothing.
  EXPECT_FLOAT_EQ(AE::RatioOf(V({1, 3}), {}), 0.0f);
  // An empty source divides zero by zero, so the answer is NaN and callers have to test for it.
  EXPECT_TRUE(std::isnan(AE::RatioOf(std::vector<int>{}, odd)));
  EXPECT_THROW(AE::RatioOf(V({1}), odd, 16), std::out_of_range);
}

TEST(ArrayTransforms, LazyShapers) {
  // Each item after the first is passed with the one before it, so three items give two results
  // and a single item gives none. The braces build a string of two characters; parentheses would
  // mean a count and a character.
  const auto pairs = AE::ChainPair(V({'a', 'b', 'c'}), [](char cur, char prev) {
    return std::string{cur, prev};
  });
  EXPECT_EQ(pairs.ToVector(), V<std::string>({"ba", "cb"}));
  EXPECT_EQ(pairs.ToVector(), V<std::string>({"ba", "cb"})) << "a second pass starts afresh";
  EXPECT_EQ(AE::ChainPair(V({'a'}), [](char a, char) { return a; }).Count(), 0u);

  const std::vector<std::vector<int>> rows{{1, 2, 3}, {}, {4}};
  // Takes the first item of every row, then the second, and so on: 1 and 4, then 2, then 3. Rows
  // that are empty or used up are skipped.
  EXPECT_EQ(AE::LoopAcross(rows).ToVector(), V({1, 4, 2, 3}));
  EXPECT_EQ(AE::LoopAcross(std::vector<std::vector<int>>{}).Count(), 0u);

  // Moves the first count items behind the rest. A count of 0, a negative one or one beyond the
  // length leaves the order alone.
  for (auto [count, expected] :
       std::vector<std::pair<int, std::vector<int>>>{{2, {3, 4, 5, 1, 2}},
                                                     {0, {1, 2, 3, 4, 5}},
                                                     {-1, {1, 2, 3, 4, 5}},
                                                     {9, {1, 2, 3, 4, 5}}}) {
    EXPECT_EQ(AE::SendToBack(V({1, 2, 3, 4, 5}), count).ToVector(), expected) << count;
  }
}

std::vector<std::vector<int>> Chunks(const LazySequence<LazySequence<int>>& split) {
  std::vector<std::vector<int>> out;
  // Reads a chunk to its end before stepping to the next, the order needed when chunks are drawn
  // from one shared pass.
  for (const auto& chunk : split) out.push_back(chunk.ToVector());
  return out;
}

TEST(ArrayTransforms, SplitsShareOnePass) {
  using Rows = std::vector<std::vector<int>>;
  EXPECT_EQ(Chunks(AE::SplitEvery(V({1, 2, 3, 4, 5}), 2)), (Rows{{1, 2}, {3, 4}, {5}}));
  // A chunk size of 0 or less acts as 1, so the split still moves forward.
  EXPECT_EQ(Chunks(AE::SplitEvery(V({1, 2, 3}), 0)), (Rows{{1}, {2}, {3}}));
  EXPECT_EQ(Chunks(AE::SplitEvery(V({1, 2}), -3)), (Rows{{1}, {2}}));
  EXPECT_TRUE(Chunks(AE::SplitEvery(std::vector<int>{}, 2)).empty());

  auto even = [](const int& i) { return i % 2 == 0; };
  // A match opens a new chunk and belongs to it: 2 starts {2, 3}. A match on the very first item
  // does not leave an empty chunk in front.
  EXPECT_EQ(Chunks(AE::SplitWhere(V({1, 2, 3, 4, 5}), even)), (Rows{{1}, {2, 3}, {4, 5}}));
  EXPECT_EQ(Chunks(AE::SplitWhere(V({2, 4, 6}), even)), (Rows{{2}, {4}, {6}}));
}

}  // namespace
