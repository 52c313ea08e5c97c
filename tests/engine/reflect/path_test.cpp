/*
 * Resolves text paths such as cups[1].size against a borrowed Drink and compares what they reach
 * with the same C++ expression. FollowPath reads and SetPath writes; both tests borrow the
 * fixture's Drink as root, so a write shows up in its own fields. The fixture fills that Drink
 * afresh before each test.
 */
#include "engine/reflect/path.h"

#include <gtest/gtest.h>

#include "sample_types.h"

namespace {

using namespace Engine;
using Sample::Cup;
using Sample::Sugar;

class PathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Sample::RegisterTypes();
    drink.name = "Taro";
    drink.cups = {Cup{1}, Cup{2}, Cup{3}};
    drink.stock = {{Sugar::Low, 4}};
    drink.prices.Add("large", 9);
    drink.extras.push_back(std::make_shared<Sample::Tea>());
  }
  Sample::Drink drink;
};

TEST_F(PathTest, FollowsMembersIndexesAndKeys) {
  const Value root = Value::Borrow(drink);
  EXPECT_EQ(FollowPath(root, "").Address(), &drink);
  EXPECT_EQ(FollowPath(root, "name").As<std::string>(), "Taro");
  EXPECT_EQ(FollowPath(root, "cups[1].size").As<int>(), 2);
  EXPECT_EQ(FollowPath(root, "stock[Low]").As<int>(), 4);
  EXPECT_EQ(FollowPath(root, "prices[large]").As<int>(), 9);
  // The element's static type is Drink, but steep belongs to Tea, so the step must go by the
  // record's dynamic type.
  EXPECT_EQ(FollowPath(root, "extras[0].steep").As<int>(), 3);
  EXPECT_EQ(FollowPath(root, "Label").As<std::string>(), "Taro");  // a property
  EXPECT_EQ(FollowPath(root, "cups").GetType()->Kind(), TypeKind::List);

  // A field reached by the path writes through.
  FollowPath(root, "cups[2].size").Assign(Value::From(5));
  EXPECT_EQ(drink.cups[2].size, 5);

  // With three cups, index 3 is one past the end. Full is a Sugar without an entry in stock, while
  // Salty is no Sugar at all.
  for (const char* bad : {"nope", "cups[3]", "cups[x]", "stock[Full]", "stock[Salty]", "name[0]",
                          "cups.size", "cups[1", ".name", "name.", "OnServed.x"}) {
    EXPECT_THROW(FollowPath(root, bad), ReflectionError) << bad;
  }
  drink.extras[0] = nullptr;
  EXPECT_THROW(FollowPath(root, "extras[0].steep"), ReflectionError);
}

TEST_F(PathTest, SetsFieldsPropertiesElementsAndEntries) {
  const Value root = Value::Borrow(drink);
  SetPath(root, "cups[0].sugar", Value::From("Half"));
  SetPath(root, "cups[1]", Value::From(Cup{7}));
  // Setting adds the missing key, where following the same path throws.
  SetPath(root, "stock[Full]", Value::From(2));
  SetPath(root, "Volume", Value::From(330));
  SetPath(root, "extras[0].name", Value::From("Oolong"));
  EXPECT_EQ(drink.cups[0].sugar, Sugar::Half);
  EXPECT_EQ(drink.cups[1].size, 7);
  EXPECT_EQ(drink.stock[Sugar::Full], 2);
  EXPECT_EQ(drink.Volume(), 330);
  EXPECT_EQ(drink.extras[0]->name, "Oolong");
  EXPECT_THROW(SetPath(root, "cups[9]", Value::From(Cup{})), ReflectionError);
  // Label has no setter, and an empty path names no member to set.
  EXPECT_THROW(SetPath(root, "Label", Value::From("x")), ReflectionError);
  EXPECT_THROW(SetPath(root, "", Value::From(1)), ReflectionError);
}

}  // namespace
