/*
 * Checks how JSON template files become scene objects: inclusion with overrides, references
 * between parts, independent instances and the reporting of mistakes. SetUp writes two templates,
 * where button builds on frame; tests of faulty input write further files of their own. Expected
 * log lines are announced before the template is first instantiated, since building it is what
 * brings them out. The results are read mainly through the Counter components, whose reference
 * members show which object a path led to.
 */
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "support/log_capture.h"

namespace ContentTesting {
namespace {

using Engine::Instantiate;
using Engine::InstantiateTemplate;
using Engine::SceneObject;
using Engine::Template;
using Engine::Vector3;

class TemplateTest : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // A frame with a title counter that points at its root, and a button that includes it.
    Write("templates/frame.json", R"({
      "name": "Frame", "layer": 5, "tag": "UI",
      "transform": {"localPosition": [1, 2, 3]},
      "components": [{"type": "Test.Counter", "count": 1, "label": "frame",
                      "target": {"ref": ""}, "other": {"ref": "Title"},
                      "friends": [{"ref": "Title"}, {"ref": "."}, null]}],
      "children": [
        {"name": "Title", "components": [{"type": "Test.Counter", "label": "title",
                                          "other": {"ref": "."}}]},
        {"name": "Body"}
      ]
    })");
    // Entries are laid over those of the frame. The first component merges with the frame's
    // Counter and the second is new. Children are matched by name, but the base has a single
    // "Title" to match, so the second "Title" becomes an extra child. The position is given as an
    // object with just y, which leaves x and z to the base.
    Write("templates/button.json", R"({
      "include": "frame", "name": "Button", "transform": {"localPosition": {"y": 7}},
      "components": [{"type": "Test.Counter", "label": "button"},
                     {"type": "Test.Counter", "label": "second", "other": {"ref": "Title"}}],
      "children": [
        {"name": "Title", "components": [{"type": "Test.Counter", "count": 9}]},
        {"name": "Body", "children": [{"name": "Icon", "active": false}]},
        {"name": "Title", "components": [{"type": "Test.Counter", "label": "another title"}]}
      ]
    })");
  }
};

