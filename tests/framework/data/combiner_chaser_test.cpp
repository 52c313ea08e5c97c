/*
 * Checks how combiners fold several values into one, how sliders tie a value to a fraction of a
 * range, and how chasers move by speed times frame time. Combiners listen to their variables after
 * Setup, so a write to a variable travels through the combiner to its own listeners. Chasers
 * advance only when the fixture runs a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data_fixture.h"
#include "framework/data/values/chasing_values.h"
#include "framework/data/values/combiner.h"
#include "support/log_capture.h"

namespace DataTesting {

using namespace Lumora::DataArchitecture;

class CombinerTest : public DataTest {};

// The constant takes part in each rule: 2 + 3 + 4 = 9, 2 * 3 * 4 = 24, 1 + 0.2 + 0.5 = 1.7 and 10
// * 1.5 * 2 = 30. The type 5 matches no rule and yields the constant alone.
TEST_F(CombinerTest, CombinesByEachRule) {
  struct Case {
    CombinerType type;
    double constant, x, y, expected;
  } cases[] = {{CombinerType::Sum, 2, 3, 4, 9},
               {CombinerType::Product, 2, 3, 4, 24},
               {CombinerType::SubOneSum, 1, 1.2, 1.5, 1.7},
               {CombinerType::AddOneProduct, 10, 0.5, 1, 30},
               {CombinerType(5), 7, 1, 1, 7}};
  for (const Case& c : cases) {
    ScriptableDouble x, y;
    x.SetValue(c.x);
    y.SetValue(c.y);
    ScriptableCombinerDouble combiner;
    combiner.constant = c.constant;
    combiner.type = c.type;
    // The null entry must be skipped; counted as 0 it would turn the plain product into 0.
    combiner.variables = {&x, nullptr, &y};
    EXPECT_NEAR(combiner.GetCombinedValue(), c.expected, 1e-12) << int(c.type);
  }
  ScriptableCombinerFloat empty;
  empty.constant = 3;
  empty.type = CombinerType::Product;
  EXPECT_EQ(empty.GetCombinedValue(), 3.0f);
  EXPECT_EQ(empty.GetFormulaString(), "3 * product(variables) = 3");
  empty.type = CombinerType(5);
  EXPECT_EQ(empty.GetFormulaString(), "");
}

TEST_F(CombinerTest, ListensOnceAndRefusesLoops) {
  ScriptableDouble x;
  ScriptableCombinerDouble sum;
  sum.variables = {&x, &x, &sum};
  sum.Setup();
  int notified = 0;
  sum.OnValueChanged.Add([&] { ++notified; });
  x.SetValue(2.0);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(sum.Value(), 4.0);  // x twice, its own stored 0 once
  TestSupport::ExpectLogError("You can't change combiner value directly");
  // The 100 is refused, but the call still recalculates and notifies: 2 + 2 plus its own stored 4
  // gives 8.
  sum.SetValue(100.0);
  EXPECT_EQ(sum.Value(), 8.0);
  EXPECT_EQ(notified, 2);

  ScriptableCombinerDouble a, b;
  a.variables = {&b};
  b.variables = {&a};
  TestSupport::ExpectLogError("would close a loop", 2);
  a.Setup();
  b.Setup();
  a.Recalculate();  // would recurse without end if either listened
}

TEST_F(CombinerTest, SlidersKeepAFractionOfTheirRange) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Slider");
  MonoSlider& slider = object.AddComponent<MonoSlider>();
  slider.SetRange(Lumora::RangeFloat(10, 20));
  slider.SetValue(15.0f);
  EXPECT_EQ(slider.Slider(), 0.5f);
  // Values beyond the range are held at its end, so 25 becomes 20.
  slider.SetValue(25.0f);
  EXPECT_EQ(slider.Slider(), 1.0f);
  EXPECT_EQ(slider.Value(), 20.0f);
  EXPECT_EQ(slider.GetGivingValue(0), 20.0);
  // A reversed range runs downwards: 20 + 0.25 * (10 - 20) = 17.5.
  slider.SetRange(Lumora::RangeFloat(20, 10));
  slider.SetSlider(0.25f);
  EXPECT_EQ(slider.Value(), 17.5f);
  // A range without width has no fraction to compute, so the slider reads 0 and not NaN.
  slider.SetRange(Lumora::RangeFloat(5, 5));
  EXPECT_EQ(slider.Slider(), 0.0f);
  EXPECT_EQ(slider.Value(), 5.0f);
}

TEST_F(CombinerTest, ChasersStepTowardTheirTargets) {
  Engine::SceneObject& object = Engine::SceneObject::Create("Chasers");
  MonoChaseSlider& chase = object.AddComponent<MonoChaseSlider>();
  chase.SetRange(Lumora::RangeFloat(0, 10));
  // The target lies beyond the end of the slider at 1. Speed 4 over 0.25 s covers a full step of 1
  // in the first frame.
  chase.SetTargetSlider(2);
  chase.SetChaseSpeed(4);
  int notified = 0;
  chase.OnValueChanged.Add([&] { ++notified; });
  for (int i = 0; i < 4; ++i) Frame(0.25f);
  EXPECT_EQ(chase.Slider(), 1.0f);
  EXPECT_EQ(notified, 4);  // held at the end, never at the target: it keeps notifying

  MonoChaseFloat& down = object.AddComponent<MonoChaseFloat>();
  down.SetValue(3.0f);
  down.SetTargetValue(0);
  down.SetChaseSpeed(4);
  Frame(0.25f);
  EXPECT_EQ(down.Value(), 2.0f);
  down.SetChaseSpeed(0);
  Frame(0.25f);
  EXPECT_EQ(down.Value(), 2.0f);
}

}  // namespace DataTesting
