/*
 * Checks what the type registry knows once the sample module is registered: lookup by name,
 * creation, generic types, modules and inheritance. The registry is one instance shared by the
 * whole process, so state left by one test is still there in the next. For that reason SetUp
 * registers the sample types before each test, which also means registering them repeatedly has to
 * work.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/color.h"
#include "engine/base/date_time.h"
#include "engine/base/vector.h"
#include "engine/reflect/value.h"
#include "sample_types.h"

namespace {

using namespace Engine;

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { Sample::RegisterTypes(); }
  TypeRegistry& registry = TypeRegistry::Instance();
};

TEST_F(RegistryTest, TypesAreCreatedByName) {
  const Type* tea = registry.Find("Sample.Tea");
  ASSERT_NE(tea, nullptr);
  EXPECT_EQ(registry.Find("Tea"), tea);
  EXPECT_EQ(tea->Namespace(), "Sample");
  EXPECT_EQ(tea->Kind(), TypeKind::Class);
  const Value made = tea->Create();
  EXPECT_EQ(made.GetType(), tea);
  EXPECT_EQ(made.As<std::shared_ptr<Sample::Tea>>()->steep, 3);
  EXPECT_EQ(registry.Find("Sample.Cup")->Create().As<Sample::Cup>().size, 0);

  // The object comes back as a plain Object pointer, so its real class is checked twice: by
  // dynamic_cast, and by Value, which finds FancyShop from the object itself.
  const std::unique_ptr<Object> shop = registry.Find("Sample.FancyShop")->CreateObject();
  EXPECT_EQ(dynamic_cast<Sample::FancyShop*>(shop.get())->stars, 5);
  EXPECT_EQ(Value::From(shop.get()).GetType()->Name(), "FancyShop");

  EXPECT_EQ(registry.Find("Sample.Nothing"), nullptr);
  EXPECT_TRUE(TypeOf<Sample::Named>().IsAbstract());
  EXPECT_THROW(TypeOf<Sample::Named>().Create(), ReflectionError);
  EXPECT_THROW(TypeOf<Sample::Cup>().CreateObject(), ReflectionError);
  // Drink describes only a constructor without arguments, so passing one argument matches nothing.
  EXPECT_THROW(TypeOf<Sample::Drink>().Create(std::vector<Value>{Value::From(1)}), ReflectionError);
  EXPECT_EQ(registry.Find("int32"), &TypeOf<int>());
  EXPECT_EQ(registry.Find("string"), &TypeOf<std::string>());
}

TEST_F(RegistryTest, GenericDefinitionsAndArguments) {
  const Type& box = TypeOf<Sample::Box<Sample::Tea>>();
  EXPECT_EQ(TypeOf<Sample::TeaBox>().Base(), &box);
  EXPECT_EQ(box.Name(), "Box<Tea>");
  EXPECT_EQ(box.FullName(), "Sample.Box<Sample.Tea>");
  ASSERT_EQ(box.GenericArguments().size(), 1u);
  EXPECT_EQ(box.GenericArguments()[0], &TypeOf<Sample::Tea>());
  const Type* open = box.GenericDefinition();
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->IsGenericDefinition());
  EXPECT_EQ(open->FullName(), "Sample.Box<>");
  // Boxes of different arguments share one open definition, compared here by address.
  EXPECT_EQ(TypeOf<Sample::Box<Sample::Cup>>().GenericDefinition(), open);
  EXPECT_EQ(registry.Find("Sample.Box<>"), open);
  EXPECT_EQ(box.Module(), "Sample");
  // TeaBox derives from a generic type but is not one itself.
  EXPECT_EQ(TypeOf<Sample::TeaBox>().GenericDefinition(), nullptr);

  const Type& map = TypeOf<std::map<std::string, std::vector<Sample::Cup>>>();
  EXPECT_EQ(map.FullName(), "Map<string,List<Sample.Cup>>");
  EXPECT_EQ(map.GenericArguments()[1]->GenericDefinition()->FullName(), "List<>");
  EXPECT_EQ(map.Module(), "Engine.Reflect");
}

TEST_F(RegistryTest, ModulesListTheirTypes) {
  const auto sample = registry.InModule("Sample");
  auto has = [&](const Type& type) {
    return std::find(sample.begin(), sample.end(), &type) != sample.end();
  };
  EXPECT_TRUE(has(TypeOf<Sample::Sugar>()));
  EXPECT_TRUE(has(TypeOf<Sample::FancyShop>()));
  EXPECT_FALSE(has(TypeOf<int>()));
  EXPECT_FALSE(has(TypeOf<Object>()));
  const auto modules = registry.Modules();
  EXPECT_EQ(modules.front(), "Engine.Reflect");
  EXPECT_NE(std::find(modules.begin(), modules.end(), "Sample"), modules.end());

  // The result includes Named itself, whereas IsSubclassOf below is strict and denies that a type
  // is its own subclass.
  const auto drinks = registry.DerivedFrom(&TypeOf<Sample::Named>());
  // In the order of first use: describing Drink is what brought in Named.
  EXPECT_EQ(drinks, (std::vector<const Type*>{&TypeOf<Sample::Drink>(), &TypeOf<Sample::Named>(),
                                              &TypeOf<Sample::Tea>()}));
  EXPECT_TRUE(TypeOf<Sample::Tea>().IsSubclassOf(&TypeOf<Sample::Named>()));
  EXPECT_FALSE(TypeOf<Sample::Named>().IsSubclassOf(&TypeOf<Sample::Named>()));
  EXPECT_TRUE(TypeOf<Object>().IsAssignableFrom(&TypeOf<Sample::FancyShop>()));
}

TEST_F(RegistryTest, TheBaseValueTypesAreBuiltIn) {
  const Type* vector = registry.Find("Engine.Vector3");
  ASSERT_NE(vector, nullptr);
  EXPECT_EQ(vector->Module(), "Engine.Base");
  const Value v = vector->Create();
  // The int 2 is converted to the float that y holds.
  vector->FindMember("y")->Set(v, Value::From(2));
  EXPECT_EQ(v.As<Vector3>().y, 2.0f);
  // A float channel of 1 becomes the byte 255.
  EXPECT_EQ(Value::From(Color{1, 0, 0, 1}).As<Color32>().r, 255);
  EXPECT_EQ(Value::From("Saturday").As<DayOfWeek>(), DayOfWeek::Saturday);
}

TEST_F(RegistryTest, ResetForgetsDescribedTypes) {
  // Built-in types must survive a reset or come back on demand, while the sample types stay
  // unknown until they are registered again.
  registry.Reset();
  EXPECT_EQ(registry.Find("Sample.Tea"), nullptr);
  EXPECT_EQ(Value::From(2.5).As<int>(), 2);
  EXPECT_NE(registry.Find("Engine.Object"), nullptr);
  EXPECT_NE(registry.Find("Engine.Vector3"), nullptr);
  Sample::RegisterTypes();
  EXPECT_NE(registry.Find("Sample.Tea"), nullptr);
  EXPECT_EQ(TypeOf<Sample::Tea>().FullName(), "Sample.Tea");
  // Four entries, not eight: describing Sugar a second time must not add to the first description.
  EXPECT_EQ(TypeOf<Sample::Sugar>().EnumEntries().size(), 4u);
}

}  // namespace
