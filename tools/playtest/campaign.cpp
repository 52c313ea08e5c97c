#include "tools/playtest/campaign.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/number_text.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/data/level_tables.h"
#include "game/data/localization.h"
#include "tools/playtest/address.h"
#include "tools/playtest/recipe_guess.h"
#include "tools/playtest/screen.h"

namespace Mirou::Playtest {

namespace {

// The six sliders, in the order of RecipeGuess's amounts.
struct SliderSeat {
  const char* address;
  const char* nameKey;  // the ingredient's name in the hints
};
constexpr SliderSeat kSliders[] = {
    {"DrinkPanelConfig.TeaSlider", "milk-tea"},  {"DrinkPanelConfig.SugarSlider", "sugar"},
    {"DrinkPanelConfig.IceSlider", "ice"},       {"ToppingPanelConfig.MirouSlider", "mirou"},
    {"ToppingPanelConfig.FruitSlider", "fruit"}, {"ToppingPanelConfig.JellySlider", "jelly"},
};

// A day runs about a minute; a screen that stays in one state much longer than that is stuck.
constexpr double kStuckSeconds = 240;

class Player {
 public:
  Player(Commands& commands, const CampaignOptions& options)
      : commands_(commands), options_(options), guess_(0, 10) {}

  int Run();

 private:
  // The command paths, so that every press is the one a test would make.
  bool Do(const std::string& line) {
    popups_.reset();
    return commands_.Run(line).value("ok", false);
  }
  void Wait(double seconds) {
    popups_.reset();
    commands_.Wait(seconds);
  }
  bool Shown(const std::string& address) const;
  std::string Text(const std::string& address) const;
  std::optional<double> Number(const std::string& address) const;
  // The open popups, looked up again only after a command has run: the search walks every
  // component, and a day asks several times between two commands.
  const std::vector<std::string>& Popups() const {
    if (!popups_) popups_ = OpenPopups();
    return *popups_;
  }
  bool PopupOpen(const std::string& type) const;
  void WatchAd();

  void StartFromSplash();
  // Plays one day from home to home; on failure, says which step found no way on.
  std::string PlayDay();
  void MakeRecipe();
  void SetBusiness();
  void RunDay();
  void ReadReport();
  void CloseReport();
  void Shop();
  void BuyUpgrades(double coins);
  void BuyToppings(double coins);
  void HireStaff(double coins);
  std::optional<Hint> ParseHint(std::string text) const;
  void CloseLeftovers();

