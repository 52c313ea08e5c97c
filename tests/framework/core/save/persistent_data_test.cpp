#include "framework/core/save/persistent_data.h"

#include <gtest/gtest.h>

#include "framework/core/save/data_converter.h"
#include "framework/core/save/save_types.h"
#include "sample_records.h"

namespace {

using namespace Lumora::Core::Data;
using Engine::Value;
using Kind = ConversionError::Kind;
using SaveSample::CountryCode;

class PersistentDataTest : public testing::Test {
 protected:
  void SetUp() override { SaveSample::RegisterSaveTypes(); }
  void TearDown() override { SaveTypes::Reset(); }
};

PersistentData With(Value v) {
  PersistentData node;
  node.Set("k", std::move(v));
  return node;
}

TEST_F(PersistentDataTest, ConvertsStoredValuesAsTheTableSays) {
  // Doubles asked as integers round half to even; truth values and numbers cross over.
  for (auto [stored, expected] : std::vector<std::pair<double, int>>{
           {2.5, 2}, {3.5, 4}, {-2.5, -2}, {7.0, 7}, {2147483647.4, 2147483647}}) {
    EXPECT_EQ(With(Value::From(stored)).Get("k", -1), expected) << stored;
  }
  EXPECT_EQ(With(Value::From(true)).Get("k", 5), 1);
  EXPECT_EQ(With(Value::From(3)).Get("k", 0.0), 3.0);
  EXPECT_FALSE(With(Value::From(0)).Get("k", true));
  EXPECT_TRUE(With(Value::From(7)).Get("k", false));
  EXPECT_TRUE(With(Value::From(std::string(" TRUE "))).Get("k", false));
  EXPECT_EQ(With(Value::From(std::string("42"))).Get("k", 0), 42);
  EXPECT_EQ(With(Value::From(CountryCode::th)).Get("k", 0), 7);
  // Anything simple becomes text.
  EXPECT_EQ(With(Value::From(5)).Get<std::string>("k", ""), "5");
  EXPECT_EQ(With(Value::From(false)).Get<std::string>("k", ""), "False");
  EXPECT_EQ(With(Value::From(2.25)).Get<std::string>("k", ""), "2.25");
  EXPECT_EQ(With(Value::From(CountryCode::th)).Get<std::string>("k", ""), "th");
  EXPECT_EQ(With(Value()).Get<std::string>("k", "default"), "");
  // A missing key, and only a missing key, gives the default.
  EXPECT_EQ(PersistentData().Get<std::string>("k", "default"), "default");
}

TEST_F(PersistentDataTest, EnumsComeThroughTheirNumber) {
  EXPECT_EQ(With(Value::From(CountryCode::th)).Get("k", CountryCode::en), CountryCode::th);
  EXPECT_EQ(With(Value::From(42)).Get("k", CountryCode::en), CountryCode(42));
  EXPECT_EQ(With(Value::From(1.5)).Get("k", CountryCode::en), CountryCode::ko);
}

TEST_F(PersistentDataTest, ConversionsWithoutAResultThrow) {
  struct Case {
    Value stored;
    std::function<void(const PersistentData&)> ask;
    Kind kind;
  };
  const Engine::DateTime date(2026, 1, 2);
  const std::vector<Case> cases = {
      {Value::From(1e10), [](const PersistentData& n) { n.Get("k", 0); }, Kind::Overflow},
      {Value::From(std::string("abc")), [](const PersistentData& n) { n.Get("k", 0); },
       Kind::Format},
      {Value::From(std::string("2.5")), [](const PersistentData& n) { n.Get("k", 0); },
       Kind::Format},
      {Value::From(std::string("yes")), [](const PersistentData& n) { n.Get("k", false); },
       Kind::Format},
      {Value::From(date), [](const PersistentData& n) { n.Get("k", 0); }, Kind::InvalidCast},
      {Value::From(date), [](const PersistentData& n) { n.Get("k", false); }, Kind::InvalidCast},
      {Value::From(5), [](const PersistentData& n) { n.Get("k", Engine::DateTime()); },
       Kind::InvalidCast},
      {Value(), [](const PersistentData& n) { n.Get("k", 0); }, Kind::InvalidCast},
      {Value(), [](const PersistentData& n) { n.Get("k", CountryCode::en); }, Kind::InvalidCast},
      {Value::From(5), [](const PersistentData& n) { n.Get<PersistentDataPtr>("k", nullptr); },
       Kind::InvalidCast},
      {Value::From(std::make_shared<PersistentData>()),
       [](const PersistentData& n) { n.Get("k", 0); }, Kind::InvalidCast},
      {Value::From(std::make_shared<SaveSample::Reports>()),
       [](const PersistentData& n) { n.Get<std::shared_ptr<std::vector<int>>>("k", nullptr); },
       Kind::InvalidCast},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const PersistentData node = With(cases[i].stored);
    try {
      cases[i].ask(node);
      ADD_FAILURE() << "case " << i << " did not throw";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.FailureKind(), cases[i].kind) << "case " << i << ": " << e.what();
    }
  }
}

