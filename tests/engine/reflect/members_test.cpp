/*
 * Checks how a Type lists and finds its members, and how a found Member reads, writes, calls or
 * subscribes on an object held in a Value. Flags choose which members a query sees, and the member
 * then converts boxed arguments to its own types before it acts. Tea derives from Drink and Drink
 * from Priced, which gives the tests hidden methods, inherited members and private base members to
 * tell apart. Lists of names are compared in order, so the order is part of what callers can rely
 * on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "sample_types.h"

namespace {

using namespace Engine;
using Sample::Cup;
using Sample::Drink;
using Sample::Tea;

// Instance members of either visibility. Static ones are left out unless a query adds Static.
constexpr int kCommon = Instance | Public | NonPublic;

// Keeps the order of the query, since the tests compare whole lists.
std::vector<std::string> Names(const std::vector<const Member*>& members) {
  std::vector<std::string> names;
  for (const Member* m : members) names.push_back(m->Name());
  return names;
}

// Gives "none" when the lookup finds nothing, so a failed check prints a readable name and does
// not dereference null.
std::string DeclaringName(const Type& type, std::string_view member) {
  const Member* m = type.FindMember(member);
  return m ? m->DeclaringType()->Name() : "none";
}

class MembersTest : public ::testing::Test {
 protected:
  void SetUp() override { Sample::RegisterTypes(); }
};

TEST_F(MembersTest, InheritedQueriesSkipPrivateMembersOfBases) {
  const Type& tea = TypeOf<Tea>();
  // DeclaredOnly stops at Tea itself. Its private _leaf is listed, because only the private
  // members of bases are skipped.
  EXPECT_EQ(Names(tea.GetMembers(kCommon | DeclaredOnly)),
            (std::vector<std::string>{"steep", "_leaf", "Mix"}));

  // Own members first, then Drink's (its private field left out, its Mix hidden by Tea's, its
  // constructor not inherited), then Priced's.
  EXPECT_EQ(Names(tea.GetMembers(kCommon)),
            (std::vector<std::string>{"steep", "_leaf", "Mix", "name", "cups", "extras", "stock",
                                      "named", "prices", "twice", "_volume", "Volume", "Secret",
                                      "Label", "Refill", "OnServed", "price"}));
  // The type that declares a private member can list it, as the next query on Drink does, but a
  // search that starts at Tea does not see it.
  EXPECT_EQ(tea.FindMember("_secret"), nullptr);
  // Walking the bases one level at a time with DeclaredOnly is how a base's private member is
  // reached.
  const auto drinkOwn = TypeOf<Drink>().GetMembers(kCommon | DeclaredOnly);
  EXPECT_TRUE(std::any_of(drinkOwn.begin(), drinkOwn.end(),
                          [](const Member* m) { return m->Name() == "_secret"; }));
  EXPECT_EQ(tea.Base(), &TypeOf<Drink>());
  EXPECT_EQ(TypeOf<Drink>().Base(), &TypeOf<Sample::Priced>());
}

TEST_F(MembersTest, StoredDataFindsBasePrivatesAndTheClosestOfANameFirst) {
  const Type& tea = TypeOf<Tea>();
  // Every name finds the first member of that name in the listed members: Tea's Mix before
  // Drink's, Drink's private field, nothing of Drink's with DeclaredOnly.
  for (int flags : {kCommon, kCommon | Static, Instance | Public, kCommon | DeclaredOnly}) {
    // The listed members serve as the reference: a lookup by name must agree with a plain search
    // through this list for the same flags. The absent name and the narrow flags cover the null
    // result.
    const auto listed = tea.GetMembersAndBasePrivates(flags);
    for (std::string_view name : {"Mix", "_secret", "name", "price", "steep", "missing"}) {
      const auto first = std::find_if(listed.begin(), listed.end(),
                                      [&](const Member* m) { return m->Name() == name; });
      // Compares pointers, so the lookup must return the very same member and not just one of the
      // same name.
      EXPECT_EQ(tea.FindMemberOrBasePrivate(name, flags), first == listed.end() ? nullptr : *first)
          << name << " with flags " << flags;
    }
  }
  EXPECT_EQ(tea.FindMemberOrBasePrivate("Mix")->DeclaringType(), &tea);
  EXPECT_EQ(tea.FindMemberOrBasePrivate("_secret")->DeclaringType(), &TypeOf<Drink>());
  EXPECT_EQ(tea.FindMemberOrBasePrivate("_secret", kCommon | DeclaredOnly), nullptr);
  // Mix is a method, so a search limited to fields passes over it and finds nothing.
  EXPECT_EQ(tea.FindMemberOrBasePrivate("Mix", MemberKind::Field), nullptr);
  EXPECT_EQ(tea.FindMemberOrBasePrivate("_volume", MemberKind::Field)->DeclaringType(),
            &TypeOf<Drink>());
}

TEST_F(MembersTest, FlagsSelectVisibilityAndStaticness) {
  const Type& drink = TypeOf<Drink>();
  const auto publicInstance = Names(drink.GetMembers(Instance | Public | DeclaredOnly));
  // Protected members count as non-public, so _volume needs NonPublic, just as the private _secret
  // does.
  EXPECT_EQ(std::count(publicInstance.begin(), publicInstance.end(), "_volume"), 0);
  EXPECT_EQ(std::count(publicInstance.begin(), publicInstance.end(), "name"), 1);
  EXPECT_EQ(Names(drink.GetMembers(NonPublic | Instance | DeclaredOnly)),
            (std::vector<std::string>{"_volume", "_secret"}));
  EXPECT_EQ(Names(drink.GetMembers(Static | Public | DeclaredOnly)),
            (std::vector<std::string>{"made", "Greet"}));
  // Constructors are listed under the name "new" and count as instance members for the flags.
  EXPECT_EQ(Names(drink.GetMembers(MemberKind::Constructor, kCommon)),
            (std::vector<std::string>{"new"}));
  // A query that names neither side of a pair finds nothing.
  EXPECT_TRUE(drink.GetMembers(Public | DeclaredOnly).empty());
  // This names both sides of instance and static but no visibility, so no member matches.
  EXPECT_TRUE(drink.GetMembers(Instance | Static).empty());
  EXPECT_EQ(drink.FindMember("_volume")->Visibility(), Access::Protected);
  EXPECT_EQ(DeclaringName(TypeOf<Tea>(), "Mix"), "Tea");
  EXPECT_EQ(DeclaringName(TypeOf<Tea>(), "price"), "Priced");
  // The variable exists, but it is static and the flags ask only for instance members.
  EXPECT_EQ(TypeOf<Tea>().FindMember("made", Instance | Public), nullptr);
}

TEST_F(MembersTest, PropertiesHonourTheirAccessors) {
  auto drink = std::make_shared<Drink>();
  drink->name = "Taro";
  // The Value shares the object with the local pointer, so what the members write can be read back
  // through drink.
  const Value target = Value::From(drink);
  const Type& type = TypeOf<Drink>();

  const Member& volume = *type.FindMember("Volume");
  volume.Set(target, Value::From(250));
  EXPECT_EQ(drink->Volume(), 250);
  EXPECT_EQ(volume.Get(target).As<int>(), 250);
  EXPECT_EQ(volume.ValueType(), &TypeOf<int>());

  const Member& secret = *type.FindMember("Secret");
  // A property with a setter alone still knows its type, but reading it throws. Callers that walk
  // over properties must ask CanRead first.
  EXPECT_FALSE(secret.CanRead());
  EXPECT_TRUE(secret.CanWrite());
  EXPECT_EQ(secret.ValueType(), &TypeOf<int>());
  secret.Set(target, Value::From(7));
  EXPECT_EQ(drink->Secret(), 7);
  EXPECT_THROW(secret.Get(target), ReflectionError);

  // Read through the interface: the pointer moves to the Named part of the Drink.
  const Member& label = *TypeOf<Sample::Named>().FindMember("Label");
  EXPECT_FALSE(label.CanWrite());
  EXPECT_EQ(label.Get(target).As<std::string>(), "Taro");
  EXPECT_THROW(label.Set(target, Value::From("x")), ReflectionError);
  EXPECT_TRUE(label.IndexParameters().empty());
  EXPECT_FALSE(label.IsObsolete());
}

TEST_F(MembersTest, MethodsConvertArgumentsAndCheckTheirCount) {
  auto tea = std::make_shared<Tea>();
  const Value target = Value::From(tea);
  const Member& drinkMix = *TypeOf<Drink>().FindMember("Mix");
  ASSERT_EQ(drinkMix.Parameters().size(), 2u);
  EXPECT_EQ(drinkMix.Parameters()[0].name, "a");
  EXPECT_EQ(drinkMix.Parameters()[1].type, &TypeOf<float>());
  // The target is a Tea, yet Drink's Mix runs and gives a positive result, where Tea's own gives
  // -23 below. The member that was looked up decides which body runs, so hiding does not act like
  // a virtual call. Both arguments are boxed as doubles and converted to the parameter types
  // first.
  EXPECT_EQ(drinkMix.Invoke(target, {Value::From(2.0), Value::From(3.7)}).As<int>(), 23);
  // The same call through Tea's own Mix, which hides Drink's.
  EXPECT_EQ(
      TypeOf<Tea>().FindMember("Mix")->Invoke(target, {Value::From(2), Value::From(3)}).As<int>(),
      -23);

  // Mix takes two arguments, so one and three are both refused. No missing argument is filled in
  // and no extra one is dropped.
  EXPECT_THROW(drinkMix.Invoke(target, {Value::From(1)}), ReflectionError);
  EXPECT_THROW(drinkMix.Invoke(target, {Value::From(1), Value::From(2), Value::From(3)}),
               ReflectionError);
  // Numbers convert to each other, but text is not turned into a number.
  EXPECT_THROW(drinkMix.Invoke(target, {Value::From("one"), Value::From(2)}), BadValueCast);
  // An instance method needs a target of a fitting type: null and an unrelated Cup both give
  // ReflectionError, not BadValueCast.
  EXPECT_THROW(drinkMix.Invoke(Value(), {Value::From(1), Value::From(2)}), ReflectionError);
  EXPECT_THROW(drinkMix.Invoke(Value::From(Cup{}), {Value::From(1), Value::From(2)}),
               ReflectionError);

  // Static methods ignore the target; a void method gives null; a reference parameter writes
  // through to the argument's storage.
  const Member& greet = *TypeOf<Drink>().FindMember("Greet");
  EXPECT_TRUE(greet.IsStatic());
  EXPECT_EQ(greet.Parameters()[0].type, &TypeOf<std::string>());
  // The boxed 42 is not a Drink at all, which shows that the target is not even checked for a
  // static method.
  EXPECT_EQ(greet.Invoke(Value::From(42), {Value::From("Mai")}).As<std::string>(), "hi Mai");
  Cup cup;
  // The cup is borrowed so that the method fills this very object. A Value made with From would
  // hold a copy, and cup.fill would stay as it was.
  const Value none = TypeOf<Drink>().FindMember("Refill")->Invoke(target, {Value::Borrow(cup)});
  EXPECT_TRUE(none.IsNull());
  EXPECT_EQ(cup.fill, 1.0f);
}

TEST_F(MembersTest, EventHandlersAreAddedAndRemovedByOwnerAndKey) {
  Drink drink;
  const Value target = Value::Borrow(drink);
  const Member& served = *TypeOf<Drink>().FindMember("OnServed");
  EXPECT_EQ(served.Kind(), MemberKind::Event);
  EXPECT_EQ(served.ValueType()->Kind(), TypeKind::Function);

  std::vector<std::string> calls;
  int owner = 0;
  // Makes a handler that logs its tag and both arguments. The tag is captured by value because the
  // handler outlives this call, and the log by reference so that all handlers write to one list.
  auto record = [&calls](std::string tag) {
    return [&calls, tag](std::span<const Value> args) {
      calls.push_back(tag + ":" + args[0].ToString() + ":" + args[1].As<std::string>());
    };
  };
  // The address of owner serves only as an identity. Both handlers share it and differ in their
  // key, so removing key 1 leaves the one with key 2.
  served.AddHandler(target, record("a"), &owner, 1);
  served.AddHandler(target, record("b"), &owner, 2);
  drink.OnServed.Invoke(3, "cup");
  served.RemoveHandler(target, &owner, 1);
  served.RemoveHandler(target, &owner, 1);  // removing twice is harmless
  drink.OnServed.Invoke(4, "mug");
  // The first raise reaches a and then b, in the order they were added. After the removal only b
  // hears the second.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:3:cup", "b:3:cup", "b:4:mug"}));

  // A handler tied to an engine object stops once the object is destroyed.
  calls.clear();
  Sample::Shop shop;
  // The shop appears twice: first as the owner that RemoveHandler would match, then as the object
  // whose life the handler depends on.
  served.AddHandler(target, record("shop"), &shop, 0, &shop);
  drink.OnServed.Invoke(5, "x");
  // The C++ object is still in scope here. Close ends it as an engine object, and that is enough
  // to silence the handler without a call to RemoveHandler.
  shop.Close();
  drink.OnServed.Invoke(6, "y");
  EXPECT_EQ(calls, (std::vector<std::string>{"b:5:x", "shop:5:x", "b:6:y"}));
  // A plain field has no handlers, so asking it to add one throws.
  EXPECT_THROW(TypeOf<Drink>().FindMember("name")->AddHandler(target, record("z"), &owner),
               ReflectionError);
}

TEST_F(MembersTest, ContentWiresEventsToMethodsAndSettersByName) {
  Drink drink;
  Sample::Shop shop;
  const Value target = Value::Borrow(drink);
  // Made from a pointer, so the handler acts on this shop and not on a copy.
  const Value receiver = Value::From(&shop);
  const Member& served = *TypeOf<Drink>().FindMember("OnServed");
  // Serve(int) takes the first of the event's two arguments.
  served.AddHandler(target, MakeHandler(receiver, *TypeOf<Sample::Shop>().FindMember("Serve")),
                    &shop, 1, &shop);
  // For a property the handler calls the setter with the event's first argument, so raising the
  // event with 3 sets Volume to 3.
  served.AddHandler(target, MakeHandler(target, *TypeOf<Drink>().FindMember("Volume")), &drink, 2);
  drink.OnServed.Invoke(3, "cup");
  EXPECT_EQ(shop.level, 4);
  EXPECT_EQ(drink.Volume(), 3);
  served.RemoveHandler(target, &shop, 1);
  drink.OnServed.Invoke(2, "cup");
  // The level stays at 4 because the handler with this owner and key is gone, while the property
  // handler still follows the event and sets 2.
  EXPECT_EQ(shop.level, 4);
  EXPECT_EQ(drink.Volume(), 2);

  // A method that wants more than the event gives fails when raised, as a wrong call does.
  const EventHandler mix = MakeHandler(target, *TypeOf<Drink>().FindMember("Mix"));
  const Value one[] = {Value::From(1)};
  // Making the handler succeeded, as the number of arguments is known only when the event is
  // raised. An event as the target member is refused at once, in MakeHandler itself.
  EXPECT_THROW(mix(one), ReflectionError);
  EXPECT_THROW(MakeHandler(target, served), ReflectionError);
}

TEST_F(MembersTest, StaticClassesHoldFreeFunctionsAndVariables) {
  const Type* utils = TypeRegistry::Instance().Find("Sample.ShopUtils");
  ASSERT_NE(utils, nullptr);
  EXPECT_TRUE(utils->IsStaticClass());
  // No object of a static class can exist, so the calls below pass a null Value as the target.
  EXPECT_FALSE(utils->CanCreate());
  EXPECT_EQ(utils->Module(), "Sample");
  EXPECT_EQ(utils->FindMember("Twice")->Invoke(Value(), {Value::From(21)}).As<int>(), 42);
  // Sets the real namespace variable, which plain C++ code then sees.
  utils->FindMember("opened")->Set(Value(), Value::From(3));
  EXPECT_EQ(Sample::ShopUtils::opened, 3);
  EXPECT_EQ(Names(utils->GetMembers(Static | Public)),
            (std::vector<std::string>{"opened", "Twice"}));
}

TEST_F(MembersTest, AttributesCarryBoxedArguments) {
  const Attribute* range = TypeOf<Cup>().FindMember("size")->FindAttribute("Range");
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->Argument(0).As<int>(), 0);
  EXPECT_EQ(range->Argument(1).As<int>(), 10);
  // Range has two arguments, at index 0 and 1. Reading past them throws and does not give a null
  // Value.
  EXPECT_THROW(range->Argument(2), ReflectionError);
  const Type& drink = TypeOf<Drink>();
  EXPECT_EQ(drink.FindMember("name")->FindAttribute("Tooltip")->Argument(0).ToString(),
            "What the menu shows");
  // FindAttribute returns a pointer that is null when the attribute is absent, so it can be used
  // as a condition.
  EXPECT_TRUE(drink.FindMember("_secret")->FindAttribute("SerializeField"));
  EXPECT_FALSE(drink.FindMember("name")->FindAttribute("SerializeField"));
}

TEST_F(MembersTest, MembersOfAnUndescribedBaseAreReachedThroughTheDerivedClass) {
  Sample::Kiosk kiosk;
  const Value target = Value::Borrow(kiosk);
  const Type& type = TypeOf<Sample::Kiosk>();
  type.FindMember("count")->Set(target, Value::From(4));
  // Bump runs on the borrowed kiosk and sees the 4 set just before, so it returns 5 and leaves 5
  // in the object.
  EXPECT_EQ(type.FindMember("Bump")->Invoke(target, {}).As<int>(), 5);
  EXPECT_EQ(kiosk.count, 5);
  // The base has no description of its own to name, so the derived type counts as the declaring
  // one.
  EXPECT_EQ(type.FindMember("count")->DeclaringType(), &type);
}

TEST_F(MembersTest, StaticFieldsIgnoreTheTarget) {
  const Member& made = *TypeOf<Drink>().FindMember("made");
  made.Set(Value(), Value::From(12));
  EXPECT_EQ(Drink::made, 12);
  // A Cup has no such member, but the target is not looked at for a static field.
  EXPECT_EQ(made.Get(Value::From(Cup{})).As<int>(), 12);
  // Address borrows the static variable itself, so assigning to the result changes Drink::made
  // without any object.
  made.Address(Value()).Assign(Value::From(13));
  EXPECT_EQ(Drink::made, 13);
}

}  // namespace
