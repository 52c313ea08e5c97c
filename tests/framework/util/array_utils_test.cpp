/*
 * Checks the cached lists, small sequence builders, the moving of one element within a list and
 * the nested walk over levels with the permutations and combinations of such levels. The cached
 * lists live in state shared by the whole program and are found by key, so their test resets them
 * before and after. The nested walk goes depth first, taking one item per level, and reports a
 * branch when it has passed the last level.
 */
#include "framework/util/array_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace AU = Lumora::ArrayUtils;

TEST(ArrayUtils, CachedListsAreReusedPerKeyAndType) {
  AU::ResetCachedLists();
  auto& first = AU::ToCachedList(std::vector<int>{1, 2, 3}, 41);
  auto& second = AU::ToCachedList(std::vector<int>{7}, 41);
  // Both names refer to one list, so first now reads {7} as well. A caller has to be done with a
  // cached list before asking for the same key again.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second, std::vector<int>{7});
  EXPECT_NE(&AU::ToCachedList(std::vector<int>{7}, 42), &second) << "keys do not share";

  // Another element type under the key replaces the list.
  auto& words = AU::ToCachedList(std::vector<std::string>{"a"}, 41);
  EXPECT_EQ(words, std::vector<std::string>{"a"});
  auto& again = AU::ToCachedList(std::vector<int>{}, 41);
  EXPECT_TRUE(again.empty());
  AU::ResetCachedLists();
}

TEST(ArrayUtils, SequenceBuilders) {
  const std::vector<char> items{'a', 'b', 'c', 'd'};
  AU::Iteration walk(items);
  walk.MoveNext();
  walk.MoveNext();  // standing on b
  // Copying starts after the current item, so b itself is left out; an iteration that has not
  // moved yet gives the whole list.
  EXPECT_EQ(AU::ToList(walk), (std::vector<char>{'c', 'd'}));
  AU::Iteration fresh(items);
  EXPECT_EQ(AU::ToList(fresh), items);

  EXPECT_EQ(AU::UnitEnumerable(5).ToVector(), std::vector<int>{5});
  EXPECT_EQ(AU::ParamsEnumerable(1, 2, 3).ToVector(), (std::vector<int>{1, 2, 3}));
  auto shared = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
  const auto live = AU::ParamsEnumerable(std::shared_ptr<const std::vector<int>>(shared));
  (*shared)[1] = 9;
  EXPECT_EQ(live.ToVector(), (std::vector<int>{1, 9})) << "read when walked";
}

TEST(ArrayUtils, ShiftMovesOneElement) {
  using L = std::vector<char>;
  // newIndex is the place after the move: 0 to 2 turns abcd into bcad. The list's size is also
  // accepted and means the end, so 4 and 3 give the same result. Beyond that the call returns
  // false and leaves the list alone, unless clamped pulls newIndex into range.
  struct Case {
    L list;
    int index, newIndex;
    bool clamped, moved;
    L after;
  };
  const L abcd{'a', 'b', 'c', 'd'};
  const std::vector<Case> cases{
      {abcd, 0, 2, false, true, {'b', 'c', 'a', 'd'}},
      {abcd, 1, 4, false, true, {'a', 'c', 'd', 'b'}},
      {abcd, 1, 3, false, true, {'a', 'c', 'd', 'b'}},
      {abcd, 1, 5, false, false, abcd},
      {abcd, 1, -1, false, false, abcd},
      {abcd, 1, 1, true, false, abcd},
      {abcd, -1, 2, false, false, abcd},
      {abcd, 4, 2, false, false, abcd},
      {{'a', 'b', 'c'}, 2, -1, true, true, {'c', 'a', 'b'}},
      {{'a', 'b', 'c'}, 0, 9, true, true, {'b', 'c', 'a'}},
  };
  // Copied because Shift edits the list in place.
  for (Case c : cases) {
    EXPECT_EQ(AU::Shift(c.list, c.index, c.newIndex, c.clamped), c.moved)
        << c.index << " -> " << c.newIndex;
    EXPECT_EQ(c.list, c.after) << c.index << " -> " << c.newIndex;
  }
}

TEST(ArrayUtils, NestedWalkVisitsOneItemPerLevel) {
  const std::vector<std::vector<char>> levels{{'a', 'b'}, {'x', 'y'}};
  std::string items;
  std::vector<std::string> branches;
  AU::ForNested(levels, {[&](const char& c) { items += c; }},
                {[&](const std::vector<char>& branch) {
                  branches.emplace_back(branch.rbegin(), branch.rend());  // top first
                }});
  // The item callback runs on entering an item: a, then x and y below it, then b and the same two
  // again.
  EXPECT_EQ(items, "axybxy");
  EXPECT_EQ(branches, (std::vector<std::string>{"xa", "ya", "xb", "yb"}));

  int calls = 0;
  std::size_t depth = 9;
  const std::function<void(const std::vector<char>&)> count = [&](const std::vector<char>& b) {
    ++calls, depth = b.size();
  };
  // With no levels there is one branch, the empty one, so the callback runs once with depth 0.
  AU::ForNested(std::vector<std::vector<char>>{}, {}, count);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(depth, 0u);
  AU::ForNested(std::vector<std::vector<char>>{{'a'}, {}}, {}, count);
  EXPECT_EQ(calls, 1) << "an empty level ends its branch";

  using Lists = std::vector<std::vector<int>>;
  EXPECT_EQ(AU::Permutations(Lists{{1, 2}, {3, 4}}), (Lists{{3, 1}, {4, 1}, {3, 2}, {4, 2}}));
  EXPECT_EQ(AU::Permutations(Lists{}), (Lists{{}}));
  // The four branches hold 1 and 2 in both orders, which count as one combination. Items within a
  // combination come out ascending, as {1, 2} from {3, 1} and {2} shows.
  EXPECT_EQ(AU::Combinations(Lists{{1, 2}, {1, 2}}), (Lists{{1, 1}, {1, 2}, {2, 2}}));
  EXPECT_EQ(AU::Combinations(Lists{{3, 1}, {2}}), (Lists{{2, 3}, {1, 2}}));
}

}  // namespace
