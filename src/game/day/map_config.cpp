/*
 * Turns the anchors, figures and arcs of a map into positions and switches for the day's code.
 * References may be left empty: a missing anchor reads as the origin, and a missing figure, arc,
 * light or particle system makes its call do nothing. The marketer and the entertainer share one
 * placement routine and the two arcs one setter, so a change there affects both. Payment labels
 * are not held here but spawned from a pool on each call.
 */
#include "game/day/map_config.h"

#include "engine/base/random.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "framework/core/runtime/factory_object.h"
#include "game/day/money_effect.h"

using namespace Engine;

namespace Mirou {

namespace {

Vector3 PositionOf(const Ref<Transform>& anchor) { return anchor ? anchor->position() : Vector3{}; }

// With an anchor at (4, 0, 2), x falls between 3.5 and 4.5 and z between 1.5 and 2.5. The height
// is kept, so the spot stays level with its anchor.
Vector3 Jittered(const Ref<Transform>& anchor) {
  Vector3 p = PositionOf(anchor);
  p.x += Random::Range(-0.5f, 0.5f);
  p.z += Random::Range(-0.5f, 0.5f);
  return p;
}

// Visibility is settled before the spots are looked at, so a figure with no spots is still shown
// or hidden and stays where it is.
void ShowAtRandomSpot(const Ref<SceneObject>& figure, const std::vector<Ref<Transform>>& spots,
                      bool enabled) {
  if (!figure) return;
  figure->SetActive(enabled);
  if (spots.empty()) return;
  // The index relies on the integer Range leaving out its upper bound: with three spots it must be
  // 0, 1 or 2.
  const Ref<Transform>& spot = spots[Random::Range(0, static_cast<int>(spots.size()))];
  // An empty entry in the list leaves the figure at its former place.
  if (spot) figure->GetTransform().SetPosition(spot->position());
}

// A renderer without a material is passed over. The angle is handed on as given, with no clamping,
// so the caller keeps it in range.
void SetArc(const Ref<SpriteRenderer>& arc, float angle) {
  if (!arc) return;
  if (Material* material = arc->material()) material->SetFloat(MapConfig::Arc1, angle);
}

}  // namespace

Vector3 MapConfig::QueuePosition() const { return PositionOf(_queueSpot); }
Vector3 MapConfig::Queue2Position() const { return PositionOf(_queueSpot2); }
Vector3 MapConfig::SpawnerPosition() const { return PositionOf(_spawnerSpot); }
Vector3 MapConfig::ShipperPosition() const { return PositionOf(_shipSpot); }
Vector3 MapConfig::GetRandomWaitSpot() const { return Jittered(_waitSpot); }
Vector3 MapConfig::GetRandomDrinkSpot() const { return Jittered(_drinkSpot); }
// Scatters around the spawner anchor, the point that SpawnerPosition returns, while
// ShipperPosition reads _shipSpot.
Vector3 MapConfig::GetRandomShipSpot() const { return Jittered(_spawnerSpot); }
// Gives the anchor itself without jitter, so repeated calls agree while the anchor stays put.
Vector3 MapConfig::GetRandomInvestorSpot() const { return PositionOf(_investorSpot); }

void MapConfig::ActiveMarketingSpot(bool enabled) {
  ShowAtRandomSpot(_marketingStaff, _marketingSpot, enabled);
}

void MapConfig::ActiveEntertainerSpot(bool enabled) {
  ShowAtRandomSpot(_entertainerStaff, _entertainerSpot, enabled);
}

void MapConfig::ActiveBaristaSpot(bool enabled) {
  if (_baristaStaff) _baristaStaff->SetActive(enabled);
}

void MapConfig::SetupSpotlight(bool state) {
  if (_spotLight) _spotLight->SetActive(state);
}

// The label is not tracked after this call, since it goes back to its pool by itself when its fade
// ends. If the spawn yields nothing, the payment simply shows no label.
void MapConfig::SetProfitText(int profit) {
  auto* effect =
      Lumora::FactoryObject::Spawn<MoneyEffect>(MoneyEffect::Pool, MoneyEffect::Template);
  if (effect) effect->SetProfitText(profit, PositionOf(_profitPos));
}

void MapConfig::SetShopProgress(float angle) { SetArc(_shopProgress, angle); }
void MapConfig::SetBaristaProgress(float angle) { SetArc(_baristaProgress, angle); }

// Switches the arc's whole object and leaves the angle as it was last set, so a new round also
// needs SetShopProgress.
void MapConfig::EnableShopProgress(bool enabled) {
  if (_shopProgress) _shopProgress->Owner().SetActive(enabled);
}

void MapConfig::EnableBaristaProgress(bool enabled) {
  if (_baristaProgress) _baristaProgress->Owner().SetActive(enabled);
}

void MapConfig::PlayOutOfStockParticles() {
  if (_outOfStockParticles) _outOfStockParticles->Play();
}

void MapConfig::Describe(TypeBuilder<MapConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_waitSpot", &MapConfig::_waitSpot)
      .Field("_drinkSpot", &MapConfig::_drinkSpot)
      .Field("_queueSpot", &MapConfig::_queueSpot)
      .Field("_queueSpot2", &MapConfig::_queueSpot2)
      .Field("_spawnerSpot", &MapConfig::_spawnerSpot)
      .Field("_shipSpot", &MapConfig::_shipSpot)
      .Field("_investorSpot", &MapConfig::_investorSpot)
      .Field("_shopProgress", &MapConfig::_shopProgress)
      .Field("_baristaProgress", &MapConfig::_baristaProgress)
      .Field("_spotLight", &MapConfig::_spotLight)
      .Field("_profitPos", &MapConfig::_profitPos)
      .Field("_outOfStockParticles", &MapConfig::_outOfStockParticles)
      .Field("_marketingSpot", &MapConfig::_marketingSpot)
      .Field("_entertainerSpot", &MapConfig::_entertainerSpot)
      .Field("_marketingStaff", &MapConfig::_marketingStaff)
      .Field("_entertainerStaff", &MapConfig::_entertainerStaff)
      .Field("_baristaStaff", &MapConfig::_baristaStaff)
      .Property("QueuePosition", &MapConfig::QueuePosition)
      .Property("Queue2Position", &MapConfig::Queue2Position)
      .Property("SpawnerPosition", &MapConfig::SpawnerPosition)
      .Property("ShipperPosition", &MapConfig::ShipperPosition)
      .Method("GetRandomWaitSpot", &MapConfig::GetRandomWaitSpot)
      .Method("GetRandomDrinkSpot", &MapConfig::GetRandomDrinkSpot)
      .Method("GetRandomShipSpot", &MapConfig::GetRandomShipSpot)
      .Method("GetRandomInvestorSpot", &MapConfig::GetRandomInvestorSpot)
      .Method("ActiveMarketingSpot", &MapConfig::ActiveMarketingSpot)
      .Method("ActiveEntertainerSpot", &MapConfig::ActiveEntertainerSpot)
      .Method("ActiveBaristaSpot", &MapConfig::ActiveBaristaSpot)
      .Method("SetupSpotlight", &MapConfig::SetupSpotlight)
      .Method("SetProfitText", &MapConfig::SetProfitText)
      .Method("SetShopProgress", &MapConfig::SetShopProgress)
      .Method("SetBaristaProgress", &MapConfig::SetBaristaProgress)
      .Method("EnableShopProgress", &MapConfig::EnableShopProgress)
      .Method("EnableBaristaProgress", &MapConfig::EnableBaristaProgress)
      .Method("PlayOutOfStockParticles", &MapConfig::PlayOutOfStockParticles);
}

}  // namespace Mirou
