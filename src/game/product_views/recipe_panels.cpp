/*
 * Keeps the recipe held by ProductController and the widgets of the recipe screen in step. When a
 * controller raises its open event, ProductControllerView switches the panels, while that panel's
 * own view brings its widgets in line with the recipe. Input goes the other way: handlers turn
 * slider values and arrow presses into SetIngredient calls, and the cup view rewrites its names
 * when OnFormulaChanged arrives. The back and next handlers switch no panel themselves but call
 * the neighbouring controller, in the order drink, topping, cup, business. The subscriptions
 * behind all this are made in each view's OnSetup.
 */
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

// A panel left unassigned is skipped, so Show can still switch the others.
void SetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Callers pass a localization key, not display text; the lookup runs on each call, and an
// unassigned label is skipped.
void ShowName(const Ref<Label>& label, const std::string& key) {
  if (label) label->SetText(LocalizeManagerExtensions::GetLocalizeValue(key));
}

// Used by the back and next handlers; the cup, lid and straw arrows go straight to Step or StepLid
// and do not call it.
void Click() { GameSound::PlaySFX("sfx-btn-click", 1); }

// The cast drops the fraction, so 3.7 counts as 3, just as in the tea and sugar handlers, which
// cast the value they are given.
int SliderAmount(const Lumora::ValueSlider& slider) { return static_cast<int>(slider.value()); }

}  // namespace

// Runs when a panel opens, to carry the recipe's amount into a slider that may still show an older
// one. A null slider is skipped.
void SyncSlider(Lumora::ValueSlider* slider, ProductController& product, Ingredients ingredient) {
  if (!slider) return;
  const int amount = Recipes::Amount(product.MyFormula(), ingredient);
  // A matching slider ends here without a SetIngredient call: recipe 3 and slider 3 stop, recipe 3
  // and slider 0 go on.
  if (slider->value() == static_cast<float>(amount)) return;
  slider->SetValue(static_cast<float>(amount));
  // Reads the slider again instead of reusing amount, so the recipe ends up with what the slider
  // really holds after SetValue. Were a slider to keep 5 when given 7, the recipe would become 5.
  product.SetIngredient(ingredient, SliderAmount(*slider));
}

// Widget holders.

void ProductPanelConfig::Describe(TypeBuilder<ProductPanelConfig>& type) {
  // The registered names are strings separate from the member pointers, so renaming a member does
  // not rename its field, and the two must be kept matched by hand.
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
  // Besides its fields, this holder registers its three name setters as methods.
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
  // The product and the controllers reached through it are dereferenced unchecked, so they must
  // exist before setup runs.
  ProductController& product = *Data();
  Subscribe(product.DrinkController->OpenDrinkPanel, &ProductControllerView::Data_OpenDrinkPanel);
  Subscribe(product.ToppingController->OpenToppingPanel,
            &ProductControllerView::Data_OpenToppingPanel);
  Subscribe(product.CupController->OpenCupPanel, &ProductControllerView::Data_OpenCupPanel);
  Subscribe(product.BusinessController->OpenBusinessPanel,
            &ProductControllerView::Data_OpenBusinessPanel);
  // Starting a level and going back home both close the whole screen; one of the four open events
  // above brings it back.
  Subscribe(product.LevelController().OnStartLevel, &ProductControllerView::HideAll);
  Subscribe(product.LevelController().UIController->OnBackToHome, &ProductControllerView::HideAll);
}

// Sets every panel on each call, so no caller needs to know which one was showing before. Nothing
// here forces the flags to exclude each other; the callers pass at most one of the first four as
// true.
void ProductControllerView::Show(bool drink, bool topping, bool cup, bool business, bool preview) {
  if (!_productConfig) return;
  ProductPanelConfig& panels = *_productConfig;
  // Turned on whatever the flags are, because HideAll may have switched it off earlier.
  SetActive(panels.ProductPanel, true);
  SetActive(panels.DrinkPanel, drink);
  SetActive(panels.ToppingPanel, topping);
  SetActive(panels.CupPanel, cup);
  SetActive(panels.BussinessPanel, business);
  SetActive(panels.PreviewPanel, preview);
}

void ProductControllerView::HideAll() {
  // Must come before the next line: Show turns ProductPanel on, so the reverse order would leave
  // it active with all its panels off.
  Show(false, false, false, false, false);
  if (_productConfig) SetActive(_productConfig->ProductPanel, false);
}

void ProductControllerView::Describe(TypeBuilder<ProductControllerView>& type) {
  type.Base<Lumora::View<ProductController>>().Constructor<>().Field(
      "_productConfig", &ProductControllerView::_productConfig);
}

// The drink panel.

void DrinkControllerView::OnSetup() {
  // The config and its widgets are used without a null check, so all five must be assigned before
  // setup.
  DrinkPanelConfig& panel = *_drinkConfig;
  Subscribe(panel.BackButton->onClick, &DrinkControllerView::OnBack);
  Subscribe(panel.NextButton->onClick, &DrinkControllerView::OnNext);
  // Tea and sugar follow the slider while its value changes, whereas ice waits for the release
  // event: moving through 1, 2 and 3 to 4 changes the ice once, to 4.
  Subscribe(panel.TeaSlider->onValueChanged, &DrinkControllerView::OnTeaChanged);
  Subscribe(panel.SugarSlider->onValueChanged, &DrinkControllerView::OnSugarChanged);
  Subscribe(panel.IceSlider->OnReleaseSlider, &DrinkControllerView::OnIceReleased);
  Subscribe(Data()->OpenDrinkPanel, &DrinkControllerView::Data_OpenDrinkPanel);
}

