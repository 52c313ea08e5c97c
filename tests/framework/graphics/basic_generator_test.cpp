/*
 * Checks the helpers that make number lists, separated positions, weighted picks, groups and
 * sphere points. Most cases use degenerate input or sequences with one possible outcome, so that
 * little depends on chance; the one mixed list of numbers is drawn after seeding.
 */
#include "framework/graphics/basic_generator.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using namespace Lumora;

TEST(BasicGenerator, NumbersWithASumStopBelowIt) {
  // Three threes make 9 and a fourth would pass 10, so the list ends short of the sum.
  EXPECT_EQ(BasicGenerator::GenerateNumbersWithSum(10, {3}, 5, 1), (std::vector<int>{3, 3, 3}));
  // A sum of 0 gives an empty list, which differs from the missing result of the two failures
  // below.
  EXPECT_EQ(BasicGenerator::GenerateNumbersWithSum(0, {1, 2}, 3, 4), std::vector<int>{});
  EXPECT_FALSE(BasicGenerator::GenerateNumbersWithSum(5, {}, 3, 4));
  EXPECT_FALSE(BasicGenerator::GenerateNumbersWithSum(5, {1}, 0, 4));
  Random::InitState(4);
  auto some = BasicGenerator::GenerateNumbersWithSum(12, {1, 2, 5}, 6, 30);
  int total = 0;
  for (int n : *some) total += n;
  EXPECT_EQ(total, 12);
}

TEST(BasicGenerator, SeparatedPositionsTryUntilApartOrOutOfTries) {
  int calls = 0;
  auto same = [&] {
    calls++;
    return Vector3(1, 1, 1);
  };
  EXPECT_TRUE(BasicGenerator::GenerateSeparatedPositions(same, 0, 1, 5).empty());
  EXPECT_EQ(calls, 0);
  auto three = BasicGenerator::GenerateSeparatedPositions(same, 3, 1, 5);
  EXPECT_EQ(three.size(), 3u);
  // The first position has nothing to be near and takes one call; the other two each use up their
  // 5 tries and are kept all the same.
  EXPECT_EQ(calls, 1 + 5 + 5);

  float x = 0;
  auto line = [&] { return Vector3(x += 0.5f, 0, 0); };
  std::vector<Vector3> avoid{{0.5f, 0, 0}};
  auto apart = BasicGenerator::GenerateSeparatedPositions(line, 2, 0.9f, 10, &avoid);
  // 0.5 and 1.0 lie within 0.9 of the avoided point, so 1.5 comes first; 2.0 is too near that,
  // which leaves 2.5.
  EXPECT_EQ(apart[0], Vector3(1.5f, 0, 0));
  EXPECT_EQ(apart[1], Vector3(2.5f, 0, 0));
}

TEST(BasicGenerator, WeightedPicksAndProximityGroups) {
  EXPECT_EQ(BasicGenerator::GetWeightedRandom<int>({}), 0);
  EXPECT_EQ(BasicGenerator::GetWeightedRandom<int>({{7, 0}, {8, 0}}), 7);
  EXPECT_EQ(BasicGenerator::GetWeightedRandom<int>({{7, 0}, {8, 1}}), 8);

  OrderedDictionary<std::string, float> values;
  values.Set("c", 10);
  values.Set("a", 1);
  values.Set("b", 2);
  using Groups = std::vector<std::vector<std::string>>;
  // Groups follow the values, not the order of insertion.
  EXPECT_EQ(BasicGenerator::GroupByProximity(values, 1), (Groups{{"a", "b", "c"}}));
  EXPECT_EQ(BasicGenerator::GroupByProximity(values, 0.5f), (Groups{{"a", "b"}, {"c"}}));
  OrderedDictionary<std::string, float> one;
  one.Set("k", 3);
  EXPECT_EQ(BasicGenerator::GroupByProximity(one, 1), (Groups{{}, {"k"}}));
}

TEST(BasicGenerator, SpherePointsSpreadFromTopToBottom) {
  auto single = BasicGenerator::GenerateEvenlySpaceSpherePositions(1).ToVector();
  ASSERT_EQ(single.size(), 1u);
  EXPECT_NEAR(single[0].x, 1, 1e-6f);
  EXPECT_NEAR(single[0].z, 0, 1e-6f);
  auto many = BasicGenerator::GenerateEvenlySpaceSpherePositions(50).ToVector();
  ASSERT_EQ(many.size(), 50u);
  for (const Vector3& p : many) EXPECT_NEAR(p.magnitude(), 1, 1e-5f);
  EXPECT_GT(many.front().z, 0.95f);
  EXPECT_LT(many.back().z, -0.95f);
  EXPECT_TRUE(BasicGenerator::GenerateEvenlySpaceSpherePositions(0).ToVector().empty());
}

}  // namespace
