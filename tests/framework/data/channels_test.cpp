// Data setters, comparisons and value wrappers.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data_fixture.h"
#include "framework/data/channels/comparison.h"
#include "framework/data/channels/data_setter.h"
#include "framework/data/values/value_holders.h"
#include "framework/util/comparison_operator.h"

namespace DataTesting {

using namespace Lumora::DataArchitecture;
using Lumora::ComparisonOperator;

// Make hands back a setter that is still switched off, so a test decides when the first copy
// happens: by enabling it, by calling Set or through UpdateChildrenSetters.
class DataSetterTest : public DataTest {
 protected:
  // A setter that copies source's value into sink's.
  DataSetter& Make(Engine::SceneObject& object, Engine::Object* source, Engine::Object* sink) {
    DataSetter& setter = object.AddComponent<DataSetter>();
    // Switched off before the source and the rule are filled in, so it is the test's own
    // SetEnabled(true) that copies and subscribes.
    setter.SetEnabled(false);
    setter.dataSource = source;
    SetRule rule;
    rule.getPath = {"Value"};
    rule.setTarget.target = sink;
    rule.setTarget.path = {"Value"};
    setter.setRules.push_back(rule);
    return setter;
  }
};

TEST_F(DataSetterTest, CopiesOnEnableAndOnListenedChannelsOnly) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Setter");
  MonoFloat& source = object.AddComponent<MonoFloat>();
  MonoFloat& sink = object.AddComponent<MonoFloat>();
  MonoFloat& other = object.AddComponent<MonoFloat>();
  DataSetter& setter = Make(object, &source, &sink);
  source.SetValue(1.0f);
  setter.SetEnabled(true);
  // Going off and on again would leave two subscriptions if disabling did not remove the first;
  // one write to source would then write the sink twice.
  setter.SetEnabled(false);
  setter.SetEnabled(true);
  EXPECT_EQ(sink.Value(), 1.0f);
  int writes = 0;
  sink.OnValueChanged.Add([&] { ++writes; });
  source.SetValue(2.0f);
  EXPECT_EQ(sink.Value(), 2.0f);
  EXPECT_EQ(writes, 1);  // subscribed once however often it was enabled

  // The subscription stays with the source it was made on, and leaves it at disable.
  setter.dataSource = &other;
  // The old source still announces its write, so the sink is written again although dataSource now
  // points elsewhere. Only the number of writes is checked, not which value arrived.
  source.SetValue(3.0f);
  EXPECT_EQ(writes, 2);
  setter.SetEnabled(false);
  source.SetValue(4.0f);
  EXPECT_EQ(writes, 2);
  EXPECT_TRUE(source.OnDataChanged().Empty());

  // A mask of 0 listens to no channel. Enabling still copies once, which brings over the 4 left in
  // source, and the 5 written afterwards waits for an explicit Set_.
  setter.listenChannels = 0;
  setter.dataSource = &source;
  setter.SetEnabled(true);
  source.SetValue(5.0f);
  EXPECT_EQ(sink.Value(), 4.0f);  // only the copy at enable
  setter.Set_(Engine::Value());
  EXPECT_EQ(sink.Value(), 5.0f);
}

TEST_F(DataSetterTest, RulesRunInOrderAndAnEmptyPathReadsTheSource) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Setter");
  MonoInt& source = object.AddComponent<MonoInt>();
  MonoInt& middle = object.AddComponent<MonoInt>();
  MonoEngineObject& holder = object.AddComponent<MonoEngineObject>();
  DataSetter& setter = Make(object, &source, &middle);
  SetRule second;
  // With no path to follow, the rule passes on the source object itself, so holder ends up
  // referring to the MonoInt and not to its number.
  second.getPath = {};
  second.setTarget.target = &holder;
  second.setTarget.path = {"Value"};
  setter.setRules.push_back(second);
  source.SetValue(6);
  // An explicit Set runs the rules although the setter is disabled.
  setter.Set();
  EXPECT_EQ(middle.Value(), 6);
  EXPECT_EQ(holder.Value().Get(), &source);

  Engine::SceneObject& child = Engine::SceneObject::Create("Child");
  child.GetTransform().SetParent(&object.GetTransform());
  MonoInt& childSink = child.AddComponent<MonoInt>();
  Make(child, &source, &childSink);  // disabled, on an object made inactive below
  MonoInt& ownSink = object.AddComponent<MonoInt>();
  Make(object, &source, &ownSink);  // disabled, on an active object
  child.SetActive(false);
  source.SetValue(7);
  // With false, setters on inactive objects are passed over: childSink keeps 0. A disabled setter
  // on an active object still runs, so ownSink gets 7.
  DataSetter::UpdateChildrenSetters(setter, false);
  EXPECT_EQ(childSink.Value(), 0);
  EXPECT_EQ(ownSink.Value(), 7);
  DataSetter::UpdateChildrenSetters(setter, true);
  EXPECT_EQ(childSink.Value(), 7);
}

