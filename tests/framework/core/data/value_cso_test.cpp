/*
 * Exercises the value assets: numbers, doubles, texts, flags, rewards, object references and
 * conditions. Small derived structs set the protected fields, and the tests then drive wake-up,
 * load, change and store. Saved state lives in a PersistentData node found by the asset's id, and
 * changes are heard through OnValueChanged. The last test reads such assets from JSON, by way of
 * the registered types and the content root.
 */
#include "framework/core/data/value_cso.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_types.h"
#include "framework/core/data/goals.h"
#include "framework/core/data/variables.h"
#include "framework/core/runtime/register_types.h"

namespace ValueTesting {

using namespace Lumora::Composition;
using Lumora::Core::Data::PersistentData;

// Gives the tests the editor's hand on protected fields.
struct Number : VariableNumberCSO {
  void Edit(std::string id, int number) {
    _id = std::move(id);
    _number = number;
  }
};
struct Double : VariableDoubleCSO {
  void Edit(std::string id, double start) {
    _id = std::move(id);
    _startValue = start;
  }
};
struct Text : VariableDescriptionCSO {
  void Edit(std::string text) { _value = std::move(text); }
};
struct Goal : AConditionCSO {
  void Changed() { InvokeConditionChanged(); }
};
// An object value whose target the test can swap; the Ref lets it notice that the target is gone.
struct Picked : ObjectCSO<ValueCSOBase> {
  Engine::Ref<ValueCSOBase> picked;
  Engine::Ref<ValueCSOBase> Value() const override { return picked; }
};
struct Holder : ComposedSO {
  void Edit(std::vector<ComposedSO*> children) {
    _id = "holder";
    for (ComposedSO* c : children) _children.push_back(c);
  }
};

TEST(ValueCSOTest, VariableNumberWakesToZeroSavesAndNotifiesOnEveryChange) {
  Number number;
  number.Edit("n", 42);
  // The edited 42 is dropped: waking starts the number at 0, and the load below brings in the
  // saved 7.
  number.WakeUp();
  EXPECT_EQ(number.Value(), 0);

  PersistentData tree;
  auto node = std::make_shared<PersistentData>();
  node->Set("Value", 7);
  // The key must equal the asset's id. The tree shares this node, so the test can read the stored
  // 6 through it later.
  tree.Set("n", Engine::Value::From(node));
  tree.Load(number, false);
  EXPECT_EQ(number.Value(), 7);

  int heard = 0;
  number.OnValueChanged.Add([&](ValueCSOBase* v) { heard += v == &number; });
  // Add takes the value from 7 to 10 without raising the event, while SetValueChanged(10) raises
  // it although the value is already 10.
  number.Add(3);
  EXPECT_EQ(number.Value(), 10);
  EXPECT_EQ(heard, 0);
  number.SetValueChanged(10);
  EXPECT_EQ(heard, 1);
  number.Minus(4);
  tree.Store(number, false);
  EXPECT_EQ(node->Get<int>("Value", 0), 6);
  EXPECT_EQ(number.GenericValue(), Engine::Value::From(6));
  EXPECT_EQ(number.NumberValue(), 6);
}

TEST(ValueCSOTest, VariableDoubleFallsBackToItsStartValueAndRoundTrips) {
  Double money;
  money.Edit("coins", 5);
  PersistentData tree;
  // The node exists but holds no value, so the load runs and falls back to the start value of 5.
  tree.Set("coins", Engine::Value::From(std::make_shared<PersistentData>()));
  tree.Load(money, false);
  EXPECT_EQ(money.CurrentValue, 5);
  int heard = 0;
  money.OnValueChanged.Add([&](ValueCSOBase*) { ++heard; });
  money.Add(2.5);
  // Adding 0 still notifies, so heard reaches 2 while the value stays at 5 + 2.5 = 7.5.
  money.Add_Int(0);
  EXPECT_EQ(heard, 2);
  tree.Store(money, false);
  money.SetValue(0);
  tree.Load(money, false);
  EXPECT_EQ(money.CurrentValue, 7.5);

  Double unsaved;
  unsaved.Edit("absent", 5);
  unsaved.CurrentValue = 3;
  tree.Load(unsaved, false);  // no node: the load is not called at all
  EXPECT_EQ(unsaved.CurrentValue, 3);
}

TEST(ValueCSOTest, KindsGiveTheirNumbers) {
  Text text;
  EXPECT_EQ(text.NumberValue(), 0);
  text.Edit("a");
  EXPECT_EQ(text.NumberValue(), 1);
  VariableBoolCSO flag;
  flag.SetValue(true);
  EXPECT_EQ(flag.NumberValue(), 1);
  ARewardCSO reward;
  reward.SetRewardQuantity(4);
  EXPECT_EQ(reward.Value(), 4);

  // An object value counts while the object lives.
  Picked picked;
  EXPECT_EQ(picked.NumberValue(), 0);
  {
    // The scope destroys held while picked still refers to it; the number then drops from 1 to 0
    // without picked being cleared by hand.
    Text held;
    picked.picked = &held;
    EXPECT_EQ(picked.NumberValue(), 1);
    EXPECT_EQ(picked.GenericValue().As<ValueCSOBase*>(), &held);
  }
  EXPECT_EQ(picked.NumberValue(), 0);
}

TEST(ValueCSOTest, ConditionsAreNeverSavedAndRaiseTheirOwnEventFirst) {
  Goal goal;
  Number number;
  number.Edit("n", 1);
  Holder holder;
  holder.Edit({&goal, &number});
  holder.WakeUp();
  PersistentData tree;
  tree.Store(holder, false);
  auto node = tree.Get<std::shared_ptr<PersistentData>>("holder", nullptr);
  EXPECT_TRUE(node->ContainsKey("n"));
  // One entry for two children: the number is stored under "n" and the condition adds nothing.
  EXPECT_EQ(node->Count(), 1u);

  std::vector<std::string> order;
  goal.OnConditionChanged.Add([&](AConditionCSO*) { order.push_back("condition"); });
  goal.OnValueChanged.Add([&](ValueCSOBase*) { order.push_back("value"); });
  goal.Changed();
  EXPECT_EQ(order, (std::vector<std::string>{"condition", "value"}));
  EXPECT_FALSE(goal.Value());
  // Without a text asset the result is an empty optional, not an empty string.
  EXPECT_FALSE(goal.GetConditionText().has_value());
  Text text;
  text.Edit("Serve 10 cups");
  goal.conditionText = &text;
  EXPECT_EQ(goal.GetConditionText(), "Serve 10 cups");
}

}  // namespace ValueTesting

