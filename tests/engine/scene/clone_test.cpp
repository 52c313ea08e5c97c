/*
 * Checks what Instantiate copies and what it shares. The tests build a small tree from a template
 * or by hand, clone it, then compare addresses: a reference to something inside the cloned tree
 * must lead to the copy's counterpart, while one to something outside, or to a shared asset, must
 * lead to the same object as before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "content_fixture.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/transform.h"

namespace ContentTesting {
namespace {

using Engine::Instantiate;
using Engine::SceneObject;

class CloneTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    Write("data/shop.json", R"({"type": "Test.ShopConfig", "days": 3})");
    Write("templates/panel.json", R"({
      "name": "Panel",
      "components": [{"type": "Test.Counter", "label": "panel", "target": {"ref": "Item"},
                      "other": {"ref": "Item"}, "config": {"asset": "data/shop"},
                      "onPress": [{"target": {"ref": "Item", "component": "Test.Counter"},
                                   "method": "Add", "argument": 2}],
                      "OnChanged": [{"target": {"ref": "Item"}, "method": "Add"}]}],
      "children": [{"name": "Item", "transform": {"localScale": [2, 2, 2]},
                    "components": [{"type": "Test.Counter", "label": "item"}]}]
    })");
  }
};

TEST_F(CloneTest, ReferencesInsideAreRemappedAndOutsideKept) {
  SceneObject& outsider = SceneObject::Create("Outsider");
  Counter& away = outsider.AddComponent<Counter>();
  SceneObject& source = Engine::InstantiateTemplate("panel");
  Counter& panel = CounterOf(source);
  Counter& item = CounterOf(source, "Item");
  panel.count = 42;  // changed at run time: the clone takes the live values
  panel.friends = {Engine::Ref<Counter>(&item), Engine::Ref<Counter>(&away)};
  // Switching the object off here changes the live tree only, not the template, so the copy can be
  // inactive only if Instantiate reads the source itself.
  source.GetTransform().GetChild(0).Owner().SetActive(false);

  SceneObject& copy = Instantiate(source, &outsider.GetTransform());
  Counter& panelCopy = CounterOf(copy);
  Counter& itemCopy = CounterOf(copy, "Item");
  EXPECT_EQ(copy.GetTransform().parent(), &outsider.GetTransform());
  EXPECT_EQ(panelCopy.count, 42);
  EXPECT_EQ(panelCopy.label, "panel");
  EXPECT_EQ(panelCopy.other.Get(), &itemCopy);
  EXPECT_EQ(panelCopy.target.Get(), &itemCopy.Owner());
  EXPECT_EQ(panelCopy.config.Get(), panel.config.Get());
  ASSERT_EQ(panelCopy.friends.size(), 2u);
  EXPECT_EQ(panelCopy.friends[0].Get(), &itemCopy);
  EXPECT_EQ(panelCopy.friends[1].Get(), &away);
  EXPECT_EQ(itemCopy.GetTransform().localScale(), Engine::Vector3(2, 2, 2));
  EXPECT_FALSE(itemCopy.Owner().ActiveSelf());

  // The wired calls of the copy reach the copy's item, and the two stay apart.
  panelCopy.Press();
  panelCopy.Change(5);
  // onPress brings its stored argument 2, OnChanged the 5 it is invoked with, so the two entries
  // tell the routes apart. Wiring still bound to the source would fill item.heard instead.
  EXPECT_EQ(itemCopy.heard, (std::vector<std::string>{"Add(2)", "Add(5)"}));
  EXPECT_TRUE(item.heard.empty());
  panelCopy.friends.clear();
  EXPECT_EQ(panel.friends.size(), 2u);
}

TEST_F(CloneTest, AComponentCloneGivesItsCounterpart) {
  SceneObject& source = Engine::InstantiateTemplate("panel");
  Counter& item = CounterOf(source, "Item");
  Counter& copy = Instantiate(item);
  EXPECT_NE(&copy, &item);
  EXPECT_EQ(copy.label, "item");
  EXPECT_EQ(copy.Owner().Name(), "Item");
  // The item had the panel as its parent; cloned with no parent given, it becomes a root.
  EXPECT_EQ(copy.GetTransform().parent(), nullptr);

  Counter& extra = item.Owner().AddComponent<Counter>();
  extra.label = "extra";
  // Two counters now sit on one object, so the counterpart has to be picked by more than its type:
  // the first Counter of the copy would say "item".
  EXPECT_EQ(Instantiate(extra).label, "extra");
}

// A picture whose pixels are no member, like a sprite; a clone must refer to the same one.
struct Pixels {
  int width = 0;
  const void* data = nullptr;
  static void Describe(Engine::TypeBuilder<Pixels>& type) {
    // SharedAsset makes a clone keep the pointer. data is not described, so a copy made from the
    // fields would have width 4 but a null data.
    type.Name("Test.Pixels").Attr("SharedAsset").Field("width", &Pixels::width);
  }
};
struct Caption {
  std::string text;
  static void Describe(Engine::TypeBuilder<Caption>& type) {
    type.Name("Test.Caption").Field("text", &Caption::text);
  }
};
class Picture : public Engine::Component {
 public:
  std::shared_ptr<Pixels> pixels;
  std::shared_ptr<Caption> caption;
  static void Describe(Engine::TypeBuilder<Picture>& type) {
    type.Name("Test.Picture")
        .Base<Engine::Component>()
        .Constructor<>()
        .Field("pixels", &Picture::pixels)
        .Field("caption", &Picture::caption);
  }
};

TEST_F(CloneTest, SharedAssetsAreSharedAndRecordsCopied) {
  Engine::Register<Picture>();
  SceneObject& source = SceneObject::Create("Source");
  Picture& picture = source.AddComponent<Picture>();
  picture.pixels = std::make_shared<Pixels>(Pixels{4, &picture});
  picture.caption = std::make_shared<Caption>(Caption{"tea"});

  Picture* copy = Instantiate(source).GetComponent<Picture>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->pixels, picture.pixels);
  ASSERT_NE(copy->caption, nullptr);
  EXPECT_NE(copy->caption, picture.caption);
  EXPECT_EQ(copy->caption->text, "tea");
}

}  // namespace
}  // namespace ContentTesting
