/*
 * Checks that a LazySequence can be walked repeatedly, with a fresh generator run for each walk,
 * while a bare Generator allows one pass only. The shared counter started records how often
 * CountTo's body has begun.
 */
#include "engine/base/lazy_sequence.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Engine::Generator;
using Engine::LazySequence;

int started = 0;

Generator<int> CountTo(int n) {
  // Counts runs of the body, not calls: calling a lazy coroutine only creates it.
  ++started;
  for (int i = 1; i <= n; ++i) co_yield i;
}

Generator<int> FailAfter(int n) {
  for (int i = 0; i < n; ++i) co_yield i;
  throw std::runtime_error("broken");
}

TEST(LazySequence, EachWalkRunsTheGeneratorAgain) {
  started = 0;
  LazySequence<int> numbers = LazySequence<int>::Of(&CountTo, 3);
  EXPECT_EQ(started, 0);  // lazy: nothing runs before the walk
  EXPECT_EQ(numbers.ToVector(), (std::vector<int>{1, 2, 3}));
  std::vector<int> again;
  for (int n : numbers) again.push_back(n);
  EXPECT_EQ(again, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(numbers.Count(), 3u);
  // ToVector, the loop and Count each made one full run.
  EXPECT_EQ(started, 3);

  // Stopping early ends the pass; the next walk starts over.
  for (int n : numbers) {
    if (n == 2) break;
  }
  // The abandoned pass stopped at 2, yet a new walk begins at 1.
  EXPECT_EQ(*numbers.begin(), 1);
}

TEST(LazySequence, FromContainerAndEmpty) {
  std::vector<std::string> words{"tea", "milk"};
  LazySequence<std::string> seq = LazySequence<std::string>::From(words);
  words.push_back("sugar");  // the sequence keeps its own copy
  EXPECT_EQ(seq.ToVector(), (std::vector<std::string>{"tea", "milk"}));
  EXPECT_EQ(seq.ToVector(), (std::vector<std::string>{"tea", "milk"}));
  EXPECT_EQ(LazySequence<int>().Count(), 0u);
  EXPECT_EQ(LazySequence<int>::Of(&CountTo, 0).Count(), 0u);
}

TEST(LazySequence, ErrorsInsideTheGeneratorReachTheWalker) {
  LazySequence<int> seq = LazySequence<int>::Of(&FailAfter, 2);
  std::vector<int> seen;
  EXPECT_THROW(
      {
        for (int n : seq) seen.push_back(n);
      },
      std::runtime_error);
  // Both values yielded before the throw arrived, so an error doesn't take back earlier items.
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));

  Generator<int> once = CountTo(2);
  for (int n : once) (void)n;
  // The loop used up this generator's only pass, so a second begin is refused.
  EXPECT_THROW(once.begin(), std::logic_error);
}

}  // namespace