namespace ValueTesting {

TEST(ValueCSOTest, LoadsFromContentByMemberName) {
  Engine::Resources::Reset();
  // Both registrations must come before the first Load, which turns the "type" names in the JSON
  // into classes.
  Engine::SceneTypes::RegisterTypes();
  Lumora::CoreTypes::RegisterTypes();
  Engine::Resources::SetContentRoot(Engine::DataPaths::InData("content"));
  const auto root = Engine::Resources::ContentRoot();
  // The child is named by its path under the content root, without the extension; it refers to the
  // level.json written next.
  ASSERT_TRUE(Engine::WriteFileAtomic(root / "data/coins.json",
                                      R"({"type": "Lumora.Composition.VariableDoubleCSO",
                                          "_id": "a1b2c3d4", "_startValue": 5,
                                          "_children": [{"asset": "data/level"}]})")
                  .ok());
  ASSERT_TRUE(Engine::WriteFileAtomic(root / "data/level.json",
                                      R"({"type": "Lumora.Composition.VariableNumberCSO",
                                          "_id": "lvl", "_number": 3})")
                  .ok());
  // A plain group of conditions is an asset of its own.
  ASSERT_TRUE(Engine::WriteFileAtomic(root / "data/goals.json",
                                      R"({"type": "Lumora.Composition.ConditionGroupCSO",
                                          "_id": "goals"})")
                  .ok());
  auto* goals = Engine::Resources::Load<ConditionGroupCSO>("data/goals");
  ASSERT_NE(goals, nullptr);
  EXPECT_FALSE(goals->Meets());
  auto* coins = Engine::Resources::Load<VariableDoubleCSO>("data/coins");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->Key(), "a1b2c3d4");
  ASSERT_EQ(coins->Children().size(), 1u);
  auto* level = dynamic_cast<VariableNumberCSO*>(coins->Children()[0]);
  ASSERT_NE(level, nullptr);
  // Loading does not wake an asset, so _number keeps its 3 until coins->WakeUp() below sets it to
  // 0.
  EXPECT_EQ(level->Value(), 3);

  PersistentData tree;
  // Only coins gets a node, and an empty one, so its load falls back to the _startValue of 5.
  tree.Set("a1b2c3d4", Engine::Value::From(std::make_shared<PersistentData>()));
  coins->WakeUp();
  tree.Load(*coins, false);
  EXPECT_EQ(coins->CurrentValue, 5);
  EXPECT_EQ(level->Value(), 0);  // woken by its parent; its node is missing
  Engine::Resources::Reset();
}

}  // namespace ValueTesting
