// Number groupers and groupees wired in content.

#include "components_fixture.h"
#include "engine/reflect/path.h"
#include "engine/reflect/type_builder.h"
#include "framework/components/grouping/number_grouper.h"
#include "support/log_capture.h"

namespace ComponentTesting {
namespace {

using Lumora::NumberGroupee;
using Lumora::NumberGrouper;

// Tests how a number grouper folds the values of its groupees and reports changes. All tests but
// the last build on the tray template: a grouper with a recorder beside it and three children
// worth 1.5, 2 and 3. Setting a child's value reaches the grouper, which calls its events in the
// order double, float, long, int, so the recorder shows both value and order. Settings are changed
// by path through reflection, and OnChanged serves a listener in C++. The last test has its own
// template and offers groupees the grouper must refuse.
class GrouperTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    Write("templates/tray.json", R"({
      "components": [
        {"type": "Lumora.NumberGrouper",
         "numberConfig": {
           "onValueChanged_Double": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Double"}],
           "onValueChanged_Float": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Float"}],
           "onValueChanged_Long": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Long"}],
           "onValueChanged_Int": [{"target": {"ref": "", "component": "Test.Recorder"}, "method": "Int"}]}},
        {"type": "Test.Recorder"}],
      "children": [
        {"name": "Pearls", "components": [{"type": "Lumora.NumberGroupee", "value": 1.5}]},
        {"name": "Jelly", "components": [{"type": "Lumora.NumberGroupee", "value": 2}]},
        {"name": "Foam", "components": [{"type": "Lumora.NumberGroupee", "value": 3}]}]
    })");
  }
  static void Config(NumberGrouper& g, std::string_view path, Engine::Value value) {
    // The value wraps a pointer to the grouper, so a path such as numberConfig.seedValue is
    // written on the live object and not on a copy.
    Engine::SetPath(Engine::Value::From(&g), path, value);
  }
};

TEST_F(GrouperTest, FoldsItsChildrenFromTheSeedAndTellsContentInEveryNumberKind) {
  Engine::SceneObject& tray = Make("tray");
  NumberGrouper& g = At<NumberGrouper>(tray);
  Recorder& r = At<Recorder>(tray);
  EXPECT_EQ(g.AChildren().size(), 3u);
  // The sum starts from the seed: 0 + 1.5 + 2 + 3 = 6.5.
  EXPECT_DOUBLE_EQ(g.GroupValue(), 6.5);
  Config(g, "numberConfig.aggregation", Engine::Value::From(NumberGrouper::Aggregation::Product));
  // The product starts from the seed too, so a seed of 0 makes everything 0. With a seed of 1 it
  // is 1.5 * 2 * 3 = 9.
  EXPECT_DOUBLE_EQ(g.GroupValue(), 0.0);
  Config(g, "numberConfig.seedValue", Engine::Value::From(1.0f));
  EXPECT_DOUBLE_EQ(g.GroupValue(), 9.0);
  Config(g, "numberConfig.aggregation", Engine::Value::From(NumberGrouper::Aggregation::Sum));
  Config(g, "numberConfig.seedValue", Engine::Value::From(0.0f));

  // One change runs the whole chain, the same value included.
  r.heard.clear();
  NumberGroupee& pearls = At<NumberGroupee>(tray, "Pearls");
  pearls.SetValue(-5.0);
  pearls.SetValue(-5.0);
  // Two calls with four events each; setting the same value again is not filtered out. The sum is
  // -5 + 2 + 3 = 0.
  EXPECT_EQ(r.heard.size(), 8u);
  EXPECT_EQ(r.heard[0], "double 0.000000");
  EXPECT_EQ(r.heard[3], "int 0");

  // Single precision all the way: 3.9 reads as 3.900000095..., and truncates toward zero.
  At<NumberGroupee>(tray, "Jelly").SetValue(0.0);
  At<NumberGroupee>(tray, "Foam").SetValue(0.0);
  r.heard.clear();
  pearls.SetValue(-3.9);
  EXPECT_EQ(g.GroupValue(), static_cast<double>(-3.9f));
  EXPECT_EQ(r.heard,
            (std::vector<std::string>{"double -3.900000", "float -3.900000", "long -3", "int -3"}));
  pearls.SetValue(0.1);
  // 0.1 rounded to a float and widened again is exactly this number, so a comparison with the
  // double 0.1 would fail.
  EXPECT_EQ(pearls.Value(), 0.100000001490116119384765625);
}

