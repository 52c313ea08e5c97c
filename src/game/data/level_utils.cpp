/*
 * Works out the rules of the running level on demand, starting from the managers that
 * UniverseController::Data() hands out. Level and Tables are the shared shortcuts: the first
 * reaches progress, reports and formulas, the second the static tables. GetPriceRatio feeds both
 * the crowd size and the average stars, so one change to the price table moves both. The gates
 * near the end depend only on LevelMap and LevelDay, so they change as soon as a map or a stored
 * report does.
 */
#include "game/data/level_utils.h"

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/reports.h"
#include "game/data/staff.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/data/user_config.h"

namespace Mirou {

void CustomerFeedback::Describe(Engine::TypeBuilder<CustomerFeedback>& type) {
  type.Constructor<>()
      .Field("DeliciousStat", &CustomerFeedback::DeliciousStat)
      .Field("Star", &CustomerFeedback::Star);
}

namespace LevelUtils {

namespace {
// Dereferences the manager untested, so it must be registered before any function built on it is
// called.
LevelManagerCSO& Level() { return *UniverseController::Data().LevelManager(); }
LevelConfigSO& Tables() { return *Level().Configs; }
}  // namespace

// Current counts from 0: a value of 0 is map 1, the number the gates below compare with.
int LevelMap() { return Level().Progression->Current + 1; }
// Derived from the count of stored reports: none gives day 1, three give day 4. Storing a report
// therefore moves the day-based gates too.
int LevelDay() { return static_cast<int>(Level().Reports->Reports().size()) + 1; }
float LevelSpeed() { return UniverseController::Data().GameConfig()->GameSpeed; }
UpgradeConfigSO* UpgradeConfigs() {
  return UniverseController::Data().UpgradeManager()->Config.Get();
}
std::shared_ptr<LevelReportDetail> PreviousReport() { return Level().Reports->GetPreviousReport(); }
std::shared_ptr<LevelReportDetail> CurrentReport() { return Level().Reports->GetCurrentReport(); }
const Recipe& OriginalFormula() { return Level().LevelFormula->OriginalFormula; }
// A mutable reference, unlike OriginalFormula: writing through it changes the player's formula in
// place.
Recipe& MyFormula() { return Level().PlayerFormula->MyFormula; }

bool CanUpgrade() { return UniverseController::Data().UpgradeManager()->CanUpgrade(); }
float GetTotalProduceTime() {
  return UniverseController::Data().UpgradeManager()->TotalProduceTime();
}

// The barista stat is a plain factor on the time: 8 with a stat of 0.5 gives 4, and a stat of 1
// changes nothing.
float GetTotalBaristaProduceTime() {
  return GetTotalProduceTime() * UniverseController::Data().StaffManager()->GetTotalBaristaStat();
}

float GetPriceRatio(float businessPercentage) {
  return Tables().PriceRatio->GetRatio(businessPercentage);
}

// With an earlier average of 4 stars, a TotalCustomer of 3, and price and marketing factors of 1:
// s is 0.8, the bracket is 30, and the result is 5 + 24 = 29.
int GetRuntimeTotalCustomers(float businessPercentage) {
  const std::shared_ptr<LevelReportDetail> previous = PreviousReport();
  // No earlier report makes the share 0, which cancels the whole product and leaves the base of 5
  // customers, whatever the price or staff.
  const float s = previous ? static_cast<float>(previous->AvgStars / 5.0) : 0.0f;
  const auto m = static_cast<float>(UniverseController::Data().UpgradeManager()->TotalCustomer());
  const float r = GetPriceRatio(businessPercentage);
  const float k = UniverseController::Data().StaffManager()->GetTotalMarketingStat();
  const float x = 5.0f + s * (5.0f * m + 15.0f) * r * k;
  // A tie goes to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. The cast then has no
  // fraction left to drop.
  return static_cast<int>(Engine::Mathf::RoundHalfEven(x));
}

double GetAverageStars(const std::vector<CustomerFeedback>& feedbacks, float businessPercentage) {
  // Without this, a day with no ratings would divide 0 by 0 and yield NaN.
  if (feedbacks.empty()) return 0;
  float sum = 0;
  for (const CustomerFeedback& feedback : feedbacks) sum += feedback.Star;
  // Ratings of 3, 4 and 5 have a mean of 4; a price ratio of 0.5 then brings the result down to 2.
  const float mean = sum / static_cast<float>(feedbacks.size());
  return static_cast<double>(mean * GetPriceRatio(businessPercentage));
}

std::string GetRecipesFeedback() {
  // The order matters: the target comes first and the player's recipe second. Swapped, too much of
  // an ingredient would read as too little.
  return Tables().CustomerFeedback->GetRecipesFeedback(OriginalFormula(), MyFormula());
}

std::string GetStarsFeedback(double averageStars) {
  return Tables().CustomerFeedback->GetStarFeedback(averageStars);
}

// Passes its argument on as it is, without calling GetPriceRatio, so the caller decides which
// ratio is judged.
std::string GetPricesFeedback(float priceRatio) {
  return Tables().CustomerFeedback->GetPricesFeedback(priceRatio);
}

// Both tests must hold: true on days 1 to 5 of map 1, false from day 6 and on any later map.
bool IsDisableInterAds() { return LevelMap() == 1 && LevelDay() <= 5; }
bool IsDisableBannerAds() { return LevelMap() == 1 && LevelDay() <= 3; }
// This gate and the next two have no map test, so they hold on any map while no report is stored.
bool IsHideReport() { return LevelDay() == 1; }
bool IsHideUpgrade() { return LevelDay() == 1; }
bool IsLockedTopping() { return LevelDay() == 1; }
// Days start at 1, so "below 2" means day 1 alone; here the map must be the first as well.
bool IsLockedVIP() { return LevelMap() == 1 && LevelDay() < 2; }
bool IsLockedInvestor() { return LevelMap() == 1 && LevelDay() < 2; }
bool IsLockedCelebs() { return LevelMap() == 1 && LevelDay() < 2; }
// From here down the day plays no part: these stay locked for all of map 1 and open with map 2.
bool IsLockKeepRecipes() { return LevelMap() == 1; }
bool IsLockBooster() { return LevelMap() == 1; }
bool IsLockResetFormula() { return LevelMap() == 1; }
bool IsLockedDelivery() { return LevelMap() == 1; }
bool IsLockedStaff() { return LevelMap() == 1; }

// Registers functions without arguments that read a value as properties, and the rest as methods.
// The names are strings, so renaming a function does not rename its entry here.
void Describe() {
  Engine::DescribeStaticClass("Mirou.LevelUtils")
      .Property("LevelMap", &LevelMap)
      .Property("LevelDay", &LevelDay)
      .Property("LevelSpeed", &LevelSpeed)
      .Property("UpgradeConfigs", &UpgradeConfigs)
      .Property("PreviousReport", &PreviousReport)
      .Property("CurrentReport", &CurrentReport)
      .Property("OriginalFormula", &OriginalFormula)
      .Property("MyFormula", static_cast<Recipe& (*)()>(&MyFormula))
      .Method("CanUpgrade", &CanUpgrade)
      .Method("GetTotalProduceTime", &GetTotalProduceTime)
      .Method("GetTotalBaristaProduceTime", &GetTotalBaristaProduceTime)
      .Method("GetPriceRatio", &GetPriceRatio)
      .Method("GetRuntimeTotalCustomers", &GetRuntimeTotalCustomers)
      .Method("GetRecipesFeedback", &GetRecipesFeedback)
      .Method("GetStarsFeedback", &GetStarsFeedback)
      .Method("GetPricesFeedback", &GetPricesFeedback)
      .Method("IsDisableInterAds", &IsDisableInterAds)
      .Method("IsDisableBannerAds", &IsDisableBannerAds)
      .Method("IsHideReport", &IsHideReport)
      .Method("IsHideUpgrade", &IsHideUpgrade)
      .Method("IsLockedTopping", &IsLockedTopping)
      .Method("IsLockedVIP", &IsLockedVIP)
      .Method("IsLockedInvestor", &IsLockedInvestor)
      .Method("IsLockedCelebs", &IsLockedCelebs)
      .Method("IsLockKeepRecipes", &IsLockKeepRecipes)
      .Method("IsLockBooster", &IsLockBooster)
      .Method("IsLockResetFormula", &IsLockResetFormula)
      .Method("IsLockedDelivery", &IsLockedDelivery)
      .Method("IsLockedStaff", &IsLockedStaff);
}

}  // namespace LevelUtils

}  // namespace Mirou
