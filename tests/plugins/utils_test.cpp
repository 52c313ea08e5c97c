// The plugin library's small helpers.

#include <cmath>
#include <stdexcept>

#include "engine/base/culture.h"
#include "engine/base/random.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "plugin_fixture.h"
#include "plugins/fps_counter.h"
#include "plugins/log_utils.h"
#include "plugins/utils.h"

namespace Tarnel {
namespace {

// Helpers for angles, bytes, number texts, random picks and lists are checked against known
// values, and the scene tests add a world whose frames are run by hand. Tests that switch the
// culture put the invariant one back at their end, so that later number texts keep their form. The
// generators are seeded, which makes the random draws repeatable.
TEST(UtilsTest, AnglesAndBytes) {
  // The result lies from 0 up to but not including 360: -10 gives 350, and whole turns such as 720
  // and -360 give 0.
  for (auto [angle, expected] : {std::pair{-10.0f, 350.0f},
                                 {720.0f, 0.0f},
                                 {370.0f, 10.0f},
                                 {0.0f, 0.0f},
                                 {359.5f, 359.5f},
                                 {-360.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(Utils::Clamp0360(angle), expected) << angle;
  }
  Engine::Vector2 turned = Utils::RotateVector2(Engine::Vector2(1, 0), 90);
  // Compared with a tolerance, as the cosine of 90 degrees in floating point is not exactly 0.
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, 1, 1e-6);

  // The highest byte comes first, whatever the machine's own order.
  auto bytes = Utils::GetBytes(1);
  EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{0, 0, 0, 1}));
  std::vector<std::uint8_t> array(bytes.begin(), bytes.end());
  EXPECT_EQ(Utils::GetInt(array), 1);
  // GetInt reverses the array it is given, so a caller that needs the bytes again must keep a
  // copy.
  EXPECT_EQ(array, (std::vector<std::uint8_t>{1, 0, 0, 0}));
  auto big = Utils::GetBytes(-2);
  std::vector<std::uint8_t> back(big.begin(), big.end());
  EXPECT_EQ(Utils::GetInt(back), -2);
}

TEST(UtilsTest, ShortNumberTexts) {
  // A unit is used only from 10000 of the one below, and the rest is cut off, not rounded: 1234567
  // stays in thousands as 1234K, while 12345678 becomes 12M. The sign is kept.
  for (auto [n, text] : {std::pair<std::int64_t, const char*>{9999, "9999"},
                         {10000, "10K"},
                         {1234567, "1234K"},
                         {12345678, "12M"},
                         {-25000, "-25K"},
                         {20000000000000, "20T"}}) {
    EXPECT_EQ(Utils::NumberToKMB(n), text) << n;
  }
  Engine::CultureInfo::SetCurrent("en-US");
  // This form changes unit at 1000 already and shows a decimal. AA follows T, so 2.5e15 is 2.5AA,
  // and negative numbers are shown as 0.
  for (auto [n, text] : {std::pair{1500.0f, "1.5K"},
                         {999.0f, "999"},
                         {2.5e15f, "2.5AA"},
                         {0.0f, "0"},
                         {-3.0f, "0"},
                         {0.5f, "0.5"}}) {
    EXPECT_EQ(Utils::NumberToKMBWithDot(n), text) << n;
  }
  Engine::CultureInfo::SetCurrent("it-IT");
  EXPECT_EQ(Utils::NumberToKMBWithDot(1500), "1,5K");
  Engine::CultureInfo::SetCurrent(Engine::CultureInfo::Invariant());
}

TEST(UtilsTest, RandomPicksAndLists) {
  Engine::Random::InitState(7);
  Engine::SystemRandom rand(3);
  for (int i = 0; i < 200; ++i) {
    const double d = Utils::RandomGaussian(2.0, 4.0, 2.0, &rand);
    EXPECT_GE(d, 2.0);
    EXPECT_LE(d, 4.0);
    // With integers the upper bound is excluded, so 3 is never drawn; the double form above may
    // reach both of its ends.
    const int n = Utils::RandomGaussian(0, 3);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 2);
  }
  // A minimum above the maximum is refused, not swapped.
  EXPECT_THROW(Utils::RandomGaussian(5.0, 1.0), std::invalid_argument);
  EXPECT_THROW(Utils::GetRandom(std::vector<int>{}), std::out_of_range);
  EXPECT_EQ(Utils::GetRandom(std::vector<int>{4}), 4);