TEST_F(GrouperTest, TheIntegerEventsCarryEveryValueThatFitsTheirType) {
  Engine::SceneObject& tray = Make("tray");
  Recorder& r = At<Recorder>(tray);
  // With the other two at zero the sum is the value of Pearls alone, and no addition rounds it.
  At<NumberGroupee>(tray, "Jelly").SetValue(0.0);
  At<NumberGroupee>(tray, "Foam").SetValue(0.0);
  struct Case {
    double value;  // exact in single precision
    const char* asLong;
    const char* asInt;
  };
  // The values sit at the edges: 2147483520 is the largest float below 2^31 and
  // 9223371487098961920 the largest below 2^63, while the negative ones are the exact minimums of
  // 32 and 64 bits. The last two do not fit an int, so their int text is null and goes unchecked.
  for (const Case& c : {Case{2147483520.0, "long 2147483520", "int 2147483520"},
                        Case{-2147483648.0, "long -2147483648", "int -2147483648"},
                        Case{-9223372036854775808.0, "long -9223372036854775808", nullptr},
                        Case{9.2233715e18, "long 9223371487098961920", nullptr}}) {
    r.heard.clear();
    At<NumberGroupee>(tray, "Pearls").SetValue(c.value);
    // All four events are called even when the value does not fit an int. The assert also guards
    // the indexing that follows.
    ASSERT_EQ(r.heard.size(), 4u);
    EXPECT_EQ(r.heard[2], c.asLong);
    if (c.asInt) {  // beyond the type, any number will do
      EXPECT_EQ(r.heard[3], c.asInt);
    }
  }
}

TEST_F(GrouperTest, DisabledChildrenAndGroupersFollowTheirSettings) {
  Engine::SceneObject& tray = Make("tray");
  NumberGrouper& g = At<NumberGrouper>(tray);
  // Heard only while the test runs: the tray is torn down after `told` has gone.
  int told = 0;
  // The address of `told` doubles as the key by which Remove finds this listener at the end.
  g.OnChanged.Add([&](Lumora::AGrouperBase*) { ++told; }, &told);
  At<NumberGroupee>(tray, "Foam").Owner().SetActive(false);
  // Switching a child off counts as one change. Foam's 3 drops out of the fold, leaving 1.5 + 2 =
  // 3.5.
  EXPECT_EQ(told, 1);
  EXPECT_DOUBLE_EQ(g.GroupValue(), 3.5);
  Config(g, "baseConfig.aggregateDisabledChild", Engine::Value::From(true));
  // The setting is read when the value is folded, so Foam counts again at once although no child
  // has changed.
  EXPECT_DOUBLE_EQ(g.GroupValue(), 6.5);

  g.SetEnabled(false);
  At<NumberGroupee>(tray, "Pearls").SetValue(1.0);
  // Still 1: neither the changed setting nor a child's new value is told while the grouper is
  // disabled.
  EXPECT_EQ(told, 1);
  Config(g, "baseConfig.triggerWhenDisabled", Engine::Value::From(true));
  At<NumberGroupee>(tray, "Pearls").SetValue(1.0);
  EXPECT_EQ(told, 2);
  g.SetEnabled(true);  // tells on enable by default
  EXPECT_EQ(told, 3);

  // A child already there is not added twice, nor heard twice.
  NumberGroupee& jelly = At<NumberGroupee>(tray, "Jelly");
  jelly.AddToGroup();
  // Joining works from the child's side and from the grouper's, and neither adds a second entry
  // for a child already listed.
  g.AddChild(&jelly);
  EXPECT_EQ(g.AChildren().size(), 3u);
  jelly.SetValue(2.0);
  EXPECT_EQ(told, 4);
  jelly.RemoveFromGroup();
  // Removing twice does no harm, and from here on Jelly's changes no longer reach the grouper.
  jelly.RemoveFromGroup();
  jelly.SetValue(2.0);
  EXPECT_EQ(told, 4);
  EXPECT_EQ(g.AChildren().size(), 2u);
  g.OnChanged.Remove(&told);
}

