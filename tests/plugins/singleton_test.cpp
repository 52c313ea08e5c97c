// The two singleton bases and the enumeration-indexed table.

#include <stdexcept>

#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "plugin_fixture.h"
#include "plugins/enum_resource.h"
#include "plugins/singleton.h"
#include "support/log_capture.h"

namespace Tarnel {
namespace {

using Engine::SceneObject;

// Two kinds of singleton component and a table indexed by an enumeration are checked here. Under
// the plain base a second instance loses its whole scene object and an error is logged; the
// persistent base also detaches its object from its parent, marks it to outlive scene loads and
// runs Init. A refused duplicate is looked for only after a frame has run.
class Audio : public Singleton<Audio> {};

class Shop : public PersistentSingleton<Shop>, public ICanInit {
 public:
  int inits = 0;
  void Init() override { ++inits; }
};

class SingletonTest : public PluginTesting::PluginTest {};

TEST_F(SingletonTest, ASecondSingletonRemovesItsObjectAndSaysSo) {
  Audio& first = SceneObject::Create("a").AddComponent<Audio>();
  // Announced before the second component is added, since that is what triggers the error.
  TestSupport::ExpectLogError("2 instances of Audio destroy 1");
  SceneObject& other = SceneObject::Create("b");
  // A Ref turns false once its object is destroyed, where the plain reference would dangle.
  Engine::Ref<SceneObject> second = &other;
  other.AddComponent<Audio>();
  Frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(Audio::I(), &first);
}

TEST_F(SingletonTest, PersistentSingletonInitialisesOnceAndAgainForANewInstance) {
  SceneObject& parent = SceneObject::Create("parent");
  SceneObject& host = SceneObject::Create("shop");
  // Gives the host a parent so that the detaching can be seen.
  host.GetTransform().SetParent(&parent.GetTransform());
  Shop& shop = host.AddComponent<Shop>();
  // Init has already run inside AddComponent, and the first I() below does not repeat it.
  EXPECT_EQ(shop.inits, 1);
  EXPECT_EQ(host.GetTransform().parent(), nullptr);
  EXPECT_TRUE(host.HasFlag(Engine::ObjectFlags::DontDestroyOnLoad));
  EXPECT_EQ(Shop::I(), &shop);
  EXPECT_EQ(shop.inits, 1);

  // A refused duplicate goes quietly; its end has the live one set up again at the next I(),
  // and only then.
  Engine::Ref<SceneObject> dup = &SceneObject::Create("dup");
  dup->AddComponent<Shop>();
  EXPECT_EQ(shop.inits, 1);
  Frame();
  EXPECT_FALSE(dup);
  // IRaw() reads the instance without setting it up, so inits stays 1; the first I() then raises
  // it to 2 and the second adds nothing.
  EXPECT_EQ(Shop::IRaw(), &shop);
  EXPECT_EQ(shop.inits, 1);
  EXPECT_EQ(Shop::I(), &shop);
  EXPECT_EQ(Shop::I(), &shop);
  EXPECT_EQ(shop.inits, 2);

  // Once the live one is gone, a newcomer registers and runs its own set-up.
  Engine::DestroyImmediate(&host);
  EXPECT_EQ(Shop::IRaw(), nullptr);
  Shop& next = SceneObject::Create("next").AddComponent<Shop>();
  EXPECT_EQ(next.inits, 1);
  EXPECT_EQ(Shop::I(), &next);
}

// Declared out of number order and with gaps. Sorted, the values are 1, 3, 5, so the items 10, 30,
// 50 belong to Lychee, Peach and Mango.
enum class Fruit { Mango = 5, Lychee = 1, Peach = 3 };

TEST(EnumResourceTest, ItemsFollowTheValuesInNumberOrder) {
  Engine::TypeBuilder<Fruit>()
      .Entry("Mango", Fruit::Mango)
      .Entry("Lychee", Fruit::Lychee)
      .Entry("Peach", Fruit::Peach);
  EnumResource<Fruit, int> table;
  table.items = {10, 30, 50};
  using Table = EnumResource<Fruit, int>;
  EXPECT_EQ(Table::Keys(), (std::vector<Fruit>{Fruit::Lychee, Fruit::Peach, Fruit::Mango}));
  EXPECT_EQ(table.Get(Fruit::Peach), 30);
  table.Set(Fruit::Mango, 55);
  EXPECT_EQ(table[Fruit::Mango], 55);
  EXPECT_EQ(table.Pairs().front(), std::make_pair(Fruit::Lychee, 10));
  // 2 lies between two values but names no entry, so it must not fall to a neighbour.
  EXPECT_THROW(table.Get(static_cast<Fruit>(2)), std::out_of_range);
  // Count() follows the items, not the enumeration: Mango still has index 2, which is now past the
  // end.
  table.items.pop_back();
  EXPECT_EQ(table.Count(), 2);
  EXPECT_THROW(table.Get(Fruit::Mango), std::out_of_range);
}

}  // namespace
}  // namespace Tarnel
