#include "game/day/report_controller.h"

#include "engine/reflect/type_builder.h"
#include "game/data/level_manager.h"
#include "game/data/level_utils.h"
#include "game/data/reports.h"
#include "game/day/business_controller.h"
#include "game/day/customer_controller.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"

using namespace Engine;

namespace Mirou {

BusinessController& ReportController::BusinessController() const {
  return *LevelController().ProductController->BusinessController;
}

int ReportController::RuntimeTotalCustomers() const {
  return LevelController().CustomerController->RuntimeTotalCustomers();
}

double ReportController::AverageStar() const {
  static const CustomerFeedbackList none;
  return LevelUtils::GetAverageStars(CustomerFeedbacks ? *CustomerFeedbacks : none,
                                     BusinessController().PriceRatio());
}

void ReportController::StartNewDay() {
  TotalLeft = CupSales = TotalQueue = 0;
  TotalIncome = TotalIncomeFromCup = TotalIncomeFromExtra = TotalIncomeFromTip = 0;
  TotalIncomeFromDelivery = 0;
}

void ReportController::AddIncome() {
  const int price = BusinessController().PricePerCup;
  TotalIncomeFromCup += price;
  TotalIncome += price;
}

void ReportController::AddIncomeFromExtra(int value) {
  TotalIncomeFromExtra += value;
  TotalIncome += value;
}

void ReportController::AddIncomeFromTip(int tipMoney) {
  TotalIncomeFromTip += tipMoney;
  TotalIncome += tipMoney;
}

void ReportController::AddIncomeFromDelivery(int value) {
  TotalIncomeFromDelivery += value;
  TotalIncome += value;
}

void ReportController::AddFeedback(const CustomerFeedback& feedback) {
  if (!CustomerFeedbacks) CustomerFeedbacks = std::make_shared<CustomerFeedbackList>();
  CustomerFeedbacks->push_back(feedback);
}

void ReportController::AddDailyReport(Mirou::EndLevelType endLevelType) {
  EndWith.clear();
  EndLevelType = endLevelType;
  EndWith =
      endLevelType == Mirou::EndLevelType::OutOfIngredients ? "out-of-restock" : "closing-time";
  Mirou::BusinessController& business = BusinessController();
  auto record = std::make_shared<LevelReportDetail>();
  record->EndWith = EndWith;
  record->RatioPrice = LevelUtils::GetPriceRatio(business.PriceRatio());
  record->CupSales = CupSales;
  record->Income = TotalIncome;
  record->IncomeFromCup = TotalIncomeFromCup;
  record->IncomeFromTip = TotalIncomeFromTip;
  record->IncomeFromExtra = TotalIncomeFromExtra;
  record->IncomeFromDelivery = TotalIncomeFromDelivery;
  record->TotalCustomers = RuntimeTotalCustomers();
  record->CustomersLeft = TotalLeft;
  record->Retocks = business.PreRestock;
  record->TotalCost = business.DebtPrice;
  record->Profit = TotalIncome - business.DebtPrice;
  record->AvgStars = AverageStar();
  LevelController().LevelManager()->Reports->AddReport(record);
}

void ReportController::Describe(TypeBuilder<ReportController>& type) {
  type.Field("LevelController", &ReportController::_levelController)
      .Field("CustomerFeedbacks", &ReportController::CustomerFeedbacks)
      .Field("TotalIncome", &ReportController::TotalIncome)
      .Field("TotalIncomeFromCup", &ReportController::TotalIncomeFromCup)
      .Field("TotalIncomeFromExtra", &ReportController::TotalIncomeFromExtra)
      .Field("TotalIncomeFromTip", &ReportController::TotalIncomeFromTip)
      .Field("TotalIncomeFromDelivery", &ReportController::TotalIncomeFromDelivery)
      .Field("TotalLeft", &ReportController::TotalLeft)
      .Field("CupSales", &ReportController::CupSales)
      .Field("TotalQueue", &ReportController::TotalQueue)
      .Field("EndWith", &ReportController::EndWith)
      .Field("EndLevelType", &ReportController::EndLevelType)
      .Property("RuntimeTotalCustomers", &ReportController::RuntimeTotalCustomers)
      .Property("AverageStar", &ReportController::AverageStar)
      .Method("StartNewDay", &ReportController::StartNewDay)
      .Method("AddIncomeFromExtra", &ReportController::AddIncomeFromExtra)
      .Method("AddIncomeFromTip", &ReportController::AddIncomeFromTip)
      .Method("AddIncomeFromDelivery", &ReportController::AddIncomeFromDelivery)
      .Method("AddDailyReport", &ReportController::AddDailyReport);
}

}  // namespace Mirou