TEST_F(GrouperTest, AGrouperThatStartsInactiveHasItsChildrenFromTheLoad) {
  // The tray is nested under an inactive object, so its children have to be gathered without the
  // grouper ever becoming active.
  Write("templates/shelf.json",
        R"({"active": false, "children": [{"name": "Tray", "template": "tray"}]})");
  Engine::SceneObject& shelf = Make("shelf");
  NumberGrouper& g = At<NumberGrouper>(shelf, "Tray");
  EXPECT_EQ(g.AChildren().size(), 3u);
  // Both settings are needed: this one lets an inactive grouper tell, the next lets it count
  // children that are inactive as well. The result is 1.5 + 2 + 4 = 7.5.
  Config(g, "baseConfig.triggerWhenDisabled", Engine::Value::From(true));
  Config(g, "baseConfig.aggregateDisabledChild", Engine::Value::From(true));
  Recorder& r = At<Recorder>(shelf, "Tray");
  At<NumberGroupee>(shelf, "Tray/Foam").SetValue(4.0);
  EXPECT_EQ(r.heard.front(), "double 7.500000");
}

// A groupee that no number grouper takes.
class Sprinkles : public Lumora::AGroupeeBase {
 public:
  static void Describe(Engine::TypeBuilder<Sprinkles>& type) {
    type.Name("Test.Sprinkles").Base<Lumora::AGroupeeBase>().Constructor<>();
  }
};

TEST_F(GrouperTest, AGroupeeOfAnotherKindIsRefused) {
  Write("templates/odd.json", R"({
    "components": [{"type": "Lumora.NumberGrouper",
                    "baseConfig": {"skipChildren": true, "specificChildren": [{"ref": "Empty"}]}}],
    "children": [{"name": "Empty"}]
  })");
  // An object without a groupee gives an empty entry; each side is named, then its type.
  TestSupport::ExpectLogError(
      "Mismatch Groupee-Grouper type. Trying to add  () to odd (NumberGrouper) "
      "(Lumora.NumberGrouper) ???");
  // The error comes while the object is being built, so the expectation has to be set before this
  // call.
  Engine::SceneObject& odd = Make("odd");
  NumberGrouper& g = At<NumberGrouper>(odd);
  EXPECT_TRUE(g.AChildren().empty());
  // The message quotes the registered name Test.Sprinkles, so the type is registered before the
  // component is added.
  Engine::Register<Sprinkles>();
  TestSupport::ExpectLogError(
      "Trying to add Empty (Sprinkles) (Test.Sprinkles) to odd (NumberGrouper) "
      "(Lumora.NumberGrouper) ???");
  g.AddChild(&odd.GetTransform().Find("Empty")->Owner().AddComponent<Sprinkles>());
  // Refusal is complete: the error is logged and the list stays empty.
  EXPECT_TRUE(g.AChildren().empty());
  // A clone copies the base class's private settings too.
  TestSupport::ExpectLogError("Mismatch Groupee-Grouper type. Trying to add  () to odd");
  // The clone resolves its listed children anew and so logs the mismatch again under its own
  // expectation.
  Engine::SceneObject& copy = Engine::Instantiate(odd);
  EXPECT_TRUE(At<NumberGrouper>(copy).Config().skipChildren);
}

}  // namespace
}  // namespace ComponentTesting
