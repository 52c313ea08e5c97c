/*
 * Looks up the balancing tables behind a served drink: a taste score becomes stars and an emotion,
 * and recipes, prices and star averages become localized feedback. Most lookups return the first
 * row that matches in scan order, so the order of the rows in the content is part of their
 * meaning. Other tables supply random draws for VIP customers, deliveries and character visuals,
 * and these draws are not remembered between calls. The Describe functions at the end register the
 * rows and tables with reflection.
 */
#include "game/data/level_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"
#include "game/data/catalogues.h"
#include "game/data/celebs.h"
#include "game/data/localization.h"

namespace Mirou {

// Blends the stars of two neighbouring rows, which must be sorted by falling Min. With rows of Min
// 50 for 5 stars and Min 40 for 4 stars, a score of 45 gives t = 0.5 and 4.5 stars.
float CustomerStatusSO::GetStar(int deliciousStat) const {
  if (Configs.empty()) return 0;
  const int a = std::clamp(deliciousStat, 0, 60);
  for (std::size_t i = 0; i + 1 < Configs.size(); ++i) {
    const CustomerStatusConfig& upper = Configs[i];
    const CustomerStatusConfig& lower = Configs[i + 1];
    // The lower bound is included and the upper is not, so a score equal to a row's Min gets
    // exactly that row's stars. The strict test also means the two Min values differ, so the
    // division below is never by zero.
    if (lower.Min <= a && a < upper.Min) {
      const float t =
          std::clamp(static_cast<float>(a - lower.Min) / static_cast<float>(upper.Min - lower.Min),
                     0.0f, 1.0f);
      const float stars =
          static_cast<float>(lower.Star) + static_cast<float>(upper.Star - lower.Star) * t;
      // Keeps two decimals: 4.333 becomes 433.3, then 433, then 4.33.
      return static_cast<float>(Engine::Mathf::RoundHalfEven(stars * 100.0f)) / 100.0f;
    }
  }
  // Reached by a score at or above the first row's Min, which has no row above it to blend
  // towards, and by a table with a single row.
  return static_cast<float>(Configs.front().Star);
}

// Takes the whole band without blending and does not clamp the score. Rows must fall by Min: with
// 50, 30 and 10, a score of 35 takes the second row. Puke is the answer when no row is low enough
// or the table is empty.
CustomerEmotionType CustomerStatusSO::GetEmotion(int deliciousStat) const {
  for (const CustomerStatusConfig& row : Configs)
    if (row.Min <= deliciousStat) return row.Emotion;
  return CustomerEmotionType::Puke;
}

// These are localization keys, separate from the save keys of Recipes::Key; milk tea is "milk-tea"
// here and "MilkTea" there.
std::string CustomerFeedbackSO::IngredientKey(Ingredients ingredient) {
  switch (ingredient) {
    case Ingredients::MilkTea:
      return "milk-tea";
    case Ingredients::Sugar:
      return "sugar";
    case Ingredients::Ice:
      return "ice";
    case Ingredients::Mirou:
      return "mirou";
    case Ingredients::Fruit:
      return "fruit";
    case Ingredients::Jelly:
      return "jelly";
    default:
      return "";
  }
}

// Names the drink ingredient that is furthest from the target. It picks the ingredient with the
// largest gap, finds the row for the signed difference, and puts the localized ingredient name
// into that row's text. A positive difference means the player used too much, a negative one too
// little.
std::string CustomerFeedbackSO::GetRecipesFeedback(const Recipe& original,
                                                   const Recipe& mine) const {
  std::vector<std::pair<Ingredients, int>> candidates;
  for (const auto& [ingredient, amount] : original) {
    // Leaves out the cup parts that the target recipe draws; they are not part of the taste.
    if (ingredient == Ingredients::CupLids || ingredient == Ingredients::Cup ||
        ingredient == Ingredients::Straw)
      continue;
    candidates.emplace_back(ingredient, amount);
  }
  // Without this return, front() below would read from an empty vector.
  if (candidates.empty()) return "";
  // Largest target first, and the stable sort keeps recipe order among equal amounts. This order
  // settles ties in the search below.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  auto gap = [&](const std::pair<Ingredients, int>& c) {
    return std::abs(Recipes::Amount(mine, c.first) - c.second);
  };
  auto worst = candidates.front();
  for (const auto& candidate : candidates) {
    if (Recipes::Amount(mine, candidate.first) == candidate.second) continue;
    // The strict comparison keeps the earlier candidate on a tie. Targets of milk tea 9 and ice 6
    // against 7 and 8 both miss by 2, so milk tea is named; with ice at 9 its gap of 3 wins.
    if (gap(candidate) > gap(worst)) worst = candidate;
  }
  // When every amount matches, worst is still the first candidate and the difference is 0, so the
  // table needs a row that covers 0 for a perfect drink.
  const RecipesFeedbackConfig* row =
      GetFeedbackForValue(Recipes::Amount(mine, worst.first) - worst.second);
  if (!row) {
    Engine::Log::Error("No recipe feedback row covers a difference of " +
                       std::to_string(Recipes::Amount(mine, worst.first) - worst.second));
    return "";
  }
  const std::string key = IngredientKey(worst.first);
  const std::string name = key.empty() ? "" : LocalizeManagerExtensions::GetLocalizeValue(key);
  return Engine::Format(LocalizeManagerExtensions::GetLocalizeValue(row->Name), name);
}

