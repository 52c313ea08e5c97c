/*
 * Settles the day's coins when the day ends and then plays the closing sequence. A day start gives
 * the view and its ReportController one shared feedback list; the day end files the report, moves
 * the coins at once and starts ReportTask without awaiting it. The payout therefore does not
 * depend on the message or the popup, which follow on their own timer.
 */
#include "game/day_views/report_view.h"

#include "engine/base/color.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/wait.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/widgets/message_receiver.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"
#include "game/day/business_controller.h"
#include "game/day/level_controller.h"
#include "game/popups/report_popup.h"

using namespace Engine;

namespace Mirou {

void ReportControllerView::OnSetup() {
  Subscribe(Data()->LevelController().OnStartLevel, &ReportControllerView::Data_OnStartLevel);
  Subscribe(Data()->LevelController().OnEndLevel, &ReportControllerView::Data_OnEndLevel);
}

void ReportControllerView::Data_OnStartLevel() {
  // A new list instead of a cleared one, so whoever still holds the previous day's list keeps its
  // entries.
  _customerFeedbacks = std::make_shared<CustomerFeedbackList>();
  Data()->SetFeedback(_customerFeedbacks);
}

void ReportControllerView::Data_OnEndLevel(EndLevelType endLevelType) {
  ReportController& report = *Data();
  report.AddDailyReport(endLevelType);
  // The income already holds the tips and the extras; both are paid in a second time on purpose.
  CurrencyExtensions::PlusValue(CurrencyType::Coin, report.TotalIncome, true);
  // With a TotalIncome of 100 that includes 10 of tips and 5 of extras, and a debt of 20, the
  // calls add 100 + 10 + 5 and take off 20, a net 95.
  CurrencyExtensions::PlusValue(CurrencyType::Coin, report.TotalIncomeFromTip, true);
  CurrencyExtensions::PlusValue(CurrencyType::Coin, report.TotalIncomeFromExtra, true);
  CurrencyExtensions::MinusValue(CurrencyType::Coin, report.BusinessController().DebtPrice, true);
  ReportTask().Forget(this);
  if (!LevelUtils::IsLockResetFormula())
    report.LevelController().LevelManager()->CheckResetFormula();
}

Task<> ReportControllerView::ReportTask() {
  // The local pointer keeps this controller alive through both waits, 4 s and then 2 s, and the
  // message and the popup read the same one.
  std::shared_ptr<ReportController> report = Data();
  co_await Delay(4.0f);
  // Tested again after each wait, because the panel may be unset or gone by then.
  if (_backPanel) _backPanel->SetActive(true);
  Lumora::MessageReceiver::SendMessage(
      Lumora::MessageConfig(LocalizeManagerExtensions::GetLocalizeValue(report->EndWith),
                            Color(1, 1, 1, 1)),
      Lumora::MessageReceiver::ScalingMessage);
  co_await Delay(2.0f);
  if (_backPanel) _backPanel->SetActive(false);
  auto config = std::make_shared<ReportPopupConfig>();
  config->ReportController = report;
  config->IsEndgame = true;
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
