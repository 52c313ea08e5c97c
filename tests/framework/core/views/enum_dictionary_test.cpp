/*
 * Checks a dictionary that stores a plain list of items and pairs them by position with the values
 * of an enum, sorted by number. The enums have to be described to the type system first, so each
 * test begins with Describe. The tests cover values declared out of order, negative and repeated
 * numbers, and lists that are shorter or longer than the enum.
 */
#include "framework/core/views/enum_dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/type_builder.h"

namespace EnumTesting {

enum class Pair { A = 0, B = 1 };
// Declared as 0, 5, 2, so declaration order and number order disagree about which item belongs to
// Far.
enum class Spread { First = 0, Far = 5, Middle = 2 };
enum class Signed { Low = -1, Zero = 0, Alias = 0, Two = 2 };

// Registers the names and numbers that the keys are built from. Each test calls it, so none
// depends on another having run first.
void Describe() {
  Engine::TypeBuilder<Pair>().Entry("A", Pair::A).Entry("B", Pair::B);
  Engine::TypeBuilder<Spread>()
      .Entry("First", Spread::First)
      .Entry("Far", Spread::Far)
      .Entry("Middle", Spread::Middle);
  Engine::TypeBuilder<Signed>()
      .Entry("Low", Signed::Low)
      .Entry("Zero", Signed::Zero)
      .Entry("Alias", Signed::Alias)
      .Entry("Two", Signed::Two);
}

TEST(EnumDictionaryTest, ItemsFollowTheValuesInNumberOrder) {
  Describe();
  Lumora::EnumDictionary<Pair, std::string> pair;
  pair.items = {"x", "y"};
  EXPECT_EQ(pair.Get(Pair::B), "y");
  EXPECT_EQ(pair[Pair::A], "x");
  EXPECT_EQ(pair.Count(), 2);
  // Content fills the items by member name.
  const Engine::Type& type = Engine::TypeOf<Lumora::EnumDictionary<Pair, std::string>>();
  EXPECT_NE(type.FindMember("items"), nullptr);
  EXPECT_TRUE(type.IsGeneric());
  std::vector<std::pair<Pair, std::string>> walked;
  for (auto entry : pair.Pairs()) walked.push_back(entry);
  EXPECT_EQ(walked, (std::vector<std::pair<Pair, std::string>>{{Pair::A, "x"}, {Pair::B, "y"}}));

  Lumora::EnumDictionary<Spread, int> spread;
  // By number the keys are First 0, Middle 2 and Far 5, so the third item, 50, belongs to Far
  // although Far is declared second.
  spread.items = {10, 20, 50};
  EXPECT_EQ(spread.Keys(), (std::vector<Spread>{Spread::First, Spread::Middle, Spread::Far}));
  EXPECT_EQ(spread.Get(Spread::Far), 50);
  EXPECT_EQ(spread.Get(Spread::Middle), 20);
}

TEST(EnumDictionaryTest, NumbersSortUnsignedAndANumberWithTwoNamesTakesTwoItems) {
  Describe();
  // In number order, compared as unsigned: Zero and Alias (0), Two, then Low (-1).
  Lumora::EnumDictionary<Signed, std::string> signs;
  signs.items = {"zero", "alias", "two", "low"};
  EXPECT_EQ(signs.Keys(),
            (std::vector<Signed>{Signed::Zero, Signed::Zero, Signed::Two, Signed::Low}));
  EXPECT_EQ(signs.Get(Signed::Alias), "zero");  // a number finds its first item
  EXPECT_EQ(signs.Get(Signed::Two), "two");
  EXPECT_EQ(signs.Get(Signed::Low), "low");
  // No name has the number 1, so the lookup throws instead of returning a neighbour.
  EXPECT_THROW(signs.Get(static_cast<Signed>(1)), std::out_of_range);
}

TEST(EnumDictionaryTest, CountIsTheItemsAndLimitsThrow) {
  Describe();
  Lumora::EnumDictionary<Spread, int> spread;
  // Two items for three values: Middle is second by number and gets 2, while Far would need a
  // third item and throws. The number 3 is not in the enum and throws the same error.
  spread.items = {1, 2};
  EXPECT_EQ(spread.Count(), 2);
  EXPECT_EQ(spread.Get(Spread::Middle), 2);
  EXPECT_THROW(spread.Get(Spread::Far), std::out_of_range);
  EXPECT_THROW(spread.Get(static_cast<Spread>(3)), std::out_of_range);
  spread.items = {1, 2, 3, 4};
  EXPECT_EQ(spread.Count(), 4);
  int walked = 0;
  for (auto entry : spread.Pairs()) walked += entry.second;
  EXPECT_EQ(walked, 6);  // one pair per value; the extra item is not reached
  auto enumerator = spread.GetEnumerator();
  EXPECT_TRUE(enumerator.MoveNext());
  // The enumerator only goes forward; a new walk needs a new enumerator.
  EXPECT_THROW(enumerator.Reset(), std::logic_error);
}

}  // namespace EnumTesting
