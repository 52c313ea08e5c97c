#pragma once
// The two numbers that the player sets before a day: the price of a cup and the restock, with
// the day's stock cost (the debt) and the margin that the price keeps when the recipe changes.

#include <string>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/widgets/message_receiver.h"

namespace Mirou {

class ProductController;

class BusinessController {
 public:
  explicit BusinessController(Mirou::ProductController& productController)
      : _productController(&productController) {}

  Engine::Event<> OpenBusinessPanel;
  int Restock = 0;
  int PricePerCup = 0;
  double DebtPrice = 0;
  int PreRestock = 0;  // the restock the last day started with; caps the suggestion
  int PreProfit = 0;   // the margin over the cost that the price keeps; 0 until set

  Mirou::ProductController& ProductController() const { return *_productController; }
  int ProfitPerCup() const;
  // A cost of 0 gives an infinite or undefined ratio, never a failure.
  float PriceRatio() const;

  void AddRestock();
  void ReduceRestock();
  void AddPricePerCup();
  void ReducePricePerCup();
  // Follows a recipe change: the price keeps its margin, the restock is what half the balance
  // pays for, at most the last day's.
  void UpdatePricePerCup();
  void SetDebtPrice();
  void InvokeOpenBusinessPanel() { OpenBusinessPanel.Invoke(); }

  // Shows a refusal of the business panel: the key's text as a red message.
  static void Refuse(const std::string& key,
                     const std::string& templateName = Lumora::MessageReceiver::FloatingMessage);

  static void Describe(Engine::TypeBuilder<BusinessController>& type);

 private:
  Mirou::ProductController* _productController;
};

}  // namespace Mirou
