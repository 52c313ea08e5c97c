/*
 * Spawns tappable balloons through the day and turns each popped one into extra income. A day
 * start launches SpawnBalloonTask, which waits, spawns from the pool, places the balloon and
 * records it in _balloons; OnUpdate polls for a tap and hands a hit to Pop. The task, the taps and
 * the day's end share _balloons, so a balloon leaves the list when it is popped, and the day's end
 * despawns what remains. Disabling the collider at despawn and enabling it again in OnEnable lets
 * one pooled object serve many times.
 */
#include "game/map_views/balloons.h"

#include "engine/base/random.h"
#include "engine/graphics/camera_component.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/render_system.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/wait.h"
#include "framework/core/runtime/factory_object.h"
#include "game/data/game_sound.h"
#include "game/data/level_utils.h"
#include "game/day/booster_controller.h"
#include "game/day/level_controller.h"
#include "game/day/money_effect.h"
#include "game/day/report_controller.h"
#include "game/day/ui_controller.h"
#include "game/map_views/map_tap.h"

using namespace Engine;

namespace Mirou {

void BalloonItem::Initialize(const CameraComponent& camera) {
  // Drawn at each spawn, since a pooled balloon still carries the value of its previous use.
  Value = Random::Range(10, 20);
  const float rx = Random::Range(-screenRange, screenRange);
  const float ry = Random::Range(-screenRange, screenRange);
  const Vector2Int screen = RenderSystem::ScreenSize();
  const float w = static_cast<float>(screen.x), h = static_cast<float>(screen.y);
  // On a 1000 by 1500 screen with screenRange 0.3, x falls between 500 - 300 = 200 and 800, and y
  // between 500 - 450 = 50 and 950.
  const Vector3 point(w * 0.5f + rx * w, h / 3 + ry * h, spawnDistance);
  const Vector3 world = camera.ScreenToWorldPoint(point);
  Transform& self = GetTransform();
  // Only x and z come from the screen point; the height is fixed at 0.5.
  self.SetLocalPosition(Vector3(world.x, 0.5f, world.z));
  self.SetLocalRotation(Quaternion::Euler(0, static_cast<float>(Random::Range(0, 360)), 0));
}

void BalloonItem::OnClicked() {
  GameSound::PlaySFX("sfx-balloon", 0.5f);
  if (fx_Click) fx_Click->Play();
  DeSpawn();
  // The position can still be read after DeSpawn, because the return to the pool is delayed by a
  // second. Without a label from the pool the pop simply shows no amount.
  if (auto* label =
          Lumora::FactoryObject::Spawn<MoneyEffect>(MoneyEffect::Pool, MoneyEffect::Template))
    label->SetProfitText(Value, GetTransform().position());
}

void BalloonItem::DeSpawn() {
  // The collider goes off first, so the balloon cannot be tapped again during the second before it
  // returns to the pool.
  if (colider) colider->SetEnabled(false);
  if (objTrash) objTrash->SetActive(false);
  Lumora::FactoryObject::Despawn(Pool, GetTransform(), 1.0f);
}

void BalloonItem::OnEnable() {
  // Undoes what DeSpawn switched off, or a reused balloon would be invisible and untappable.
  if (objTrash) objTrash->SetActive(true);
  if (colider) colider->SetEnabled(true);
}

void BalloonItem::Describe(TypeBuilder<BalloonItem>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("Value", &BalloonItem::Value)
      .Field("spawnDistance", &BalloonItem::spawnDistance)
      .Field("screenRange", &BalloonItem::screenRange)
      .Field("objTrash", &BalloonItem::objTrash)
      .Field("fx_Click", &BalloonItem::fx_Click)
      .Field("colider", &BalloonItem::colider)
      .Method("OnClicked", &BalloonItem::OnClicked)
      .Method("DeSpawn", &BalloonItem::DeSpawn);
}

// The view.

float BalloonControllerView::_spawnTimer() const {
  // Worked out anew before each wait: a modifier of 1 gives 10 s, and 2 gives 5 s.
  return static_cast<float>(10 / Data()->LevelController().BoosterController->SpeedModifier);
}

void BalloonControllerView::OnLoaded() {
  if (!_camera) _camera = CameraComponent::Main();
}

void BalloonControllerView::OnSetup() {
  Subscribe(Data()->LevelController().OnStartLevel, &BalloonControllerView::Data_OnStartLevel);
  Subscribe(Data()->LevelController().OnEndLevel, &BalloonControllerView::Data_OnEndLevel);
}

void BalloonControllerView::Data_OnStartLevel() {
  _balloons.clear();
  // Each day needs a new source, because the last day's end left the old one cancelled.
  spawnToken = CancellationSource();
  SpawnBalloonTask(spawnToken.Token()).Forget(this);
}

Task<> BalloonControllerView::SpawnBalloonTask(CancellationToken token) {
  // Held across the waits, so the controller outlives the loop that reads it.
  std::shared_ptr<MapController> map = Data();
  const int m = LevelUtils::LevelMap();
  // The range grows with the map: map 2 draws from 20 to 200. The day's end usually decides the
  // real count, as 20 balloons at 10 s already take 200 s.
  const int total = Random::Range(m * 10, m * 100);
  for (int i = 0; i < total; ++i) {
    co_await Try(Delay(_spawnTimer(), token));
    // The wait also ends on cancellation, so both signs of a finished day are checked before
    // anything is spawned.
    if (token.IsCancellationRequested() || map->LevelController().EndOfTheDay) co_return;
    auto* balloon = Lumora::FactoryObject::Spawn<BalloonItem>(
        BalloonItem::Pool, BalloonItem::Template, _mapContainer.Get());
    if (!balloon) co_return;
    // The scene's camera may have been enabled after this view was loaded.
    if (!_camera) _camera = CameraComponent::Main();
    if (_camera) balloon->Initialize(*_camera);
    _balloons.emplace_back(balloon);
  }
}

void BalloonControllerView::Data_OnEndLevel(EndLevelType) {
  // Cancelled before the list is emptied, so that the waiting task does not add a balloon after
  // the cleanup.
  spawnToken.Cancel();
  for (const Ref<BalloonItem>& balloon : _balloons)
    if (balloon) balloon->DeSpawn();
  _balloons.clear();
}

void BalloonControllerView::OnUpdate() {
  // Updates may come before the view has its data, which Pop relies on.
  if (!Data()) return;
  if (!_camera) _camera = CameraComponent::Main();
  BalloonItem* balloon = MapTap::Pressed<BalloonItem>(_camera.Get());
  if (balloon) Pop(*balloon);
}

void BalloonControllerView::Pop(BalloonItem& balloon) {
  // Taken off the list first, so the day's end does not despawn the same balloon a second time.
  std::erase(_balloons, Ref<BalloonItem>(&balloon));
  balloon.OnClicked();
  LevelController& level = Data()->LevelController();
  level.UIController->InvokeSetCurrencyVisual(balloon.Value);
  // Recorded as extra income for the report; ReportControllerView pays the extras out when the day
  // ends.
  level.ReportController->AddIncomeFromExtra(balloon.Value);
}

void BalloonControllerView::Describe(TypeBuilder<BalloonControllerView>& type) {
  type.Base<Lumora::View<MapController>>()
      .Constructor<>()
      .Field("_mapContainer", &BalloonControllerView::_mapContainer)
      .Field("_camera", &BalloonControllerView::_camera)
      .Field("_balloons", &BalloonControllerView::_balloons)
      .Property("_spawnTimer", &BalloonControllerView::_spawnTimer)
      .Method("Data_OnStartLevel", &BalloonControllerView::Data_OnStartLevel)
      .Method("Data_OnEndLevel", &BalloonControllerView::Data_OnEndLevel);
}

}  // namespace Mirou
