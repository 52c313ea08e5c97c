/*
 * Edits the player's recipe and derives from it what a cup costs, how near it comes to the level's
 * reference and which cup parts are drawn. A recipe holds two kinds of number: amounts for the
 * drink and its toppings, and list indices for the four cup parts. The cost and taste sums
 * therefore leave the cup parts out, while CupController looks up only those. Changes belong in
 * SetIngredient, since a direct write through MyFormula neither raises OnFormulaChanged nor
 * updates the price.
 */
#include "game/day/product_controller.h"

#include <cstdlib>

#include "engine/reflect/type_builder.h"
#include "game/data/catalogues.h"
#include "game/data/level_manager.h"
#include "game/data/universe_controller.h"
#include "game/day/business_controller.h"
#include "game/day/level_controller.h"

namespace Mirou {

// The children receive this controller before it is complete, so their constructors must not reach
// for one another through it.
ProductController::ProductController(Mirou::LevelController& levelController)
    : _levelController(&levelController) {
  DrinkController = std::make_shared<Mirou::DrinkController>(*this);
  ToppingController = std::make_shared<Mirou::ToppingController>(*this);
  CupController = std::make_shared<Mirou::CupController>(*this);
  BusinessController = std::make_shared<Mirou::BusinessController>(*this);
  ProductPreviewController = std::make_shared<Mirou::ProductPreviewController>(*this);
}

ProductController::~ProductController() = default;

Recipe& ProductController::MyFormula() const {
  return LevelController().LevelManager()->PlayerFormula->MyFormula;
}

const Recipe& ProductController::OriginalFormula() const {
  return LevelController().LevelManager()->LevelFormula->OriginalFormula;
}

// The recipe is written first, so that listeners read the new amount. They run before
// UpdatePricePerCup and must not count on its result yet. The quantity is stored unchecked.
void ProductController::SetIngredient(Ingredients ingredient, int quantity) {
  MyFormula()[ingredient] = quantity;
  OnFormulaChanged.Invoke(ingredient, quantity);
  BusinessController->UpdatePricePerCup();
}

// Tea, sugar and ice count once and the toppings twice: tea 3, sugar 2, ice 1 and Jelly 2 make 6 +
// 2 * 2 = 10.
int ProductController::CostPerUnit() const {
  const Recipe& mine = MyFormula();
  auto amount = [&](Ingredients i) { return Recipes::Amount(mine, i); };
  return amount(Ingredients::MilkTea) + amount(Ingredients::Sugar) + amount(Ingredients::Ice) +
         2 * (amount(Ingredients::Mirou) + amount(Ingredients::Jelly) + amount(Ingredients::Fruit));
}

// Takes one point from 60 for each unit of distance from the reference, in either direction:
// references of 5 and 3 against amounts of 3 and 4 lose 2 + 1 and leave 57. An ingredient that the
// reference does not list costs nothing, as the loop walks the reference alone.
int ProductController::DeliciousStat() const {
  const Recipe& mine = MyFormula();
  int sum = 0;
  for (const auto& [ingredient, reference] : OriginalFormula()) {
    // For these four the numbers pick a visual, so their difference says nothing about taste.
    if (ingredient == Ingredients::CupLids || ingredient == Ingredients::Cup ||
        ingredient == Ingredients::Straw || ingredient == Ingredients::CupLidBases)
      continue;
    sum += std::abs(reference - Recipes::Amount(mine, ingredient));
  }
  // A distance of 75 gives 0 and not -15, which keeps the result within 0 to 60.
  return sum > 60 ? 0 : 60 - sum;
}

// With four visuals, index 3 is the last one and 4 or -1 yields null, so users of the four getters
// below must be ready for null.
VisualSO* CupController::Chosen(Ingredients part) const {
  const std::vector<VisualSO*> visuals =
      UniverseController::Data().ProductManager()->GetVisuals(part);
  const int index = Recipes::Amount(ProductController().MyFormula(), part);
  return index >= 0 && index < static_cast<int>(visuals.size()) ? visuals[index] : nullptr;
}

VisualSO* CupController::CupVisual() const { return Chosen(Ingredients::Cup); }
VisualSO* CupController::CupLidVisual() const { return Chosen(Ingredients::CupLids); }
VisualSO* CupController::CupLidBaseVisual() const { return Chosen(Ingredients::CupLidBases); }
VisualSO* CupController::StrawVisual() const { return Chosen(Ingredients::Straw); }

void DrinkController::Describe(Engine::TypeBuilder<DrinkController>& type) {
  type.Event("OpenDrinkPanel", &DrinkController::OpenDrinkPanel)
      .Method("InvokeOpenDrinkPanel", &DrinkController::InvokeOpenDrinkPanel);
}

void ToppingController::Describe(Engine::TypeBuilder<ToppingController>& type) {
  type.Event("OpenToppingPanel", &ToppingController::OpenToppingPanel)
      .Method("InvokeOpenToppingPanel", &ToppingController::InvokeOpenToppingPanel);
}

void CupController::Describe(Engine::TypeBuilder<CupController>& type) {
  type.Event("OpenCupPanel", &CupController::OpenCupPanel)
      .Method("InvokeOpenCupPanel", &CupController::InvokeOpenCupPanel)
      .Property("CupVisual", &CupController::CupVisual)
      .Property("CupLidVisual", &CupController::CupLidVisual)
      .Property("CupLidBaseVisual", &CupController::CupLidBaseVisual)
      .Property("StrawVisual", &CupController::StrawVisual);
}

void ProductPreviewController::Describe(Engine::TypeBuilder<ProductPreviewController>& type) {
  type.Event("OnForcePreview", &ProductPreviewController::OnForcePreview)
      .Method("InvokeOnForcePreview", &ProductPreviewController::InvokeOnForcePreview);
}

// The recipes themselves are not registered; of the formula, only SetIngredient, the change event
// and the two derived numbers are.
void ProductController::Describe(Engine::TypeBuilder<ProductController>& type) {
  type.Field("LevelController", &ProductController::_levelController)
      .Field("DrinkController", &ProductController::DrinkController)
      .Field("ToppingController", &ProductController::ToppingController)
      .Field("CupController", &ProductController::CupController)
      .Field("BusinessController", &ProductController::BusinessController)
      .Field("ProductPreviewController", &ProductController::ProductPreviewController)
      .Event("OnFormulaChanged", &ProductController::OnFormulaChanged)
      .Method("SetIngredient", &ProductController::SetIngredient)
      .Method("CostPerUnit", &ProductController::CostPerUnit)
      .Method("DeliciousStat", &ProductController::DeliciousStat);
}

}  // namespace Mirou
