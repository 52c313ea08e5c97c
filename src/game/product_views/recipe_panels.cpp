#include "game/product_views/recipe_panels.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/value_slider.h"
#include "game/data/catalogues.h"
#include "game/data/game_sound.h"
#include "game/data/localization.h"
#include "game/day/business_controller.h"
#include "game/day/level_controller.h"
#include "game/day/ui_controller.h"

using namespace Engine;

namespace Mirou {

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void ShowName(const Ref<Label>& label, const std::string& key) {
  if (label) label->SetText(LocalizeManagerExtensions::GetLocalizeValue(key));
}

void Click() { GameSound::PlaySFX("sfx-btn-click", 1); }

int SliderAmount(const Lumora::ValueSlider& slider) { return static_cast<int>(slider.value()); }

}  // namespace

void SyncSlider(Lumora::ValueSlider* slider, ProductController& product, Ingredients ingredient) {
  if (!slider) return;
  const int amount = Recipes::Amount(product.MyFormula(), ingredient);
  if (slider->value() == static_cast<float>(amount)) return;
  slider->SetValue(static_cast<float>(amount));
  product.SetIngredient(ingredient, SliderAmount(*slider));
}

// Widget holders.

void ProductPanelConfig::Describe(TypeBuilder<ProductPanelConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("ProductPanel", &ProductPanelConfig::ProductPanel)
      .Field("DrinkPanel", &ProductPanelConfig::DrinkPanel)
      .Field("ToppingPanel", &ProductPanelConfig::ToppingPanel)
      .Field("CupPanel", &ProductPanelConfig::CupPanel)
      .Field("BussinessPanel", &ProductPanelConfig::BussinessPanel)
      .Field("PreviewPanel", &ProductPanelConfig::PreviewPanel);
}

void DrinkPanelConfig::Describe(TypeBuilder<DrinkPanelConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("BackButton", &DrinkPanelConfig::BackButton)
      .Field("NextButton", &DrinkPanelConfig::NextButton)
      .Field("TeaSlider", &DrinkPanelConfig::TeaSlider)
      .Field("SugarSlider", &DrinkPanelConfig::SugarSlider)
      .Field("IceSlider", &DrinkPanelConfig::IceSlider);
}

void ToppingPanelConfig::Describe(TypeBuilder<ToppingPanelConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("BackButton", &ToppingPanelConfig::BackButton)
      .Field("NextButton", &ToppingPanelConfig::NextButton)
      .Field("MirouSlider", &ToppingPanelConfig::MirouSlider)
      .Field("JellySlider", &ToppingPanelConfig::JellySlider)
      .Field("FruitSlider", &ToppingPanelConfig::FruitSlider);
}

void CupPanelConfig::SetCupName(const std::string& key) { ShowName(CupTxt, key); }
void CupPanelConfig::SetCupLidName(const std::string& key) { ShowName(CupLidTxt, key); }
void CupPanelConfig::SetStrawName(const std::string& key) { ShowName(StrawTxt, key); }

void CupPanelConfig::Describe(TypeBuilder<CupPanelConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("BackButton", &CupPanelConfig::BackButton)
      .Field("NextButton", &CupPanelConfig::NextButton)
      .Field("NextCupBtn", &CupPanelConfig::NextCupBtn)
      .Field("PrevCupBtn", &CupPanelConfig::PrevCupBtn)
      .Field("NextCupLidBtn", &CupPanelConfig::NextCupLidBtn)
      .Field("PrevCupLidBtn", &CupPanelConfig::PrevCupLidBtn)
      .Field("NextStrawBtn", &CupPanelConfig::NextStrawBtn)
      .Field("PrevStrawBtn", &CupPanelConfig::PrevStrawBtn)
      .Field("CupTxt", &CupPanelConfig::CupTxt)
      .Field("CupLidTxt", &CupPanelConfig::CupLidTxt)
      .Field("StrawTxt", &CupPanelConfig::StrawTxt)
      .Method("SetCupName", &CupPanelConfig::SetCupName)
      .Method("SetCupLidName", &CupPanelConfig::SetCupLidName)
      .Method("SetStrawName", &CupPanelConfig::SetStrawName);
}

