/*
 * Declares two kinds of class that work in pairs: components that only hold references to a
 * panel's widgets, and views that subscribe to those widgets and to a controller's events. A view
 * reaches its widgets through its config reference and the recipe through Data(), and keeps no
 * copy of the chosen amounts. ProductControllerView alone decides which panel is visible; the
 * other three views handle what happens inside their own panel.
 */
#pragma once
// The recipe screen: one panel at a time of drink, toppings, cup and business, with the drink
// preview beside the first three. The panels' views turn slider moves and button presses into
// recipe changes.

#include <string>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/views/typed_view.h"
#include "game/data/game_enums.h"
#include "game/day/product_controller.h"

namespace Engine {
class Button;
class Label;
class SceneObject;
}  // namespace Engine
namespace Lumora {
class ValueSlider;
}  // namespace Lumora

namespace Mirou {

// Any of these references may be empty; the switching code skips it.
class ProductPanelConfig : public Engine::Component {
 public:
  // On whenever a panel is opened and off only through HideAll.
  Engine::Ref<Engine::SceneObject> ProductPanel;
  Engine::Ref<Engine::SceneObject> DrinkPanel;
  Engine::Ref<Engine::SceneObject> ToppingPanel;
  Engine::Ref<Engine::SceneObject> CupPanel;
  Engine::Ref<Engine::SceneObject> BussinessPanel;
  // Shown with the drink, topping and cup panels and hidden with the business panel.
  Engine::Ref<Engine::SceneObject> PreviewPanel;

  static void Describe(Engine::TypeBuilder<ProductPanelConfig>& type);
};

// All five widgets are required, because DrinkControllerView subscribes to them without a null
// check.
class DrinkPanelConfig : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> BackButton;
  Engine::Ref<Engine::Button> NextButton;
  Engine::Ref<Lumora::ValueSlider> TeaSlider;
  Engine::Ref<Lumora::ValueSlider> SugarSlider;
  Engine::Ref<Lumora::ValueSlider> IceSlider;

  static void Describe(Engine::TypeBuilder<DrinkPanelConfig>& type);
};

// The buttons and sliders must all be assigned before ToppingControllerView is set up.
class ToppingPanelConfig : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> BackButton;
  Engine::Ref<Engine::Button> NextButton;
  Engine::Ref<Lumora::ValueSlider> MirouSlider;
  Engine::Ref<Lumora::ValueSlider> JellySlider;
  Engine::Ref<Lumora::ValueSlider> FruitSlider;

  static void Describe(Engine::TypeBuilder<ToppingPanelConfig>& type);
};

// The eight buttons are required, while the three labels may be empty, in which case the name is
// simply not shown.
class CupPanelConfig : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> BackButton;
  Engine::Ref<Engine::Button> NextButton;
  Engine::Ref<Engine::Button> NextCupBtn;
  Engine::Ref<Engine::Button> PrevCupBtn;
  Engine::Ref<Engine::Button> NextCupLidBtn;
  Engine::Ref<Engine::Button> PrevCupLidBtn;
  Engine::Ref<Engine::Button> NextStrawBtn;
  Engine::Ref<Engine::Button> PrevStrawBtn;
  Engine::Ref<Engine::Label> CupTxt;
  Engine::Ref<Engine::Label> CupLidTxt;
  Engine::Ref<Engine::Label> StrawTxt;

  // Like the two setters below, takes a localization key and shows the text found for it.
  void SetCupName(const std::string& key);
  void SetCupLidName(const std::string& key);
  void SetStrawName(const std::string& key);

  static void Describe(Engine::TypeBuilder<CupPanelConfig>& type);
};

class ProductControllerView : public Lumora::View<ProductController> {
 public:
  // May be empty: Show and HideAll then do nothing.
  Engine::Ref<ProductPanelConfig> _productConfig;

  static void Describe(Engine::TypeBuilder<ProductControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  void Show(bool drink, bool topping, bool cup, bool business, bool preview);
  // The flags stand for drink, topping, cup, business and preview, in that order, so this shows
  // the drink panel with the preview.
  void Data_OpenDrinkPanel() { Show(true, false, false, false, true); }
  void Data_OpenToppingPanel() { Show(false, true, false, false, true); }
  void Data_OpenCupPanel() { Show(false, false, true, false, true); }
  void Data_OpenBusinessPanel() { Show(false, false, false, true, false); }
  void HideAll();
};

class DrinkControllerView : public Lumora::View<DrinkController> {
 public:
  // Must be set before OnSetup, which dereferences it at once.
  Engine::Ref<DrinkPanelConfig> _drinkConfig;

  static void Describe(Engine::TypeBuilder<DrinkControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  void Data_OpenDrinkPanel();
  void OnBack();
  void OnNext();
  // Receives the slider's raw value and drops its fraction before storing it, so 2.9 is stored as
  // 2.
  void OnTeaChanged(float value);
  void OnSugarChanged(float value);
  void OnIceReleased();
};

class ToppingControllerView : public Lumora::View<ToppingController> {
 public:
  Engine::Ref<ToppingPanelConfig> _toppingConfig;

  static void Describe(Engine::TypeBuilder<ToppingControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  void Data_OpenToppingPanel();
  void OnBack();
  void OnNext();
  // The three release handlers differ only in the slider they read and the ingredient they set.
  void OnMirouReleased();
  void OnJellyReleased();
  void OnFruitReleased();
};

// Steps through cups, lids and straws by index instead of by slider, always starting from the
// index in the recipe.
class CupControllerView : public Lumora::View<CupController> {
 public:
  Engine::Ref<CupPanelConfig> _cupConfig;

  static void Describe(Engine::TypeBuilder<CupControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  void Data_OpenCupPanel();
  // Called for every ingredient, not just the parts chosen on this panel.
  void Data_OnFormulaChanged(Ingredients ingredient, int value);
  void OnBack();
  void OnNext();
  void NextCup() { Step(Ingredients::Cup, 1); }
  void PrevCup() { Step(Ingredients::Cup, -1); }
  void NextStraw() { Step(Ingredients::Straw, 1); }
  void PrevStraw() { Step(Ingredients::Straw, -1); }
  // Lids go through StepLid and not Step, since two recipe entries have to change together.
  void NextLid() { StepLid(1); }
  void PrevLid() { StepLid(-1); }
  // Four choices, wrapping at both ends.
  int Stepped(Ingredients part, int step) const;
  void Step(Ingredients part, int step);
  // The lid's base always follows the lid.
  void StepLid(int step);
};

// The slider's amount of a recipe when it differs from what the slider shows, then the change.
void SyncSlider(Lumora::ValueSlider* slider, ProductController& product, Ingredients ingredient);

}  // namespace Mirou
