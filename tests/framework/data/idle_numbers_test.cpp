/*
 * Checks the growth formulas and currency types of an idle game against results worked out by hand
 * or by a plain loop. The number types are built directly in memory, and their closed-form sums
 * must match a term-by-term walk. The currency test then uses such a formula as a price and counts
 * the notifications a balance sends.
 */
#include "framework/data/idle/idle_numbers.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace Lumora::Idle {
namespace {

using Op = IncrementNumber::Operator;

// The additive form is a + b * x, so the default gives 1 + 5 = 6; with the flag set it is a * b^x,
// so 2 + 6 + 18 = 26. Both ends of a range count, and a reversed range sums to 0.
TEST(IncrementNumberTest, ValuesAndClosedFormSums) {
  IncrementNumber linear;
  EXPECT_EQ(linear.GetValue(5), 6);
  EXPECT_EQ(linear.GetValue(0, 1000, 1), 501501);
  EXPECT_EQ(IncrementNumber(2, 3, true).GetValue(0, 2, 1), 26);
  EXPECT_EQ(IncrementNumber(1, 1).GetValue(0.5, 2.5, 1), 1.5 + 2.5 + 3.5);
  EXPECT_EQ(linear.GetValue(3, 2, 1), 0);
  EXPECT_EQ(linear.GetValue(3, -50, 1), 0);
  EXPECT_EQ(linear.GetValue(4, 4, 1), 5);
  int steps = 0;
  // A step of 0 still walks 1, 2, 3, as the product 6 and the count 3 show.
  EXPECT_EQ(IncrementNumber::_Aggregate(1, 3, 0, Op::Mult, steps), 6);
  EXPECT_EQ(steps, 3);
  // With a ratio of 1 each of the four terms from 2 to 5 is 1; the usual quotient formula would
  // divide by zero.
  EXPECT_EQ(IncrementNumber::_GeometricProgression(1, 2, 5), 4);
  // A whole range past the int range keeps its closed form.
  EXPECT_EQ(IncrementNumber(2, 1, true).GetValue(0, 3e9, 1), 2 * (3e9 + 1));
  // A walk whose step cannot move on is refused instead of running for ever.
  EXPECT_THROW(linear.GetValue(1e17, 1e17 + 64, 0.5), std::invalid_argument);
  // Neighbouring doubles near 1e17 lie 16 apart, so adding 1 gives the same number back.
  EXPECT_THROW(IncrementNumber::_Aggregate(1e17, 2e17, 1, Op::Add, steps), std::invalid_argument);
}

TEST(IncrementNumberTest, ClosedFormsAgreeWithPlainLoops) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> coefficient(0.5, 1.5);
  std::uniform_int_distribution<int> level(0, 60);
  for (int op1 = 0; op1 < 3; ++op1) {
    for (int op2 = 0; op2 < 3; ++op2) {
      for (int i = 0; i < 30; ++i) {
        IncrementNumber n;
        n.a = coefficient(rng);
        n.b = coefficient(rng);
        n.op1 = Op(op1);
        n.op2 = Op(op2);
        int x1 = level(rng), x2 = level(rng);
        // A reversed range would sum to 0 and leave the formulas untested.
        if (x1 > x2) std::swap(x1, x2);
        const double loop = n.GetValueBrute(x1, x2, 1);
        EXPECT_NEAR(n.GetValue(x1, x2, 1), loop, 1e-9 * std::max(1.0, std::fabs(loop)))
            << op1 << " " << op2 << " " << x1 << ".." << x2;
      }
    }
  }
}

TEST(StepNumberTest, RunsGiveSumsAndProducts) {
  StepNumber n;
  n.steps = {{10, 7}, {0, 5}};
  EXPECT_EQ(n.GetValue(9, -1), 5);
  EXPECT_EQ(n.GetValue(-1, -1), -1);
  // 5 + 5 + 7 + 7 + 7: the runs begin at 0 and 10 although the list holds them in the other order.
  EXPECT_EQ(n.GetSum(8, 12, false), 31);
  EXPECT_EQ(n.GetSum(20, 22, false), 21);
  // With the flag set a run counts once, where it starts: 5 + 7.
  EXPECT_EQ(n.GetSum(0, 10, true), 12);
  EXPECT_EQ(n.GetProduct(9, 11, false), 245);
  EXPECT_EQ(n.GetProduct(-5, -1, false), 1);
  EXPECT_TRUE(n.IsStep(10));
  for (auto [from, to] : {std::pair{-3, 4}, {5, 15}, {77, 20000}}) {
    EXPECT_EQ(n.GetSum(from, to, false), n.GetSumBrute(from, to, false));
  }
}

TEST(CurrencyTest, CostsAndBalances) {
  CurrencyCost cost;
  cost.type = CurrencyType::Diamond;
  cost.diamond = std::make_shared<IncrementNumber>(10, 2);
  EXPECT_EQ(cost.GetCost(3), 16);
  EXPECT_EQ(cost.GetCost(0, 1), 22);
  cost.diamond = nullptr;
  EXPECT_EQ(cost.GetCost(3), 0);
  EXPECT_EQ(CurrencyTypeExt::Symbol(CurrencyType::Diamond), "\u25C7");
  EXPECT_EQ(CurrencyTypeExt::Symbol(CurrencyType(5)), "");

  CurrencyValue money;
  int values = 0, displays = 0;
  money.OnValueChanged.Add([&] { ++values; });
  money.OnDisplayValueChanged.Add([&] { ++displays; });
  money.SetValue(100);
  // The flying amount lowers the displayed balance alone, 100 - 30 = 70, so the value event stays
  // at one call.
  money.SetFlyingValue(30);
  EXPECT_EQ(money.DisplayValue(), 70);
  EXPECT_EQ(values, 1);
  EXPECT_EQ(displays, 2);
  EXPECT_EQ(money.ToString(), "100");
}

}  // namespace
}  // namespace Lumora::Idle