// Which panel shows.

void ProductControllerView::OnSetup() {
  ProductController& product = *Data();
  product.DrinkController->OpenDrinkPanel.Add(this, &ProductControllerView::Data_OpenDrinkPanel);
  product.ToppingController->OpenToppingPanel.Add(this,
                                                  &ProductControllerView::Data_OpenToppingPanel);
  product.CupController->OpenCupPanel.Add(this, &ProductControllerView::Data_OpenCupPanel);
  product.BusinessController->OpenBusinessPanel.Add(this,
                                                    &ProductControllerView::Data_OpenBusinessPanel);
  product.LevelController().OnStartLevel.Add(this, &ProductControllerView::HideAll);
  product.LevelController().UIController->OnBackToHome.Add(this, &ProductControllerView::HideAll);
}

void ProductControllerView::OnTeardown() {
  ProductController& product = *Data();
  product.DrinkController->OpenDrinkPanel.Remove(this, &ProductControllerView::Data_OpenDrinkPanel);
  product.ToppingController->OpenToppingPanel.Remove(this,
                                                     &ProductControllerView::Data_OpenToppingPanel);
  product.CupController->OpenCupPanel.Remove(this, &ProductControllerView::Data_OpenCupPanel);
  product.BusinessController->OpenBusinessPanel.Remove(
      this, &ProductControllerView::Data_OpenBusinessPanel);
  product.LevelController().OnStartLevel.Remove(this, &ProductControllerView::HideAll);
  product.LevelController().UIController->OnBackToHome.Remove(this,
                                                              &ProductControllerView::HideAll);
  View::OnTeardown();
}

void ProductControllerView::Show(bool drink, bool topping, bool cup, bool business, bool preview) {
  if (!_productConfig) return;
  ProductPanelConfig& panels = *_productConfig;
  SetActive(panels.ProductPanel, true);
  SetActive(panels.DrinkPanel, drink);
  SetActive(panels.ToppingPanel, topping);
  SetActive(panels.CupPanel, cup);
  SetActive(panels.BussinessPanel, business);
  SetActive(panels.PreviewPanel, preview);
}

void ProductControllerView::HideAll() {
  Show(false, false, false, false, false);
  if (_productConfig) SetActive(_productConfig->ProductPanel, false);
}

void ProductControllerView::Describe(TypeBuilder<ProductControllerView>& type) {
  type.Base<Lumora::View<ProductController>>().Constructor<>().Field(
      "_productConfig", &ProductControllerView::_productConfig);
}

// The drink panel.

void DrinkControllerView::OnSetup() {
  DrinkPanelConfig& panel = *_drinkConfig;
  panel.BackButton->onClick.Add(this, &DrinkControllerView::OnBack);
  panel.NextButton->onClick.Add(this, &DrinkControllerView::OnNext);
  panel.TeaSlider->onValueChanged.Add(this, &DrinkControllerView::OnTeaChanged);
  panel.SugarSlider->onValueChanged.Add(this, &DrinkControllerView::OnSugarChanged);
  panel.IceSlider->OnReleaseSlider.Add(this, &DrinkControllerView::OnIceReleased);
  Data()->OpenDrinkPanel.Add(this, &DrinkControllerView::Data_OpenDrinkPanel);
}

void DrinkControllerView::OnTeardown() {
  DrinkPanelConfig& panel = *_drinkConfig;
  panel.BackButton->onClick.RemoveAll(this);
  panel.NextButton->onClick.RemoveAll(this);
  panel.TeaSlider->onValueChanged.RemoveAll(this);
  panel.SugarSlider->onValueChanged.RemoveAll(this);
  panel.IceSlider->OnReleaseSlider.Remove(this, &DrinkControllerView::OnIceReleased);
  Data()->OpenDrinkPanel.Remove(this, &DrinkControllerView::Data_OpenDrinkPanel);
  View::OnTeardown();
}

