#pragma once
// The two serving counters' views: they count the serving timers down while a customer stands
// at the front, show the progress arcs and end the day when the restock is empty.

#include "engine/reflect/type_builder_fwd.h"
#include "framework/core/views/typed_view.h"
#include "game/day/shopkeeper_controller.h"

namespace Mirou {

class MapConfig;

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