// ProductControllerView listens to the same event to show the panel; this handler only lines the
// sliders up with the recipe.
void DrinkControllerView::Data_OpenDrinkPanel() {
  ProductController& product = Data()->ProductController();
  SyncSlider(_drinkConfig->TeaSlider.Get(), product, Ingredients::MilkTea);
  SyncSlider(_drinkConfig->SugarSlider.Get(), product, Ingredients::Sugar);
  SyncSlider(_drinkConfig->IceSlider.Get(), product, Ingredients::Ice);
}

void DrinkControllerView::OnBack() {
  Click();
  // ProductControllerView hides the screen on the OnBackToHome event of this same UIController.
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

// The release event brings no value, so the amount is read from the slider.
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
  Subscribe(panel.BackButton->onClick, &ToppingControllerView::OnBack);
  Subscribe(panel.NextButton->onClick, &ToppingControllerView::OnNext);
  // All three toppings change on release, like ice, and not while the slider moves.
  Subscribe(panel.MirouSlider->OnReleaseSlider, &ToppingControllerView::OnMirouReleased);
  Subscribe(panel.JellySlider->OnReleaseSlider, &ToppingControllerView::OnJellyReleased);
  Subscribe(panel.FruitSlider->OnReleaseSlider, &ToppingControllerView::OnFruitReleased);
  Subscribe(Data()->OpenToppingPanel, &ToppingControllerView::Data_OpenToppingPanel);
}

// Each slider is compared by itself, so only the ones that differ from the recipe are written.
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
  Subscribe(panel.BackButton->onClick, &CupControllerView::OnBack);
  Subscribe(panel.NextButton->onClick, &CupControllerView::OnNext);
  Subscribe(panel.NextCupBtn->onClick, &CupControllerView::NextCup);
  Subscribe(panel.PrevCupBtn->onClick, &CupControllerView::PrevCup);
  Subscribe(panel.NextCupLidBtn->onClick, &CupControllerView::NextLid);
  Subscribe(panel.PrevCupLidBtn->onClick, &CupControllerView::PrevLid);
  Subscribe(panel.NextStrawBtn->onClick, &CupControllerView::NextStraw);
  Subscribe(panel.PrevStrawBtn->onClick, &CupControllerView::PrevStraw);
  // The open event makes the view write the recipe's parts again, and the formula event below
  // makes it refresh the labels.
  Subscribe(Data()->OpenCupPanel, &CupControllerView::Data_OpenCupPanel);
  Subscribe(Data()->ProductController().OnFormulaChanged,
            &CupControllerView::Data_OnFormulaChanged);
}

// Writes the four parts back with the amounts they already have, without the equality test
// SyncSlider makes. This view fills its name labels only in Data_OnFormulaChanged, so the names
// depend on that event and not on this method directly.
void CupControllerView::Data_OpenCupPanel() {
  ProductController& product = Data()->ProductController();
  for (Ingredients part :
       {Ingredients::Cup, Ingredients::CupLids, Ingredients::CupLidBases, Ingredients::Straw})
    product.SetIngredient(part, Recipes::Amount(product.MyFormula(), part));
}

// Both arguments are ignored: a change to any ingredient, even sugar, refreshes all three names.
// The lid base has no label of its own.
void CupControllerView::Data_OnFormulaChanged(Ingredients, int) {
  CupController& cup = *Data();
  // A part without a visual keeps the name last shown, since the label is neither cleared nor
  // replaced.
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

// Works out the neighbouring index from the recipe, which holds the only copy of the selection,
// and stores nothing. The result is 0 to 3.
int CupControllerView::Stepped(Ingredients part, int step) const {
  const int index = Recipes::Amount(Data()->ProductController().MyFormula(), part);
  // In C++ the remainder of a negative number is not positive, hence the added 4. From 0 back by
  // one: -1 % 4 is -1, plus 4 is 3. From 3 on by one: 4 % 4 is 0, plus 4 is 4, and the last % 4
  // gives 0.
  return ((index + step) % 4 + 4) % 4;
}

// Sets no label here; the new name appears through Data_OnFormulaChanged.
void CupControllerView::Step(Ingredients part, int step) {
  Data()->ProductController().SetIngredient(part, Stepped(part, step));
}

void CupControllerView::StepLid(int step) {
  // Computed once, before either write. Calling Stepped again after the lid was stored would move
  // the base one step too far.
  const int index = Stepped(Ingredients::CupLids, step);
  Data()->ProductController().SetIngredient(Ingredients::CupLids, index);
  // The base's own old index plays no part, so a mismatch ends here: lid 3 with base 1, stepped by
  // 1, gives 0 for both.
  Data()->ProductController().SetIngredient(Ingredients::CupLidBases, index);
}

void CupControllerView::Describe(TypeBuilder<CupControllerView>& type) {
  type.Base<Lumora::View<CupController>>().Constructor<>().Field("_cupConfig",
                                                                 &CupControllerView::_cupConfig);
}

}  // namespace Mirou
