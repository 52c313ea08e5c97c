/*
 * Checks how a Value holds, converts, compares and prints what is put into it. From makes a value
 * out of its argument, Borrow refers to a variable that already exists, and As converts to the
 * requested type or throws BadValueCast. The tests go from plain numbers and enums to declared
 * conversions, shared records, engine objects and pointers. Conversions to and from the sample
 * types rest on their descriptions, so the fixture registers them first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/reflect/value.h"
#include "sample_types.h"

namespace {

using namespace Engine;
using Sample::Drink;
using Sample::Sugar;
using Sample::Tea;
using Sample::Topping;

class ValueTest : public ::testing::Test {
 protected:
  void SetUp() override { Sample::RegisterTypes(); }
};

TEST_F(ValueTest, NumbersConvertExactlyOrThrow) {
  struct Case {
    double in;
    std::int64_t out;
  };
  // Doubles become integers by rounding half to even.
  for (const Case& c : {Case{2.5, 2},
                        {3.5, 4},
                        {-2.5, -2},
                        {-3.5, -4},
                        {0.5, 0},
                        {1.4999, 1},
                        {2.6, 3},
                        {-0.4, 0}}) {
    EXPECT_EQ(Value::From(c.in).As<int>(), c.out) << c.in;
  }
  EXPECT_EQ(Value::From(2.5f).As<std::int64_t>(), 2);
  // Rounding comes before the range check: 255.4 becomes 255 and fits, while 255.5 in the list
  // below rounds to the even 256 and does not.
  EXPECT_EQ(Value::From(255.4).As<std::uint8_t>(), 255);
  EXPECT_EQ(Value::From(std::int64_t{1} << 40).As<double>(), 1099511627776.0);
  EXPECT_EQ(Value::From(std::uint8_t{200}).As<std::int16_t>(), 200);
  // Going from double to float may lose precision without an error; only a value beyond float's
  // range, such as 1e300 below, throws.
  EXPECT_EQ(Value::From(0.1).As<float>(), 0.1f);

  const Value tooBig[] = {Value::From(300),
                          Value::From(-1),
                          Value::From(255.5),
                          Value::From(1e20),
                          Value::From(std::nan("")),
                          Value::From(std::numeric_limits<double>::infinity()),
                          Value::From(std::numeric_limits<std::uint64_t>::max())};
  for (const Value& v : tooBig) EXPECT_THROW(v.As<std::uint8_t>(), BadValueCast) << v.ToString();
  EXPECT_THROW(Value::From(std::numeric_limits<std::uint64_t>::max()).As<std::int64_t>(),
               BadValueCast);
  // The largest int64 is about 9.22e18, so this double lies just above it.
  EXPECT_THROW(Value::From(9.3e18).As<std::int64_t>(), BadValueCast);
  EXPECT_THROW(Value::From(1e300).As<float>(), BadValueCast);
  // Neither text nor truth values are numbers, and null is nothing.
  EXPECT_THROW(Value::From("3").As<int>(), BadValueCast);
  EXPECT_THROW(Value::From(true).As<int>(), BadValueCast);
  EXPECT_THROW(Value::From(1).As<bool>(), BadValueCast);
  EXPECT_THROW(Value().As<int>(), BadValueCast);
}

TEST_F(ValueTest, EnumsByNameAndNumber) {
  EXPECT_EQ(Value::From(Sugar::Half).As<int>(), 2);
  EXPECT_EQ(Value::From(3).As<Sugar>(), Sugar::Full);
  EXPECT_EQ(Value::From(1.0).As<Sugar>(), Sugar::Low);
  EXPECT_EQ(Value::From("Low").As<Sugar>(), Sugar::Low);
  // Spaces around names are ignored and the bits are joined: Pearls 1 and Foam 4 make 5.
  EXPECT_EQ(Value::From(" Pearls | Foam").As<Topping>(), static_cast<Topping>(5));
  // Digits in text are accepted for an enum, although the same kind of text is refused for an int.
  EXPECT_EQ(Value::From("6").As<Topping>(), static_cast<Topping>(6));
  EXPECT_THROW(Value::From("Sweet").As<Sugar>(), BadValueCast);
  EXPECT_THROW(Value::From("Low|Full").As<Sugar>(), BadValueCast);  // not a flags enum
  // Both enums convert to numbers, yet one enum never passes for another here.
  EXPECT_THROW(Value::From(Topping::Foam).As<Sugar>(), BadValueCast);

  EXPECT_EQ(Value::From(Sugar::Full).ToString(), "Full");
  // 3 splits into Pearls 1 and Jelly 2. The 8 below matches no entry, so it prints as a number.
  EXPECT_EQ(Value::From(static_cast<Topping>(3)).ToString(), "Pearls, Jelly");
  EXPECT_EQ(Value::From(static_cast<Topping>(8)).ToString(), "8");
  const Type& sugar = TypeOf<Sugar>();
  EXPECT_TRUE(sugar.IsEnum());
  EXPECT_FALSE(sugar.IsFlagsEnum());
  EXPECT_TRUE(TypeOf<Topping>().IsFlagsEnum());
  EXPECT_EQ(sugar.FindEnum("Half")->value, 2);
  EXPECT_EQ(sugar.FindEnum(3)->name, "Full");
  EXPECT_EQ(sugar.EnumEntries().size(), 4u);

  // An enum nobody declared still works as its number.
  const Value undeclared = Value::From(Sample::Undeclared::A);
  EXPECT_EQ(undeclared.As<int>(), 7);
  EXPECT_EQ(undeclared.ToString(), "7");
  EXPECT_EQ(undeclared.GetType()->UnderlyingKind(), TypeKind::Int16);
}

TEST_F(ValueTest, DeclaredConversions) {
  EXPECT_EQ(Value::From(Sample::Money{250}).As<double>(), 2.5);
  EXPECT_EQ(Value::From(3).As<Sample::Money>().cents, 300);
  // Conversions are not chained: Money reaches double, but does not go on from there to int.
  EXPECT_THROW(Value::From(Sample::Money{1}).As<int>(), BadValueCast);
  EXPECT_NE(TypeOf<Sample::Money>().FindConversion(&TypeOf<double>()), nullptr);
  // Money declares this conversion, yet it is found from int, because the search starts at the
  // source type.
  EXPECT_NE(TypeOf<int>().FindConversion(&TypeOf<Sample::Money>()), nullptr);
  EXPECT_EQ(TypeOf<double>().FindConversion(&TypeOf<Sample::Money>()), nullptr);
}

TEST_F(ValueTest, RecordsAreSharedAndKnowTheirDynamicType) {
  auto tea = std::make_shared<Tea>();
  // The record is handed over as a Drink, but the value reports Tea, the type the record really
  // has.
  const Value value = Value::From(std::shared_ptr<Drink>(tea));
  EXPECT_EQ(value.GetType(), &TypeOf<Tea>());
  EXPECT_EQ(value.Address(), tea.get());

  // Upcasts adjust the pointer for the second base.
  const auto named = value.As<std::shared_ptr<Sample::Named>>();
  EXPECT_EQ(named.get(), static_cast<Sample::Named*>(tea.get()));
  // Named is the second base, so its address differs from the Tea's. Reusing the raw address
  // without the adjustment would give a broken pointer.
  EXPECT_NE(static_cast<void*>(named.get()), static_cast<void*>(tea.get()));
  EXPECT_EQ(value.As<Sample::Priced*>(), static_cast<Sample::Priced*>(tea.get()));
  EXPECT_EQ(value.TryGet<Drink>(), tea.get());
  EXPECT_TRUE(value.Is<std::shared_ptr<Sample::Named>>());
  EXPECT_FALSE(value.Is<Sample::Cup>());
  EXPECT_EQ(value.TryGet<Sample::Cup>(), nullptr);
  EXPECT_THROW(value.As<std::shared_ptr<Sample::Shop>>(), BadValueCast);
  EXPECT_THROW(value.Assign(Value::From(std::make_shared<Tea>())), ReflectionError);

  // The value holds the record alive; a null record reads as empty handles.
  std::weak_ptr<Tea> watch = tea;
  const Value kept = value;
  tea.reset();
  EXPECT_FALSE(watch.expired());
  const Value empty = Value::From(std::shared_ptr<Drink>());
  EXPECT_TRUE(empty.IsNull());
  // With no record to ask, the type falls back to the declared Drink.
  EXPECT_EQ(empty.GetType(), &TypeOf<Drink>());
  EXPECT_EQ(empty.As<std::shared_ptr<Drink>>(), nullptr);
}

TEST_F(ValueTest, EngineObjectsReadAsNullOnceDestroyed) {
  // Both objects live on the stack, and Close only marks them destroyed. Their memory stays valid,
  // so the checks after Close are about that mark.
  Sample::FancyShop shop;
  Sample::Shop other;
  shop.partner = &other;
  const Value value = Value::From(Ref<Sample::Shop>(&shop));
  EXPECT_EQ(value.GetType(), &TypeOf<Sample::FancyShop>());
  EXPECT_EQ(value.GetType()->Kind(), TypeKind::Object);
  EXPECT_EQ(value.As<Ref<Sample::FancyShop>>().Get(), &shop);
  EXPECT_EQ(value.As<Ref<Object>>().Get(), &shop);
  EXPECT_EQ(value.GetObject(), &shop);
  EXPECT_EQ(TypeOf<Object>().FindMember("name")->Get(value).As<std::string>(), "");

  const Member& partner = *TypeOf<Sample::Shop>().FindMember("partner");
  const Value partnerValue = partner.Get(value);
  EXPECT_EQ(partnerValue.As<Sample::Shop*>(), &other);
  other.Close();
  // This value was read before Close and still turns null, so the mark is consulted on use and not
  // just when the value is made.
  EXPECT_TRUE(partnerValue.IsNull());
  EXPECT_TRUE(partner.Get(value).IsNull());
  EXPECT_FALSE(partnerValue.As<Ref<Sample::Shop>>());
  partner.Set(value, Value::From(Ref<Sample::Shop>(&shop)));
  EXPECT_EQ(shop.partner.Get(), &shop);

  shop.Close();
  EXPECT_TRUE(value.IsNull());
  EXPECT_EQ(value.Address(), nullptr);
  EXPECT_FALSE(value.As<Ref<Sample::Shop>>());
  // Once the object is marked destroyed, reading a field through the value throws instead of
  // returning the old level.
  EXPECT_THROW(TypeOf<Sample::Shop>().FindMember("level")->Get(value), ReflectionError);
}

TEST_F(ValueTest, BorrowedValuesWriteThrough) {
  int n = 1;
  const Value borrowed = Value::Borrow(n);
  // Assign converts to the type of the target, so 2.6 is stored in the int as 3.
  borrowed.Assign(Value::From(2.6));
  EXPECT_EQ(n, 3);
  EXPECT_THROW(borrowed.Assign(Value::From("x")), BadValueCast);

  Sample::Cup cup{1, 0.5f, Sugar::Low};
  const Value box = Value::From(cup);
  // Address gives a value that refers to the field inside the box, so assigning to it changes the
  // box in place.
  TypeOf<Sample::Cup>().FindMember("sugar")->Address(box).Assign(Value::From("Full"));
  EXPECT_EQ(box.As<Sample::Cup>().sugar, Sugar::Full);
  EXPECT_EQ(cup.sugar, Sugar::Low);  // the box is a copy
}

TEST_F(ValueTest, EqualityAndText) {
  EXPECT_EQ(Value::From(2), Value::From(2.0));
  EXPECT_EQ(Value::From(std::uint64_t{5}), Value::From(std::int8_t{5}));
  // Casting -1 to uint64 would give exactly this maximum, so signed and unsigned numbers must be
  // compared by their mathematical value.
  EXPECT_NE(Value::From(-1), Value::From(std::numeric_limits<std::uint64_t>::max()));
  EXPECT_EQ(Value::From(Sample::Cup{1, 2, Sugar::Low}), Value::From(Sample::Cup{1, 2, Sugar::Low}));
  EXPECT_NE(Value::From(Sample::Cup{1, 2, Sugar::Low}), Value::From(Sample::Cup{1, 3, Sugar::Low}));
  // An enum converts to its number but does not equal it.
  EXPECT_NE(Value::From(Sugar::Low), Value::From(1));
  EXPECT_EQ(Value(), Value::From(std::shared_ptr<Drink>()));
  auto drink = std::make_shared<Drink>();
  // Records are equal by identity: two separate default Drinks differ, while Cups compare by
  // content.
  EXPECT_EQ(Value::From(drink), Value::From(drink));
  EXPECT_NE(Value::From(drink), Value::From(std::make_shared<Drink>()));

  // Values that compare equal must hash equal, or hashed containers would miss them. The pairs
  // cover equality across number types, text, shared records and structs.
  for (const auto& [a, b] : {std::pair{Value::From(2), Value::From(2.0)},
                             {Value::From(std::uint8_t{7}), Value::From(std::int64_t{7})},
                             {Value::From("tea"), Value::From(std::string("tea"))},
                             {Value::From(drink), Value::From(drink)},
                             {Value::From(Sample::Cup{1}), Value::From(Sample::Cup{1})}}) {
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<Value>()(a), std::hash<Value>()(b)) << a.ToString();
  }

  // The text must come from the float itself; widened to double first, 0.1f would show as
  // 0.10000000149 and so on.
  EXPECT_EQ(Value::From(0.1f).ToString(), "0.1");
  EXPECT_EQ(Value::From(2.5).ToString(), "2.5");
  EXPECT_EQ(Value::From(std::uint64_t{18446744073709551615u}).ToString(), "18446744073709551615");
  EXPECT_EQ(Value::From(false).ToString(), "false");
  EXPECT_EQ(Value().ToString(), "");
  EXPECT_EQ(Value::From(drink).ToString(), "Sample.Drink");
  EXPECT_EQ(Value::From(Sugar::Half).ToInt64(), 2);
  EXPECT_EQ(Value::From(true).ToDouble(), 1.0);
  EXPECT_THROW(Value::From("1").ToDouble(), BadValueCast);
}

TEST_F(ValueTest, OptionalsAndRawPointers) {
  EXPECT_TRUE(Value::From(std::optional<int>()).IsNull());
  EXPECT_EQ(Value::From(std::optional<int>(4)).As<int>(), 4);
  // Null converts to an empty optional, whereas asking the same value for a plain int throws.
  EXPECT_EQ(Value().As<std::optional<int>>(), std::nullopt);
  EXPECT_EQ(Value::From(5.0).As<std::optional<int>>(), 5);

  Drink drink;
  Sample::Shop shop;
  const Member& special = *TypeOf<Sample::Shop>().FindMember("special");
  // For a raw pointer member the value type is the class pointed to.
  EXPECT_EQ(special.ValueType(), &TypeOf<Drink>());
  // Setting the pointer stores the address of the borrowed drink, so drink must outlive its use
  // through shop.
  special.Set(Value::Borrow(shop), Value::Borrow(drink));
  EXPECT_EQ(shop.special, &drink);
  EXPECT_EQ(special.Get(Value::Borrow(shop)).Address(), &drink);
}

}  // namespace
