#pragma once
// The player's recipe during play: every change goes through SetIngredient, which tells the
// listeners and lets the business controller re-derive price and restock. It also works out the
// recipe's cost per cup and its taste against the map's target recipe, and owns one small
// controller for each panel of the recipe flow, each carrying the event that opens its panel.

#include <memory>

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "game/data/formulas.h"
#include "game/data/game_enums.h"

namespace Mirou {

class LevelController;
class ProductController;
class BusinessController;
class VisualSO;

// What every panel controller keeps: its recipe controller.
class ProductPart {
 public:
  explicit ProductPart(Mirou::ProductController& product) : _productController(&product) {}
  Mirou::ProductController& ProductController() const { return *_productController; }

 protected:
  Mirou::ProductController* _productController;
};

class DrinkController : public ProductPart {
 public:
  using ProductPart::ProductPart;
  Engine::Event<> OpenDrinkPanel;
  void InvokeOpenDrinkPanel() { OpenDrinkPanel.Invoke(); }
  static void Describe(Engine::TypeBuilder<DrinkController>& type);
};

class ToppingController : public ProductPart {
 public:
  using ProductPart::ProductPart;
  Engine::Event<> OpenToppingPanel;
  void InvokeOpenToppingPanel() { OpenToppingPanel.Invoke(); }
  static void Describe(Engine::TypeBuilder<ToppingController>& type);
};

class CupController : public ProductPart {
 public:
  using ProductPart::ProductPart;
  Engine::Event<> OpenCupPanel;
  void InvokeOpenCupPanel() { OpenCupPanel.Invoke(); }
  // The chosen cup parts, from the product catalogue.
  VisualSO* CupVisual() const;
  VisualSO* CupLidVisual() const;
  VisualSO* CupLidBaseVisual() const;
  VisualSO* StrawVisual() const;
  static void Describe(Engine::TypeBuilder<CupController>& type);

 private:
  VisualSO* Chosen(Ingredients part) const;
};

class ProductPreviewController : public ProductPart {
 public:
  using ProductPart::ProductPart;
  Engine::Event<> OnForcePreview;
  void InvokeOnForcePreview() { OnForcePreview.Invoke(); }
  static void Describe(Engine::TypeBuilder<ProductPreviewController>& type);
};

class ProductController {
 public:
  explicit ProductController(Mirou::LevelController& levelController);
  ~ProductController();

  std::shared_ptr<Mirou::DrinkController> DrinkController;
  std::shared_ptr<Mirou::ToppingController> ToppingController;
  std::shared_ptr<Mirou::CupController> CupController;
  std::shared_ptr<Mirou::BusinessController> BusinessController;
  std::shared_ptr<Mirou::ProductPreviewController> ProductPreviewController;
  Engine::Event<Ingredients, int> OnFormulaChanged;

  Mirou::LevelController& LevelController() const { return *_levelController; }
  Recipe& MyFormula() const;
  const Recipe& OriginalFormula() const;

  // Every call tells the listeners and updates the price, also when nothing changed.
  void SetIngredient(Ingredients ingredient, int quantity);
  // The cup parts cost nothing; pearls, jelly and fruit cost two a step.
  int CostPerUnit() const;
  // 60 less the distance from the target over the six drink amounts, never below 0.
  int DeliciousStat() const;

  static void Describe(Engine::TypeBuilder<ProductController>& type);

 private:
  Mirou::LevelController* _levelController;
};

}  // namespace Mirou
