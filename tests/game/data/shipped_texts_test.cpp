// The report's recipe hints as the shipped tables write them: one placeholder each in every
// language, and English that agrees with the ingredient it names, countable pearls or not.
#include <gtest/gtest.h>

#include <regex>

#include "engine/base/number_text.h"
#include "game/data/game_data_fixture.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/localization.h"

namespace GameDataTesting {
namespace {

using namespace Mirou;

constexpr Ingredients kShown[] = {Ingredients::MilkTea, Ingredients::Sugar, Ingredients::Ice,
                                  Ingredients::Mirou,   Ingredients::Fruit, Ingredients::Jelly};

// Forms that do not agree with the noun: a plural after "much" or "less", or as the subject of
// "is"; a mass noun after "many" or "fewer", or as the subject of "are".
std::vector<std::regex> Disagreements(const std::string& noun, bool plural) {
  const std::string n = "\\b" + noun + "\\b";
  if (plural)
    return {std::regex("\\b(much|little|less)( more)? " + n),
            std::regex("\\bthe " + n + " (is|was|has)\\b"), std::regex("\\bthere was\\b.*" + n)};
  return {std::regex("\\b(many|few|fewer)( more)? " + n),
          std::regex("\\bthe " + n + " (are|were)\\b")};
}

class ShippedTexts : public GameDataTest {};

TEST_F(ShippedTexts, EveryRecipeHintKeepsItsPlaceholderAndEnglishAgreesWithItsIngredient) {
  Start();
  LocalizeManagerCSO& languages = *universe->LocalizeManager();
  const CustomerFeedbackSO& feedback = *universe->LevelManager()->Configs->CustomerFeedback;
  ASSERT_FALSE(feedback.RecipeConfigs.empty());
  const std::vector<CountryCode> codes = languages.GetLocalizes();
  ASSERT_EQ(codes.size(), 10u);
  for (const CountryCode code : codes) {
    languages.SetLocalize(code);
    const bool english = code == CountryCode::en;
    for (const RecipesFeedbackConfig& row : feedback.RecipeConfigs) {
      const std::string format = LocalizeManagerExtensions::GetLocalizeValue(row.Name);
      SCOPED_TRACE(format);
      const std::string::size_type at = format.find("{0}");
      ASSERT_NE(at, std::string::npos);
      EXPECT_EQ(format.find('{', at + 1), std::string::npos);
      for (const Ingredients ingredient : kShown) {
        const std::string name = LocalizeManagerExtensions::GetLocalizeValue(
            CustomerFeedbackSO::IngredientKey(ingredient));
        ASSERT_FALSE(name.empty());
        const std::string hint = Engine::Format(format, name);
        EXPECT_EQ(hint.find(name), at);
        if (!english) continue;
        std::string lower = hint;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const std::regex& wrong : Disagreements(name, name.back() == 's'))
          EXPECT_FALSE(std::regex_search(lower, wrong)) << hint;
      }
    }
  }
}

}  // namespace
}  // namespace GameDataTesting
