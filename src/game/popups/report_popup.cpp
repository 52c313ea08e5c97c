/*
 * Presents a day's results, either animated at the day's end or at once when opened from home;
 * config->IsEndgame picks which. LoadData starts OpeningTask, which resets every figure, plays the
 * stars and then fills the numbers from the current and previous reports. The counter _showing
 * lets a task from an earlier showing notice that it is out of date. Until the task finishes,
 * _enableClosed keeps both buttons dead; ClaimX2 and CloseWithSound rely on it, and closing is
 * also what returns the player home.
 */
#include "game/popups/report_popup.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_awaiter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/sliding_value.h"
#include "game/data/currency.h"
#include "game/data/game_sound.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/day/level_controller.h"
#include "game/day/report_controller.h"
#include "game/day/ui_controller.h"
#include "game/popups/rewarded_ad.h"
#include "sdk/ads/korvo_ads_sdk.h"
#include "sdk/korvo_enums.h"
#include "sdk/korvo_sdk.h"

using namespace Engine;

namespace Mirou {

namespace {

void SetScale(Transform* t, float s) {
  if (t) t->SetLocalScale(Vector3(s, s, s));
}

void SetFill(const Ref<Image>& image, float amount) {
  if (image) image->SetFillAmount(amount);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Both functions hold their own reference to the image and test it at every call, so an image that
// goes away in mid-tween is skipped.
TweenOf<float> FillTo(const Ref<Image>& image, float amount, float duration) {
  return Tweens::Fill([image] { return image ? image->fillAmount() : 0.0f; },
                      [image](float v) {
                        if (image) image->SetFillAmount(v);
                      },
                      amount, duration);
}

}  // namespace

void ReportPopupConfig::Describe(TypeBuilder<ReportPopupConfig>& type) {
  type.Constructor<>()
      .Field("ReportController", &ReportPopupConfig::ReportController)
      .Field("IsEndgame", &ReportPopupConfig::IsEndgame);
}

void ReportPopup::LoadData() {
  _reportController = nullptr;
  _enableClosed = false;
  const auto* data = std::any_cast<std::shared_ptr<ReportPopupConfig>>(&Data());
  // Data of another type is replaced by a default config, so that the rest of the popup can read
  // config without a test.
  config = data ? *data : std::make_shared<ReportPopupConfig>();
  _reportController = config->ReportController;
  // The number is raised before the task starts, so a task still waiting from the last showing no
  // longer matches and gives up.
  OpeningTask(++_showing).Forget(this);
}

// Sets everything to its starting state before the first wait, so nothing from the last showing is
// seen while the popup grows.
Task<> ReportPopup::OpeningTask(std::uint64_t showing) {
  std::shared_ptr<LevelReportDetail> current = LevelUtils::CurrentReport();
  SetScale(_container.Get(), 0);
  if (DailyResultTxt)
    DailyResultTxt->SetText(current ? LocalizeManagerExtensions::GetLocalizeValue(current->EndWith)
                                    : "");
  ShowFeedback();
  if (StarRateTxt)
    StarRateTxt->SetText(Format(LocalizeManagerExtensions::GetLocalizeValue("star-rate-x"),
                                Format("{0:F2}", current ? current->AvgStars : 0.0)));
  if (CustomerFeedbacks) SetScale(&CustomerFeedbacks->GetTransform(), 0);
  // ShowStarRate only ever fills stars. Without this reset, 5 stars from one report would still be
  // lit under the next one with 2.
  for (const Ref<Image>& star : StarRateImages) SetFill(star, 0);
  if (_claimX2Btn) _claimX2Btn->SetActive(config->IsEndgame);
  if (CupSalesTxt)
    CupSalesTxt->Initialize(0, "{0}/" + Format("{0}", current ? current->Retocks : 0));
  for (Lumora::SlidingValue* figure : {IncomeTxt.Get(), TotalCostTxt.Get(), ProfitTxt.Get()})
    if (figure) figure->Initialize(0, "{0}");

  // Opened from home, the report stands complete at once, with no growing, no sounds and no star
  // animation.
  if (!config->IsEndgame) {
    if (CustomerFeedbacks) SetScale(&CustomerFeedbacks->GetTransform(), 1);
    SetScale(_container.Get(), 1);
    ShowInfo();
    co_await ShowStarRate(false);
  } else {
    if (_container)
      co_await Tweens::Scale(*_container, 1.0f, 1.0f)
          .SetEase(Ease::OutBack)
          .SetLink(Owner())
          .AwaitCompletion();
    // LoadData may have run again during the wait. Carrying on would play this older report's
    // steps over the new one, so the test is repeated after each wait.
    if (showing != _showing) co_return;
    co_await ShowStarRate(true);
    if (showing != _showing) co_return;
    // Not awaited: the feedback grows while the sound plays and the figures appear.
    if (CustomerFeedbacks)
      Tweens::Scale(CustomerFeedbacks->GetTransform(), 1.1f, 0.75f)
          .SetEase(Ease::OutBack)
          .SetLink(Owner());
    const bool soldOut =
        _reportController && _reportController->EndLevelType == EndLevelType::OutOfIngredients;
    GameSound::PlaySFX(soldOut ? "sfx_endday_0" : "sfx_endday_1", 0.75f);
    ShowInfo();
  }
  // An outdated task must not unlock the buttons while the newer showing is still playing.
  if (showing == _showing) _enableClosed = true;
}

// Picks which of the three customer lines are shown and words them from the current report;
// without a report all three are hidden.
void ReportPopup::ShowFeedback() {
  std::shared_ptr<LevelReportDetail> current = LevelUtils::CurrentReport();
  Label* lines[] = {CustomerFeedbackTxt_0.Get(), CustomerFeedbackTxt_1.Get(),
                    CustomerFeedbackTxt_2.Get()};
  if (!current) {
    for (Label* line : lines)
      if (line) line->Owner().SetActive(false);
    return;
  }
  const float r = current->RatioPrice;
  const float s = static_cast<float>(current->AvgStars);
  bool shown[] = {true, true, true};
  if (config->IsEndgame) {
    Log::Info("ratioPrice: " + ToString(r) + "\tstars: " + ToString(s));
    // The first two ranges overlap, so at least one of these lines shows for any ordinary ratio. A
    // ratio of 0.5 with 3 stars shows all three lines, 0.2 drops the second, and 0.9 with exactly
    // 1 star leaves only the second.
    shown[0] = r <= 0.75f;
    shown[1] = r > 0.25f;
    shown[2] = s > 1;
    for (int i = 0; i < 3; ++i)
      if (lines[i]) lines[i]->Owner().SetActive(shown[i]);
  }
  // Opened from home the lines keep their visibility and all get their texts; at the day's end
  // only the lines shown are worded.
  if (lines[0] && shown[0]) lines[0]->SetText(Quoted(LevelUtils::GetPricesFeedback(r)));
  if (lines[1] && shown[1])
    lines[1]->SetText(Quoted(LevelUtils::GetStarsFeedback(current->AvgStars)));
  if (lines[2] && shown[2]) lines[2]->SetText(Quoted(LevelUtils::GetRecipesFeedback()));
}

// Hands the day's figures to the labels. Without a current report they stay at the 0 that
// OpeningTask set.
void ReportPopup::ShowInfo() {
  std::shared_ptr<LevelReportDetail> current = LevelUtils::CurrentReport();
  std::shared_ptr<LevelReportDetail> previous = LevelUtils::PreviousReport();
  if (!current) return;
  // On a first day the previous values are passed as 0, and this flag keeps them from being taken
  // for a real day to compare with.
  const bool has = previous != nullptr;
  SetTextResult(CupSalesTxt.Get(), CupSalesIcon.Get(), current->CupSales,
                has ? previous->CupSales : 0, has);
  SetTextResult(IncomeTxt.Get(), IncomeIcon.Get(), current->Income, has ? previous->Income : 0,
                has);
  SetTextResult(TotalCostTxt.Get(), TotalCostIcon.Get(), current->TotalCost,
                has ? previous->TotalCost : 0, has);
  // Profit is judged by the day's own income and cost; of the previous report it only needs to
  // know whether there is one.
  SetProfitResult(ProfitTxt.Get(), ProfitIcon.Get(), current->Income, current->TotalCost, has);
}

// Index 0 of both lists stands for a rise and index 1 for a fall. A list that is too short leaves
// that part as it was.
void ReportPopup::Mark(Lumora::SlidingValue* text, Image* icon, bool rose) {
  if (icon) {
    icon->Owner().SetActive(true);
    if (StatusIcon.size() >= 2) icon->sprite = StatusIcon[rose ? 0 : 1];
  }
  if (text && StatusColor.size() >= 2) text->ChangeColor(StatusColor[rose ? 0 : 1]);
}

void ReportPopup::SetTextResult(Lumora::SlidingValue* text, Image* icon, double current,
                                double previous, bool hasPrevious) {
  if (text) {
    // Builds on the 0 set by Initialize in OpeningTask, so that reset has to come first.
    text->AddValue(current);
    // Index 2 is the neutral colour. It is set first and Mark then overrides it, so an unchanged
    // figure does not keep the last showing's colour.
    if (StatusColor.size() >= 3) text->ChangeColor(StatusColor[2]);
  }
  if (icon) icon->Owner().SetActive(false);
  // 30 cups after 20 are marked as a rise, 20 after 30 as a fall, and 20 after 20 get no mark.
  // Total cost goes by the same rule, so a dearer day shows as a rise.
  if (current != previous && hasPrevious) Mark(text, icon, current > previous);
}

void ReportPopup::SetProfitResult(Lumora::SlidingValue* text, Image* icon, double income,
                                  double cost, bool hasPrevious) {
  if (text) {
    text->SetValue(income - cost);
    if (StatusColor.size() >= 3) text->ChangeColor(StatusColor[2]);
  }
  if (icon) icon->Owner().SetActive(false);
  // Income 120 against cost 80 shows 40 with the rise mark; 50 against 80 shows -30 with the fall
  // mark. Breaking even gets no mark.
  if (income != cost && hasPrevious) Mark(text, icon, income > cost);
}

// Fills the row of stars up to the average, either at once or one after the other. It expects the
// stars to be empty, as OpeningTask leaves them.
Task<> ReportPopup::ShowStarRate(bool animation) {
  std::shared_ptr<LevelReportDetail> current = LevelUtils::CurrentReport();
  const double average = current ? current->AvgStars : 0;
  const int whole = static_cast<int>(std::trunc(average));
  // An average of 3.6 gives 3 whole stars and a fraction of about 0.6, which goes to the star at
  // index 3.
  const float fraction = static_cast<float>(average - whole);
  // An average beyond the row of stars fills them all.
  const int count = static_cast<int>(StarRateImages.size());
  const int full = std::min(whole, count);
  if (!animation) {
    for (int i = 0; i < full; ++i) SetFill(StarRateImages[i], 1);
    // whole is also the index of the partly filled star, so it has to lie inside the row: 5.5 with
    // 5 stars has no star at index 5.
    if (fraction != 0 && whole < count) SetFill(StarRateImages[whole], fraction);
    co_return;
  }
  // Each star takes about 0.3 seconds: filling, growing and shrinking back for 0.1 each. Every
  // step is awaited, so the stars light up in order.
  for (int i = 0; i < full; ++i) {
    Ref<Image> star = StarRateImages[i];
    // A missing star is passed over together with its sound.
    if (!star) continue;
    co_await FillTo(star, 1, 0.1f).SetLink(Owner()).AwaitCompletion();
    // The sounds are numbered from 1 and the stars from 0, so the first star plays "sfx-GetStar1".
    GameSound::PlaySFX(Format("sfx-GetStar{0}", i + 1), 1);
    co_await Tweens::Scale(star->GetTransform(), 1.25f, 0.1f)
        .SetEase(Ease::OutBack)
        .SetLink(Owner())
        .AwaitCompletion();
    co_await Tweens::Scale(star->GetTransform(), 1.0f, 0.1f)
        .SetEase(Ease::InBack)
        .SetLink(Owner())
        .AwaitCompletion();
  }
  if (fraction != 0 && whole < count && StarRateImages[whole]) {
    // The fraction serves as the duration too: 0.6 of a star takes 0.6 seconds.
    co_await FillTo(StarRateImages[whole], fraction, fraction).SetLink(Owner()).AwaitCompletion();
  }
}

namespace {

// The map and the day as the ad and event logs name them.
Korvo::KeyValues AdsLog(Korvo::GameLoggerAdsType type, const char* id) {
  // Names and values alternate, so entries must be added in pairs; the last pair is the ad's type
  // and its id.
  return {Value::From(std::string("idMap")),
          Value::From(LevelUtils::LevelMap()),
          Value::From(std::string("day")),
          Value::From(LevelUtils::LevelDay()),
          Value::From(type),
          Value::From(std::string(id))};
}

}  // namespace

// Offers the day's income as the reward for an ad and closes the report. It works only at the
// day's end and once the opening has finished.
void ReportPopup::ClaimX2() {
  if (!_enableClosed || !config->IsEndgame) return;
  // The income as the popup shows it: the reward arrives after the return home, and the next
  // day's start sets the day's counters back to 0.
  const int income = _reportController ? _reportController->TotalIncome : 0;
  // The callback holds just the copied number and nothing of the popup, so it can still pay after
  // the popup has closed.
  RewardedAd::Show("ReportPopup_ClaimX2", "ReportPopup_ClaimX2",
                   [income] { CurrencyExtensions::PlusValue(CurrencyType::Coin, income, true); });
  // CloseWithSound tests _enableClosed itself, so the flag must not be cleared here; otherwise the
  // report would stay open.
  CloseWithSound();
}

// At the day's end this also sends the player home, logs the day and may show an interstitial.
// Opened from home, it only plays the click and hides.
void ReportPopup::CloseWithSound() {
  if (!_enableClosed) return;
  // A second tap while the popup closes neither returns home again nor claims again.
  _enableClosed = false;
  if (config->IsEndgame && _reportController) {
    _reportController->LevelController().UIController->InvokeBackToHome();
    Korvo::KorvoSdk::LogEvent(
        "DayPerMap",
        {Value::From(std::string("checkpoint")), Value::From(LevelUtils::LevelMap()),
         Value::From(std::string("checkpoint_index")), Value::From(LevelUtils::LevelDay())});
    // The log entry sits inside this test, so with interstitials disabled neither the ad nor its
    // entry is made.
    if (!LevelUtils::IsDisableInterAds()) {
      Korvo::KorvoAdsSdk::ShowInterstitial("ReportPopup_EndDayBtn", {});
      Korvo::KorvoSdk::LogEvent(
          "AdsLog", AdsLog(Korvo::GameLoggerAdsType::INTERSTITIAL, "ReportPopup_EndDayBtn"));
    }
  }
  GameSound::PlaySFX("sfx-btn-click", 1);
  HidePopup();
}

// The buttons' two actions are registered here under the names ClaimX2 and CloseWithSound, and
// _enableClosed is reached through its accessor as a property.
void ReportPopup::Describe(TypeBuilder<ReportPopup>& type) {
  type.Base<Lumora::PopupManager::Popup>()
      .Constructor<>()
      .Field("StarRateImages", &ReportPopup::StarRateImages)
      .Field("StarRateTxt", &ReportPopup::StarRateTxt)
      .Field("StatusColor", &ReportPopup::StatusColor)
      .Field("CupSalesTxt", &ReportPopup::CupSalesTxt)
      .Field("IncomeTxt", &ReportPopup::IncomeTxt)
      .Field("TotalCostTxt", &ReportPopup::TotalCostTxt)
      .Field("ProfitTxt", &ReportPopup::ProfitTxt)
      .Field("DailyResultTxt", &ReportPopup::DailyResultTxt)
      .Field("CupSalesIcon", &ReportPopup::CupSalesIcon)
      .Field("IncomeIcon", &ReportPopup::IncomeIcon)
      .Field("TotalCostIcon", &ReportPopup::TotalCostIcon)
      .Field("ProfitIcon", &ReportPopup::ProfitIcon)
      .Field("CustomerFeedbacks", &ReportPopup::CustomerFeedbacks)
      .Field("CustomerFeedbackTxt_0", &ReportPopup::CustomerFeedbackTxt_0)
      .Field("CustomerFeedbackTxt_1", &ReportPopup::CustomerFeedbackTxt_1)
      .Field("CustomerFeedbackTxt_2", &ReportPopup::CustomerFeedbackTxt_2)
      .Field("StatusIcon", &ReportPopup::StatusIcon)
      .Field("_container", &ReportPopup::_container)
      .Field("_claimX2Btn", &ReportPopup::_claimX2Btn)
      .Property("EnableClosed", &ReportPopup::EnableClosed)
      .Method("ClaimX2", &ReportPopup::ClaimX2)
      .Method("CloseWithSound", &ReportPopup::CloseWithSound);
}

}  // namespace Mirou
