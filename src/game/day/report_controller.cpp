/*
 * Each Add method for money raises one source and the grand total together, so the total stays the
 * sum of the four sources. The view listens to the level's start and end: the start hands over an
 * empty feedback list, the end has the counters copied into a record, moves the coins and leaves
 * the message and popup to a delayed task. That task goes back to the live controller seconds
 * later, so the counters and EndWith must still hold the ended day by then.
 */
#include "game/day/report_controller.h"

#include "engine/base/color.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/wait.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/widgets/message_receiver.h"
#include "game/customers/customer_controller.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/day/level_controller.h"
#include "game/popups/report_popup.h"
#include "game/product/business_controller.h"
#include "game/product/product_controller.h"

using namespace Engine;

namespace Mirou {

BusinessController& ReportController::BusinessController() const {
  return *LevelController().ProductController->BusinessController;
}

int ReportController::RuntimeTotalCustomers() const {
  return LevelController().CustomerController->RuntimeTotalCustomers();
}

double ReportController::AverageStar() const {
  // Stands in for the list while none has been set, so the average can be asked for before the
  // first day starts.
  static const CustomerFeedbackList none;
  return LevelUtils::GetAverageStars(CustomerFeedbacks ? *CustomerFeedbacks : none,
                                     BusinessController().PriceRatio());
}

// Zeroes the numbers only. The feedback list, EndWith and EndLevelType keep their values; the
// view's start handler replaces the list.
void ReportController::StartNewDay() {
  TotalLeft = CupSales = TotalQueue = 0;
  TotalIncome = TotalIncomeFromCup = TotalIncomeFromExtra = TotalIncomeFromTip = 0;
  TotalIncomeFromDelivery = 0;
}

// The price is read at the moment of the sale, so a later price change leaves earlier income
// alone. A cup at 5 and then a tip of 2 give 5 from cups, 2 from tips and 7 in total. The cup
// itself is counted by the caller.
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
  // Feedback that arrives before a list was handed over starts one here.
  if (!CustomerFeedbacks) CustomerFeedbacks = std::make_shared<CustomerFeedbackList>();
  CustomerFeedbacks->push_back(feedback);
}

// Copies the counters as they stand, so it has to run before StartNewDay clears them. An income of
// 120 against a debt of 50 is saved as a profit of 70; a debt above the income gives a negative
// profit.
void ReportController::AddDailyReport(Mirou::EndLevelType endLevelType) {
  EndWith.clear();
  EndLevelType = endLevelType;
  // Doubles as the localization key of the closing message. Every ending except OutOfIngredients,
  // such as OutOfTime, reads as closing time.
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

// RuntimeTotalCustomers and AverageStar are registered as properties because they are worked out
// at each read and have no field behind them.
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

// The day's close.

void ReportControllerView::OnSetup() {
  Subscribe(Data()->LevelController().OnStartLevel, &ReportControllerView::Data_OnStartLevel);
  Subscribe(Data()->LevelController().OnEndLevel, &ReportControllerView::Data_OnEndLevel);
}

void ReportControllerView::Data_OnStartLevel() {
  // A new list instead of a cleared one, so whoever still holds the previous day's list keeps its
  // entries. The view and the controller share this one.
  _customerFeedbacks = std::make_shared<CustomerFeedbackList>();
  Data()->SetFeedback(_customerFeedbacks);
}

void ReportControllerView::Data_OnEndLevel(EndLevelType endLevelType) {
  ReportController& report = *Data();
  report.AddDailyReport(endLevelType);
  // The income already holds the tips and the extras; both are paid in a second time on purpose.
  CurrencyExtensions::PlusValue(CurrencyType::Coin, report.TotalIncome, true);
  CurrencyExtensions::PlusValue(CurrencyType::Coin, report.TotalIncomeFromTip, true);
  CurrencyExtensions::PlusValue(CurrencyType::Coin, report.TotalIncomeFromExtra, true);
  CurrencyExtensions::MinusValue(CurrencyType::Coin, report.BusinessController().DebtPrice, true);
  // Not awaited: the formula check below runs without waiting for the message and the popup.
  ReportTask().Forget(this);
  if (!LevelUtils::IsLockResetFormula())
    report.LevelController().LevelManager()->CheckResetFormula();
}

Task<> ReportControllerView::ReportTask() {
  // This pointer keeps the controller alive across the waits.
  std::shared_ptr<ReportController> report = Data();
  co_await Delay(4.0f);
  if (_backPanel) _backPanel->SetActive(true);
  Lumora::MessageReceiver::SendMessage(
      Lumora::MessageConfig(LocalizeManagerExtensions::GetLocalizeValue(report->EndWith),
                            Color(1, 1, 1, 1)),
      Lumora::MessageReceiver::ScalingMessage);
  co_await Delay(2.0f);
  // Tested again after the wait, since the reference may have emptied in those two seconds.
  if (_backPanel) _backPanel->SetActive(false);
  auto config = std::make_shared<ReportPopupConfig>();
  config->ReportController = report;
  config->IsEndgame = true;
  // With no popup manager the day just closes without the popup; the record and the coins were
  // dealt with before the waits.
  if (auto* manager = Lumora::PopupManager::PopupManager::Current())
    manager->ShowImmediately<ReportPopup>(config);
}

void ReportControllerView::Describe(TypeBuilder<ReportControllerView>& type) {
  type.Base<Lumora::View<ReportController>>()
      .Constructor<>()
      .Field("_customerFeedbacks", &ReportControllerView::_customerFeedbacks)
      .Field("_backPanel", &ReportControllerView::_backPanel)
      .Method("Data_OnStartLevel", &ReportControllerView::Data_OnStartLevel)
      .Method("Data_OnEndLevel", &ReportControllerView::Data_OnEndLevel);
}

}  // namespace Mirou