  std::vector<int> list{1, 2, 3, 4};
  // Shrinking cuts from the end, and growing fills the new places with the given value.
  Utils::Resize(list, 2);
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
  Utils::Resize(list, 4, 9);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 9, 9}));
  EXPECT_TRUE(Utils::IsNullOrEmpty<int>(nullptr));
  EXPECT_FALSE(Utils::IsNullOrEmpty(&list));
  EXPECT_EQ(LogUtils::GetString<int>(nullptr), "null");
  EXPECT_EQ(LogUtils::GetString(&list), "1, 2, 9, 9");
  EXPECT_EQ(LogUtils::GetTextWithColor("hi"), "<color=#03A9F4>hi</color>");

  // One axis out of range is enough: 5 is beyond 4 in x, and -1 is below 0 in y. The corner (4, 4)
  // itself still counts as inside.
  EXPECT_TRUE(Utils::Outside({5, 1}, {0, 0}, {4, 4}));
  EXPECT_TRUE(Utils::Outside({1, -1}, {0, 0}, {4, 4}));
  EXPECT_FALSE(Utils::Outside({4, 4}, {0, 0}, {4, 4}));
}

class SceneUtilsTest : public PluginTesting::PluginTest {};

TEST_F(SceneUtilsTest, ChildrenGoAtTheFramesEndAndWaitAllWaitsForEveryRoutine) {
  Engine::SceneObject& parent = Engine::SceneObject::Create("parent");
  for (int i = 0; i < 3; ++i)
    Engine::SceneObject::Create("child").GetTransform().SetParent(&parent.GetTransform());
  Utils::DestroyAllChildren(parent.GetTransform());
  // Destruction waits for the end of the frame, so code that runs in the same frame still sees the
  // children.
  EXPECT_EQ(parent.GetTransform().childCount(), 3);
  Frame();
  EXPECT_EQ(parent.GetTransform().childCount(), 0);

  struct Host : Engine::Component {};
  Host& host = parent.AddComponent<Host>();
  // The lambda captures nothing and takes s by value, so the suspended routine holds its own copy
  // and does not depend on the lambda.
  auto wait = [](float s) -> Engine::Routine { co_await Engine::WaitSeconds{s}; };
  std::vector<Engine::Routine> routines;
  routines.push_back(wait(0.3f));
  routines.push_back(wait(0.1f));
  Engine::RoutineHandle all = Engine::StartRoutine(host, Utils::WaitAll(host, std::move(routines)));
  // At 0.2 s the 0.1 s wait is over and the 0.3 s one is not, so the whole must still be running;
  // at 0.6 s both have ended.
  Frame(0.2f);
  EXPECT_TRUE(all.Running());
  Frame(0.2f, 2);
  EXPECT_FALSE(all.Running());
}

TEST_F(SceneUtilsTest, FrameRateStaysANumberWhileTheGameIsHeld) {
  FPSCounter& fps = Engine::SceneObject::Create("fps").AddComponent<FPSCounter>();
  // 0.6 s of frames of 0.05 s each, so the rate is 1 / 0.05 = 20.
  Frame(0.05f, 12);
  EXPECT_NEAR(fps.Fps(), 20, 0.01);
  // At scale 0 game time does not advance, and a rate worked out from it would divide by zero. The
  // expected 10 is 1 / 0.1, from real frame time.
  Engine::Time::SetTimeScale(0);
  Frame(0.1f, 12);
  EXPECT_FALSE(std::isnan(fps.Fps()));
  EXPECT_NEAR(fps.Fps(), 10, 0.01);
  Engine::CultureInfo::SetCurrent("it-IT");
  // The text takes up the new culture only when another frame has run.
  Frame(0.1f);
  EXPECT_EQ(fps.Text(), "10,00FPS");  // in the device's culture
  Engine::CultureInfo::SetCurrent(Engine::CultureInfo::Invariant());
}

}  // namespace
}  // namespace Tarnel