// Both ends of a row are included, so where two rows overlap the earlier one wins.
const RecipesFeedbackConfig* CustomerFeedbackSO::GetFeedbackForValue(int difference) const {
  for (const RecipesFeedbackConfig& row : RecipeConfigs)
    if (row.Min <= difference && difference <= row.Max) return &row;
  return nullptr;
}

// The fraction is cut off, not rounded: an average of 3.9 is looked up as 3.
std::string CustomerFeedbackSO::GetStarFeedback(double averageStars) const {
  const StarFeedbackConfig* row = GetStarConfigForValue(std::trunc(averageStars));
  return row ? LocalizeManagerExtensions::GetLocalizeValue(row->Name) : "";
}

const StarFeedbackConfig* CustomerFeedbackSO::GetStarConfigForValue(double value) const {
  // Scans from the last row to the first, so with rates falling from 5 to 1 a value of 3 stops at
  // the row for 3. Testing i before decrementing it lets the unsigned index finish at row 0
  // without wrapping inside the loop.
  for (std::size_t i = StarConfigs.size(); i-- > 0;)
    if (StarConfigs[i].StarRate >= value) return &StarConfigs[i];
  return StarConfigs.empty() ? nullptr : &StarConfigs.back();
}

std::string CustomerFeedbackSO::GetPricesFeedback(float ratioPrice) const {
  const PriceFeedbackConfig* row = GetPriceConfigForValue(ratioPrice);
  return row ? LocalizeManagerExtensions::GetLocalizeValue(row->Name) : "";
}

// Searches like the star lookup, from the back for the first PriceRatio that reaches the value,
// and logs the row it chose. When no row reaches the value the last one is used, and null comes
// back only from an empty table.
const PriceFeedbackConfig* CustomerFeedbackSO::GetPriceConfigForValue(double value) const {
  for (std::size_t i = PriceConfigs.size(); i-- > 0;) {
    if (PriceConfigs[i].PriceRatio >= value) {
      Engine::Log::Info(Engine::Format("{0}\tValue: {1}\tPriceConfigs[i].PriceRatio: {2}", i, value,
                                       PriceConfigs[i].PriceRatio));
      return &PriceConfigs[i];
    }
  }
  return PriceConfigs.empty() ? nullptr : &PriceConfigs.back();
}

// First match wins, so rows must fall by MinPercent: with 50 and 20, a percent of 35 takes the row
// for 20. Below every row, or with no rows, the ratio is 1.
float PriceRatioSO::GetRatio(float percent) const {
  for (const PriceConfig& row : Configs)
    if (row.MinPercent <= static_cast<double>(percent)) return row.Ratio;
  return 1;
}

// The map index is accepted but not used, so every map draws from the same CustomerRange.
int CustomerVIPSO::GetVIPCustomer(int) const {
  return Engine::Random::Range(CustomerRange.x, CustomerRange.y);
}

int CustomerVIPSO::GetTip(int) const { return Engine::Random::Range(TipRange.x, TipRange.y); }

// Range leaves out its upper end for integers, so a row of (3, 6) gives 3, 4 or 5. An index
// without a row throws std::out_of_range.
int DeliverySO::GetDeliveryConfig(int index) const {
  const Engine::Vector2Int& row = _deliveryConfigs.at(static_cast<std::size_t>(index));
  return Engine::Random::Range(row.x, row.y);
}

Engine::Template* CustomerManagerSO::GetRandomCharacterVisualConfig() const {
  if (CharacterVisualConfigs.empty()) return nullptr;
  // The excluded upper bound is the list's size, so the last visual can be picked and the index
  // stays within the list.
  const int pick = Engine::Random::Range(0, static_cast<int>(CharacterVisualConfigs.size()));
  return CharacterVisualConfigs[static_cast<std::size_t>(pick)].Get();
}

