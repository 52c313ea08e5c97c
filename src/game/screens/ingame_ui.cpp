/*
 * Turns the events of a business day into HUD updates. IngameUIPanelConfig writes single values to
 * widgets and tolerates missing ones, while IngameUIView subscribes to the level, shopkeeper and
 * customer controllers and reads the totals from its ReportController. Data_OnStartLevel resets
 * the counters, paints them and starts the day bar and the warning countdown with the same
 * duration. The day's end hides the panel after a delay, whereas going home cancels the countdown
 * and hides it at once.
 */
#include "game/screens/ingame_ui.h"

#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/wait.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/widgets/kilo_formatter.h"
#include "game/data/game_sound.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"
#include "game/day/customer_controller.h"
#include "game/day/level_controller.h"
#include "game/day/shopkeeper_controller.h"
#include "game/day/ui_controller.h"
#include "game/popups/delivery_popup.h"
#include "game/popups/end_day_popup.h"

using namespace Engine;

namespace Mirou {

// The "0.##" pattern allows up to two decimals and drops trailing zeros. The income text uses the
// same pattern with the currency sign after the number.
void IngameUIPanelConfig::SetSaleText(int value) {
  if (SaleTxt) SaleTxt->SetText(Lumora::KiloFormatter::ToKMB(value, "0.##"));
}

void IngameUIPanelConfig::SetTotalIncomeText(int value) {
  if (TotalIncomeTxt) TotalIncomeTxt->SetText(Lumora::KiloFormatter::ToKMB(value, "0.##") + "$");
}

void IngameUIPanelConfig::SetQueueText(int value) {
  if (QueueTxt) QueueTxt->SetText(Format("{0}", value));
}

void IngameUIPanelConfig::SetLeftText(int value) {
  if (LeftTxt) LeftTxt->SetText(Format("{0}", value));
}

// Drives the bar from 0 to 1 with linear easing, so its value is the share of the day that has
// passed. The tween is linked to the bar's object.
void IngameUIPanelConfig::StartDailyFill(float duration) {
  if (!DailyFillImg) return;
  Ref<Slider> bar = DailyFillImg;
  Ref<Image> icon = _dayIcon;
  bar->SetValue(0);
  // A copy of the sprite list for the callback, which then does not need this component to reach
  // the sprites.
  const auto status = _dayStatus;
  Tweens::Float(0, 1, duration,
                [bar, icon, status](float v) {
                  if (!bar) return;
                  bar->SetValue(v);
                  // Both sprites are needed, so with a shorter list the icon is left as it is. The
                  // comparison is strict: on a 100-second day the icon turns just after second 70.
                  if (icon && status.size() >= 2)
                    icon->sprite = status[bar->value() > 0.7f ? 1 : 0];
                })
      .SetEase(Ease::Linear)
      .SetLink(bar->Owner());
}

// Switches between two looks. With true the icon stands straight, the fill is empty and the label
// shows the plain caption; with false the button cannot be pressed and the icon starts to swing.
// Data_OnStartLevel uses the true case to clear what an order of the previous day left behind.
void IngameUIPanelConfig::EnableDeliveryBtn(bool enable) {
  if (DeliveryBtn) DeliveryBtn->SetInteractable(enable);
  if (enable) {
    if (_deliveryIcon) _deliveryIcon->SetLocalRotation(Quaternion::Euler(0, 0, 0));
    // The wobble loops without end, so it has to be killed explicitly or it would keep turning the
    // icon.
    deliveryTween.Kill(false);
    if (_deliveryFill) _deliveryFill->SetFillAmount(0);
    if (_deliveryTxt)
      _deliveryTxt->SetText(LocalizeManagerExtensions::GetLocalizeValue("delivery"));
    return;
  }
  if (!_deliveryIcon) return;
  // The swing starts at +1 degree and the tween aims at -1, so the yoyo loop rocks evenly around
  // the upright position, half a second each way.
  _deliveryIcon->SetLocalRotation(Quaternion::Euler(0, 0, 1));
  deliveryTween = Tweens::LocalRotate(*_deliveryIcon, Vector3(0, 0, -1), 0.5f)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(-1, LoopType::Yoyo)
                      .SetLink(_deliveryIcon->Owner());
}

void IngameUIPanelConfig::SetDelivery(int current, int quantity) {
  // The casts avoid integer division: 1 of 4 delivered fills 0.25 of the image, where 1 / 4 would
  // give 0. The label beside it reads 1/4.
  if (_deliveryFill)
    _deliveryFill->SetFillAmount(static_cast<float>(current) / static_cast<float>(quantity));
  if (_deliveryTxt) _deliveryTxt->SetText(Format("{0}/{1}", current, quantity));
}

void IngameUIPanelConfig::Describe(TypeBuilder<IngameUIPanelConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("SaleTxt", &IngameUIPanelConfig::SaleTxt)
      .Field("TotalIncomeTxt", &IngameUIPanelConfig::TotalIncomeTxt)
      .Field("QueueTxt", &IngameUIPanelConfig::QueueTxt)
      .Field("LeftTxt", &IngameUIPanelConfig::LeftTxt)
      .Field("DailyFillImg", &IngameUIPanelConfig::DailyFillImg)
      .Field("EndDayBtn", &IngameUIPanelConfig::EndDayBtn)
      .Field("_dayIcon", &IngameUIPanelConfig::_dayIcon)
      .Field("_dayStatus", &IngameUIPanelConfig::_dayStatus)
      .Field("DeliveryBtn", &IngameUIPanelConfig::DeliveryBtn)
      .Field("_deliveryTxt", &IngameUIPanelConfig::_deliveryTxt)
      .Field("_deliveryFill", &IngameUIPanelConfig::_deliveryFill)
      .Field("_deliveryIcon", &IngameUIPanelConfig::_deliveryIcon)
      .Method("EnableDeliveryBtn", &IngameUIPanelConfig::EnableDeliveryBtn)
      .Method("SetDelivery", &IngameUIPanelConfig::SetDelivery);
}

// The view.

Button* IngameUIView::_deliveryBtn() const { return _ingameUIPanelConfig->DeliveryBtn.Get(); }
// The panel must be assigned, but the button itself may be null, which OnSetup tests before
// subscribing.
Button* IngameUIView::_endDayBtn() const { return _ingameUIPanelConfig->EndDayBtn.Get(); }

void IngameUIView::OnSetup() {
  LevelController& level = Data()->LevelController();
  Subscribe(level.OnStartLevel, &IngameUIView::Data_OnStartLevel);
  Subscribe(level.OnEndLevel, &IngameUIView::Data_OnEndLevel);
  Subscribe(level.UIController->OnBackToHome, &IngameUIView::Data_OnBackToHome);
  // Orders finished by the shopkeeper and by a barista arrive as separate events. Both lead to one
  // handler, because it rereads the totals and does not care who served the cup.
  Subscribe(level.ShopkeeperController->OnFinishOrder, &IngameUIView::Data_OnFinishOrder);
  Subscribe(level.ShopkeeperController->OnBaristaFinishOrder, &IngameUIView::Data_OnFinishOrder);
  Subscribe(level.CustomerController->OnCustomerLeftQueue, &IngameUIView::Data_OnCustomerLeftQueue);
  Subscribe(level.CustomerController->OnCustomerJoinQueue, &IngameUIView::Data_OnCustomerJoinQueue);
  if (Button* delivery = _deliveryBtn()) {
    Subscribe(delivery->onClick, &IngameUIView::OnDeliveryBtnClick);
    // Sets the visibility for the time before the first day. Data_OnStartLevel asks again, as
    // delivery may have been unlocked in between.
    delivery->Owner().SetActive(!LevelUtils::IsLockedDelivery());
  }
  if (Button* endDay = _endDayBtn()) Subscribe(endDay->onClick, &IngameUIView::OnEndDayBtnClick);
}

void IngameUIView::ShowPanel(bool show) {
  if (_ingameUIPanelConfig) _ingameUIPanelConfig->Owner().SetActive(show);
}

void IngameUIView::OnEndDayBtnClick() {
  if (auto* manager = Lumora::PopupManager::PopupManager::Current())
    manager->ShowImmediately<EndDayPopup>(&Data()->LevelController());
}

void IngameUIView::OnDeliveryBtnClick() {
  // The HUD stays a few seconds past the day's end; an order taken then would fall on a customer
  // of the next day, behind a button that day start has made free again.
  if (Data()->LevelController().EndOfTheDay) return;
  if (auto* manager = Lumora::PopupManager::PopupManager::Current())
    manager->ShowImmediately<DeliveryPopup>(&Data()->LevelController());
}

// The queue length comes with the event, while the handlers for leavers and sales read running
// totals from the report.
void IngameUIView::Data_OnCustomerJoinQueue(int value) {
  _ingameUIPanelConfig->SetQueueText(value);
}

void IngameUIView::Data_OnCustomerLeftQueue() {
  _ingameUIPanelConfig->SetLeftText(Data()->TotalLeft);
}

void IngameUIView::Data_OnFinishOrder() {
  _ingameUIPanelConfig->SetSaleText(Data()->CupSales);
  _ingameUIPanelConfig->SetTotalIncomeText(Data()->TotalIncome);
}

void IngameUIView::Data_OnStartLevel() {
  // A cancelled source stays cancelled, and Data_OnBackToHome cancels it, so each day needs a
  // fresh one for its countdown.
  spawnToken = CancellationSource();
  ReportController& report = *Data();
  // Must come before the figures are read below, or the panel would open with the previous day's
  // totals.
  report.StartNewDay();
  ShowPanel(true);
  IngameUIPanelConfig& panel = *_ingameUIPanelConfig;
  panel.SetQueueText(0);
  panel.SetLeftText(report.TotalLeft);
  panel.SetSaleText(report.CupSales);
  panel.SetTotalIncomeText(report.TotalIncome);
  const float duration = report.LevelController().LevelDuration();
  panel.StartDailyFill(duration);
  // Runs detached beside the bar. The token lets Data_OnBackToHome end the wait early.
  TimeOutTask(duration, spawnToken.Token()).Forget(this);
  const bool delivery = !LevelUtils::IsLockedDelivery();
  if (panel.DeliveryBtn) panel.DeliveryBtn->Owner().SetActive(delivery);
  if (delivery) panel.EnableDeliveryBtn(true);
}

Task<> IngameUIView::TimeOutTask(float duration, CancellationToken token) {
  // The shared pointer keeps the report alive across the wait, since it is used again afterwards.
  std::shared_ptr<ReportController> report = Data();
  // A day of 3 s or less warns at once.
  co_await Try(Delay(duration - 3, token));
  // Going home cancels the token, and the warning must then stay silent. On a 60-second day that
  // is not cancelled, this point is reached after 57 seconds.
  if (token.IsCancellationRequested()) co_return;
  if (!report->LevelController().EndOfTheDay) GameSound::PlaySFX("sfx-timeout", 0.5f);
}

// However the day ended, the panel is hidden the same way, so the type is not read.
void IngameUIView::Data_OnEndLevel(EndLevelType) { HideTask().Forget(this); }

Task<> IngameUIView::HideTask() {
  co_await Delay(5.0f);
  ShowPanel(false);
}

void IngameUIView::Data_OnBackToHome() {
  // Stops the countdown first, so that no warning sounds on the home screen.
  spawnToken.Cancel();
  ShowPanel(false);
}

void IngameUIView::Describe(TypeBuilder<IngameUIView>& type) {
  type.Base<Lumora::View<ReportController>>()
      .Constructor<>()
      .Field("_ingameUIPanelConfig", &IngameUIView::_ingameUIPanelConfig)
      .Method("OnEndDayBtnClick", &IngameUIView::OnEndDayBtnClick)
      .Method("OnDeliveryBtnClick", &IngameUIView::OnDeliveryBtnClick);
}

}  // namespace Mirou
