// Inspector attributes with behaviour of their own: integer labels, the component type test, id
// generation, and the id getter and setter pairs.

#include "framework/util/inspector_attributes.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/reflect/type_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/util/id_implementation.h"

namespace AttributeTesting {

// Two names share the value 2, to show which one becomes the label.
enum class Mode { A = 1, B = 2, AlsoB = 2 };

struct Item {
  std::string id;
  static void Describe(Engine::TypeBuilder<Item>& type) { type.Name("AttributeTesting.Item"); }
};

class Marker : public Engine::Component {
 public:
  static void Describe(Engine::TypeBuilder<Marker>& type) {
    type.Name("AttributeTesting.Marker").Base<Engine::Component>();
  }
};

}  // namespace AttributeTesting

namespace {

using namespace Lumora;
using AttributeTesting::Item;

TEST(LabeledIntsAttribute, EntriesMapNumbersToLabels) {
  // The list mixes in awkward entries: a key that is no number, a repeated key, spaces around a
  // key, a second colon and a missing colon.
  const LabeledIntsAttribute labels({"0:Off", "1:On", "x:Bad", "1:Yes", " 2 :a:b", "5"});
  EXPECT_EQ(*labels.GetLabel(0), "Off");
  // The later entry for 1 replaces the earlier one.
  EXPECT_EQ(*labels.GetLabel(1), "Yes");
  // The key is trimmed, and the label ends at the second colon.
  EXPECT_EQ(*labels.GetLabel(2), "a");
  // An entry without a colon is dropped, not given an empty label.
  EXPECT_FALSE(labels.HasLabel(5));
  EXPECT_FALSE(labels.HasLabel(3));
  EXPECT_EQ(labels.GetLabel(3), nullptr);
  EXPECT_FALSE(labels.flexible);
}

TEST(LabeledIntsAttribute, AnEnumLabelsItsValues) {
  // The entries have to be registered before the attribute is built from the type below, because
  // that is where it gets its labels.
  Engine::TypeBuilder<AttributeTesting::Mode>()
      .Entry("A", AttributeTesting::Mode::A)
      .Entry("B", AttributeTesting::Mode::B)
      .Entry("AlsoB", AttributeTesting::Mode::AlsoB);
  const LabeledIntsAttribute labels(&Engine::TypeOf<AttributeTesting::Mode>());
  // For an enum the first name of a repeated value stays, so 2 is B and not AlsoB. The text
  // entries above work the other way round.
  EXPECT_EQ(labels.dict, (std::map<int, std::string>{{1, "A"}, {2, "B"}}));
  // A type without enum entries gives no labels and no error.
  EXPECT_TRUE(LabeledIntsAttribute(&Engine::TypeOf<Item>()).dict.empty());
}

TEST(SelectComponentAttribute, MeetsTheRequiredType) {
  Engine::Scenes::ResetAll();
  Engine::Register<AttributeTesting::Marker>();
  SelectComponentAttribute select;
  EXPECT_TRUE(select.MeetTypeRequire(nullptr));  // nothing required
  select.typeRequire = &Engine::TypeOf<Engine::Component>();
  // Once a type is required, null fails; skipIfNull below is what lets it pass.
  EXPECT_FALSE(select.MeetTypeRequire(nullptr));
  select.skipIfNull = true;
  EXPECT_TRUE(select.MeetTypeRequire(nullptr));

  Engine::SceneObject& object = Engine::SceneObject::Create("o");
  AttributeTesting::Marker& marker = object.AddComponent<AttributeTesting::Marker>();
  EXPECT_TRUE(select.MeetTypeRequire(&marker));  // derived counts
  select.typeRequire = &Engine::TypeOf<AttributeTesting::Marker>();
  // Every scene object's transform is a component too, but not a Marker. The check accepts derived
  // types, not siblings.
  EXPECT_FALSE(select.MeetTypeRequire(&object.GetTransform()));
  Engine::Scenes::ResetAll();
}

TEST(GUIDAttribute, GeneratesDistinctIdsOfTheUsualShape) {
  std::set<std::string> ids;
  for (int i = 0; i < 100; ++i) {
    const std::string id = GUIDAttribute::Generate();
    // Fatal on purpose, since the loop below indexes up to position 23. The length is 32 hex
    // digits and four dashes.
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t p : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[p], '-');
    // Upper-case digits are rejected as well.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos);
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 100u);
}

TEST(IdImplementation, ReachesOnlyObjectsOfItsType) {
  // Counts runs of the getter, to show that an object of another type is turned away before the
  // getter sees it.
  int calls = 0;
  const GUIDImplementation<Item> ids(
      [&](Item& item) {
        ++calls;
        return item.id;
      },
      [](Item& item, const std::string& s) { item.id = s; });
  Item item{"x1"};
  EXPECT_EQ(ids.Get(Engine::Value::Borrow(item)), "x1");
  // The borrowed value refers to the item itself, so the setter's change is visible in it
  // afterwards.
  ids.Set(Engine::Value::Borrow(item), "x2");
  EXPECT_EQ(item.id, "x2");
  int other = 3;
  EXPECT_FALSE(ids.Get(Engine::Value::Borrow(other)).has_value());
  ids.Set(Engine::Value::Borrow(other), "no");
  // One run in total: neither the setter calls nor the Get on an int reached the getter.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ids.GetImplementerType(), &Engine::TypeOf<Item>());

  // Missing functions are allowed: Get then gives an empty result and Set does nothing, so the id
  // keeps its x2.
  const NameIDImplementation<Item> names(nullptr, nullptr);
  EXPECT_FALSE(names.Get(Engine::Value::Borrow(item)).has_value());
  names.Set(Engine::Value::Borrow(item), "y");
  EXPECT_EQ(item.id, "x2");
}

TEST(InspectorAttributes, ConstructorsKeepTheirData) {
  // Hex 80 is 128, hence 128 / 255 for green. With no alpha digits the colour is opaque.
  EXPECT_EQ(ColorAttribute("#FF8000").color, Engine::Color(1, 128 / 255.0f, 0, 1));
  EXPECT_EQ(GUIColorStartAttribute(0.5f, 0.5f, 0.5f).color, Engine::Color::gray);
  // With two arguments the second serves left and right. With four, the order is top, bottom,
  // left, right, so right is 4.
  EXPECT_EQ(GUIBoxedAttribute(1, 2).padding.left, 2);
  EXPECT_EQ(GUIBoxedAttribute(1, 2, 3, 4).padding.right, 4);
  EXPECT_EQ(HelpBoxAttribute("hi").msgType, HelpBoxMsgType::Info);
  EXPECT_EQ(MinMaxAttribute(2, 5).MaxLimit, 5);
  EXPECT_TRUE(ShowIfAttribute("a.b", Engine::Value::From(3)).IsDefaultAttribute());
  EXPECT_TRUE(TypeStringArrayAttribute().types.empty());
  EXPECT_EQ(std::string_view(SelectComponentAttribute::Name), "SelectComponent");
}

}  // namespace