void CustomerStatusConfig::Describe(Engine::TypeBuilder<CustomerStatusConfig>& type) {
  using R = CustomerStatusConfig;
  type.Constructor<>()
      .Field("Name", &R::Name)
      .Field("Min", &R::Min)
      .Field("Star", &R::Star)
      .Field("Emotion", &R::Emotion);
}

void CustomerStatusSO::Describe(Engine::TypeBuilder<CustomerStatusSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("Configs", &CustomerStatusSO::Configs)
      .Method("GetStar", &CustomerStatusSO::GetStar)
      .Method("GetEmotion", &CustomerStatusSO::GetEmotion);
}

void RecipesFeedbackConfig::Describe(Engine::TypeBuilder<RecipesFeedbackConfig>& type) {
  using R = RecipesFeedbackConfig;
  type.Constructor<>().Field("Name", &R::Name).Field("Min", &R::Min).Field("Max", &R::Max);
}

void PriceFeedbackConfig::Describe(Engine::TypeBuilder<PriceFeedbackConfig>& type) {
  using R = PriceFeedbackConfig;
  type.Constructor<>().Field("Name", &R::Name).Field("PriceRatio", &R::PriceRatio);
}

void StarFeedbackConfig::Describe(Engine::TypeBuilder<StarFeedbackConfig>& type) {
  using R = StarFeedbackConfig;
  type.Constructor<>().Field("Name", &R::Name).Field("StarRate", &R::StarRate);
}

// Only the three methods that return finished text are registered; the row searches and
// IngredientKey stay internal to C++.
void CustomerFeedbackSO::Describe(Engine::TypeBuilder<CustomerFeedbackSO>& type) {
  using R = CustomerFeedbackSO;
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("RecipeConfigs", &R::RecipeConfigs)
      .Field("PriceConfigs", &R::PriceConfigs)
      .Field("StarConfigs", &R::StarConfigs)
      .Method("GetRecipesFeedback", &R::GetRecipesFeedback)
      .Method("GetStarFeedback", &R::GetStarFeedback)
      .Method("GetPricesFeedback", &R::GetPricesFeedback);
}

void PriceConfig::Describe(Engine::TypeBuilder<PriceConfig>& type) {
  using R = PriceConfig;
  type.Constructor<>()
      .Field("Name", &R::Name)
      .Field("MinPercent", &R::MinPercent)
      .Field("Ratio", &R::Ratio);
}

void PriceRatioSO::Describe(Engine::TypeBuilder<PriceRatioSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("Configs", &PriceRatioSO::Configs)
      .Method("GetRatio", &PriceRatioSO::GetRatio);
}

void CustomerVIPSO::Describe(Engine::TypeBuilder<CustomerVIPSO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("CustomerRange", &CustomerVIPSO::CustomerRange)
      .Field("TipRange", &CustomerVIPSO::TipRange)
      .Method("GetVIPCustomer", &CustomerVIPSO::GetVIPCustomer)
      .Method("GetTip", &CustomerVIPSO::GetTip);
}

void DeliverySO::Describe(Engine::TypeBuilder<DeliverySO>& type) {
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("_deliveryConfigs", &DeliverySO::_deliveryConfigs)
      .Protected()
      .Method("GetDeliveryConfig", &DeliverySO::GetDeliveryConfig);
}

void LevelConfigSO::Describe(Engine::TypeBuilder<LevelConfigSO>& type) {
  using R = LevelConfigSO;
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("Maps", &R::Maps)
      .Field("CustomerStatus", &R::CustomerStatus)
      .Field("CustomerFeedback", &R::CustomerFeedback)
      .Field("PriceRatio", &R::PriceRatio)
      .Field("MapVisualContainer", &R::MapVisualContainer)
      .Field("CustomerVIP", &R::CustomerVIP)
      .Field("Delivery", &R::Delivery);
}

// Registers fields alone; the random pick of a visual is not callable through reflection.
void CustomerManagerSO::Describe(Engine::TypeBuilder<CustomerManagerSO>& type) {
  using R = CustomerManagerSO;
  type.Base<Engine::DataAsset>()
      .Constructor<>()
      .Field("CharacterVisualConfigs", &R::CharacterVisualConfigs)
      .Field("VIPCharacterVisualConfig", &R::VIPCharacterVisualConfig)
      .Field("ShipperCharacterVisualConfig", &R::ShipperCharacterVisualConfig)
      .Field("CelebsManager", &R::CelebsManager);
}

}  // namespace Mirou
