#pragma once
// Serving at the two counters: the shopkeeper's, always staffed, and a hired barista's. The
// controller takes each served cup from the restock, counts the sale and its income and tells the
// customer views.

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"

namespace Mirou {

class LevelController;
class CustomerController;
class BusinessController;

class ShopkeeperController {
 public:
  explicit ShopkeeperController(Mirou::LevelController& levelController)
      : _levelController(&levelController) {}

  bool HaveBarista = false;
  Engine::Event<> OnFinishOrder;
  Engine::Event<> OnBaristaFinishOrder;

  Mirou::LevelController& LevelController() const { return *_levelController; }
  ShopkeeperController& Self() { return *this; }
  Mirou::CustomerController& CustomerController() const;
  Mirou::BusinessController& BusinessController() const;
  // Seconds for one cup at each counter, under the game speed and the booster.
  float ProduceTime() const;
  float BaristaProduceTime() const;
  bool OutOfIngredients() const;

  void InvokeFinishOrder();
  void InvokeBaristaFinishOrder();
  void SetBaristaStatus(bool status) { HaveBarista = status; }

  static void Describe(Engine::TypeBuilder<ShopkeeperController>& type);

 private:
  void ServeCup(Engine::Event<>& served);

  Mirou::LevelController* _levelController;
};

}  // namespace Mirou
