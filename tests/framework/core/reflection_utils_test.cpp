#include "framework/core/reflection/reflection_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder.h"

namespace Lumora {
namespace {

using namespace ReflectionUtils;
using Engine::TypeOf;

template <class T>
struct IHolder {
  virtual ~IHolder() = default;
  static void Describe(Engine::TypeBuilder<IHolder<T>>& type) {
    type.Kind(Engine::TypeKind::Interface).Generic("Probe.IHolder", {&TypeOf<T>()});
  }
};

struct Shelf : IHolder<int> {
  int secret = 1;
  int shown = 2;
  float price = 3;
  float Price() const { return price; }
  void SetPrice(float p) { price = p; }
  static void Describe(Engine::TypeBuilder<Shelf>& type) {
    type.Interface<IHolder<int>>()
        .Field("_secret", &Shelf::secret)
        .Private()
        .Field("shown", &Shelf::shown)
        .Property("Price", &Shelf::Price, &Shelf::SetPrice);
  }
};

struct Counter : Shelf {
  static inline int total = 5;
  int own = 0;
  float Price() const { return price * 2; }
  void Sink(int v) { own = v; }
  void Combine(int a, float b) { own = a + static_cast<int>(b); }
  int Count() const { return own; }
  void Reset() { own = 0; }
  static void Describe(Engine::TypeBuilder<Counter>& type) {
    type.Base<Shelf>()
        .Field("own", &Counter::own)
        .Field("total", &Counter::total)
        .Property("Price", &Counter::Price)
        .Property("Sink", nullptr, &Counter::Sink)
        .Method("Combine", &Counter::Combine)
        .Method("Count", &Counter::Count)
        .Method("Reset", &Counter::Reset)
        .Method("SetOwn", &Counter::Sink);
  }
};

struct Coin {
  int value = 0;
  operator int() const { return value; }
  static void Describe(Engine::TypeBuilder<Coin>& type) { type.ConvertTo<int>(); }
};

std::vector<std::string> Names(const MemberList& list) {
  std::vector<std::string> names;
  for (const Engine::Member* m : list) names.push_back(m ? m->Name() : "-");
  return names;
}

TEST(ReflectionUtilsTest, TheWalkAddsBaseClassPrivatesFromTheFarthestAncestorDown) {
  const Engine::Type* counter = &TypeOf<Counter>();
  EXPECT_EQ(Names(GetAllFields(counter, CommonFlags, false)),
            (std::vector<std::string>{"own", "shown"}));
  EXPECT_EQ(Names(GetAllFields(counter, CommonFlags, true)),
            (std::vector<std::string>{"_secret", "shown", "own"}));
  EXPECT_EQ(Names(GetMembers(counter, "Price", CommonFlags, true)),
            (std::vector<std::string>{"Price", "Price"}));
  EXPECT_EQ(GetMembers(counter, "Price", CommonFlags, true)[0]->DeclaringType(), &TypeOf<Shelf>());
  EXPECT_TRUE(GetAllMembers(&TypeOf<Engine::Object>(), AllFlags, true).empty());
  EXPECT_TRUE(GetAllMembers(nullptr, AllFlags, true).empty());
  for (const Engine::Member* m : GetAllMPFs(counter, AllFlags, true))
    EXPECT_NE(m->Kind(), Engine::MemberKind::Constructor);
}

TEST(ReflectionUtilsTest, CachedListsAreSharedPerKey) {
  const Engine::Type* counter = &TypeOf<Counter>();
  const MemberList& a = GetMembers_Cached(counter, "Price", CommonFlags, true);
  EXPECT_EQ(&GetMembers_Cached(counter, "Price", CommonFlags, true), &a);
  EXPECT_NE(&GetMembers_Cached(counter, "own", CommonFlags, true), &a);
  EXPECT_NE(&GetMembers_Cached(counter, "Price", CommonFlags, false), &a);
  const MemberList& fields = GetAllFields_Cached(counter, CommonFlags, true);
  EXPECT_EQ(&GetAllFields_Cached(counter, CommonFlags, true), &fields);
  EXPECT_EQ(Names(fields), Names(GetAllFields(counter, CommonFlags, true)));
}

TEST(ReflectionUtilsTest, DeepLookUpsYieldNullFromTheFirstMissingStep) {
  const Engine::Type* counter = &TypeOf<Counter>();
  std::vector<std::string> path{"own", "nothing", "more"};
  auto found = GetDeepMemberInfos(counter, &path, CommonFlags, true);
  ASSERT_TRUE(found);
  EXPECT_EQ(Names(*found), (std::vector<std::string>{"own", "-", "-"}));
  std::vector<std::string> empty;
  EXPECT_TRUE(GetDeepMemberInfos(counter, &empty, CommonFlags, true)->empty());
  EXPECT_FALSE(GetDeepMemberInfos(counter, nullptr, CommonFlags, true));
}

TEST(ReflectionUtilsTest, ReadsAndWritesEveryKindOfMember) {
  Counter c;
  Engine::Value target = Engine::Value::Borrow(c);
  const Engine::Type* type = &TypeOf<Counter>();
  auto member = [&](const char* name) { return type->FindMember(name); };
  SetMemberInfoValue(member("own"), target, Engine::Value::From(4));
  EXPECT_EQ(GetMemberInfoValue(member("own"), target).As<int>(), 4);
  EXPECT_EQ(GetMemberInfoValue(member("total"), Engine::Value()).As<int>(), 5);  // static
  EXPECT_TRUE(GetMemberInfoValue(member("Sink"), target).IsNull());              // write-only
  SetMemberInfoValue(member("Sink"), target, Engine::Value::From(9));
  EXPECT_EQ(c.own, 9);
  SetMemberInfoValue(member("Price"), target, Engine::Value::From(1.0f));  // read-only: nothing
  EXPECT_EQ(c.price, 3);
  SetMemberInfoValue(member("SetOwn"), target, Engine::Value::From(7));  // a method's argument
  EXPECT_EQ(GetMemberInfoValue(member("Count"), target).As<int>(), 7);
  const Engine::Value args[] = {Engine::Value::From(1), Engine::Value::From(2.0f)};
  GetMemberInfoValue(member("Combine"), target, args);
  EXPECT_EQ(c.own, 3);
  EXPECT_THROW(GetMemberInfoValue(member("Combine"), target), Engine::ReflectionError);
  EXPECT_TRUE(GetMemberInfoValue(nullptr, target).IsNull());
  SetMemberInfoValue(nullptr, target, Engine::Value::From(1));
}

TEST(ReflectionUtilsTest, SetTypesAndTypeQuestions) {
  const Engine::Type* type = &TypeOf<Counter>();
  EXPECT_EQ(GetFirstSetParamType(type->FindMember("Combine")), &TypeOf<int>());
  EXPECT_EQ(GetFirstSetParamType(type->FindMember("Reset")), nullptr);
  EXPECT_FALSE(CanMemberInfoSetWithType(type->FindMember("Reset"), &TypeOf<int>()));
  EXPECT_TRUE(CanMemberInfoSetWithType(type->FindMember("own"), &TypeOf<int>()));
  EXPECT_EQ(GetMemberInfoReturnType(type->FindMember("Count")), &TypeOf<int>());
  EXPECT_TRUE(IsPropertyNiceToRead(type->FindMember("Price")));
  const Engine::Type* holderDef = TypeOf<IHolder<int>>().GenericDefinition();
  ASSERT_NE(holderDef, nullptr);
  EXPECT_TRUE(IsAssignableToGenericType(type, holderDef));
  EXPECT_FALSE(IsAssignableToGenericType(&TypeOf<int>(), holderDef));
  EXPECT_EQ(GetTypeWithGenericArgs(type), nullptr);  // the interface is not on the base chain
  EXPECT_TRUE(HasImplicitConversion(&TypeOf<Coin>(), &TypeOf<int>()));
  EXPECT_FALSE(HasImplicitConversion(&TypeOf<int>(), &TypeOf<Coin>()));
}

TEST(ReflectionUtilsTest, SignatureText) {
  const Engine::Type* type = &TypeOf<Counter>();
  EXPECT_EQ(GetParamsAndReturnString(type->FindMember("Combine"), false), "<int32,float>");
  EXPECT_EQ(GetParamsAndReturnString(type->FindMember("Count"), false), " - int32");
  EXPECT_EQ(GetParamsAndReturnString(type->FindMember("Reset"), false), "");
  EXPECT_EQ(GetParamsAndReturnString(&TypeOf<IHolder<int>>(), false), "<int32>");
  EXPECT_EQ(GetParamsAndReturnString(&TypeOf<std::function<int(float)>>(), false),
            "<float> - int32");
  EXPECT_EQ(GetParamsAndReturnString(type, true), "");
  EXPECT_EQ(GetParamsAndReturnString(Engine::Value(), true), "");
}

}  // namespace
}  // namespace Lumora
