/*
 * Connects the business panel to the price and restock held by BusinessController. A button press
 * runs a handler of the view, which changes the data and then writes the affected labels through
 * BusinessPanelConfig; the labels do not follow the data by themselves, so each change needs its
 * Show call. Opening the panel fills all five labels, and StartBusiness fixes the day's debt
 * before it starts the level.
 */
#include "game/product_views/business_panel.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/base/random.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/holdable_button.h"
#include "framework/core/widgets/message_receiver.h"
#include "game/data/currency.h"
#include "game/data/game_sound.h"
#include "game/data/localization.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"
#include "game/day/ui_controller.h"

using namespace Engine;

namespace Mirou {

namespace {

// Swells the label to 1.1 in 0.2 seconds and brings it back in another 0.2. The way back aims at a
// fixed 1.0 and not at the scale found at the start, so the labels must rest at scale 1; in
// return, a pop begun in the middle of another still heads back to 1.0.
void Pop(const Ref<Label>& label) {
  if (!label) return;
  Transform& t = label->GetTransform();
  // The completion runs 0.2 seconds later, so it keeps its own reference and tests it again.
  Ref<Label> target = label;
  Tweens::Scale(t, 1.1f, 0.2f).SetEase(Ease::OutSine).SetLink(label->Owner()).OnComplete([target] {
    if (target)
      Tweens::Scale(target->GetTransform(), 1.0f, 0.2f)
          .SetEase(Ease::InSine)
          .SetLink(target->Owner());
  });
}

// Shared by the four labels that show a bare whole number; one that is not assigned is skipped.
void Show(const Ref<Label>& label, int value, bool pop) {
  if (!label) return;
  label->SetText(std::to_string(value));
  if (pop) Pop(label);
}

}  // namespace

void BusinessPanelConfig::SetProfitPerCupTxt(int value) { Show(ProfitPerCupTxt, value, true); }
void BusinessPanelConfig::SetRestockTxt(int value) { Show(RestockTxt, value, true); }
void BusinessPanelConfig::SetPricePerCupTxt(int value) { Show(PricePerCupTxt, value, true); }
// No pop here: the restock and price buttons leave the cost of a cup as it is, and this label is
// written only when the panel opens.
void BusinessPanelConfig::SetCostPerCupTxt(int value) { Show(CostPerCupTxt, value, false); }

void BusinessPanelConfig::SetTotalCostTxt(double totalCost) {
  if (!TotalCostTxt) return;
  // The localized word stays outside the colour tags, so only the amount is coloured.
  TotalCostTxt->SetText(Format("{0}: <color=#569E21>{1}</color>",
                               LocalizeManagerExtensions::GetLocalizeValue("total-cost"),
                               totalCost));
}

void BusinessPanelConfig::Describe(TypeBuilder<BusinessPanelConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("StartBusinessBtn", &BusinessPanelConfig::StartBusinessBtn)
      .Field("BackBtn", &BusinessPanelConfig::BackBtn)
      .Field("UpPriceBtn", &BusinessPanelConfig::UpPriceBtn)
      .Field("DownPriceBtn", &BusinessPanelConfig::DownPriceBtn)
      .Field("UpRestockBtn", &BusinessPanelConfig::UpRestockBtn)
      .Field("DownRestockBtn", &BusinessPanelConfig::DownRestockBtn)
      .Field("CostPerCupTxt", &BusinessPanelConfig::CostPerCupTxt)
      .Field("ProfitPerCupTxt", &BusinessPanelConfig::ProfitPerCupTxt)
      .Field("PricePerCupTxt", &BusinessPanelConfig::PricePerCupTxt)
      .Field("RestockTxt", &BusinessPanelConfig::RestockTxt)
      .Field("TotalCostTxt", &BusinessPanelConfig::TotalCostTxt);
}

// The view.

void BusinessControllerView::OnSetup() {
  // The config and its six buttons are used without a test and must be assigned before setup; the
  // labels may be missing, since their setters check.
  BusinessPanelConfig& panel = *_businessConfig;
  Subscribe(panel.StartBusinessBtn->onClick, &BusinessControllerView::StartBusiness);
  Subscribe(panel.BackBtn->onClick, &BusinessControllerView::OpenBack);
  // The four adjusting buttons send click and hold to the same handler, so each hold event makes
  // one full step, with its sound and label update. Start and back take single clicks only.
  Subscribe(panel.UpRestockBtn->onClick, &BusinessControllerView::UpRestock);
  Subscribe(panel.UpRestockBtn->onHold, &BusinessControllerView::UpRestock);
  Subscribe(panel.DownRestockBtn->onClick, &BusinessControllerView::ReduceRestock);
  Subscribe(panel.DownRestockBtn->onHold, &BusinessControllerView::ReduceRestock);
  Subscribe(panel.UpPriceBtn->onClick, &BusinessControllerView::UpPrice);
  Subscribe(panel.UpPriceBtn->onHold, &BusinessControllerView::UpPrice);
  Subscribe(panel.DownPriceBtn->onClick, &BusinessControllerView::DownPrice);
  Subscribe(panel.DownPriceBtn->onHold, &BusinessControllerView::DownPrice);
  Subscribe(Data()->OpenBusinessPanel, &BusinessControllerView::Data_OpenBusinessPanel);
}

// The total depends on the restock, so both labels are written together: 40 cups at a cost of 12
// show 40 and 480.
void BusinessControllerView::ShowRestock() {
  _businessConfig->SetRestockTxt(Data()->Restock);
  _businessConfig->SetTotalCostTxt(Data()->Restock * Data()->ProductController().CostPerUnit());
}

// Writes the profit along with the price, as it moves whenever the price does.
void BusinessControllerView::ShowPrice() {
  _businessConfig->SetPricePerCupTxt(Data()->PricePerCup);
  _businessConfig->SetProfitPerCupTxt(Data()->ProfitPerCup());
}

// The four step handlers share one pattern: sound, change, labels. The change must come before the
// labels, which read the values back from the data. Any limits on a step belong to
// BusinessController; if the value did not move, the label shows the same number again.
void BusinessControllerView::UpRestock() {
  GameSound::PlaySFX("sfx-btn-click", 1);
  Data()->AddRestock();
  ShowRestock();
}

void BusinessControllerView::ReduceRestock() {
  GameSound::PlaySFX("sfx-btn-click", 1);
  Data()->ReduceRestock();
  ShowRestock();
}

void BusinessControllerView::UpPrice() {
  GameSound::PlaySFX("sfx-btn-click", 1);
  Data()->AddPricePerCup();
  ShowPrice();
}

void BusinessControllerView::DownPrice() {
  GameSound::PlaySFX("sfx-btn-click", 1);
  Data()->ReducePricePerCup();
  ShowPrice();
}

// Going back means asking the topping controller to open its own panel; the price and restock stay
// as set.
void BusinessControllerView::OpenBack() {
  Data()->ProductController().ToppingController->InvokeOpenToppingPanel();
}

// Rewrites every label, because the recipe, and with it the cost of a cup, may have changed since
// the panel was last shown.
void BusinessControllerView::Data_OpenBusinessPanel() {
  BusinessController& business = *Data();
  // Read once, so the cost label and the total agree.
  const int cost = business.ProductController().CostPerUnit();
  _businessConfig->SetProfitPerCupTxt(business.ProfitPerCup());
  _businessConfig->SetCostPerCupTxt(cost);
  _businessConfig->SetRestockTxt(business.Restock);
  _businessConfig->SetPricePerCupTxt(business.PricePerCup);
  _businessConfig->SetTotalCostTxt(business.Restock * cost);
}

void BusinessControllerView::StartBusiness() {
  BusinessController& business = *Data();
  // A day cannot start with no stock: the player gets a message, and neither the debt nor the
  // level is touched.
  if (business.Restock == 0)
    return BusinessController::Refuse("business-zero", Lumora::MessageReceiver::FloatingMessage2);
  // Must come before the rest, as DebtPrice is read below to show the change in currency.
  business.SetDebtPrice();
  LevelController& level = business.ProductController().LevelController();
  level.InvokeStartLevel();
  // Negated because the debt is money going out: a debt of 480 is passed as -480.
  level.UIController->InvokeSetCurrencyVisual(-business.DebtPrice);
  Log::Info("StartBusiness");
  GameSound::PlaySFX("sfx-btn-startday", 1);
  // Picks one of the numbered day tracks at random for each day started.
  GameSound::PlayMusic(Format("sfx_bgm_play_{0}", Random::Range(1, 6)), 1, true);
}

void BusinessControllerView::Describe(TypeBuilder<BusinessControllerView>& type) {
  type.Base<Lumora::View<BusinessController>>()
      .Constructor<>()
      .Field("_businessConfig", &BusinessControllerView::_businessConfig)
      .Method("StartBusiness", &BusinessControllerView::StartBusiness)
      .Method("OpenBack", &BusinessControllerView::OpenBack)
      .Method("UpRestock", &BusinessControllerView::UpRestock)
      .Method("ReduceRestock", &BusinessControllerView::ReduceRestock)
      .Method("UpPrice", &BusinessControllerView::UpPrice)
      .Method("DownPrice", &BusinessControllerView::DownPrice);
}

}  // namespace Mirou
