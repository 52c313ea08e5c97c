#pragma once
// The static tables of the customers' judgement, edited in content and never saved: how a taste
// score becomes stars and an emotion, which feedback lines the daily report shows, how the price
// changes the crowd, how many VIPs come and what they tip, what a delivery asks, and which
// character models customers wear. LevelConfigSO bundles them with the map templates.

#include <string>
#include <vector>

#include "engine/base/vector.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/template.h"
#include "game/data/formulas.h"
#include "game/data/game_enums.h"

namespace Mirou {

class VisualContainerSO;
class CelebsManagerCSO;

struct CustomerStatusConfig {
  std::string Name;
  int Min = 0;  // the lowest taste score of the row
  int Star = 0;
  CustomerEmotionType Emotion = CustomerEmotionType::Normal;
  static void Describe(Engine::TypeBuilder<CustomerStatusConfig>& type);
};

// Rows in descending order of Min, the last with Min 0.
class CustomerStatusSO : public Engine::DataAsset {
 public:
  std::vector<CustomerStatusConfig> Configs;

  // Stars to two decimals, interpolated between the rows that bracket the score.
  float GetStar(int deliciousStat) const;
  // The first row with Min at or below the score; Puke when none is.
  CustomerEmotionType GetEmotion(int deliciousStat) const;

  static void Describe(Engine::TypeBuilder<CustomerStatusSO>& type);
};

struct RecipesFeedbackConfig {
  std::string Name;  // localization key of a format with the ingredient's name as {0}
  int Min = 0;       // range of the player's amount less the target's, both ends included
  int Max = 0;
  static void Describe(Engine::TypeBuilder<RecipesFeedbackConfig>& type);
};

struct PriceFeedbackConfig {
  std::string Name;
  double PriceRatio = 0;
  static void Describe(Engine::TypeBuilder<PriceFeedbackConfig>& type);
};

struct StarFeedbackConfig {
  std::string Name;
  double StarRate = 0;
  static void Describe(Engine::TypeBuilder<StarFeedbackConfig>& type);
};

class CustomerFeedbackSO : public Engine::DataAsset {
 public:
  std::vector<RecipesFeedbackConfig> RecipeConfigs;
  std::vector<PriceFeedbackConfig> PriceConfigs;  // descending PriceRatio
  std::vector<StarFeedbackConfig> StarConfigs;    // descending StarRate

  // The hint on the ingredient farthest from the target, in the current language.
  std::string GetRecipesFeedback(const Recipe& original, const Recipe& mine) const;
  // Null when no row covers the difference.
  const RecipesFeedbackConfig* GetFeedbackForValue(int difference) const;
  std::string GetStarFeedback(double averageStars) const;
  const StarFeedbackConfig* GetStarConfigForValue(double value) const;
  std::string GetPricesFeedback(float ratioPrice) const;
  const PriceFeedbackConfig* GetPriceConfigForValue(double value) const;

  // The localization key of a drink ingredient's name; empty for the cup parts.
  static std::string IngredientKey(Ingredients ingredient);

  static void Describe(Engine::TypeBuilder<CustomerFeedbackSO>& type);
};

struct PriceConfig {
  std::string Name;
  double MinPercent = 0;
  float Ratio = 1;
  static void Describe(Engine::TypeBuilder<PriceConfig>& type);
};

// Rows in descending order of MinPercent.
class PriceRatioSO : public Engine::DataAsset {
 public:
  std::vector<PriceConfig> Configs;

  float GetRatio(float percent) const;

  static void Describe(Engine::TypeBuilder<PriceRatioSO>& type);
};

class CustomerVIPSO : public Engine::DataAsset {
 public:
  Engine::Vector2Int CustomerRange;  // x included, y excluded
  Engine::Vector2Int TipRange;

  int GetVIPCustomer(int level) const;
  int GetTip(int level) const;

  static void Describe(Engine::TypeBuilder<CustomerVIPSO>& type);
};

class DeliverySO : public Engine::DataAsset {
 public:
  // A cup count from row index's x (included) to y (excluded).
  int GetDeliveryConfig(int index) const;
  const std::vector<Engine::Vector2Int>& DeliveryConfigs() const { return _deliveryConfigs; }

  static void Describe(Engine::TypeBuilder<DeliverySO>& type);

 protected:
  std::vector<Engine::Vector2Int> _deliveryConfigs;
};

class LevelConfigSO : public Engine::DataAsset {
 public:
  std::vector<Engine::Ref<Engine::Template>> Maps;  // map templates, in map order
  Engine::Ref<CustomerStatusSO> CustomerStatus;
  Engine::Ref<CustomerFeedbackSO> CustomerFeedback;
  Engine::Ref<PriceRatioSO> PriceRatio;
  Engine::Ref<VisualContainerSO> MapVisualContainer;
  Engine::Ref<CustomerVIPSO> CustomerVIP;
  Engine::Ref<DeliverySO> Delivery;

  static void Describe(Engine::TypeBuilder<LevelConfigSO>& type);
};

class CustomerManagerSO : public Engine::DataAsset {
 public:
  std::vector<Engine::Ref<Engine::Template>> CharacterVisualConfigs;
  Engine::Ref<Engine::Template> VIPCharacterVisualConfig;
  Engine::Ref<Engine::Template> ShipperCharacterVisualConfig;
  Engine::Ref<CelebsManagerCSO> CelebsManager;

  // A uniform pick; null when the list is empty.
  Engine::Template* GetRandomCharacterVisualConfig() const;

  static void Describe(Engine::TypeBuilder<CustomerManagerSO>& type);
};

}  // namespace Mirou
