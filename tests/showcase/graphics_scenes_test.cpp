// The procedural graphics demonstration scenes, each played alone through the playtest tool and
// drawn off screen: they load without an error and put their generated geometry in the picture.
// A scene is reached by name through a content folder whose build list holds only it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/program_run.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The game's content, linked in, with a build list of the one scene.
fs::path ContentWithOnly(const std::string& scene) {
  return MirouTest::ContentWithBuildList(MIROU_CONTENT_DIR, {scene}, "graphics-" + scene);
}

struct Case {
  const char* scene;
  const char* commands;  // before the picture is taken
  int minTriangles;
};

class GraphicsScenes : public testing::TestWithParam<Case> {};

TEST_P(GraphicsScenes, LoadsAndDrawsItsGeometry) {
  const Case& c = GetParam();
  const fs::path content = ContentWithOnly(c.scene);
  const fs::path shot = content / "shot.png";
  const auto result =
      MirouTest::Run({.program = "mirou-playtest",
                      .arguments = {"--content", content.string(), "--seed", "5"},
                      .input = std::string(c.commands) + "shot " + shot.string() + "\nstats\n"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto lines = result.OutLines();
  ASSERT_FALSE(lines.empty());
  const Json stats = Json::parse(lines.back());
  EXPECT_EQ(stats["errors"], 0) << result.err;
  EXPECT_GE(stats["triangles"].get<int>(), c.minTriangles) << stats;
  EXPECT_LT(stats["triangles"].get<int>(), 4000) << "demo meshes stay small";
  EXPECT_GT(fs::file_size(shot), 5000u);  // a picture, not one flat colour
  fs::remove_all(content);
}

INSTANTIATE_TEST_SUITE_P(Demos, GraphicsScenes,
                         testing::Values(Case{"GraphicsPipe", "wait 0.5\n", 200},
                                         Case{"GraphicsGround", "wait 0.2\n", 60},
                                         Case{"GraphicsShadow", "wait 0.2\n", 1000},
                                         Case{"GraphicsSight", "wait 0.2\n", 200},
                                         Case{"GraphicsLiquify", "hold 190 380 0.5\n", 2},
                                         Case{"GraphicsPlot", "wait 0.1\n", 300},
                                         Case{"GraphicsRagdoll", "wait 1.5\n", 150},
                                         Case{"ComponentsAnimator", "wait 2\n", 150},
                                         Case{"GraphicsBend", "wait 0.6\n", 600}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.scene);
                         });

// The gummy worm is one skinned mesh on a chain of bones that the animator sways: its box leans
// one way and then, half a sway later, the other.
TEST(GraphicsBend, TheWormLeansOneWayThenTheOther) {
  const fs::path content = ContentWithOnly("GraphicsBend");
  const auto result = MirouTest::Run(
      {.program = "mirou-playtest",
       .arguments = {"--content", content.string(), "--seed", "5"},
       .input =
           "wait 0.6\nget SkinnedMeshRenderer.bounds\nwait 1.2\nget SkinnedMeshRenderer.bounds\n"
           "stats\n"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<Json> a;
  for (const auto& line : result.OutLines()) a.push_back(Json::parse(line));
  ASSERT_EQ(a.size(), 5u) << result.out;
  const float first = a[1]["value"]["center"]["x"].get<float>();
  const float second = a[3]["value"]["center"]["x"].get<float>();
  EXPECT_LT(first * second, 0) << a[1] << a[3];
  EXPECT_GT(std::min(std::abs(first), std::abs(second)), 0.04f) << a[1] << a[3];
  EXPECT_EQ(a[4]["errors"], 0) << result.err;
  fs::remove_all(content);
}

// The animator relays wired in content alone: the hop's enter teller plays the confetti through
// the particle wrapper, and its exit teller tweens the arms layer in.
TEST(ComponentScenes, AnimatorRelaysFireAsTheFigureHops) {
  const fs::path content = ContentWithOnly("ComponentsAnimator");
  const auto result = MirouTest::Run(
      {.program = "mirou-playtest",
       .arguments = {"--content", content.string(), "--seed", "5"},
       .input = "wait 1\nget ParticleSystem.particleCount\nget AnimatorLayerWeight.Weight_1\n"
                "wait 1\nget ParticleSystem.particleCount\nget AnimatorLayerWeight.Weight_1\n"
                "wait 1.6\nget AnimatorLayerWeight.Weight_1\nstats\n"});
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<Json> a;
  for (const auto& line : result.OutLines()) a.push_back(Json::parse(line));
  ASSERT_EQ(a.size(), 9u) << result.out;
  EXPECT_EQ(a[1]["value"], 0) << "no confetti before the hop";
  EXPECT_EQ(a[2]["value"], 0);
  EXPECT_GT(a[4]["value"].get<int>(), 0) << "the hop's entry played the confetti";
  EXPECT_EQ(a[5]["value"], 0) << "the hop is not over yet";
  EXPECT_EQ(a[7]["value"], 1) << "the hop's exit tweened the arms in";
  EXPECT_EQ(a[8]["errors"], 0) << result.err;
  fs::remove_all(content);
}

}  // namespace