void DrinkControllerView::Data_OpenDrinkPanel() {
  ProductController& product = Data()->ProductController();
  SyncSlider(_drinkConfig->TeaSlider.Get(), product, Ingredients::MilkTea);
  SyncSlider(_drinkConfig->SugarSlider.Get(), product, Ingredients::Sugar);
  SyncSlider(_drinkConfig->IceSlider.Get(), product, Ingredients::Ice);
}

void DrinkControllerView::OnBack() {
  Click();
  Data()->ProductController().LevelController().UIController->InvokeBackToHome();
}

void DrinkControllerView::OnNext() {
  Click();
  Data()->ProductController().ToppingController->InvokeOpenToppingPanel();
}

void DrinkControllerView::OnTeaChanged(float value) {
  GameSound::PlaySFX("sfx-drink", 0.5f);
  Data()->ProductController().SetIngredient(Ingredients::MilkTea, static_cast<int>(value));
}

void DrinkControllerView::OnSugarChanged(float value) {
  GameSound::PlaySFX("sfx-drink", 0.5f);
  Data()->ProductController().SetIngredient(Ingredients::Sugar, static_cast<int>(value));
}

void DrinkControllerView::OnIceReleased() {
  Data()->ProductController().SetIngredient(Ingredients::Ice,
                                            SliderAmount(*_drinkConfig->IceSlider));
}

void DrinkControllerView::Describe(TypeBuilder<DrinkControllerView>& type) {
  type.Base<Lumora::View<DrinkController>>().Constructor<>().Field(
      "_drinkConfig", &DrinkControllerView::_drinkConfig);
}

// The topping panel.

void ToppingControllerView::OnSetup() {
  ToppingPanelConfig& panel = *_toppingConfig;
  panel.BackButton->onClick.Add(this, &ToppingControllerView::OnBack);
  panel.NextButton->onClick.Add(this, &ToppingControllerView::OnNext);
  panel.MirouSlider->OnReleaseSlider.Add(this, &ToppingControllerView::OnMirouReleased);
  panel.JellySlider->OnReleaseSlider.Add(this, &ToppingControllerView::OnJellyReleased);
  panel.FruitSlider->OnReleaseSlider.Add(this, &ToppingControllerView::OnFruitReleased);
  Data()->OpenToppingPanel.Add(this, &ToppingControllerView::Data_OpenToppingPanel);
}

void ToppingControllerView::OnTeardown() {
  ToppingPanelConfig& panel = *_toppingConfig;
  panel.BackButton->onClick.RemoveAll(this);
  panel.NextButton->onClick.RemoveAll(this);
  panel.MirouSlider->OnReleaseSlider.Remove(this, &ToppingControllerView::OnMirouReleased);
  panel.JellySlider->OnReleaseSlider.Remove(this, &ToppingControllerView::OnJellyReleased);
  panel.FruitSlider->OnReleaseSlider.Remove(this, &ToppingControllerView::OnFruitReleased);
  Data()->OpenToppingPanel.Remove(this, &ToppingControllerView::Data_OpenToppingPanel);
  View::OnTeardown();
}

void ToppingControllerView::Data_OpenToppingPanel() {
  ProductController& product = Data()->ProductController();
  SyncSlider(_toppingConfig->MirouSlider.Get(), product, Ingredients::Mirou);
  SyncSlider(_toppingConfig->JellySlider.Get(), product, Ingredients::Jelly);
  SyncSlider(_toppingConfig->FruitSlider.Get(), product, Ingredients::Fruit);
}

void ToppingControllerView::OnBack() {
  Click();
  Data()->ProductController().DrinkController->InvokeOpenDrinkPanel();
}

void ToppingControllerView::OnNext() {
  Click();
  Data()->ProductController().CupController->InvokeOpenCupPanel();
}

void ToppingControllerView::OnMirouReleased() {
  Data()->ProductController().SetIngredient(Ingredients::Mirou,
                                            SliderAmount(*_toppingConfig->MirouSlider));
}

void ToppingControllerView::OnJellyReleased() {
  Data()->ProductController().SetIngredient(Ingredients::Jelly,
                                            SliderAmount(*_toppingConfig->JellySlider));
}

