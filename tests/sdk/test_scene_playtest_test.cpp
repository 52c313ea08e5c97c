// The SDK's test scene played through the playtest tool on the game's content: its buttons show
// the house ads, the rating request and the purchase validations, and nothing logs an error.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/program_run.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// The game's content with a build list that opens on the test scene.
class TestScenePlaytest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("mirou-sdk-playtest-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "scenes");
    for (const auto& entry : fs::directory_iterator(SDK_CONTENT_DIR)) {
      if (entry.path().filename() != "scenes")
        fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(fs::path(SDK_CONTENT_DIR) / "scenes"))
      if (entry.path().filename() != "build.json")
        fs::create_symlink(entry.path(), root_ / "scenes" / entry.path().filename());
    std::ofstream(root_ / "scenes" / "build.json") << R"({"scenes": ["KorvoTest", "Start"]})";
  }
  void TearDown() override { fs::remove_all(root_); }

  MirouTest::ProgramResult Play(const std::string& commands) {
    return MirouTest::Run({.program = "mirou-playtest",
                           .arguments = {"--content", root_.string(), "--seed", "2"},
                           .input = commands,
                           .environment = {{"ASAN_OPTIONS", "detect_leaks=0"}}});
  }

  fs::path root_;
};

TEST_F(TestScenePlaytest, ButtonsShowAdsRatingAndValidations) {
  const auto result = Play(
      "wait 3\n"  // the start-up, and the first app-open ad of the run
      "get KorvoSdk.isInitialized\n"
      "get KorvoAdsSdk.BannerVisible\n"
      "get KorvoAdsSdk.FullScreenAdVisible\n"
      "tap TestScene.btnTestShowInterstitial\n"
      "wait 0.5\n"
      "get AdsLoading.fullRect.activeSelf\n"  // the ad break comes first
      "wait 2\n"
      "get KorvoAdsSdk.FullScreenAdVisible\n"
      "wait 2.5\n"
      "get KorvoAdsSdk.FullScreenAdVisible\n"
      "tap TestScene.btnTestShowRewarded\n"
      "wait 0.5\n"
      "tap HouseAdsView.closeButton\n"
      "get KorvoAdsSdk.FullScreenAdVisible\n"
      "tap TestScene.btnTestShowCollap\n"
      "tap TestScene.btnShowRate\n"
      "wait 0.5\n"
      "get PopupRating.IsShown\n"
      "tap PopupRating.listBtnStar[2]\n"
      "wait 1.5\n"
      "get PopupRating.IsShown\n"
      "tap TestScene.btnTestAPI1\n"
      "tap TestScene.btnTestAPI2\n"
      "tap TestScene.btnTestAPI3\n"
      "wait 0.5\n"
      "stats\n");
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<Json> a;
  for (const auto& line : result.OutLines()) a.push_back(Json::parse(line));
  ASSERT_EQ(a.size(), 27u) << result.out;
  for (const Json& answer : a) EXPECT_EQ(answer["ok"], true) << answer;
  EXPECT_EQ(a[1]["value"], true);
  EXPECT_EQ(a[2]["value"], true);   // the test scene shows the banner
  EXPECT_EQ(a[3]["value"], false);  // the app-open ad has closed by itself
  EXPECT_EQ(a[6]["value"], true);
  EXPECT_EQ(a[8]["value"], true);
  EXPECT_EQ(a[10]["value"], false);
  EXPECT_EQ(a[13]["hit"], "CloseAd");
  EXPECT_EQ(a[14]["value"], false);
  EXPECT_EQ(a[18]["value"], true);
  EXPECT_EQ(a[21]["value"], false);  // three stars: it hides, and nothing is opened
  EXPECT_EQ(a[26]["errors"], 0);
  int failed = 0;
  for (const auto& line : result.ErrLines())
    failed += line.find("Validate IAP Failed: Api error") != std::string::npos;
  EXPECT_EQ(failed, 3);  // no log host: no answer
}

}  // namespace
