/*
 * Checks the global generator and the separate SystemRandom objects for repeatable sequences,
 * correct bounds and independence from each other. Most tests first seed the global state, so a
 * failure repeats exactly; Draw then supplies short sequences to compare.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector.h"

namespace {

namespace Random = Engine::Random;
using Engine::RandomState;
using Engine::SystemRandom;

std::vector<int> Draw(int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(Random::Range(0, 1000));
  return out;
}

TEST(Random, SameSeedSameSequenceOnEveryMachine) {
  Random::InitState(42);
  std::vector<int> first = Draw(50);
  Random::InitState(42);
  EXPECT_EQ(Draw(50), first);
  Random::InitState(43);
  EXPECT_NE(Draw(50), first);

  // Fixed values: a change of algorithm or seeding would alter every saved replay. The seed goes
  // through splitmix64 (whose published first outputs for seed 1 these are), then xorshift128.
  RandomState state = RandomState::FromSeed(1);
  // Each 64-bit splitmix64 output fills two state words, low half first: 0x910a2dec89025cc1 gives
  // 0x89025cc1 and then 0x910a2dec.
  EXPECT_EQ(state, (RandomState{0x89025cc1, 0x910a2dec, 0x658eec67, 0xbeeb8da1}));
  EXPECT_EQ(state.NextUInt(), 0x25942ae9u);
  EXPECT_EQ(state.NextUInt(), 0xe53106fau);
  EXPECT_EQ(state.NextUInt(), 0xf7ce23efu);
  Random::InitState(1);
  EXPECT_EQ(Random::GetState(), RandomState::FromSeed(1));
}

TEST(Random, StateCanBeSavedAndRestored) {
  Random::InitState(7);
  Draw(3);
  RandomState saved = Random::GetState();
  std::vector<int> next = Draw(10);
  Random::SetState(saved);
  EXPECT_EQ(Draw(10), next);
  // An xorshift state of all zeros would produce nothing but zeros, so SetState refuses it.
  EXPECT_THROW(Random::SetState(RandomState{}), std::invalid_argument);

  // Reset leaves the generator as seed 0 would.
  Random::Reset();
  std::vector<int> fromReset = Draw(5);
  Random::InitState(0);
  EXPECT_EQ(Draw(5), fromReset);
}

TEST(Random, RangesStayInBounds) {
  Random::InitState(1);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = Random::Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    sawLow |= v == -3;
    sawHigh |= v == 3;
    // The first bound stays included and the second excluded even when they are swapped, so 5 can
    // come up and 2 cannot.
    int reversed = Random::Range(5, 2);  // (2, 5]
    ASSERT_GT(reversed, 2);
    ASSERT_LE(reversed, 5);
    float f = Random::Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
    float u = Random::value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  // With seven possible values and 2000 draws, missing either end would point to a wrong bound.
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(Random::Range(9, 9), 9);
  EXPECT_EQ(Random::Range(INT32_MIN, INT32_MIN), INT32_MIN);
  // The span from INT32_MIN to INT32_MAX is 4294967295, too wide for an int, so the range must not
  // be computed in int arithmetic.
  int wide = Random::Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, GeometricDraws) {
  Random::InitState(3);
  for (int i = 0; i < 500; ++i) {
    Engine::Vector2 c = Random::insideUnitCircle();
    // The small margin allows for float rounding at the edge.
    ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f + 1e-5f);
    Engine::Vector3 in = Random::insideUnitSphere();
    ASSERT_LE(in.x * in.x + in.y * in.y + in.z * in.z, 1.0f + 1e-5f);
    Engine::Vector3 on = Random::onUnitSphere();
    ASSERT_NEAR(on.x * on.x + on.y * on.y + on.z * on.z, 1.0f, 1e-5f);
    Engine::Quaternion q = Random::rotation();
    ASSERT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f);
    // Hue is free, saturation and value are fixed at 1 and alpha at 0.5, so the largest channel
    // must be 1 whatever the hue.
    Engine::Color color = Random::ColorHSV(0, 1, 1, 1, 1, 1, 0.5f, 0.5f);
    ASSERT_FLOAT_EQ(color.a, 0.5f);
    ASSERT_FLOAT_EQ(std::max({color.r, color.g, color.b}), 1.0f);  // full value
  }
}

TEST(SystemRandom, SeededStreamsAreIndependentAndRepeatable) {
  SystemRandom a(5), b(5);
  for (int i = 0; i < 20; ++i) ASSERT_EQ(a.Next(), b.Next());
  // A seeded generator does not disturb the global one.
  Random::InitState(11);
  std::vector<int> global = Draw(5);
  Random::InitState(11);
  // It shares the seed 11 and draws once, yet the global sequence must continue as if it did not
  // exist.
  SystemRandom c(11);
  c.Next();
  EXPECT_EQ(Draw(5), global);

  SystemRandom r(9);
  for (int i = 0; i < 1000; ++i) {
    int v = r.Next(10, 20);
    ASSERT_GE(v, 10);
    ASSERT_LT(v, 20);
    ASSERT_LT(r.Next(3), 3);
    double d = r.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  // An empty range returns its lower bound. A negative maximum or swapped bounds throw here,
  // whereas Random::Range accepts swapped bounds.
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(4, 4), 4);
  EXPECT_THROW(r.Next(-1), std::out_of_range);
  EXPECT_THROW(r.Next(5, 4), std::out_of_range);

  // Unseeded generators follow the global seed.
  Random::InitState(77);
  SystemRandom first;
  Random::InitState(77);
  SystemRandom second;
  EXPECT_EQ(first.Next(), second.Next());
}

}  // namespace