TEST_F(PersistentDataTest, RecordsListsAndNodesAreTheStoredObjects) {
  auto reports = std::make_shared<SaveSample::Reports>();
  PersistentData node = With(Value::From(reports));
  EXPECT_EQ(node.Get<std::shared_ptr<SaveSample::Reports>>("k", nullptr), reports);
  EXPECT_EQ(With(Value()).Get<PersistentDataPtr>("k", nullptr), nullptr);

  int value = -1;
  EXPECT_FALSE(PersistentData().TryGet("k", value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(With(Value::From(2.5)).TryGet("k", value));
  EXPECT_EQ(value, 2);

  // GetOrCreate makes and keeps a node, and refuses a key that holds something else.
  PersistentData root;
  PersistentDataPtr child = root.GetOrCreate<PersistentData>("child");
  EXPECT_EQ(root.GetOrCreate<PersistentData>("child"), child);
  root.Set("number", 1);
  EXPECT_THROW(root.GetOrCreate<PersistentData>("number"), ConversionError);
  // A null that a file left under the key is replaced by a node, so a save has one to write into.
  root.Set("empty", Value());
  PersistentDataPtr made = root.GetOrCreate<PersistentData>("empty");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(root.Get<PersistentDataPtr>("empty", nullptr), made);
}

// Saves what it is told to and counts its loads.
struct Saver : IDataPersistent {
  std::vector<std::pair<std::string, int>> values;
  int loads = 0;
  std::string Key() const override { return "asset"; }
  void SavePersistentData(PersistentData& data) override {
    for (auto& [k, v] : values) data.Set(k, v);
  }
  void LoadPersistentData(PersistentData&) override { ++loads; }
};

TEST_F(PersistentDataTest, StoreAndLoadUseTheTargetsOwnNode) {
  PersistentData root;
  Saver saver;
  saver.values = {{"a", 1}, {"b", 2}};
  root.Store(saver, false);
  PersistentDataPtr node = root.Get<PersistentDataPtr>("asset", nullptr);
  saver.values = {{"a", 3}};
  root.Store(saver, false);
  // The same node again; a key not written the second time stays.
  EXPECT_EQ(root.Get<PersistentDataPtr>("asset", nullptr), node);
  EXPECT_EQ(node->Get("a", 0), 3);
  EXPECT_EQ(node->Get("b", 0), 2);
  EXPECT_EQ(root.Count(), 1u);

  // Storing under a key starts from a fresh node.
  root.Store("asset", saver);
  EXPECT_FALSE(root.Get<PersistentDataPtr>("asset", nullptr)->ContainsKey("b"));

  root.Load(saver, false);
  EXPECT_EQ(saver.loads, 1);
  PersistentData().Load(saver, false);
  PersistentData().Load("asset", saver);
  EXPECT_EQ(saver.loads, 1);
  root.Store(saver, true);
  EXPECT_EQ(root.Get("a", 0), 3);

  // A null under the target's key: nothing to load from, and a save writes into a new node.
  PersistentData withNull;
  withNull.Set("asset", Value());
  withNull.Load(saver, false);
  EXPECT_EQ(saver.loads, 1);
  withNull.Store(saver, false);
  EXPECT_EQ(withNull.Get<PersistentDataPtr>("asset", nullptr)->Get("a", 0), 3);
}

TEST_F(PersistentDataTest, ClearMaintainChildrenKeepsOnlyTheNodes) {
  PersistentData root;
  root.Set("one", 1);
  root.Set("yes", true);
  root.Set("list", std::make_shared<SaveSample::Reports>());
  auto a = root.GetOrCreate<PersistentData>("a");
  a->Set("x", 1.5);
  auto inner = a->GetOrCreate<PersistentData>("inner");
  inner->Set("y", std::string("text"));
  root.GetOrCreate<PersistentData>("b")->Set("z", 2);
  root.ClearMaintainChildren();
  EXPECT_EQ(SaveSample::Dump(root),
            "root = node 2\nroot/a = node 1\nroot/a/inner = node 0\nroot/b = node 0\n");
}

TEST(DataConverter, KeepsTruthAndTimeAsNumbers) {
  namespace Convert = DataConverter;
  EXPECT_EQ(Convert::ToInt(true), 1);
  EXPECT_EQ(Convert::ToInt(false), 0);
  for (int stored : {1, -7, 0}) EXPECT_EQ(Convert::ToBool(stored), stored != 0);
  const Engine::DateTime opened(2026, 12, 29, 15, 30, 0, Engine::DateTimeKind::Utc);
  const Engine::DateTime back = Convert::ToDateTime(Convert::ToLong(opened));
  EXPECT_EQ(back.Ticks(), opened.Ticks());
  EXPECT_EQ(back.Kind(), Engine::DateTimeKind::Unspecified);  // the zone is not kept
  EXPECT_THROW(Convert::ToDateTime(-1), std::out_of_range);
}

}  // namespace