TEST(ComparisonTest, CachesTheResultAndReportsFlips) {
  Comparison c;
  EXPECT_FALSE(c.IsTrue());  // no operator
  c.relation = ComparisonOperator(5);
  c.InvokeOnResultChanged();
  EXPECT_FALSE(c.IsTrue());
  c.relation = ComparisonOperator::Less;
  c.a = 1;
  c.b = 2;
  // The fields were written directly, so this call brings the cached result up to date. It comes
  // before the listener is added and does not count as a flip.
  c.InvokeOnResultChanged();
  int flips = 0;
  c.OnResultChanged().Add([&] { ++flips; });
  EXPECT_TRUE(c.IsTrue());
  c.SetA(3);
  EXPECT_EQ(flips, 1);
  EXPECT_FALSE(c.IsTrue());
  // 4 < 2 is as false as 3 < 2 was, so there is no second report.
  c.SetA(4);
  EXPECT_EQ(flips, 1);
  // 2 < 2 is still false and reports nothing; only the change to 2 <= 2 below flips the result.
  c.SetA(2);
  c.SetRelation(ComparisonOperator::LEqual);  // false to true
  EXPECT_EQ(flips, 2);
  // NaN fails <= against 2 but satisfies NotEqual, as in ordinary floating-point comparison.
  c.SetA(NAN);
  EXPECT_FALSE(c.IsTrue());
  c.SetRelation(ComparisonOperator::NotEqual);
  EXPECT_TRUE(c.IsTrue());
}

TEST_F(DataSetterTest, WrapperComparisonsFollowEachWriteOfTheirGivers) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Givers");
  MonoFloat& left = object.AddComponent<MonoFloat>();
  ValueComparison<MonoFloatValueWrapper, MonoFloatValueWrapper> c;
  c.relation = ComparisonOperator::Greater;
  c.a.data = &left;
  c.b.useConstant = true;
  c.b.constant = 5;
  int heard = 0;
  c.OnResultChanged().Add([&] { ++heard; });
  c.Setup();
  c.Setup();
  // Each Setup reports once by itself, even though 0 > 5 is false both times and nothing flipped.
  EXPECT_EQ(heard, 2);
  EXPECT_FALSE(c.IsTrue());
  left.SetValue(6.0f);
  EXPECT_EQ(heard, 3);  // one subscription each, however often set up
  EXPECT_TRUE(c.IsTrue());
  c.SetA(0);  // wrapped operands are not written
  EXPECT_TRUE(c.IsTrue());
  EXPECT_EQ(heard, 3);
  c.CleanUp();
  left.SetValue(1.0f);
  EXPECT_EQ(heard, 3);
  EXPECT_EQ(c.a.Value(), 6);  // kept until the giver reports again

  // A comparison dropped (or copied) while set up leaves nothing behind that calls into it.
  using Compared = ValueComparison<MonoFloatValueWrapper, MonoFloatValueWrapper>;
  auto dropped = std::make_unique<Compared>();
  dropped->a.data = &left;
  dropped->Setup();
  // Copied while the original still listens to left. Once the original is destroyed, neither a
  // write to left nor the copied event may reach it, and the copy must not have taken over a
  // subscription of its own.
  Compared copy = *dropped;
  dropped.reset();
  left.SetValue(2.0f);
  copy.a.OnValueChanged.Invoke();
  EXPECT_EQ(left.OnGivingValueChanged().Count(), 0u);
}

}  // namespace DataTesting
