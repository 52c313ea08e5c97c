#pragma once
// Serving at the two counters: the shopkeeper's, always staffed, and a hired barista's. The
// controller takes each served cup from the restock, counts the sale and its income and tells the
// customer views; its two views count the serving timers down while a customer stands at the
// front, show the progress arcs and end the day when the restock is empty.

#include "engine/base/event.h"
#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/typed_view.h"

namespace Mirou {

class LevelController;
class CustomerController;
class BusinessController;
class MapConfig;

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

// One counter's serving step; the two counters differ in their queue, arc and timing.
class ShopkeeperCounterView : public Lumora::View<ShopkeeperController> {
 public:
  float _timer = 0;
  float angle = 360;

  void OnUpdate() override;

  static void Describe(Engine::TypeBuilder<ShopkeeperCounterView>& type);

 protected:
  void OnSetup() override;

  virtual bool CounterOpen() const { return true; }
  virtual float CounterProduceTime() const = 0;
  virtual bool HasQueue() const = 0;
  virtual bool FrontIsMoving() const = 0;
  virtual void ShowArc(MapConfig& map, bool show) const = 0;
  virtual void SetArc(MapConfig& map, float value) const = 0;
  virtual void Serve() = 0;

 private:
  void Data_OnStartLevel();
  MapConfig* LiveMap() const;
};

class ShopkeeperControllerView : public ShopkeeperCounterView {
 public:
  static void Describe(Engine::TypeBuilder<ShopkeeperControllerView>& type);

 protected:
  float CounterProduceTime() const override { return Data()->ProduceTime(); }
  bool HasQueue() const override;
  bool FrontIsMoving() const override;
  void ShowArc(MapConfig& map, bool show) const override;
  void SetArc(MapConfig& map, float value) const override;
  void Serve() override { Data()->InvokeFinishOrder(); }
};

class ShopkeeperControllerView_Barista : public ShopkeeperCounterView {
 public:
  static void Describe(Engine::TypeBuilder<ShopkeeperControllerView_Barista>& type);

 protected:
  bool CounterOpen() const override { return Data()->HaveBarista; }
  float CounterProduceTime() const override { return Data()->BaristaProduceTime(); }
  bool HasQueue() const override;
  bool FrontIsMoving() const override;
  void ShowArc(MapConfig& map, bool show) const override;
  void SetArc(MapConfig& map, float value) const override;
  void Serve() override { Data()->InvokeBaristaFinishOrder(); }
};

}  // namespace Mirou
