/*
 * Checks that lists, dictionaries and functions can be read and edited through reflection alone. A
 * Value holds or borrows an object, and its Type offers the operations, which take the container
 * as their first argument. Most tests write through one side and look at the other, for example
 * changing a list through its Type and reading the plain vector. Whether a Value borrows or copies
 * decides if a write reaches the original.
 */
#include <gtest/gtest.h>

#include "engine/reflect/bool_list.h"
#include "engine/reflect/value.h"
#include "sample_types.h"

namespace {

using namespace Engine;
using Sample::Cup;
using Sample::Drink;
using Sample::Sugar;

// The root borrows drink before SetUp has filled it, which works because a borrowed Value refers
// to the object itself and not to its contents at that moment. For the same reason drink is
// declared first. SetUp registers the types before any member is looked up, and it does so again
// for each test.
class ContainersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Sample::RegisterTypes();
    drink.cups = {Cup{1}, Cup{2}, Cup{3}};
    drink.stock = {{Sugar::Low, 4}, {Sugar::Full, 9}};
  }
  // Follows one member, as an address path does: `drink.name`.
  Value Step(const Value& from, std::string_view member) const {
    // Address gives a Value that borrows the member, where Get would give a copy. FindMember
    // returns null for an unknown name, so callers must pass a member that exists.
    return from.GetType()->FindMember(member)->Address(from);
  }

  Drink drink;
  Value root = Value::Borrow(drink);
};

TEST_F(ContainersTest, PathsThroughListElementsWriteThrough) {
  // drink.cups[2].size = 5
  const Value cups = Step(root, "cups");
  const Type& list = *cups.GetType();
  EXPECT_EQ(list.Kind(), TypeKind::List);
  EXPECT_EQ(list.ElementType(), &TypeOf<Cup>());
  // Element borrows the third cup and Step borrows its size, so the 5 lands in the vector inside
  // drink.
  Step(list.Element(cups, 2), "size").Assign(Value::From(5));
  EXPECT_EQ(drink.cups[2].size, 5);
  // A read of a struct member is a copy, so writing into it changes nothing.
  const Value copy = TypeOf<Drink>().FindMember("cups")->Get(root);
  // The copy has a vector of its own: the cup of size 8 replaces an element there, and the
  // original keeps its 1.
  copy.GetType()->Element(copy, 0).Assign(Value::From(Cup{8}));
  EXPECT_EQ(drink.cups[0].size, 1);
}

TEST_F(ContainersTest, ListsAreEditedGenerically) {
  const Value cups = Step(root, "cups");
  const Type& list = *cups.GetType();
  // From 1, 2, 3 the sizes become 1, 2, 3, 4, then 0, 1, 2, 3, 4, then 0, 1, 3, 4 once index 2 is
  // removed, and last 0, 7, 3, 4.
  list.Add(cups, Value::From(Cup{4}));
  list.Insert(cups, 0, Value::From(Cup{0}));
  list.RemoveAt(cups, 2);
  list.SetElement(cups, 1, Value::From(Cup{7}));
  ASSERT_EQ(list.Count(cups), 4u);
  std::vector<int> sizes;
  for (const Cup& cup : drink.cups) sizes.push_back(cup.size);
  EXPECT_EQ(sizes, (std::vector<int>{0, 7, 3, 4}));

  // With four items the last index is 3. A bad index, a Value that is no list and a type that is
  // no list give ReflectionError, while an item of the wrong type gives BadValueCast.
  EXPECT_THROW(list.Element(cups, 4), ReflectionError);
  EXPECT_THROW(list.Insert(cups, 6, Value::From(Cup{})), ReflectionError);
  EXPECT_THROW(list.Add(cups, Value::From(3)), BadValueCast);
  EXPECT_THROW(list.Element(Value::From(3), 0), ReflectionError);
  EXPECT_THROW(TypeOf<Cup>().Count(Value::From(Cup{})), ReflectionError);
  list.Clear(cups);
  EXPECT_TRUE(drink.cups.empty());
}

