/*
 * Works out the cup price and restock for a day from the recipe's unit cost and the player's
 * coins. The add and reduce methods move the numbers one step and answer a refused step with a red
 * message, while UpdatePricePerCup suggests both anew. PreProfit and PreRestock carry the margin
 * and the last restock from one suggestion to the next. No coins are charged here: SetDebtPrice
 * only records what the stock costs.
 */
#include "game/day/business_controller.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "framework/core/widgets/message_receiver.h"
#include "game/data/currency.h"
#include "game/data/localization.h"
#include "game/day/product_controller.h"

using namespace Engine;

namespace Mirou {

void BusinessController::Refuse(const std::string& key, const std::string& templateName) {
  Lumora::MessageReceiver::SendMessage(
      Lumora::MessageConfig(LocalizeManagerExtensions::GetLocalizeValue(key), Color(1, 0, 0, 1)),
      templateName);
}

int BusinessController::ProfitPerCup() const {
  return PricePerCup - ProductController().CostPerUnit();
}

float BusinessController::PriceRatio() const {
  // Both sides are cast before dividing, since whole numbers would drop the fraction: a price of
  // 15 over a cost of 10 gives 0.5, not 0.
  return static_cast<float>(ProfitPerCup()) / static_cast<float>(ProductController().CostPerUnit());
}

void BusinessController::AddRestock() {
  const int cost = ProductController().CostPerUnit();
  // The comparison is strict, so some coins must remain: at a cost of 10 with 4 cups chosen, a
  // fifth needs more than 50 coins.
  if (CurrencyExtensions::GetValue(CurrencyType::Coin) > static_cast<double>(cost * (Restock + 1)))
    ++Restock;
  else
    Refuse("not-enough-money");
}

void BusinessController::ReduceRestock() {
  if (Restock != 0)
    --Restock;
  else
    Refuse("empty-restock");
}

void BusinessController::AddPricePerCup() {
  ++PricePerCup;
  // The margin moves with the price, so the next UpdatePricePerCup rebuilds the price the player
  // chose.
  ++PreProfit;
}

void BusinessController::ReducePricePerCup() {
  // At cost price the step is refused, and price and margin both stay as they are.
  if (PricePerCup == ProductController().CostPerUnit()) return Refuse("zero-profit");
  --PricePerCup;
  --PreProfit;
}

void BusinessController::UpdatePricePerCup() {
  const double half = CurrencyExtensions::GetValue(CurrencyType::Coin) * 0.5;
  const int cost = ProductController().CostPerUnit();
  const int cap = PreRestock != 0 ? PreRestock : 10;
  int n = 0;
  // With no coins n stays 0. Otherwise it grows to the first count whose cost reaches half the
  // coins: with 100 coins and a cost of 20, it passes 20 and 40 and stops at 3, which costs 60.
  // The cap also ends the loop when the cost is 0.
  if (half > 0) {
    n = 1;
    while (n < cap && static_cast<double>(cost * n) < half) ++n;
  }
  if (PreProfit != 0)
    PricePerCup = cost + PreProfit;
  else
    PreProfit = 5;
  // Without an earlier restock the suggestion, at most 10, becomes the cap for later calls as
  // well; if it is 0, the next call starts from 10 again.
  if (PreRestock != 0)
    Restock = std::min(n, PreRestock);
  else
    Restock = PreRestock = std::min(n, 10);
}

void BusinessController::SetDebtPrice() {
  // Keeps the chosen restock as the cap for the next suggestion; 3 cups at a cost of 20 make a
  // debt of 60.
  PreRestock = Restock;
  DebtPrice = static_cast<double>(ProductController().CostPerUnit() * Restock);
}

void BusinessController::Describe(TypeBuilder<BusinessController>& type) {
  type.Field("ProductController", &BusinessController::_productController)
      .Event("OpenBusinessPanel", &BusinessController::OpenBusinessPanel)
      .Field("Restock", &BusinessController::Restock)
      .Field("PricePerCup", &BusinessController::PricePerCup)
      .Field("DebtPrice", &BusinessController::DebtPrice)
      .Field("PreRestock", &BusinessController::PreRestock)
      .Field("PreProfit", &BusinessController::PreProfit)
      .Property("ProfitPerCup", &BusinessController::ProfitPerCup)
      .Property("PriceRatio", &BusinessController::PriceRatio)
      .Method("AddRestock", &BusinessController::AddRestock)
      .Method("ReduceRestock", &BusinessController::ReduceRestock)
      .Method("AddPricePerCup", &BusinessController::AddPricePerCup)
      .Method("ReducePricePerCup", &BusinessController::ReducePricePerCup)
      .Method("UpdatePricePerCup", &BusinessController::UpdatePricePerCup)
      .Method("SetDebtPrice", &BusinessController::SetDebtPrice)
      .Method("InvokeOpenBusinessPanel", &BusinessController::InvokeOpenBusinessPanel);
}

}  // namespace Mirou
