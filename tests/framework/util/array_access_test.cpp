/*
 * Checks element lookup by mapped index, dictionary lookups with fallbacks, and uniform or seeded
 * picks and shuffles, on vectors as well as lazy sequences. Uniform picks draw from the global
 * Engine::Random state, while seeded ones sort by the hash of a seed text and so give the same
 * answer whatever that state is. Shuffles come back as optionals, absent for an empty source, and
 * otherwise hold a lazy sequence that is ordered again on each walk. Such an order refers to the
 * vector it was made from, so that vector has to outlive it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/lazy_sequence.h"
#include "engine/base/random.h"
#include "framework/util/array_extensions.h"
#include "framework/util/array_seeded_picks.h"

namespace {

using Engine::LazySequence;
namespace AE = Lumora::ArrayExtensions;

const std::vector<char> kAbc{'a', 'b', 'c'};
const std::vector<char> kAbcd{'a', 'b', 'c', 'd'};
// The same items read as a sequence: counted, then walked again.
LazySequence<char> Seq(std::vector<char> items) { return LazySequence<char>::From(items); }

TEST(ArrayAccess, IndexMappingsOnListsAndSequences) {
  EXPECT_EQ(AE::TryGet(kAbc, 3, 'x'), 'x');
  EXPECT_EQ(AE::TryGet(kAbc, -1, 'x'), 'x');
  EXPECT_EQ(AE::TryGet(kAbc, 0, 'x'), 'a');
  // With no fallback argument a miss gives the value-initialised element.
  EXPECT_EQ(AE::TryGet(std::vector<int>{}, 0), 0);

  struct Case {
    int index;
    char clamped, repeat;
  };
  // Clamping sends an index to the nearer end. Repeating takes the remainder and lifts it to be
  // non-negative: 7 gives 7 - 2 * 3 = 1, 'b', and -4 gives -4 + 2 * 3 = 2, 'c', where the plain %
  // of C++ would leave -1.
  for (const Case& c :
       {Case{7, 'c', 'b'}, Case{-2, 'a', 'b'}, Case{-1, 'a', 'c'}, Case{3, 'c', 'a'},
        Case{4, 'c', 'b'}, Case{-3, 'a', 'a'}, Case{-4, 'a', 'c'}}) {
    EXPECT_EQ(AE::GetClamped(kAbc, c.index), c.clamped) << c.index;
    EXPECT_EQ(AE::GetRepeat(kAbc, c.index), c.repeat) << c.index;
    EXPECT_EQ(AE::GetClamped(Seq(kAbc), c.index), c.clamped) << c.index;
    EXPECT_EQ(AE::GetRepeat(Seq(kAbc), c.index), c.repeat) << c.index;
  }

  // The ends are not doubled when the walk turns, so four items have a period of 2 * (4 - 1) = 6:
  // index 4 is back on 'c' and index 6 on 'a'.
  const std::string pingPong = "abcdcbab";
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(AE::GetPingPong(kAbcd, i), pingPong[i]) << i;
    EXPECT_EQ(AE::GetPingPong(Seq(kAbcd), i), pingPong[i]) << i;
  }
  // Negative indices mirror about 0: -1 reads item 1 and -3 reads item 3.
  EXPECT_EQ(AE::GetPingPong(kAbcd, -1), 'b');
  EXPECT_EQ(AE::GetPingPong(kAbcd, -3), 'd');
  // For a single item the period 2 * (1 - 1) is 0, so it needs its own case before any remainder
  // is taken.
  for (int i : {-5, 0, 3, 40}) EXPECT_EQ(AE::GetPingPong(std::vector<char>{'z'}, i), 'z');
}

TEST(ArrayAccess, EmptyListsThrowWhereSequencesGiveTheDefault) {
  const std::vector<int> empty;
  EXPECT_THROW(AE::GetClamped(empty, 0), std::out_of_range);
  EXPECT_THROW(AE::GetRepeat(empty, 2), std::out_of_range);
  EXPECT_THROW(AE::GetPingPong(empty, 1), std::out_of_range);
  const LazySequence<int> none;
  EXPECT_EQ(AE::GetClamped(none, 0), 0);
  EXPECT_EQ(AE::GetRepeat(none, 2), 0);
  EXPECT_EQ(AE::GetPingPong(none, 1), 0);
}

TEST(ArrayAccess, DictionaryLookups) {
  const std::unordered_map<int, std::string> dict{{1, "one"}};
  EXPECT_EQ(AE::GetOrDefault(dict, 1, std::string("x")), "one");
  EXPECT_EQ(AE::GetOrDefault(dict, 2, std::string("x")), "x");
  EXPECT_EQ(AE::GetOrDefault(dict, 2), "");
  int calls = 0;
  // Counts its calls, to show that the fallback runs for a missing key and not for one that is
  // found.
  auto fallback = [&]() { return ++calls, std::string("made"); };
  EXPECT_EQ(AE::GetOrDefaultFunc(dict, 1, {fallback}), "one");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(AE::GetOrDefaultFunc(dict, 5, {fallback}), "made");
  EXPECT_EQ(calls, 1);
  // With no function given, a missing key yields the default of the value type.
  EXPECT_EQ(AE::GetOrDefaultFunc(std::map<int, bool>{}, 5), false);
}

TEST(ArrayAccess, UniformPicksDrawOnceAndReachEveryItem) {
  Engine::Random::InitState(7);
  // Comparing the whole generator state shows that a null or empty source consumes no random
  // number, which would shift all later draws.
  const auto before = Engine::Random::GetState();
  const std::vector<float>* missing = nullptr;
  EXPECT_EQ(AE::GetRandom(missing), 0.0f);
  EXPECT_EQ(AE::GetRandom(std::vector<float>{}), 0.0f);
  EXPECT_EQ(Engine::Random::GetState(), before) << "no draw for nothing to pick";
  EXPECT_EQ(AE::GetRandom(std::vector<char>{'x'}), 'x');

  std::map<char, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[AE::GetRandom(std::vector<char>{'a', 'b'})];
  // The count of 'a' has a standard deviation of sqrt(2000 * 0.25), about 22, so a margin of 120
  // is wide for a fair pick yet catches a skewed one.
  EXPECT_NEAR(seen['a'], 1000, 120);
  EXPECT_NEAR(seen['b'], 1000, 120);

  std::map<double, int> fromSequence;
  const auto doubles = LazySequence<double>::From(std::vector<double>{1.5, 2.5, 3.5});
  for (int i = 0; i < 300; ++i) ++fromSequence[AE::GetRandom(doubles)];
  EXPECT_EQ(fromSequence.size(), 3u);
  EXPECT_EQ(AE::GetRandom(LazySequence<double>()), 0.0);
}

// Each item is its own seed text, so the orders expected below follow from the hashes of the words
// and not from their places.
const AE::SeedFunc<std::string> kOwnText = [](const std::string& s) { return s; };

TEST(ArrayAccess, SeededPicksDependOnlyOnTheSeedTexts) {
  const std::vector<std::string> items{"pearl", "jelly", "foam", "taro"};
  const std::string pick = AE::GetRandom(items, kOwnText);
  // Reseeding between two equal picks shows that the seeded pick does not follow the global
  // generator.
  Engine::Random::InitState(1);
  EXPECT_EQ(AE::GetRandom(items, kOwnText), pick);
  const std::vector<std::string> swapped{"jelly", "pearl", "taro", "foam"};
  EXPECT_EQ(AE::GetRandom(swapped, kOwnText), pick);
  // Ordered by SHA-256 text: jelly 22d8..., pearl 26e3..., foam 8cc2..., taro 8ff5....
  EXPECT_EQ(pick, "jelly");
  EXPECT_EQ(AE::SeededShuffle(items, kOwnText)->ToVector(),
            (std::vector<std::string>{"jelly", "pearl", "foam", "taro"}));

  // Equal seed texts keep the source order; nullopt falls back to the item's own hash.
  const AE::SeedFunc<std::string> same = [](const std::string&) { return std::string("k"); };
  // All keys tie here, so the sort has to be stable for the first item to win.
  EXPECT_EQ(AE::GetRandom(items, same), "pearl");
  const AE::SeedFunc<int> none = [](const int&) { return std::nullopt; };
  const std::vector<int> numbers{5, 9, 2};
  EXPECT_EQ(AE::GetRandom(numbers, none), AE::GetRandom(numbers, AE::SeedFunc<int>{}));

  const AE::IndexedSeedFunc<std::string> byPosition = [](const std::string&, int i) {
    return std::to_string(i);
  };
  // Position 3 hashes lowest ("3" is 4e07...), whatever stands there.
  EXPECT_EQ(AE::GetRandom(items, byPosition), "taro");
  // The two lists hold the same words, but the seed now depends on the position, so the answer is
  // whatever is fourth.
  EXPECT_EQ(AE::GetRandom(swapped, byPosition), "foam");
}

TEST(ArrayAccess, SeededOrdersAreLazyAndAbsentForNothing) {
  EXPECT_FALSE(AE::SeededShuffle(std::vector<std::string>{}, kOwnText).has_value());
  EXPECT_FALSE(AE::GetRandom(std::vector<std::string>{}, 2, kOwnText).has_value());
  const std::vector<std::string> items{"a", "b", "c"};
  // Asking for zero items from a filled list gives a present but empty order; absence is kept for
  // an empty source.
  EXPECT_EQ(AE::GetRandom(items, 0, kOwnText)->Count(), 0u);
  const auto firstTwo = AE::GetRandom(items, 2, kOwnText)->ToVector();
  const auto all = AE::SeededShuffle(items, kOwnText)->ToVector();
  // Taking two items gives the start of the full seeded order, not a separate draw.
  EXPECT_EQ(firstTwo, std::vector<std::string>(all.begin(), all.begin() + 2));

  // Every pass orders the source as it is then.
  auto source = std::make_shared<std::vector<std::string>>(items);
  // The inner coroutine takes the pointer as a parameter because parameters are copied into the
  // coroutine frame. A capture would live in the temporary lambda, which is gone before a later
  // resume reads it.
  auto live = LazySequence<std::string>([source]() {
    return [](std::shared_ptr<std::vector<std::string>> s) -> Engine::Generator<std::string> {
      for (const auto& x : *s) co_yield x;
    }(source);
  });
  const auto shuffled = AE::SeededShuffle(live, kOwnText);
  source->push_back("0");
  // The item added after the shuffle was made is counted, 3 + 1.
  EXPECT_EQ(shuffled->Count(), 4u);
  // A container too: the orders refer to it rather than to a copy.
  std::vector<std::string> kept = items;
  // The push_back below may move the elements, so an order has to refer to the vector itself and
  // not to iterators or element addresses taken now.
  const auto seeded = AE::SeededShuffle(kept, kOwnText);
  const auto firstOne = AE::GetRandom(kept, 1, kOwnText);
  const auto random = AE::RandomShuffle(kept);
  kept.push_back("jelly");  // 22d8..., before c 2e7d..., b 3e23... and a ca97...
  EXPECT_EQ(seeded->ToVector(), (std::vector<std::string>{"jelly", "c", "b", "a"}));
  EXPECT_EQ(firstOne->ToVector(), (std::vector<std::string>{"jelly"}));
  EXPECT_EQ(random->Count(), 4u);
}

TEST(ArrayAccess, ANullItemNeedsASeedTextOnlyWhereItsOwnHashWouldDo) {
  const int pearl = 1;
  const std::vector<const int*> items{nullptr, &pearl};
  // The function is handed the null item as well, so it has to test the pointer itself.
  const AE::SeedFunc<const int*> named = [](const int* const& p) {
    return std::optional<std::string>(p ? "pearl" : "empty");
  };
  EXPECT_EQ(AE::SeededShuffle(items, named)->Count(), 2u);
  const AE::IndexedSeedFunc<const int*> placed = [](const int* const&, int i) {
    return std::optional<std::string>(std::to_string(i));
  };
  EXPECT_EQ(AE::GetRandom(items, placed), nullptr);  // "0" sorts before "1"
  // Without a seed function the item's own hash is needed, and a null item is refused with an
  // exception.
  EXPECT_THROW(AE::GetRandom(items, AE::SeedFunc<const int*>{}), std::invalid_argument);
}

TEST(ArrayAccess, RandomShuffleDrawsAFreshOrderEachPass) {
  EXPECT_FALSE(AE::RandomShuffle(std::vector<int>{}).has_value());
  std::vector<int> items(20);
  for (int i = 0; i < 20; ++i) items[i] = i;
  const auto shuffled = AE::RandomShuffle(items);
  auto first = shuffled->ToVector();
  auto second = shuffled->ToVector();
  // Twenty items have about 2.4e18 orders, so two equal passes are not a practical concern.
  EXPECT_NE(first, second);
  std::sort(first.begin(), first.end());
  // The sorted pass equals the source as it stands, so nothing was lost or doubled and the source
  // itself was not reordered.
  EXPECT_EQ(first, items);
}

}  // namespace
