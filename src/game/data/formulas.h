#pragma once
// The two saved recipes of the shop's drink: the map's hidden target recipe, drawn at random,
// and the player's recipe, edited on the recipe panels. A served customer's taste compares them
// over the six drink ingredients.

#include "engine/base/ordered_map.h"
#include "framework/core/data/composed_so.h"
#include "game/data/game_enums.h"

namespace Mirou {

using Recipe = Engine::OrderedDictionary<Ingredients, int>;

class LevelFormulaCSO : public Lumora::Composition::ComposedSO {
 public:
  Recipe OriginalFormula;

  // A new target: cup, lid and straw 1 to 5, milk tea 8 to 10, the others 1 to 10, all nine
  // summing to at least 30.
  void GetNewFormulas();

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  // A saved recipe that sums to 0 (or is absent key by key) is replaced by a fresh draw.
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<LevelFormulaCSO>& type);
};

class PlayerFormulaCSO : public Lumora::Composition::ComposedSO {
 public:
  Recipe MyFormula;

  void WakeUp() override;
  void SavePersistentData(Lumora::Core::Data::PersistentData& data) override;
  void LoadPersistentData(Lumora::Core::Data::PersistentData& data) override;

  static void Describe(Engine::TypeBuilder<PlayerFormulaCSO>& type);
};

namespace Recipes {
// The save key of an ingredient: its name.
const char* Key(Ingredients ingredient);
// The amount of an ingredient, 0 when the recipe lacks it.
int Amount(const Recipe& recipe, Ingredients ingredient);
}  // namespace Recipes

}  // namespace Mirou