TEST_F(ContainersTest, ListsOfTruthValuesAreReadAsCopiesAndWrittenThroughTheList) {
  // std::vector<bool> keeps its items in bits: nothing can borrow one, so reads are copies.
  std::vector<bool> flags{true, false};
  const Value list = Value::Borrow(flags);
  const Type& type = *list.GetType();
  EXPECT_EQ(type.Kind(), TypeKind::List);
  EXPECT_EQ(type.ElementType(), &TypeOf<bool>());
  EXPECT_TRUE(type.Element(list, 0).As<bool>());
  // From true, false the list becomes true, true, then true, true, false, and the insert at the
  // front gives false, true, true, false.
  type.SetElement(list, 1, Value::From(true));
  type.Add(list, Value::From(false));
  type.Insert(list, 0, Value::From(false));
  EXPECT_EQ(flags, (std::vector<bool>{false, true, true, false}));
  EXPECT_THROW(type.SetElement(list, 0, Value::From(Cup{})), BadValueCast);
  const Value boxed = Value::From(std::vector<bool>{true});
  // Asserted first, as the next line dereferences the pointer.
  ASSERT_NE(boxed.TryGet<std::vector<bool>>(), nullptr);
  EXPECT_EQ(*boxed.TryGet<std::vector<bool>>(), std::vector<bool>{true});
}

TEST_F(ContainersTest, ListsOfRecordsShareTheirElements) {
  const Value extras = Step(root, "extras");
  const Type& list = *extras.GetType();
  EXPECT_EQ(list.ElementType(), &TypeOf<Drink>());
  // The list holds shared pointers to Drink, so a Tea is accepted as a derived record and shared,
  // not cut down to its Drink part.
  list.Add(extras, Value::From(std::make_shared<Sample::Tea>()));
  list.Add(extras, TypeRegistry::Instance().Find("Sample.Drink")->Create());
  ASSERT_EQ(drink.extras.size(), 2u);
  const Value first = list.Element(extras, 0);
  // The element reports the type of the object it points to, not the declared element type Drink.
  EXPECT_EQ(first.GetType(), &TypeOf<Sample::Tea>());
  // Found on Drink but set on a Tea: a base member works on a derived object, and the write shows
  // in the list because the record is shared.
  TypeOf<Drink>().FindMember("name")->Set(first, Value::From("Oolong"));
  EXPECT_EQ(drink.extras[0]->name, "Oolong");
  EXPECT_THROW(list.Add(extras, Value::From(Cup{})), BadValueCast);
}

TEST_F(ContainersTest, DictionariesLookUpInsertAndWalk) {
  const Value stock = Step(root, "stock");
  const Type& map = *stock.GetType();
  EXPECT_EQ(map.Kind(), TypeKind::Dictionary);
  EXPECT_EQ(map.KeyType(), &TypeOf<Sugar>());
  EXPECT_EQ(map.ElementType(), &TypeOf<int>());
  // An enum key may be named, as the playtest address `[Full]` does.
  map.Lookup(stock, Value::From("Full")).Assign(Value::From(10));
  EXPECT_EQ(drink.stock[Sugar::Full], 10);
  // An absent key gives a null Value, so callers must check before they assign. A key that cannot
  // be converted, such as "Salty" below, throws instead.
  EXPECT_TRUE(map.Lookup(stock, Value::From(Sugar::Half)).IsNull());
  map.Put(stock, Value::From("Half"), Value::From(2));
  // Put replaces the value of a key that is there, so Low goes from 4 to 5 and the count is three:
  // Low, Half and Full.
  map.Put(stock, Value::From(Sugar::Low), Value::From(5));
  EXPECT_EQ(map.Count(stock), 3u);

  std::vector<std::string> seen;
  map.ForEach(stock, [&](const Value& key, const Value& value) {
    seen.push_back(key.ToString() + "=" + value.ToString());
    return true;
  });
  // Half was put last but comes between the others: this dictionary is walked in key order, not in
  // order of insertion.
  EXPECT_EQ(seen, (std::vector<std::string>{"Low=5", "Half=2", "Full=10"}));
  seen.clear();
  map.ForEach(stock, [&](const Value& key, const Value&) {
    seen.push_back(key.ToString());
    // Returning false ends the walk, so just one of the three entries is seen.
    return false;
  });
  EXPECT_EQ(seen.size(), 1u);

  // The result tells whether the key was there, so a second removal gives false and does not
  // throw.
  EXPECT_TRUE(map.Remove(stock, Value::From("Low")));
  EXPECT_FALSE(map.Remove(stock, Value::From("Low")));
  EXPECT_THROW(map.Lookup(stock, Value::From("Salty")), BadValueCast);

  // A hash map of structs: the looked-up struct is borrowed.
  const Value named = Step(root, "named");
  // The generic definition stands for the container with its two type arguments left blank.
  EXPECT_EQ(named.GetType()->GenericDefinition()->Name(), "HashMap<,>");
  named.GetType()->Put(named, Value::From("small"), Value::From(Cup{1}));
  // The boxed double is converted to the float member, and 0.5 is exact in both, so the plain
  // comparison below holds.
  Step(named.GetType()->Lookup(named, Value::From("small")), "fill").Assign(Value::From(0.5));
  EXPECT_EQ(drink.named["small"].fill, 0.5f);
}

