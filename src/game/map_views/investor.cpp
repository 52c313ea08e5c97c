/*
 * Brings at most one investor to the map per day and trades a tap on it for the offer popup. The
 * day start launches a single delayed spawn, whose result is kept in _investorItem; a tap or the
 * day's end sends the figure back to the pool and clears that reference. The token links the two
 * day events: cancelling it stops an investor who has not yet arrived.
 */
#include "game/map_views/investor.h"

#include "engine/base/random.h"
#include "engine/graphics/camera_component.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/wait.h"
#include "framework/core/popups/popup_manager.h"
#include "framework/core/runtime/factory_object.h"
#include "game/data/level_utils.h"
#include "game/day/level_controller.h"
#include "game/day/map_config.h"
#include "game/map_views/map_tap.h"
#include "game/popups/investor_popup.h"

using namespace Engine;

namespace Mirou {

void InvestorItem::Initialize(Vector3 spawnPosition) {
  Transform& self = GetTransform();
  self.SetLocalPosition(spawnPosition);
  // -199 to -90 degrees: from facing left to facing the viewer, a little past it.
  self.SetLocalRotation(Quaternion::Euler(0, static_cast<float>(Random::Range(-90, -200)), 0));
}

void InvestorItem::DeSpawn() {
  // The figure stays for another second, and without its collider it cannot open a second offer in
  // that time.
  if (colider) colider->SetEnabled(false);
  Lumora::FactoryObject::Despawn(Pool, GetTransform(), 1.0f);
}

void InvestorItem::OnEnable() {
  // Pooled figures come back with the collider that DeSpawn turned off.
  if (colider) colider->SetEnabled(true);
}

void InvestorItem::OnValidate() {
  // Fills an empty field only, so a collider assigned by hand is kept.
  if (!colider) colider = Owner().GetComponent<Collider>();
}

void InvestorItem::Describe(TypeBuilder<InvestorItem>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("colider", &InvestorItem::colider)
      .Method("Initialize", &InvestorItem::Initialize)
      .Method("DeSpawn", &InvestorItem::DeSpawn);
}

// The view.

void InvestorControllerView::OnLoaded() {
  if (!_camera) _camera = CameraComponent::Main();
}

void InvestorControllerView::OnSetup() {
  Subscribe(Data()->LevelController().OnStartLevel, &InvestorControllerView::Data_OnStartLevel);
  Subscribe(Data()->LevelController().OnEndLevel, &InvestorControllerView::Data_OnEndLevel);
}

void InvestorControllerView::Data_OnStartLevel() {
  // The previous day's end cancelled the old source, and its token would stop this task at once.
  spawnToken = CancellationSource();
  SpawnBalloonTask(spawnToken.Token()).Forget(this);
}

Task<> InvestorControllerView::SpawnBalloonTask(CancellationToken token) {
  // Checked once, at the day's start: an unlock during the day takes effect from the next one.
  if (LevelUtils::IsLockedInvestor()) co_return;
  std::shared_ptr<MapController> map = Data();
  // There is no loop here, unlike the balloons' task: one wait of 10 s or more, then one spawn.
  co_await Try(Delay(static_cast<float>(Random::Range(10, 15)), token));
  // The day may have ended during the wait, and an investor spawned now would miss that day's
  // cleanup.
  if (token.IsCancellationRequested() || map->LevelController().EndOfTheDay) co_return;
  auto* investor = Lumora::FactoryObject::Spawn<InvestorItem>(
      InvestorItem::Pool, InvestorItem::Template, _mapContainer.Get());
  _investorItem = investor;
  // The spot comes from the live map instance, so placing the figure needs both the investor and a
  // map.
  if (investor && map->MapConfigView)
    investor->Initialize(map->MapConfigView->GetRandomInvestorSpot());
}

void InvestorControllerView::Data_OnEndLevel(EndLevelType) {
  // Stops a pending arrival first, then removes an investor who is already standing there.
  spawnToken.Cancel();
  if (_investorItem) _investorItem->DeSpawn();
  _investorItem = nullptr;
}

void InvestorControllerView::OnUpdate() {
  if (!Data()) return;
  if (!_camera) _camera = CameraComponent::Main();
  // The balloon view polls the same press; asking for the component type keeps each view to its
  // own figures.
  InvestorItem* investor = MapTap::Pressed<InvestorItem>(_camera.Get());
  if (!investor) return;
  if (auto* popups = Lumora::PopupManager::PopupManager::Current())
    popups->ShowImmediately<InvestorPopup>(&Data()->LevelController());
  // Leaves as soon as the offer is requested, whatever the player then decides, so a visit gives
  // one offer.
  investor->DeSpawn();
  // Cleared so that the day's end does not despawn the figure again.
  _investorItem = nullptr;
}

void InvestorControllerView::Describe(TypeBuilder<InvestorControllerView>& type) {
  type.Base<Lumora::View<MapController>>()
      .Constructor<>()
      .Field("_mapContainer", &InvestorControllerView::_mapContainer)
      .Field("_camera", &InvestorControllerView::_camera)
      .Field("_investorItem", &InvestorControllerView::_investorItem)
      .Method("Data_OnStartLevel", &InvestorControllerView::Data_OnStartLevel)
      .Method("Data_OnEndLevel", &InvestorControllerView::Data_OnEndLevel);
}

}  // namespace Mirou