  Commands& commands_;
  CampaignOptions options_;
  RecipeGuess guess_;
  Amounts tried_{};
  int lastRestock_ = 0;
  int lastSold_ = -1;
  int lastLeft_ = 0;          // customers who gave up waiting, as the day's HUD counted them
  double lastStars_ = 0;      // the report's average
  bool recipeRight_ = false;  // the report's hint said the drink is just right
  std::string stuck_;         // why a day could not be played
  mutable std::optional<std::vector<std::string>> popups_;
};

bool Player::Shown(const std::string& address) const {
  try {
    const Place place = Resolve(address);
    Engine::Object* object = place.value.GetObject();
    if (auto* component = dynamic_cast<Engine::Component*>(object))
      return component->IsActiveAndEnabled();
    if (auto* owner = dynamic_cast<Engine::SceneObject*>(object)) return owner->ActiveInHierarchy();
  } catch (const std::exception&) {
  }
  return false;
}

std::string Player::Text(const std::string& address) const {
  try {
    const Json json = ToJson(Resolve(address).value);
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number()) return json.dump();
  } catch (const std::exception&) {
  }
  return "";
}

// A figure as a label shows it: "1,250", "17" or "1.5K".
std::optional<double> Player::Number(const std::string& address) const {
  std::string digits;
  double scale = 1;
  for (char c : Text(address)) {
    if ((c >= '0' && c <= '9') || c == '.' || c == '-') digits += c;
    if (c == 'K') scale = 1e3;
    if (c == 'M') scale = 1e6;
  }
  try {
    return std::stod(digits) * scale;
  } catch (const std::exception&) {
    return std::nullopt;  // no figure on the label, or not one yet
  }
}

bool Player::PopupOpen(const std::string& type) const {
  const auto& popups = Popups();
  return std::find(popups.begin(), popups.end(), type) != popups.end();
}

// A stand-in ad runs for two seconds and rewards only when it ran to its end; then it is closed.
void Player::WatchAd() {
  Wait(2.5);
  if (Shown("Korvo.HouseAdsView.closeButton")) Do("tap Korvo.HouseAdsView.closeButton");
  Wait(0.5);
}

// Anything left on screen that the day does not need: a tutorial word, a full-screen ad, news
// (which says the wanted recipe changed).
void Player::CloseLeftovers() {
  for (int i = 0; i < 10; ++i) {
    if (Shown("Korvo.HouseAdsView.closeButton")) {
      WatchAd();
    } else if (PopupOpen("TutorialPopup")) {
      Do("tap TutorialPopup:OnConfirmClick");
    } else if (PopupOpen("NewsPopup")) {
      guess_.Reset();
      Do("tap NewsPopup:CloseWithSound");
    } else {
      return;
    }
    Wait(1);
  }
}

void Player::StartFromSplash() {
  Wait(10);  // the studio's logo, the loading bar, the game's overlay and the app-open ad
  CloseLeftovers();
  if (Shown("IntroPanelConfig.ConfirmBtn")) {
    Do("tap IntroPanelConfig.ConfirmBtn");
    Wait(1);
  }
  if (PopupOpen("GoalPopup")) Do("tap GoalPopup:CloseWithSound");
  Wait(1.5);
}

std::optional<Hint> Player::ParseHint(std::string text) const {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    text = text.substr(1, text.size() - 2);
  const CustomerFeedbackSO* table = nullptr;
  try {
    table = dynamic_cast<const CustomerFeedbackSO*>(
        Resolve("Mirou.CustomerFeedbackSO").value.GetObject());
  } catch (const AddressError&) {
  }
  if (!table) return std::nullopt;
  // The grades' words are the player's language: what "a little more" means is no secret.
  for (const RecipesFeedbackConfig& row : table->RecipeConfigs)
    for (int i = 0; i < 6; ++i) {
      const std::string said =
          Engine::Format(LocalizeManagerExtensions::GetLocalizeValue(row.Name),
                         LocalizeManagerExtensions::GetLocalizeValue(kSliders[i].nameKey));
      if (said == text) return Hint{i, row.Min, row.Max};
    }
  return std::nullopt;
}

void Player::MakeRecipe() {
  // With the keep-recipe toggle on, the make button goes straight to the business panel.
  if (!Shown("DrinkPanelConfig.NextButton") && Shown("BusinessPanelConfig.BackBtn")) {
    if (!options_.careful) return;
    Do("tap BusinessPanelConfig.BackBtn");
    Wait(1);
    Do("tap ToppingPanelConfig.BackButton");
    Wait(1);
  }
  // The drink panel holds the first three sliders, the topping panel the other three.
  const Amounts next = guess_.Next();
  for (const char* panelNext : {"DrinkPanelConfig.NextButton", "ToppingPanelConfig.NextButton"}) {
    const int first = std::string(panelNext).rfind("Drink", 0) == 0 ? 0 : 3;
    for (int i = first; i < first + 3; ++i) {
      const std::string slider = kSliders[i].address;
      if (options_.careful) Do("slide " + slider + " " + std::to_string(next[i]));
      tried_[i] = static_cast<int>(std::lround(Number(slider + ".value").value_or(0)));
    }
    Do(std::string("tap ") + panelNext);
    Wait(1);
  }
  Do("tap CupPanelConfig.NextButton");
  Wait(1);
}

// A careful price keeps the profit on a cup a little over its cost, short of what the report
// calls pricey, and the restock follows the last day's sales: more after a sell-out, a little
// over the cups sold otherwise.
void Player::SetBusiness() {
  if (!options_.careful) return;
  const int cost = static_cast<int>(Number("BusinessPanelConfig.CostPerCupTxt").value_or(0));
  const int wantedProfit = std::max(1, cost * 23 / 20);
  for (int i = 0; i < 200; ++i) {
    const auto profit = Number("BusinessPanelConfig.ProfitPerCupTxt");
    if (!profit || *profit == wantedProfit) break;
    Do(*profit < wantedProfit ? "tap BusinessPanelConfig.UpPriceBtn"
                              : "tap BusinessPanelConfig.DownPriceBtn");
  }
  int wanted = 10;
  if (lastSold_ >= 0)
    wanted =
        lastSold_ >= lastRestock_ ? lastRestock_ + std::max(3, lastRestock_ / 3) : lastSold_ + 2;
  for (int i = 0; i < 300; ++i) {
    const auto restock = Number("BusinessPanelConfig.RestockTxt");
    if (!restock || *restock == wanted) break;
    Do(*restock < wanted ? "tap BusinessPanelConfig.UpRestockBtn"
                         : "tap BusinessPanelConfig.DownRestockBtn");
    if (Number("BusinessPanelConfig.RestockTxt") == restock) break;  // refused: no money
  }
}

void Player::RunDay() {
  for (double waited = 0; waited < kStuckSeconds; waited += 0.5) {
    if (PopupOpen("ReportPopup")) return;
    if (Shown("IngameUIPanelConfig.LeftTxt"))
      lastLeft_ = static_cast<int>(Number("IngameUIPanelConfig.LeftTxt").value_or(0));
    if (PopupOpen("TutorialPopup")) Do("tap TutorialPopup:OnConfirmClick");
    if (PopupOpen("InvestorPopup")) {
      if (options_.ads) {
        Do("tap InvestorPopup:OnClaim");
        WatchAd();
      } else {
        Do("tap InvestorPopup:CloseWithSound");
      }
    }
    if (options_.careful) {
      // Every balloon on screen, then the investor when its coins come with an ad.
      while (Do("tap BalloonItem")) {
      }
      if (options_.ads && Popups().empty()) Do("tap InvestorItem");
    }
    Wait(0.5);
  }
}

void Player::ReadReport() {
  Wait(4.5);  // the report's opening sequence
  const std::string sold = Text("ReportPopup.CupSalesTxt._valueTxt");
  const auto slash = sold.find('/');
  if (slash != std::string::npos) {
    lastSold_ = std::atoi(sold.substr(0, slash).c_str());
    lastRestock_ = std::atoi(sold.substr(slash + 1).c_str());
  }
  lastStars_ = Number("ReportPopup.StarRateTxt").value_or(0);
  recipeRight_ = false;
  if (!options_.careful || !Shown("ReportPopup.CustomerFeedbackTxt_2")) return;
  if (const auto hint = ParseHint(Text("ReportPopup.CustomerFeedbackTxt_2"))) {
    guess_.Learn(tried_, *hint);
    recipeRight_ = hint->low == 0 && hint->high == 0;
  }
}

void Player::CloseReport() {
  if (options_.ads && Shown("ReportPopup._claimX2Btn")) {
    Do("tap ReportPopup:ClaimX2");
    WatchAd();
  } else {
    Do("tap ReportPopup:CloseWithSound");
  }
  Wait(1.5);
  CloseLeftovers();
}

// Buys what pays back within a few days: more customers first, then faster serving, while the
// price is small beside the coins; toppings while the drink is short of perfect; staff; and
// booster days when an ad pays for them.
void Player::Shop() {
  if (!options_.careful) return;
  if (options_.ads && Shown("HomePanelConfig.BoosterBtn")) {
    Do("tap HomePanelConfig.BoosterBtn");
    Wait(1);
    if (PopupOpen("BoosterPopup")) {
      Do("tap BoosterPopup:OnClaim");
      WatchAd();
      if (PopupOpen("BoosterPopup")) Do("tap BoosterPopup:CloseWithSound");
      Wait(1);
    }
  }
  if (const auto coins = Number("TopbarPanelConfig.MoneyTxt._valueTxt"))
    if (Shown("HomePanelConfig.StaffBtn")) HireStaff(*coins);
  if (!Shown("HomePanelConfig.UpgradeBtn")) return;
  const auto coins = Number("TopbarPanelConfig.MoneyTxt._valueTxt");
  if (!coins) return;
  Do("tap HomePanelConfig.UpgradeBtn");
  Wait(1);
  if (!PopupOpen("UpgradePopup")) return;
  BuyUpgrades(*coins);
  BuyToppings(Number("TopbarPanelConfig.MoneyTxt._valueTxt").value_or(0));
  Wait(0.5);
  Do("tap UpgradePopup:CloseWithSound");
  Wait(1);
}

void Player::BuyUpgrades(double coins) {
  const std::string wanted[] = {LocalizeManagerExtensions::GetLocalizeValue("upgrade-marketing"),
                                LocalizeManagerExtensions::GetLocalizeValue("upgrade-blend")};
  bool bought = false;
  for (const std::string& title : wanted) {
    for (int i = 0; i < 4 && !bought; ++i) {
      const std::string item = "UpgradeItem[" + std::to_string(i) + "]";
      if (Text(item + "._titleText") != title) continue;
      const auto cost = Number(item + "._costText");
      if (cost && *cost * 4 <= coins) bought = Do("tap " + item + "._selectBtn");
    }
  }
  Wait(0.5);
}

// A topping makes customers like the drink more, which counts only while the recipe is not
// right yet: then the cheapest one that is small beside the coins.
void Player::BuyToppings(double coins) {
  if (recipeRight_ || lastStars_ >= 5) return;
  Do("tap TabButton[1]._selectButton");
  Wait(0.5);
  std::optional<int> cheapest;
  double lowest = 0;
  for (int i = 0; i < 3; ++i) {
    const std::string item = "ToppingItem[" + std::to_string(i) + "]";
    if (!Shown(item + "._selectBtn")) continue;
    const auto cost = Number(item + "._costText");
    if (cost && *cost * 5 <= coins && (!cheapest || *cost < lowest)) {
      cheapest = i;
      lowest = *cost;
    }
  }
  if (cheapest) Do("tap ToppingItem[" + std::to_string(*cheapest) + "]._selectBtn");
  Wait(0.5);
  Do("tap TabButton[0]._selectButton");
  Wait(0.5);
}

// Staff for the free slots, paid by the day: a barista while customers give up waiting (a
// second counter), else a marketer (more customers), and an entertainer (bigger VIP tips) for a
// slot left over; only one of each, and only at a wage small beside the coins. With ads, a
// locked slot is opened by one.
void Player::HireStaff(double coins) {
  Do("tap HomePanelConfig.StaffBtn");
  Wait(1);
  if (!PopupOpen("StaffPopup")) return;
  const std::string available = LocalizeManagerExtensions::GetLocalizeValue("available");
  std::vector<std::string> working;
  int free = 0;
  for (int i = 0; i < 3; ++i) {
    const std::string slot = "StaffItem[" + std::to_string(i) + "]";
    if (options_.ads && Shown(slot + "._unlockButton")) {
      Do("tap " + slot + "._unlockButton");
      WatchAd();
    }
    if (!Shown(slot + "._titleTxt")) continue;
    const std::string title = Text(slot + "._titleTxt");
    if (title == available)
      ++free;
    else
      working.push_back(title);
  }
  const std::string barista = LocalizeManagerExtensions::GetLocalizeValue("Barista");
  const std::string marketer = LocalizeManagerExtensions::GetLocalizeValue("Marketer");
  const std::string entertainer = LocalizeManagerExtensions::GetLocalizeValue("Entertainer");
  const std::string wanted[] = {lastLeft_ > 0 ? barista : marketer, entertainer};
  for (const std::string& type : wanted) {
    if (free == 0) break;
    if (std::find(working.begin(), working.end(), type) != working.end()) continue;
    for (int i = 0; i < 5; ++i) {
      const std::string card = "CandidateItem[" + std::to_string(i) + "]";
      if (!Shown(card + "._titleTxt") || Text(card + "._titleTxt") != type) continue;
      const auto wage = Number(card + "._priceTxt");
      if (!wage || *wage * 20 > coins) continue;
      if (Do("tap " + card + "._hireButton")) {
        --free;
        working.push_back(type);
      }
      break;
    }
  }
  Wait(0.5);
  Do("tap StaffPopup:CloseWithSound");
  Wait(1);
}

std::string Player::PlayDay() {
  CloseLeftovers();
  Shop();
  // A full-screen ad that came late takes the press; then the press is made again.
  for (int i = 0; i < 3 && !Shown("DrinkPanelConfig.NextButton") &&
                  !Shown("BusinessPanelConfig.StartBusinessBtn");
       ++i) {
    CloseLeftovers();
    if (!Do("tap HomePanelConfig.MakeMirouBtn")) return "the make button cannot be pressed";
    Wait(1);
  }
  CloseLeftovers();
  MakeRecipe();
  SetBusiness();
  CloseLeftovers();
  if (!Do("tap BusinessPanelConfig.StartBusinessBtn")) {
    std::string open;
    for (const std::string& popup : Popups()) open += " " + popup;
    return "the start button cannot be pressed; open:" + open;
  }
  Wait(1);
  RunDay();
  if (!PopupOpen("ReportPopup")) return "the day brought no report";
  ReadReport();
  CloseReport();
  return "";
}

int Player::Run() {
  StartFromSplash();
  for (int map = 1;; ++map) {
    int days = 0;
    bool completed = false;
    while (!completed && days < options_.maxDays) {
      if (!(stuck_ = PlayDay()).empty()) break;
      ++days;
      // The goals open by themselves on the way home once every goal of the map is met.
      completed = PopupOpen("GoalPopup");
    }
    std::printf("%s\n",
                Json{{"map", map}, {"days", days}, {"completed", completed}}.dump().c_str());
    std::fflush(stdout);
    if (!stuck_.empty())
      std::fprintf(stderr, "mirou-playtest: day %d of map %d: %s\n", days + 1, map, stuck_.c_str());
    if (!completed) break;
    // The goals' picture of a next map is hidden on the last one: the campaign is over.
    if (!Shown("GoalPopup.iconImage")) break;
    // A full-screen ad may come over the goals and take the press; then it is pressed again.
    for (int i = 0; i < 3 && PopupOpen("GoalPopup"); ++i) {
      CloseLeftovers();
      Do("tap GoalPopup:NextLevel");
      Wait(5);  // the loading overlay and the new map
    }
    guess_.Reset();
    lastSold_ = -1;
    lastLeft_ = 0;
    lastStars_ = 0;
    recipeRight_ = false;
    CloseLeftovers();
  }
  // A logged error also makes the status 1, as in every run of the tool.
  return stuck_.empty() ? 0 : 1;
}

}  // namespace

int RunCampaign(Commands& commands, const CampaignOptions& options) {
  return Player(commands, options).Run();
}

}  // namespace Mirou::Playtest
