/*
 * Tests the graph of parameters in which combiners derive their value from children, and the
 * blueprints and packs built on it. A change to a child is announced upwards at once, while a
 * combined value is worked out when it is read. Blueprints turn content entries, linked by guid,
 * into new graphs listed by label. Packs then bind those labels to marked members of ordinary
 * structs and gather the outcome in a grouped log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "data_fixture.h"
#include "framework/data/parameters/parameter_pack.h"
#include "log_lines.h"
#include "support/log_capture.h"

namespace DataTesting {

using namespace Lumora::DataArchitecture;

// The sum goes 2 + 3 = 5, then 2 + 10 = 12, then 10 once a is removed. Adding a child twice is
// refused, setting an equal value raises no event, and writing to the combiner itself has no
// effect.
TEST(ParameterTest, ChangesClimbAtOnceAndValuesAreComputedWhenRead) {
  auto a = std::make_shared<Parameter>(2);
  auto b = std::make_shared<Parameter>(3);
  SumParameterCombiner sum;
  sum.AddParam(a);
  sum.AddParam(b);
  EXPECT_FALSE(sum.AddParam(a));
  int heard = 0;
  sum.OnValueChanged.Add([&] { ++heard; });
  EXPECT_EQ(sum.Value(), 5);
  b->SetValue(3);
  EXPECT_EQ(heard, 0);
  b->SetValue(10);
  EXPECT_EQ(heard, 1);  // before the setter returned, and once despite the double add
  EXPECT_EQ(sum.Value(), 12);
  sum.SetValue(99);
  EXPECT_EQ(sum.Value(), 12);
  EXPECT_TRUE(sum.RemoveParam(a));
  EXPECT_EQ(sum.Value(), 10);

  // Conversion cuts towards zero, so -2.7 gives -2 and not -3.
  b->SetValue(-2.7);
  EXPECT_EQ(b->ValueInt(), -2);
  b->SetValue(1e12);  // beyond an int, and NaN in any width, throw rather than wrap
  EXPECT_THROW(b->ValueInt(), std::out_of_range);
  EXPECT_EQ(b->ValueLong(), 1000000000000LL);
  b->SetValue(NAN);
  EXPECT_THROW(b->ValueLong(), std::out_of_range);
}

// Each row gives a kind, its children and the expected result. BoostSum adds the parts above one,
// 1 + 0.5 + 0.2 = 1.7, and AddOneProduct multiplies (1 + 1) * (1 + 2) = 6. A product without
// children is 0 here, not the usual 1.
TEST(ParameterTest, EachKindCombinesItsChildren) {
  struct Case {
    ParameterType type;
    std::vector<double> children;
    double expected;
  } cases[] = {{ParameterType::BoostSum, {1.5, 1.2}, 1.7},
               {ParameterType::AddOneProduct, {1, 2}, 6},
               {ParameterType::Product, {}, 0},
               {ParameterType::Product, {0.5, 4}, 2},
               {ParameterType::Count, {}, 0},
               {ParameterType::Count, {1, 1, 1}, 3},
               {ParameterType::Min, {3, -1, 2}, -1},
               {ParameterType::Max, {3, -1, 2}, 3},
               {ParameterType::Average, {1, 2, 6}, 3},
               {ParameterType::Sum, {}, 0}};
  for (const Case& c : cases) {
    auto combiner =
        std::dynamic_pointer_cast<AParameterCombiner>(ParameterTypeExt::CreateInstance(c.type));
    ASSERT_NE(combiner, nullptr);
    for (double v : c.children) combiner->AddParam(std::make_shared<Parameter>(v));
    EXPECT_NEAR(combiner->Value(), c.expected, 1e-12) << int(c.type);
  }
  // A number with no parameter class behind it gives null, so callers have to check the result.
  EXPECT_EQ(ParameterTypeExt::CreateInstance(ParameterType(7)), nullptr);
}

// Since changes climb to parents and values are read from children, a ring would never come to an
// end. The second add would close one, so it is logged and refused.
TEST(ParameterTest, ALoopIsRefused) {
  auto outer = std::make_shared<SumParameterCombiner>();
  auto inner = std::make_shared<SumParameterCombiner>();
  outer->AddParam(inner);
  TestSupport::ExpectLogError("through its own children");
  EXPECT_FALSE(inner->AddParam(outer));
}

class BlueprintTest : public DataTest {};

// C is its constant 10 plus b and a, 10 + 3 + 2 = 15; the unknown guid and the reference to itself
// add nothing. The count named by guid "d" has two references and its own constant, so it counts
// 3, and D takes its maximum from that.
TEST_F(BlueprintTest, BuildsFreshGraphsFromContent) {
  Write("data/world_params.json", R"({"type": "Lumora.DataArchitecture.ParametersBlueprint",
    "entries": [
      {"label": "A", "guid": "a", "$type": "Value", "constant": 2},
      {"label": "B", "guid": "b", "$type": "Value", "constant": 3},
      {"label": "C", "guid": "c", "$type": "Sum", "hasConstant": true, "constant": 10,
       "references": ["b", "a", "nobody", "c"]},
      {"label": " ", "guid": "d", "$type": "Count", "hasConstant": true, "references": ["a", "b"]},
      {"label": "D", "guid": "e", "$type": "Max", "references": ["d"]}]})");
  auto* blueprint = Engine::Resources::Load<ParametersBlueprint>("data/world_params");
  ASSERT_NE(blueprint, nullptr);
  auto pack = blueprint->Create();
  EXPECT_EQ((*pack)["C"]->Value(), 15);
  (*pack)["A"]->SetValue(5);
  EXPECT_EQ((*pack)["C"]->Value(), 18);
  EXPECT_EQ((*pack)["D"]->Value(), 3);  // the blank-labelled count is wired but not listed
  // Labels A, B, C and D; the blank one has no key.
  EXPECT_EQ(pack->paramDict.Count(), 4u);
  EXPECT_EQ(blueprint->Create()->GetParam<Parameter>("A")->Value(), 2);  // independent
  // The label exists but holds a plain parameter, so asking for a combiner gives null.
  EXPECT_EQ(pack->GetParam<AParameterCombiner>("A"), nullptr);

  // Labels become dictionary keys, so a second "A" is logged and then thrown instead of replacing
  // the first.
  blueprint->entries[1].label = "A";
  TestSupport::ExpectLogError("DUPLICATE PARAMETER LABEL");
  EXPECT_THROW(blueprint->Create(), std::invalid_argument);
}

// Covers three cases of the lookup mark: speed is looked up by its own name, income by the label
// given to the attribute, and title has a type that cannot hold a parameter.
struct Shop {
  std::shared_ptr<AParameter> speed;
  std::shared_ptr<Parameter> income;
  std::string title;
  static void Describe(Engine::TypeBuilder<Shop>& type) {
    type.Name("DataTesting.Shop")
        .Field("speed", &Shop::speed)
        .Attr(ParameterLookupAttribute::AttributeName)
        .Field("income", &Shop::income)
        .Attr(ParameterLookupAttribute::AttributeName, std::string("C"))
        .Field("title", &Shop::title)
        .Attr(ParameterLookupAttribute::AttributeName);
  }
};

TEST_F(BlueprintTest, MarkedMembersAreBoundByLabelWithAGroupedLog) {
  ParameterPack pack;
  pack.paramDict.Add("speed", std::make_shared<Parameter>(4));
  pack.paramDict.Add("C", std::make_shared<SumParameterCombiner>());  // not a Parameter
  Shop a, b;
  LogLines log;
  TestSupport::ExpectLogError("MemberInfo title is not of type AParameter");
  TestSupport::ExpectLogError("ParameterPackLookup errors (1)");
  ParameterPackLookupHelper::BeginGroupLog();
  // speed is bound three times, twice here and once more in the next call, yet the summary lists
  // it once because equal lines are merged. The complaint about title is logged apart from the
  // group and is not part of its error count.
  pack.ReflectToLookupsMultiple<Shop>({&a, &b});
  pack.ReflectToLookups(a);
  ParameterPackLookupHelper::EndGroupLog();
  EXPECT_EQ(a.speed, pack["speed"]);
  EXPECT_EQ(b.speed, pack["speed"]);
  // The pack does hold "C", but as a sum; income needs a Parameter, so it stays null and is
  // reported as not found.
  EXPECT_EQ(a.income, nullptr);
  // Guards the index size() - 2 below, which would wrap round on a shorter list.
  ASSERT_GE(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[log.lines.size() - 2].second,
            "ParameterPackLookup binds (1)\n- Reflected speed to Shop.speed");
  EXPECT_EQ(log.lines.back().second,
            "ParameterPackLookup errors (1)\n- Cant find parameter C for Shop.income");
  ParameterPackLookupHelper::BeginGroupLog();
  ParameterPackLookupHelper::EndGroupLog();
  // An empty group still writes its summary, at Info level as it counts no errors.
  EXPECT_EQ(log.lines.back().first, Engine::LogLevel::Info);
  EXPECT_EQ(log.lines.back().second, "ParameterPackLookup errors (0)");
}

}  // namespace DataTesting

namespace DataTesting {

// A value set on one returned pack does not show in the next read, so callers who want to keep
// changes must hold on to the pack. Without a target the viewer gives null.
TEST_F(BlueprintTest, AViewerOfABlueprintBuildsAFreshPackAtEachRead) {
  Write("data/bp.json", R"({"type": "Lumora.DataArchitecture.ParametersBlueprint",
    "entries": [{"label": "A", "guid": "a", "constant": 1}]})");
  Write("templates/viewer.json", R"({"name": "Viewer", "components": [
    {"type": "Lumora.DataArchitecture.ParameterPackViewer",
     "target": {"target": {"asset": "data/bp"}}}]})");
  auto& viewer = On<ParameterPackViewer>(Engine::InstantiateTemplate("viewer"), "");
  auto first = viewer.Pack(), second = viewer.Pack();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ((*first)["A"]->Value(), 1);
  viewer.target.target = nullptr;
  EXPECT_EQ(viewer.Pack(), nullptr);
}

}  // namespace DataTesting
