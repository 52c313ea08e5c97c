/*
 * Each counter view runs one timer, reloaded with the produce time at setup, at the day's start
 * and after each cup. OnUpdate holds the whole step, and the subclasses supply their own queue,
 * arc and serving call. The end of the day is shared through the level's EndOfTheDay flag, which
 * stops the serving at both counters.
 */
#include "game/day_views/counter_views.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/time.h"
#include "game/day/customer.h"
#include "game/day/customer_controller.h"
#include "game/day/level_controller.h"
#include "game/day/map_config.h"
#include "game/day/map_controller.h"

namespace Mirou {

namespace {

// The queue must not be empty, so OnUpdate asks HasQueue first and relies on && to stop there. A
// front entry without a view or data counts as standing still.
bool FrontMoving(const std::shared_ptr<CustomerQueue>& queue) {
  const CustomerViewRef& front = queue->front();
  return front && front->Data() && front->Data()->Move->IsMoving;
}

}  // namespace

MapConfig* ShopkeeperCounterView::LiveMap() const {
  return Data()->LevelController().MapController->MapConfigView.Get();
}

void ShopkeeperCounterView::OnSetup() {
  _timer = CounterProduceTime();
  if (MapConfig* map = LiveMap()) ShowArc(*map, false);
  Subscribe(Data()->LevelController().OnStartLevel, &ShopkeeperCounterView::Data_OnStartLevel);
}

void ShopkeeperCounterView::Data_OnStartLevel() {
  if (MapConfig* map = LiveMap()) SetArc(*map, 0);
  _timer = CounterProduceTime();
}

void ShopkeeperCounterView::OnUpdate() {
  if (!IsSetupGeneric() || !Data()) return;
  if (!CounterOpen()) return;
  MapConfig* map = LiveMap();
  ShopkeeperController& shop = *Data();
  const bool over = shop.LevelController().EndOfTheDay;
  // Once the day is over this stays false, so an empty stock does not end the day a second time.
  const bool empty = !over && shop.OutOfIngredients();
  // The arc shows while a cup is under way and is hidden otherwise. It is switched once, to
  // where the frame leaves it: hiding and showing it again would re-run its disabling and
  // enabling every frame.
  const bool making = !over && !empty && HasQueue() && !FrontIsMoving();
  if (map) ShowArc(*map, making);
  if (empty) {
    if (map) map->PlayOutOfStockParticles();
    shop.LevelController().InvokeEndLevel(EndLevelType::OutOfIngredients);
  }
  // A pause keeps the timer where it is, so a cup under way resumes with its remaining time.
  if (!making) return;
  _timer -= Engine::Time::DeltaTime();
  // The arc shrinks from 360 as time runs out: with 1 s left of 3 s it stands at 120. The timer
  // runs on even when there is no map to draw it.
  angle = _timer / CounterProduceTime() * 360;
  if (map) SetArc(*map, angle);
  if (_timer > 0) return;
  // Reloaded in full, dropping any overshoot, so one frame serves at most one cup per counter.
  _timer = CounterProduceTime();
  Serve();
}

void ShopkeeperCounterView::Describe(Engine::TypeBuilder<ShopkeeperCounterView>& type) {
  type.Base<Lumora::View<ShopkeeperController>>()
      .Abstract()
      .Field("_timer", &ShopkeeperCounterView::_timer)
      .Field("angle", &ShopkeeperCounterView::angle);
}

bool ShopkeeperControllerView::HasQueue() const {
  return Data()->CustomerController().HasShopQueue();
}

bool ShopkeeperControllerView::FrontIsMoving() const {
  return FrontMoving(Data()->CustomerController().ShopQueue);
}

void ShopkeeperControllerView::ShowArc(MapConfig& map, bool show) const {
  map.EnableShopProgress(show);
}

void ShopkeeperControllerView::SetArc(MapConfig& map, float value) const {
  map.SetShopProgress(value);
}

void ShopkeeperControllerView::Describe(Engine::TypeBuilder<ShopkeeperControllerView>& type) {
  type.Base<ShopkeeperCounterView>().Constructor<>();
}

bool ShopkeeperControllerView_Barista::HasQueue() const {
  return Data()->CustomerController().HasBaristaQueue();
}

bool ShopkeeperControllerView_Barista::FrontIsMoving() const {
  return FrontMoving(Data()->CustomerController().BaristaQueue);
}

void ShopkeeperControllerView_Barista::ShowArc(MapConfig& map, bool show) const {
  map.EnableBaristaProgress(show);
}

void ShopkeeperControllerView_Barista::SetArc(MapConfig& map, float value) const {
  map.SetBaristaProgress(value);
}

void ShopkeeperControllerView_Barista::Describe(
    Engine::TypeBuilder<ShopkeeperControllerView_Barista>& type) {
  type.Base<ShopkeeperCounterView>().Constructor<>();
}

}  // namespace Mirou
