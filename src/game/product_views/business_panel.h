/*
 * Splits the panel in two: BusinessPanelConfig holds the scene references and knows how to write
 * its labels, while BusinessControllerView holds the logic and reaches the labels through those
 * setters. The numbers themselves live in BusinessController, so the view can be set up anew
 * without losing them.
 */
#pragma once
// The business panel: its buttons and labels, and BusinessControllerView, which binds them to the
// price and the restock and starts the day.

#include <string>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/views/typed_view.h"
#include "game/day/business_controller.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine
namespace Lumora {
class HoldableButton;
}  // namespace Lumora

namespace Mirou {

// Knows nothing of prices or rules: it shows the values it is given and leaves its buttons for the
// view to bind.
class BusinessPanelConfig : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> StartBusinessBtn;
  Engine::Ref<Engine::Button> BackBtn;
  // These four can be held down as well as clicked, to step repeatedly.
  Engine::Ref<Lumora::HoldableButton> UpPriceBtn;
  Engine::Ref<Lumora::HoldableButton> DownPriceBtn;
  Engine::Ref<Lumora::HoldableButton> UpRestockBtn;
  Engine::Ref<Lumora::HoldableButton> DownRestockBtn;
  Engine::Ref<Engine::Label> CostPerCupTxt;
  Engine::Ref<Engine::Label> ProfitPerCupTxt;
  Engine::Ref<Engine::Label> PricePerCupTxt;
  Engine::Ref<Engine::Label> RestockTxt;
  Engine::Ref<Engine::Label> TotalCostTxt;

  // The profit, restock and price setters also make their label pop; the cost and total setters
  // change the text alone.
  void SetProfitPerCupTxt(int value);
  void SetRestockTxt(int value);
  void SetPricePerCupTxt(int value);
  void SetCostPerCupTxt(int value);
  void SetTotalCostTxt(double totalCost);

  static void Describe(Engine::TypeBuilder<BusinessPanelConfig>& type);
};

class BusinessControllerView : public Lumora::View<BusinessController> {
 public:
  Engine::Ref<BusinessPanelConfig> _businessConfig;

  void StartBusiness();
  void OpenBack();
  void UpRestock();
  void ReduceRestock();
  void UpPrice();
  void DownPrice();
  // Handler of the data's OpenBusinessPanel event; the panel's labels are stale until it has run.
  void Data_OpenBusinessPanel();

  static void Describe(Engine::TypeBuilder<BusinessControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  // Each Show method writes the pair of labels that one kind of step affects: restock with total
  // cost, price with profit.
  void ShowRestock();
  void ShowPrice();
};

}  // namespace Mirou
