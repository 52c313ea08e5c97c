/*
 * Covers the holders that live on scene objects or as assets, and the events, sets and random
 * sources beside them. A write to a holder stores the value and then notifies several separate
 * lists, which the tests observe by recording what they hear, in order. References and typed
 * dynamic writes read and change the same stored value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_fixture.h"
#include "framework/data/values/random_values.h"
#include "framework/data/values/reference_value.h"
#include "framework/data/values/runtime_set.h"
#include "framework/data/values/scriptable_event.h"
#include "framework/data/values/value_holders.h"

namespace DataTesting {

using namespace Lumora::DataArchitecture;

class HoldersTest : public DataTest {};

TEST_F(HoldersTest, EveryWriteNotifiesAllFourPartsInOrder) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Holder");
  MonoInt& value = object.AddComponent<MonoInt>();
  std::vector<std::string> heard;
  value.OnValueChanged.Add([&] { heard.push_back("code"); });
  value.OnDataChanged().Add([&](int mask) { heard.push_back("data " + std::to_string(mask)); });
  MonoBool& after = object.AddComponent<MonoBool>();
  after.OnValueChanged.Add([&] { heard.push_back("after"); });
  // This list holds calls by method name. Toggle changes the second holder, whose own listener
  // then records "after", which shows where in the order the call ran.
  value.OnAfterValueChanged.Add(Engine::PersistentCall{&after, "Toggle", {}});
  value.OnGivingValueChanged().Add([&](int i) { heard.push_back("giving " + std::to_string(i)); });
  value.SetValue(4);
  // Writing the same value again notifies in full; there is no equality check here.
  value.SetValue(4);
  EXPECT_EQ(heard, (std::vector<std::string>{"code", "data -1", "after", "giving 0", "code",
                                             "data -1", "after", "giving 0"}));
  // A single-valued holder answers with its value for index 3 as well.
  EXPECT_EQ(value.GetGivingValue(3), 4.0);
  // The list handed out is a copy.
  value.OnMainEvent().Add([&] { heard.push_back("stray"); });
  value.InvokeMainEvent();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "stray"), 0);
}

TEST_F(HoldersTest, DynamicWritesTakeOnlyTheHeldKind) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Holder");
  MonoFloat& f = object.AddComponent<MonoFloat>();
  MonoInt& i = object.AddComponent<MonoInt>();
  MonoEngineObject& o = object.AddComponent<MonoEngineObject>();
  MonoBool& b = object.AddComponent<MonoBool>();
  int heard = 0;
  f.OnValueChanged.Add([&] { ++heard; });
  // An int offered to a float holder is ignored, with no conversion and no notification.
  f.SetValue(Engine::Value::From(3));
  EXPECT_EQ(heard, 0);
  i.SetValue(Engine::Value::From(3));
  EXPECT_EQ(i.Value(), 3);
  // A reference to a derived component type is accepted by the general object holder.
  o.SetValue(Engine::Value::From(Engine::Ref<MonoInt>(&i)));
  EXPECT_EQ(o.Value().Get(), &i);
  b.OnValueChanged.Add([&] { ++heard; });
  b.Toggle();
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(b.GetGivingValue(0), 1.0);
}

TEST_F(HoldersTest, ChannelMasksComeFromLabels) {
  struct Many : IDataHolder {
    Engine::Event<int> event;
    Engine::Event<int>& OnDataChanged() override { return event; }
    std::vector<std::string> DataChannelLabels() const override {
      std::vector<std::string> labels;
      // 33 labels, one more than an int has bits, so that the last one tests what happens past the
      // end of the mask.
      for (int i = 0; i < 33; ++i) labels.push_back("L" + std::to_string(i));
      return labels;
    }
  } many;
  std::vector<int> masks;
  many.event.Add([&](int m) { masks.push_back(m); });
  // The position of a label is its bit: L1 gives 1 << 1 = 2. Naming it twice sets the same bit,
  // and an unknown label adds nothing.
  IDataHolderUtils::InvokeDataChanged(many, std::vector<std::string>{"L1", "L1", "nope"});
  // Position 32 wraps round to bit 0, so L32 gives 1 and shares its bit with L0.
  IDataHolderUtils::InvokeDataChanged(many, std::vector<std::string>{"L32"});
  // The event is raised even when no label matched, with a mask of 0.
  IDataHolderUtils::InvokeDataChanged(many, std::vector<std::string>{"nope"});
  IDataHolderUtils::InvokeDataChangedAll(many);
  EXPECT_EQ(masks, (std::vector<int>{2, 1, 0, -1}));
}

TEST_F(HoldersTest, AssetsNotifyThreePartsAndReferencesFollowThem) {
  ScriptableFloat asset;
  std::vector<std::string> heard;
  asset.OnValueChanged.Add([&] { heard.push_back("code"); });
  asset.OnDataChanged().Add([&](int m) { heard.push_back("data " + std::to_string(m)); });
  ReferenceFloat reference;
  reference.reference = &asset;
  reference.constant = 9;
  asset.SetValue(2.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"code", "data -1"}));
  EXPECT_EQ(reference.Value(), 2.5f);
  asset.SetValue(3.5f);
  // The reference reads through to the asset at each call, so it needs no update after a write.
  EXPECT_EQ(reference.Value(), 3.5f);
  reference.useConstant = true;
  EXPECT_EQ(reference.Value(), 9.0f);
  ReferenceInt empty;
  // With neither an asset nor the constant in use, the value falls back to 0.
  EXPECT_EQ(empty.Value(), 0);
}

TEST_F(HoldersTest, EventsAndSetsAnnounceChanges) {
  ScriptableEvent event;
  event.InvokeMainEvent();  // nobody listens: nothing happens
  int heard = 0;
  event.OnEvent.Add([&] { ++heard; });
  event.InvokeMainEvent();
  EXPECT_EQ(heard, 1);

  SceneObjectRuntimeSet set;
  set.OnSetChanged.Add([&] { ++heard; });
  Engine::SceneObject& a = Engine::SceneObject::Create("A");
  set.Add(&a);
  set.Add(&a);
  set.Remove(nullptr);
  // Of the three calls only the first Add changed the set; the repeated Add and the null Remove
  // stay silent.
  EXPECT_EQ(heard, 2);
  set.Remove(&a);
  set.Add(&a);
  EXPECT_EQ(heard, 4);
}

}  // namespace DataTesting

namespace DataTesting {

TEST_F(HoldersTest, RandomComponentsDrawWithinTheirSettings) {
  // The first component draws from a list, the second has no list, and the third has its range
  // ends the wrong way round.
  Write("templates/dice.json", R"({"name": "Dice", "components": [
    {"type": "Lumora.DataArchitecture.MonoRandomNumbers", "randomValues": [2, 4]},
    {"type": "Lumora.DataArchitecture.MonoRandomNumbers"},
    {"type": "Lumora.DataArchitecture.MonoRandomValue", "range": {"a": 5, "b": 2}}]})");
  Engine::SceneObject& dice = Engine::InstantiateTemplate("dice");
  auto numbers = dice.GetComponents<MonoRandomNumbers>();
  auto& range = On<MonoRandomValue>(dice, "");
  for (int i = 0; i < 50; ++i) {
    const float n = numbers[0]->RandomFloat();
    EXPECT_TRUE(n == 2 || n == 4);
    // With nothing to choose from, the draw is 0.
    EXPECT_EQ(numbers[1]->RandomFloat(), 0);
    const float r = range.RandomFloat();
    // The reversed ends 5 and 2 still give draws between 2 and 5.
    EXPECT_GE(r, 2);
    EXPECT_LE(r, 5);
    EXPECT_GE(range.RandomInt(), 2);
  }
  // Both ends are equal, so the draw is certain to be 3e9, above the int maximum of 2147483647.
  // RandomInt must throw, since converting such a float to int is undefined.
  range.range = Lumora::RangeFloat(3e9f, 3e9f);  // a draw that no int holds
  EXPECT_THROW(range.RandomInt(), std::out_of_range);
}

}  // namespace DataTesting
