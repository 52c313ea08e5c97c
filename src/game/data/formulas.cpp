/*
 * Draws the target recipe, gives the player's recipe its starting amounts, and saves and loads
 * both through one pair of key-list templates. The key lists decide what reaches the save: a
 * target has nine ingredients, the player's recipe also has CupLidBases. Waking fills each recipe
 * first, and a later load overwrites it ingredient by ingredient. Other files read recipes through
 * Recipes::Amount, which tolerates a missing ingredient.
 */
#include "game/data/formulas.h"

#include <array>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"

namespace Mirou {

namespace {

using I = Ingredients;
// An ingredient left out of this list is neither saved nor restored, so it must match what
// GetNewFormulas adds.
constexpr std::array kTargetKeys = {I::Cup, I::CupLids, I::Straw, I::MilkTea, I::Sugar,
                                    I::Ice, I::Mirou,   I::Fruit, I::Jelly};
constexpr std::array kPlayerKeys = {I::Cup,   I::CupLids, I::CupLidBases, I::Straw, I::MilkTea,
                                    I::Sugar, I::Ice,     I::Mirou,       I::Fruit, I::Jelly};

// Both ends included.
int Draw(int min, int max) { return Engine::Random::Range(min, max + 1); }

// Redraws the six drink amounts in place through Set and leaves the cup parts alone, so
// GetNewFormulas can repeat it on the same recipe.
void DrawAmounts(Recipe& recipe) {
  recipe.Set(I::MilkTea, Draw(8, 10));
  for (I ingredient : {I::Sugar, I::Ice, I::Mirou, I::Fruit, I::Jelly})
    recipe.Set(ingredient, Draw(1, 10));
}

int Sum(const Recipe& recipe) {
  int sum = 0;
  for (int amount : recipe.Values()) sum += amount;
  return sum;
}

// Goes through Amount, so an ingredient the recipe lacks is written as 0 rather than skipped.
template <std::size_t N>
void SaveKeys(const Recipe& recipe, const std::array<I, N>& keys,
              Lumora::Core::Data::PersistentData& data) {
  for (I ingredient : keys) data.Set(Recipes::Key(ingredient), Recipes::Amount(recipe, ingredient));
}

// A key absent from the save sets its ingredient to 0, replacing whatever WakeUp had put there.
template <std::size_t N>
void LoadKeys(Recipe& recipe, const std::array<I, N>& keys,
              const Lumora::Core::Data::PersistentData& data) {
  for (I ingredient : keys) recipe.Set(ingredient, data.Get<int>(Recipes::Key(ingredient), 0));
}

}  // namespace

// These strings are the save format: changing one makes older saves read 0 for that ingredient.
const char* Recipes::Key(Ingredients ingredient) {
  switch (ingredient) {
    case I::MilkTea:
      return "MilkTea";
    case I::Sugar:
      return "Sugar";
    case I::Ice:
      return "Ice";
    case I::Mirou:
      return "Mirou";
    case I::Fruit:
      return "Fruit";
    case I::Jelly:
      return "Jelly";
    case I::CupLids:
      return "CupLids";
    case I::Cup:
      return "Cup";
    case I::Straw:
      return "Straw";
    case I::CupLidBases:
      return "CupLidBases";
  }
  return "";
}

int Recipes::Amount(const Recipe& recipe, Ingredients ingredient) {
  const int* amount = recipe.Find(ingredient);
  return amount ? *amount : 0;
}

void LevelFormulaCSO::GetNewFormulas() {
  Engine::Log::Info("GetNewFormulas");
  Recipe recipe;
  recipe.Add(I::Cup, Draw(1, 5));
  recipe.Add(I::CupLids, Draw(1, 5));
  recipe.Add(I::Straw, Draw(1, 5));
  recipe.Add(I::MilkTea, Draw(8, 10));
  for (I ingredient : {I::Sugar, I::Ice, I::Mirou, I::Fruit, I::Jelly})
    recipe.Add(ingredient, Draw(1, 10));
  // The first amounts are always drawn again: only the cup parts keep their first draw.
  do {
    // Nine amounts can sum to as little as 3 + 8 + 5 = 16, hence the repeat. It can always end:
    // even with cup parts of 1, 1 and 1 the drink amounts reach 60, for a sum of 63.
    DrawAmounts(recipe);
  } while (Sum(recipe) < 30);
  OriginalFormula = std::move(recipe);
}

void LevelFormulaCSO::WakeUp() {
  ComposedSO::WakeUp();
  GetNewFormulas();
}

void LevelFormulaCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  SaveKeys(OriginalFormula, kTargetKeys, data);
}

void LevelFormulaCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  LoadKeys(OriginalFormula, kTargetKeys, data);
  // GetNewFormulas cannot produce a sum of 0, since milk tea alone is at least 8, so 0 means that
  // no recipe was saved.
  if (Sum(OriginalFormula) == 0) GetNewFormulas();
}

void LevelFormulaCSO::Describe(Engine::TypeBuilder<LevelFormulaCSO>& type) {
  type.Base<ComposedSO>()
      .Constructor<>()
      .Field("OriginalFormula", &LevelFormulaCSO::OriginalFormula)
      .Method("GetNewFormulas", &LevelFormulaCSO::GetNewFormulas);
}

void PlayerFormulaCSO::WakeUp() {
  ComposedSO::WakeUp();
  for (I ingredient :
       {I::Cup, I::CupLids, I::CupLidBases, I::Straw, I::Ice, I::Mirou, I::Fruit, I::Jelly})
    MyFormula.Set(ingredient, 0);
  // A new player starts with 7 milk tea, 5 sugar and nothing else.
  MyFormula.Set(I::MilkTea, 7);
  MyFormula.Set(I::Sugar, 5);
}

void PlayerFormulaCSO::SavePersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::SavePersistentData(data);
  SaveKeys(MyFormula, kPlayerKeys, data);
}

// No redraw follows here, unlike the target's load: a player's recipe of all zeros is kept as it
// is.
void PlayerFormulaCSO::LoadPersistentData(Lumora::Core::Data::PersistentData& data) {
  ComposedSO::LoadPersistentData(data);
  LoadKeys(MyFormula, kPlayerKeys, data);
}

void PlayerFormulaCSO::Describe(Engine::TypeBuilder<PlayerFormulaCSO>& type) {
  type.Base<ComposedSO>().Constructor<>().Field("MyFormula", &PlayerFormulaCSO::MyFormula);
}

}  // namespace Mirou
