// The map's balloons and investor tapped through the playtest tool's pointer on the real content:
// the press goes down where the collider shows on screen, and the game's own ray cast finds it.
// Also a short monkey run over the whole game, which must log no error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "play_script.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

class MapTaps : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("mirou-map-taps-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  MirouTest::ProgramResult Run(const std::vector<std::string>& commands,
                               std::vector<std::string> extra = {}) {
    std::string input;
    for (const auto& c : commands) input += c + "\n";
    std::vector<std::string> arguments = {"--content",     MIROU_CONTENT_DIR, "--data-dir",
                                          folder.string(), "--seed",          "5"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return MirouTest::Run({.program = "mirou-playtest", .arguments = arguments, .input = input});
  }

  std::vector<Json> Play(const std::vector<std::string>& commands) {
    return PlayScript::Play({"--data-dir", folder.string(), "--seed", "5"}, commands);
  }

  static std::size_t Index(const std::vector<std::string>& commands, const std::string& command) {
    return static_cast<std::size_t>(std::find(commands.begin(), commands.end(), command) -
                                    commands.begin());
  }

  fs::path folder;
};

TEST_F(MapTaps, ABalloonAndTheNextDaysInvestorAreTappedOnTheMap) {
  std::vector<std::string> c = PlayScript::FirstRunToHome;
  PlayScript::OpenShop(c, true);
  c.insert(c.end(),
           {"wait 11",  // the first balloon comes after ten seconds
            "tap BalloonItem", "get LevelControllerView.Data.ReportController.TotalIncomeFromExtra",
            "get BalloonControllerView._balloons", "tap Canvas/Hud/EndDayBtn", "wait 1",
            "tap Canvas/Popups/EndDayPopup/Body/EndNowBtn", "wait 12",
            "tap Canvas/Popups/ReportPopup/Body/ClaimBtn", "wait 2"});
  PlayScript::OpenShop(c, false);
  c.insert(c.end(),
           {"wait 15",  // the investor comes 10 to 14 s after the opening
            "get CurrencyManagerCSO._currencies.items[1].CurrentValue", "tap InvestorItem",
            "wait 1", "ui", "get InvestorControllerView._investorItem",
            "tap Canvas/Popups/InvestorPopup/Body/ClaimBtn", "wait 8", "ui",
            "get CurrencyManagerCSO._currencies.items[1].CurrentValue"});
  const auto a = Play(c);
  ASSERT_EQ(a.size(), c.size());

  const std::size_t balloon = Index(c, "tap BalloonItem");
  EXPECT_EQ(a[balloon]["hit"], "Balloon");
  const int extra = a[balloon + 1]["value"].get<int>();
  EXPECT_GE(extra, 10);
  EXPECT_LT(extra, 20);
  EXPECT_EQ(a[balloon + 2]["value"], Json::array());

  const std::size_t investor = Index(c, "tap InvestorItem");
  const double coins = a[investor - 1]["value"].get<double>();
  EXPECT_EQ(a[investor]["hit"], "Investor");
  EXPECT_EQ(a[investor + 2]["popups"], Json::array({"InvestorPopup"}));
  EXPECT_TRUE(a[investor + 3]["value"].is_null());
  // The stand-in ad rewards the claim: a thousand coins on map 1.
  EXPECT_EQ(a[investor + 6]["popups"], Json::array());
  EXPECT_EQ(a[investor + 7]["value"].get<double>(), coins + 1000);
}

TEST_F(MapTaps, AMonkeyPlaysTheGameWithoutAnError) {
  const auto result = Run({}, {"monkey", "--inputs", "1500"});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  const Json answer = Json::parse(result.OutLines().at(0));
  EXPECT_EQ(answer["ok"], true) << answer.dump();
}

}  // namespace