TEST_F(ContainersTest, OrderedDictionariesKeepInsertionOrder) {
  const Value prices = Step(root, "prices");
  const Type& map = *prices.GetType();
  EXPECT_EQ(map.FullName(), "Dictionary<string,int32>");
  map.Put(prices, Value::From("taro"), Value::From(3));
  map.Put(prices, Value::From("matcha"), Value::From(4));
  // Putting a key again changes its value but not its place, so taro still comes before matcha in
  // the walk.
  map.Put(prices, Value::From("taro"), Value::From(5));
  // A looked-up value is borrowed here too, so assigning to it updates the entry in place.
  map.Lookup(prices, Value::From("matcha")).Assign(Value::From(6));
  std::vector<std::string> seen;
  map.ForEach(prices, [&](const Value& key, const Value& value) {
    seen.push_back(key.ToString() + "=" + value.ToString());
    return true;
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"taro=5", "matcha=6"}));
  EXPECT_TRUE(map.Remove(prices, Value::From("taro")));
  EXPECT_EQ(map.Count(prices), 1u);
  EXPECT_TRUE(map.Lookup(prices, Value::From("taro")).IsNull());
}

TEST_F(ContainersTest, FunctionsAreCalledAndMadeFromBoxedBodies) {
  const Member& twice = *TypeOf<Drink>().FindMember("twice");
  const Type& function = *twice.ValueType();
  EXPECT_EQ(function.Kind(), TypeKind::Function);
  ASSERT_EQ(function.GenericArguments().size(), 2u);
  EXPECT_EQ(function.GenericArguments()[0], &TypeOf<int>());
  EXPECT_EQ(function.GenericArguments()[1], &TypeOf<int>());

  // MakeFunction wraps a body that works on boxed arguments into a value the typed member can
  // hold. The plain C++ call below then passes 21 through that body and gets 42 back as an int.
  twice.Set(root, function.MakeFunction([](std::span<const Value> args) {
    return Value::From(args[0].As<int>() * 2);
  }));
  EXPECT_EQ(drink.twice(21), 42);
  const Value args[] = {Value::From(4.0)};
  // The boxed 4.0 is converted to the int parameter before the body runs, so the result is 8.
  EXPECT_EQ(function.Call(twice.Get(root), args).As<int>(), 8);
  EXPECT_THROW(function.Call(twice.Get(root), {}), ReflectionError);
  EXPECT_FALSE(function.IsEmptyFunction(twice.Get(root)));
  drink.twice = nullptr;
  EXPECT_TRUE(function.IsEmptyFunction(twice.Get(root)));
  // A null Value counts as an empty function too, so callers need no separate null check.
  EXPECT_TRUE(function.IsEmptyFunction(Value()));
  // The same arguments worked above. An emptied function reports a ReflectionError when called.
  EXPECT_THROW(function.Call(twice.Get(root), args), ReflectionError);
}

}  // namespace
