#pragma once
// The two numbers that the player sets before a day: the price of a cup and the restock, with
// the day's stock cost (the debt) and the margin that the price keeps when the recipe changes.
// BusinessControllerView binds the business panel's buttons and labels and starts the day.

#include <string>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/views/typed_view.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine
namespace Lumora {
class HoldableButton;
}  // namespace Lumora

namespace Mirou {

class ProductController;

class BusinessController {
 public:
  explicit BusinessController(Mirou::ProductController& productController)
      : _productController(&productController) {}

  Engine::Event<> OpenBusinessPanel;
  int Restock = 0;
  int PricePerCup = 0;
  double DebtPrice = 0;
  int PreRestock = 0;  // the restock the last day started with; caps the suggestion
  int PreProfit = 0;   // the margin over the cost that the price keeps; 0 until set

  Mirou::ProductController& ProductController() const { return *_productController; }
  int ProfitPerCup() const;
  // A cost of 0 gives an infinite or undefined ratio, never a failure.
  float PriceRatio() const;

  void AddRestock();
  void ReduceRestock();
  void AddPricePerCup();
  void ReducePricePerCup();
  // Follows a recipe change: the price keeps its margin, the restock is what half the balance
  // pays for, at most the last day's.
  void UpdatePricePerCup();
  void SetDebtPrice();
  void InvokeOpenBusinessPanel() { OpenBusinessPanel.Invoke(); }

  static void Describe(Engine::TypeBuilder<BusinessController>& type);

 private:
  Mirou::ProductController* _productController;
};

class BusinessPanelConfig : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> StartBusinessBtn;
  Engine::Ref<Engine::Button> BackBtn;
  Engine::Ref<Lumora::HoldableButton> UpPriceBtn;
  Engine::Ref<Lumora::HoldableButton> DownPriceBtn;
  Engine::Ref<Lumora::HoldableButton> UpRestockBtn;
  Engine::Ref<Lumora::HoldableButton> DownRestockBtn;
  Engine::Ref<Engine::Label> CostPerCupTxt;
  Engine::Ref<Engine::Label> ProfitPerCupTxt;
  Engine::Ref<Engine::Label> PricePerCupTxt;
  Engine::Ref<Engine::Label> RestockTxt;
  Engine::Ref<Engine::Label> TotalCostTxt;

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
  void Data_OpenBusinessPanel();

  static void Describe(Engine::TypeBuilder<BusinessControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  void ShowRestock();
  void ShowPrice();
};

}  // namespace Mirou
