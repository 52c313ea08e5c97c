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
                                         Case{"GraphicsRagdoll", "wait 1.5\n", 150}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.scene);
                         });

}  // namespace
