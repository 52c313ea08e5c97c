/*
 * Shows the coin balance and the day number on the top bar. The panel component only writes to its
 * labels, while two views over the UI controller decide when: each fills its figure in OnSetup and
 * then follows signals. Money has two paths, a stored balance that sets the figure and a visual
 * amount that is merely added to it, so the stored balance has the last word.
 */
#include "game/screens/topbar.h"

#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/data/value_cso.h"
#include "framework/core/widgets/scene_object_extension.h"
#include "framework/core/widgets/sliding_value.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/day/level_controller.h"
#include "game/day/map_controller.h"
#include "game/screens/home_ui_view.h"

using namespace Engine;

namespace Mirou {

void UIControllerView::Describe(TypeBuilder<UIControllerView>& type) {
  type.Base<Lumora::View<UIController>>().Constructor<>();
}

void TopbarPanelConfig::SetMoney(double money) {
  if (!MoneyTxt) return;
  // The format and the amount are given again on each call, so the figure does not depend on an
  // earlier setup; the amount takes the place of {0}.
  MoneyTxt->Initialize(money, "{0} $");
  MoneyTxt->SetValue(money);
}

void TopbarPanelConfig::AddMoney(double amount) {
  if (MoneyTxt) MoneyTxt->AddValue(amount);
}

void TopbarPanelConfig::SetDay(int day) {
  if (!DayTxt) return;
  // Everything under the label's object is destroyed before the text is set, so nothing that must
  // last may be parented there.
  Lumora::SceneObjectExtension::DestroyAllChildren(DayTxt->Owner());
  // The format is looked up by key on each call, which is why calling SetDay again is enough after
  // a language change. A text of "Day {0}" with day 3 gives "Day 3".
  DayTxt->SetText(Format(LocalizeManagerExtensions::GetLocalizeValue(_dayKey), day));
}

void TopbarPanelConfig::Describe(TypeBuilder<TopbarPanelConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_dayKey", &TopbarPanelConfig::_dayKey)
      .Field("SettingBtn", &TopbarPanelConfig::SettingBtn)
      .Field("MoneyTxt", &TopbarPanelConfig::MoneyTxt)
      .Field("DayTxt", &TopbarPanelConfig::DayTxt)
      .Method("SetMoney", &TopbarPanelConfig::SetMoney)
      .Method("AddMoney", &TopbarPanelConfig::AddMoney)
      .Method("SetDay", &TopbarPanelConfig::SetDay);
}

void CurrencyView::OnSetup() {
  if (_topbarPanelConfig)
    _topbarPanelConfig->SetMoney(CurrencyExtensions::GetValue(CurrencyType::Coin));
  _coin = &CurrencyExtensions::GetCurrency(CurrencyType::Coin);
  Subscribe(_coin->OnValueChanged, &CurrencyView::Coin_OnValueChanged);
  Subscribe(Data()->OnSetCurrencyVisual, &CurrencyView::Data_OnSetCurrencyVisual);
}

void CurrencyView::OnTeardown() {
  _coin = nullptr;
  View::OnTeardown();
}

// The changed value passed in is ignored and the balance is read again, so the handler gives the
// same result however often it runs. The panel checks are separate, so either panel may be
// missing.
void CurrencyView::Coin_OnValueChanged(Lumora::Composition::ValueCSOBase*) {
  if (_homePanelConfig && _homePanelConfig->_upgradeNoti)
    _homePanelConfig->_upgradeNoti->SetActive(LevelUtils::CanUpgrade());
  if (_topbarPanelConfig)
    _topbarPanelConfig->SetMoney(CurrencyExtensions::GetValue(CurrencyType::Coin));
}

// Moves the figure without touching the stored coins. With 100 stored, a value of 20 takes the
// figure to 120; the next balance change sets it to whatever is stored then.
void CurrencyView::Data_OnSetCurrencyVisual(double value) {
  if (_topbarPanelConfig && _topbarPanelConfig->MoneyTxt)
    _topbarPanelConfig->MoneyTxt->AddValue(value);
}

void CurrencyView::Describe(TypeBuilder<CurrencyView>& type) {
  type.Base<Lumora::View<UIController>>()
      .Constructor<>()
      .Field("_topbarPanelConfig", &CurrencyView::_topbarPanelConfig)
      .Field("_homePanelConfig", &CurrencyView::_homePanelConfig)
      .Method("Data_OnSetCurrencyVisual", &CurrencyView::Data_OnSetCurrencyVisual);
}

// The first number comes from the level's own reports; later ones come from LevelUtils. All three
// signals share one handler, since each only needs the label written again.
void DailyCountView::OnSetup() {
  LevelController& level = Data()->LevelController();
  if (_topbarPanelConfig) _topbarPanelConfig->SetDay(level.LevelManager()->Reports->CurrentDay());
  Subscribe(Data()->OnBackToHome, &DailyCountView::Data_OnBackToHome);
  Subscribe(level.MapController->OnMapChanged, &DailyCountView::Data_OnBackToHome);
  Subscribe(LocalizeManagerExtensions::OnLanguageChanged(), &DailyCountView::Data_OnBackToHome);
}

void DailyCountView::Data_OnBackToHome() {
  if (_topbarPanelConfig) _topbarPanelConfig->SetDay(LevelUtils::LevelDay());
}

void DailyCountView::Describe(TypeBuilder<DailyCountView>& type) {
  type.Base<Lumora::View<UIController>>()
      .Constructor<>()
      .Field("_topbarPanelConfig", &DailyCountView::_topbarPanelConfig)
      .Method("Data_OnBackToHome", &DailyCountView::Data_OnBackToHome);
}

}  // namespace Mirou