TEST_F(TemplateTest, IncludeWithOverridesKeepsTheBaseAndAddsToIt) {
  SceneObject& button = InstantiateTemplate("button");
  EXPECT_EQ(button.Name(), "Button");
  EXPECT_EQ(button.Layer(), 5);
  EXPECT_EQ(button.Tag(), "UI");
  EXPECT_EQ(button.GetTransform().localPosition(), Vector3(1, 7, 3));  // only y overridden

  // The first counter entry overrides the frame's counter; the second adds one.
  std::vector<Counter*> counters = button.GetComponents<Counter>();
  // Stops the test here if the count is wrong, as the lines below index into the vector.
  ASSERT_EQ(counters.size(), 2u);
  EXPECT_EQ(counters[0]->label, "button");
  // The overriding entry gives no count, so the value from the frame stays.
  EXPECT_EQ(counters[0]->count, 1);
  EXPECT_EQ(counters[0]->target.Get(), &button);
  // There are two children called "Title"; the reference leads to the first, the one that came
  // from the frame.
  EXPECT_EQ(counters[0]->other.Get(), &CounterOf(button, "Title"));
  EXPECT_EQ(counters[1]->label, "second");
  EXPECT_EQ(counters[1]->other.Get(), &CounterOf(button, "Title"));
  EXPECT_EQ(counters[0]->labelSeenOnLoad, "button");  // members are set before OnLoaded

  // Children overridden by name keep their base members; an unmatched name adds a child.
  ASSERT_EQ(button.GetTransform().childCount(), 3);
  Counter& title = CounterOf(button, "Title");
  EXPECT_EQ(title.label, "title");
  EXPECT_EQ(title.count, 9);
  // The "." was written inside Title but leads to the Counter on the root: references start from
  // the top of the template, not from the object that holds them. Though written in the frame's
  // file, it reaches the button built from it.
  EXPECT_EQ(title.other.Get(), counters[0]);
  EXPECT_EQ(button.GetTransform().GetChild(2).Owner().GetComponent<Counter>()->label,
            "another title");
  // Find also reaches inactive objects, so a null here would mean that the added child is missing.
  Engine::Transform* icon = button.GetTransform().Find("Body/Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->Owner().ActiveSelf());
}

TEST_F(TemplateTest, InstancesAreIndependentAndReferToThemselves) {
  Template* t = Template::Find("button");
  ASSERT_NE(t, nullptr);
  // The position passed in replaces the template's own, (1, 7, 3).
  SceneObject& a = Instantiate(*t, Vector3(5, 0, 0), Engine::Quaternion::identity);
  // With a parent and no position, the template's placement is kept as a local one under that
  // parent.
  SceneObject& b = Instantiate(*t, &a.GetTransform());
  EXPECT_EQ(a.GetTransform().position(), Vector3(5, 0, 0));
  EXPECT_EQ(b.GetTransform().parent(), &a.GetTransform());
  EXPECT_EQ(b.GetTransform().localPosition(), Vector3(1, 7, 3));

  Counter& rootA = CounterOf(a);
  Counter& rootB = CounterOf(b);
  EXPECT_EQ(rootA.target.Get(), &a);
  EXPECT_EQ(rootB.target.Get(), &b);
  EXPECT_EQ(rootB.other.Get(), &CounterOf(b, "Title"));
  // The null entry keeps its slot, so the list has three items and the last of them is empty.
  ASSERT_EQ(rootB.friends.size(), 3u);
  EXPECT_EQ(rootB.friends[0].Get(), &CounterOf(b, "Title"));
  EXPECT_EQ(rootB.friends[1].Get(), &rootB);
  EXPECT_EQ(rootB.friends[2], nullptr);
  EXPECT_EQ(CounterOf(b, "Title").other.Get(), &rootB);
  // Members belong to the instance: a change in one must reach neither its sibling nor the
  // template.
  rootA.count = 100;
  EXPECT_EQ(rootB.count, 1);
}

// Each mistake costs just the piece it stands in. Messages give the file and then the path to the
// spot inside the JSON, where list items are counted from 0.
TEST_F(TemplateTest, AMisspeltMemberIsOneErrorAndTheRestLoads) {
  Write("templates/typo.json", R"({
    "components": [{"type": "Test.Counter", "lable": "x", "count": 4},
                   {"type": "Test.Nothing"}],
    "children": [{"name": "Child", "colour": 3}, {"template": "missing"},
                 {"components": [{"type": "Test.Counter", "other": {"ref": "Child"}}]}]
  })");
  TestSupport::ExpectLogError(
      "content/templates/typo.json: /components/0/lable: unknown member \"lable\" of Test.Counter");
  TestSupport::ExpectLogError(
      "content/templates/typo.json: /components/1/type: unknown type \"Test.Nothing\"");
  TestSupport::ExpectLogError(
      "content/templates/typo.json: /children/0/colour: unknown key \"colour\" of an object");
  TestSupport::ExpectLogError(
      "content/templates/typo.json: /children/1/template: unknown template \"missing\"");
  // "Child" itself is found; the error is that it carries no component of the type that the member
  // refers to.
  TestSupport::ExpectLogError(
      "content/templates/typo.json: /children/2/components/0/other/ref: no Test.Counter on "
      "\"Child\"");
  SceneObject& first = InstantiateTemplate("typo");
  EXPECT_EQ(CounterOf(first).count, 4);
  // The child with an unknown key and the one whose template is missing are both still created,
  // which keeps the count at three.
  EXPECT_EQ(first.GetTransform().childCount(), 3);
  // A second instance is built alike and says nothing more.
  SceneObject& second = InstantiateTemplate("typo");
  EXPECT_EQ(CounterOf(second).count, 4);
}

TEST_F(TemplateTest, TemplatesThatCannotBeBuiltFailClearly) {
  Write("templates/loop.json", R"({"include": "loop", "name": "Loop"})");
  TestSupport::ExpectLogError(
      "content/templates/loop.json: /include: the template includes itself");
  // The include is dropped after the report and the rest of the file is used, so the name still
  // arrives.
  EXPECT_EQ(InstantiateTemplate("loop").Name(), "Loop");

  // Each key is used in the other's place: "template" at the top of a file and "include" on a
  // child. Both are reported, and the child is built with its own name all the same.
  Write("templates/mixed.json",
        R"({"template": "loop", "children": [{"include": "loop", "name": "Child"}]})");
  TestSupport::ExpectLogError("content/templates/mixed.json: /template: a template file builds on");
  TestSupport::ExpectLogError("content/templates/mixed.json: /children/0/include: only a template");
  EXPECT_EQ(InstantiateTemplate("mixed").GetTransform().GetChild(0).Owner().Name(), "Child");
  // A name with no template behind it throws, unlike mistakes inside a file, which are logged and
  // worked around.
  EXPECT_THROW(InstantiateTemplate("absent"), std::invalid_argument);
}

}  // namespace
}  // namespace ContentTesting
