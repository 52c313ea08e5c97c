// Tagged records sort by their tags.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/components/mechanics/tagged_object.h"

namespace {

// The sort relies on the records' own less-than, so tags b, a, c end up as a, b, c.
TEST(TaggedObject, TextTagsSortInTheCulturesOrderAndUntaggedOthersCompareEqual) {
  std::vector<Lumora::TaggedObject<int>> records(3);
  records[0].tag = "b";
  records[1].tag = "a";
  records[2].tag = "c";
  std::stable_sort(records.begin(), records.end());
  EXPECT_EQ(*records[0].tag, "a");
  EXPECT_EQ(*records[2].tag, "c");
  Lumora::TaggedObject<int> untagged;
  // An unset tag on the argument side compares as equal, and so does null. On the receiving side
  // an unset tag throws instead, so swapping the operands changes the outcome.
  EXPECT_EQ(records[0].CompareTo(&untagged), 0);
  EXPECT_EQ(records[0].CompareTo(nullptr), 0);
  EXPECT_THROW(untagged.CompareTo(&records[0]), std::logic_error);
}

TEST(TaggedObject, EnumTagsCompareByNumberAndTakeOnlyTheirOwnKind) {
  enum class Size { Small, Medium, Large };
  enum class Other { X = 9 };
  Lumora::EnumTaggedObject<Size, int> big, small;
  big.tag = Size::Large;
  EXPECT_GT(big.CompareTo(&small), 0);
  // A value of another enum type is ignored, not cast, so the 9 does not reach the tag.
  big.setTagValue(std::any(Other::X));
  EXPECT_EQ(big.tag, Size::Large);
  big.setTagValue(std::any(Size::Medium));
  EXPECT_EQ(big.tag, Size::Medium);
  EXPECT_EQ(*big.tagValue(), 1);
}

}  // namespace
