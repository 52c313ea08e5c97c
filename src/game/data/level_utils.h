#pragma once
// The game's rule book: the current map and day, the game speed, the serving times, the day's
// crowd and average stars, the report's feedback texts, and the gates that hold ads back and keep
// features locked early on. It keeps no state; every rule reads the registry.

#include <memory>
#include <string>
#include <vector>

#include "game/data/formulas.h"

namespace Mirou {

struct LevelReportDetail;
class UpgradeConfigSO;

// One customer's rating of the day: the taste score and the stars it gave.
struct CustomerFeedback {
  int DeliciousStat = 0;
  float Star = 0;
  static void Describe(Engine::TypeBuilder<CustomerFeedback>& type);
};

namespace LevelUtils {

// The 1-based number of the current map.
int LevelMap();
// The 1-based number of the day being played (or, once its report is stored, of the next).
int LevelDay();
float LevelSpeed();
UpgradeConfigSO* UpgradeConfigs();
std::shared_ptr<LevelReportDetail> PreviousReport();
std::shared_ptr<LevelReportDetail> CurrentReport();
const Recipe& OriginalFormula();
Recipe& MyFormula();

bool CanUpgrade();
float GetTotalProduceTime();
float GetTotalBaristaProduceTime();
float GetPriceRatio(float businessPercentage);
// 5 + stars of the report before the latest / 5 x (5 x marketing + 15) x price ratio x
// marketers, rounded half to even.
int GetRuntimeTotalCustomers(float businessPercentage);
double GetAverageStars(const std::vector<CustomerFeedback>& feedbacks, float businessPercentage);
std::string GetRecipesFeedback();
std::string GetStarsFeedback(double averageStars);
std::string GetPricesFeedback(float priceRatio);

bool IsDisableInterAds();
bool IsDisableBannerAds();
bool IsHideReport();
bool IsHideUpgrade();
bool IsLockedTopping();
bool IsLockedVIP();
bool IsLockedInvestor();
bool IsLockedCelebs();
bool IsLockKeepRecipes();
bool IsLockBooster();
bool IsLockResetFormula();
bool IsLockedDelivery();
bool IsLockedStaff();

void Describe();

}  // namespace LevelUtils

}  // namespace Mirou