void ToppingControllerView::OnFruitReleased() {
  Data()->ProductController().SetIngredient(Ingredients::Fruit,
                                            SliderAmount(*_toppingConfig->FruitSlider));
}

void ToppingControllerView::Describe(TypeBuilder<ToppingControllerView>& type) {
  type.Base<Lumora::View<ToppingController>>().Constructor<>().Field(
      "_toppingConfig", &ToppingControllerView::_toppingConfig);
}

// The cup panel.

void CupControllerView::OnSetup() {
  CupPanelConfig& panel = *_cupConfig;
  panel.BackButton->onClick.Add(this, &CupControllerView::OnBack);
  panel.NextButton->onClick.Add(this, &CupControllerView::OnNext);
  panel.NextCupBtn->onClick.Add(this, &CupControllerView::NextCup);
  panel.PrevCupBtn->onClick.Add(this, &CupControllerView::PrevCup);
  panel.NextCupLidBtn->onClick.Add(this, &CupControllerView::NextLid);
  panel.PrevCupLidBtn->onClick.Add(this, &CupControllerView::PrevLid);
  panel.NextStrawBtn->onClick.Add(this, &CupControllerView::NextStraw);
  panel.PrevStrawBtn->onClick.Add(this, &CupControllerView::PrevStraw);
  Data()->OpenCupPanel.Add(this, &CupControllerView::Data_OpenCupPanel);
  Data()->ProductController().OnFormulaChanged.Add(this, &CupControllerView::Data_OnFormulaChanged);
}

void CupControllerView::OnTeardown() {
  CupPanelConfig& panel = *_cupConfig;
  for (Button* button :
       {panel.BackButton.Get(), panel.NextButton.Get(), panel.NextCupBtn.Get(),
        panel.PrevCupBtn.Get(), panel.NextCupLidBtn.Get(), panel.PrevCupLidBtn.Get(),
        panel.NextStrawBtn.Get(), panel.PrevStrawBtn.Get()})
    button->onClick.RemoveAll(this);
  Data()->OpenCupPanel.Remove(this, &CupControllerView::Data_OpenCupPanel);
  Data()->ProductController().OnFormulaChanged.Remove(this,
                                                      &CupControllerView::Data_OnFormulaChanged);
  View::OnTeardown();
}

void CupControllerView::Data_OpenCupPanel() {
  ProductController& product = Data()->ProductController();
  for (Ingredients part :
       {Ingredients::Cup, Ingredients::CupLids, Ingredients::CupLidBases, Ingredients::Straw})
    product.SetIngredient(part, Recipes::Amount(product.MyFormula(), part));
}

void CupControllerView::Data_OnFormulaChanged(Ingredients, int) {
  CupController& cup = *Data();
  if (VisualSO* v = cup.CupVisual()) _cupConfig->SetCupName(v->Name);
  if (VisualSO* v = cup.CupLidVisual()) _cupConfig->SetCupLidName(v->Name);
  if (VisualSO* v = cup.StrawVisual()) _cupConfig->SetStrawName(v->Name);
}

void CupControllerView::OnBack() {
  Click();
  Data()->ProductController().ToppingController->InvokeOpenToppingPanel();
}

void CupControllerView::OnNext() {
  Click();
  Data()->ProductController().BusinessController->InvokeOpenBusinessPanel();
}

int CupControllerView::Stepped(Ingredients part, int step) const {
  const int index = Recipes::Amount(Data()->ProductController().MyFormula(), part);
  return ((index + step) % 4 + 4) % 4;
}

void CupControllerView::Step(Ingredients part, int step) {
  Data()->ProductController().SetIngredient(part, Stepped(part, step));
}

void CupControllerView::StepLid(int step) {
  const int index = Stepped(Ingredients::CupLids, step);
  Data()->ProductController().SetIngredient(Ingredients::CupLids, index);
  Data()->ProductController().SetIngredient(Ingredients::CupLidBases, index);
}

void CupControllerView::Describe(TypeBuilder<CupControllerView>& type) {
  type.Base<Lumora::View<CupController>>().Constructor<>().Field("_cupConfig",
                                                                 &CupControllerView::_cupConfig);
}

}  // namespace Mirou
