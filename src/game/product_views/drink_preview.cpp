/*
 * Draws the drink being designed: liquid levels, floating pieces and the parts of the cup. The
 * product controller reports each changed ingredient to ProductPreviewControllerView, which passes
 * it to ProductPreviewConfig; that sets a fill, swaps a sprite, or drops and removes pieces until
 * their number matches. Pieces come from a pool and are thrown in afresh by ToppingConfig, then
 * float on the surface that WaterPhysic moves up and down. The two fill amounts together decide
 * the height of that surface.
 */
#include "game/product_views/drink_preview.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/base/random.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/buoyancy_effector_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "framework/core/runtime/component_extension.h"
#include "framework/core/runtime/factory_object.h"
#include "game/data/catalogues.h"
#include "game/data/game_sound.h"

using namespace Engine;

namespace Mirou {

// A piece.

void ToppingConfig::OnValidate() {
  // Finds the piece's components and notes its own sorting order and mass. Initialize varies both
  // from these noted values and not from the current ones, so a piece that is reused many times
  // does not drift.
  _collider2D = Owner().GetComponent<Collider2D>();
  _spriteRenderer = Owner().GetComponent<SpriteRenderer>();
  _rigidbody2D = Owner().GetComponent<Rigidbody2D>();
  if (_spriteRenderer) _originalLayer = _spriteRenderer->sortingOrder;
  if (_rigidbody2D) _mass = _rigidbody2D->mass();
}

// Throws the piece in again from the top with a new look. It has to reset everything that an
// earlier use may have left, as the piece may come from the pool.
void ToppingConfig::Initialize() {
  // Collider and renderer are off while the piece is moved, so it neither touches nor shows
  // anything at its old place.
  if (_collider2D) _collider2D->SetEnabled(false);
  if (_spriteRenderer) _spriteRenderer->SetEnabled(false);
  Transform& t = GetTransform();
  // A point above the cup in the liquid's local units: up to 9 to either side and 34 to 35 up.
  t.SetLocalPosition(Vector3(Random::Range(-9.0f, 9.0f), Random::Range(34.0f, 35.0f), 0));
  t.SetLocalRotation(Quaternion::Euler(0, 0, static_cast<float>(Random::Range(0, 360))));
  // One draw serves all the axes, so the piece keeps its proportions; x is the low end of the
  // range and y the high end.
  const float scale = Random::Range(_scaleRange.x, _scaleRange.y);
  t.SetLocalScale(Vector3(scale, scale, scale));
  if (_spriteRenderer) {
    _spriteRenderer->SetEnabled(true);
    // A random offset from the noted order varies which of the overlapping pieces is drawn in
    // front.
    _spriteRenderer->sortingOrder = _originalLayer + Random::Range(_layerOrder.x, _layerOrder.y);
  }
  if (_rigidbody2D) {
    _rigidbody2D->SetMass(_mass * Random::Range(_massRange.x, _massRange.y));
    // 50 a second downward in the liquid's own units, the space that the drop point and the
    // piece's scale are given in, so the fall keeps to the size of the cup as drawn.
    const Transform* liquid = t.parent();
    // With a liquid drawn at scale 0.02 the speed is 1 world unit a second; without a parent the
    // scale counts as 1.
    const float unit = liquid ? liquid->lossyScale().y : 1.0f;
    _rigidbody2D->SetVelocity(Vector2(0, -50 * unit));
  }
  // For the first 0.1 seconds the piece falls without colliding, at the starting speed about 5 of
  // the liquid's units. The reference is tested because the piece may be gone by then.
  Lumora::ComponentExtension::DelayAction(
      *this,
      [self = Ref<ToppingConfig>(this)] {
        if (self) self->EnableCollider();
      },
      0.1f);
}

void ToppingConfig::EnableCollider() {
  if (_collider2D) _collider2D->SetEnabled(true);
}

void ToppingConfig::Describe(TypeBuilder<ToppingConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_collider2D", &ToppingConfig::_collider2D)
      .Field("_spriteRenderer", &ToppingConfig::_spriteRenderer)
      .Field("_rigidbody2D", &ToppingConfig::_rigidbody2D)
      .Field("_originalLayer", &ToppingConfig::_originalLayer)
      .Field("_mass", &ToppingConfig::_mass)
      .Field("_scaleRange", &ToppingConfig::_scaleRange)
      .Field("_massRange", &ToppingConfig::_massRange)
      .Field("_layerOrder", &ToppingConfig::_layerOrder)
      .Method("Initialize", &ToppingConfig::Initialize)
      .Method("EnableCollider", &ToppingConfig::EnableCollider);
}

// The liquid.

void WaterPhysic::OnCreate() {
  // An effector that is already assigned is kept. Its surface level becomes the base height, which
  // holds until SetWaterLevel picks another.
  if (!_buoyancyEffector2D) _buoyancyEffector2D = Owner().GetComponent<BuoyancyEffector2D>();
  if (_buoyancyEffector2D) BaseSurfaceLevel = _buoyancyEffector2D->surfaceLevel;
}

// Turns a fill of 1 to 10 into a surface height through a table, as the steps are uneven: 3 gives
// -9 and 6 gives 5. Other values, 0 among them, leave the height as it was. Only the base changes
// here; the effector gets it at the next fixed step.
void WaterPhysic::SetWaterLevel(int value) {
  static constexpr float levels[] = {-20, -18, -9, -5, 0, 5, 9, 12, 14, 18};
  if (value >= 1 && value <= 10) BaseSurfaceLevel = levels[value - 1];
}

void WaterPhysic::OnFixedUpdate() {
  if (!_buoyancyEffector2D) return;
  // Counts down to the next turn of the current, so the pieces are pushed one way and then the
  // other for _magnitudeChangeTime each.
  _magnitudeDuration -= Time::FixedDeltaTime();
  if (_magnitudeDuration <= 0) {
    _magnitudeDuration = _magnitudeChangeTime;
    _buoyancyEffector2D->flowMagnitude = -_buoyancyEffector2D->flowMagnitude;
  }
  // _floatingSpeed is in full waves a second: at 0.5 one rise and fall takes two seconds.
  const double phase = 2 * Mathf::PI * _floatingSpeed * Time::FixedTime();
  // The surface moves between the base and _floatingRange below it, never above: with a base of 5
  // and a range of 2 it runs from 3 to 5. It is worked out from the base each time and not from
  // the last height, so no error adds up.
  _buoyancyEffector2D->surfaceLevel =
      BaseSurfaceLevel - _floatingRange * 0.5f * (static_cast<float>(std::sin(phase)) + 1);
}

void WaterPhysic::Describe(TypeBuilder<WaterPhysic>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_floatingSpeed", &WaterPhysic::_floatingSpeed)
      .Field("_floatingRange", &WaterPhysic::_floatingRange)
      .Field("_magnitudeChangeTime", &WaterPhysic::_magnitudeChangeTime)
      .Field("BaseSurfaceLevel", &WaterPhysic::BaseSurfaceLevel)
      .Field("_magnitudeDuration", &WaterPhysic::_magnitudeDuration)
      .Field("_buoyancyEffector2D", &WaterPhysic::_buoyancyEffector2D)
      .Method("SetWaterLevel", &WaterPhysic::SetWaterLevel);
}

// The cup.

void ProductPreviewConfig::Initialize() {
  // Only empties the lists; no piece is despawned here, so it belongs to setup, before anything
  // has been dropped.
  ices.clear();
  mirous.clear();
  jellies.clear();
  fruits.clear();
}

// The fuller of the two liquids sets the surface: milk tea 6 and sugar 3 give level 6. Both
// setters store their amount before calling this, or it would compare an old value.
void ProductPreviewConfig::ShowLevel() {
  if (WaterPhysic) WaterPhysic->SetWaterLevel(std::max(milkTeaAmount, sugarAmount));
}

// Turns an amount of 0 to 10 into a fraction, 7 into 0.7. The cast comes before the division,
// which in whole numbers would give 0 for everything below 10.
static void SetFill(const Ref<SpriteRenderer>& layer, int value) {
  if (!layer) return;
  if (auto material = layer->sharedMaterial())
    material->SetFloat(ProductPreviewConfig::Arc1, static_cast<float>(value) / 10);
}

void ProductPreviewConfig::SetMilkTea(int value) {
  milkTeaAmount = value;
  SetFill(MilkTeaRenderer, value);
  ShowLevel();
}

void ProductPreviewConfig::SetSugar(int value) {
  sugarAmount = value;
  SetFill(SugarRenderer, value);
  ShowLevel();
}

// Brings the number of pieces to value, which is the wanted total and not how many to add. It must
// not be negative, and templates needs at least one name whenever pieces are to be added.
void ProductPreviewConfig::Drop(std::vector<Ref<ToppingConfig>>& pieces, int value,
                                const std::vector<std::string>& templates) {
  GameSound::PlaySFX("drop_topping", 1);
  // Pieces that no longer exist are taken out first, or they would be counted and too few new ones
  // dropped.
  std::erase_if(pieces, [](const Ref<ToppingConfig>& p) { return !p; });
  // Negative when pieces are missing: 2 present and 5 wanted give -3, so three are dropped; 5
  // present and 2 wanted give 3, so three are removed. At most one of the two loops runs.
  int d = static_cast<int>(pieces.size()) - value;
  for (; d < 0; ++d) {
    // A kind with several templates draws one anew for each piece, so the mix varies. The draw's
    // upper bound is the size of the list and has to be exclusive for the index to be valid.
    const std::string& name = templates.size() == 1
                                  ? templates[0]
                                  : templates[Random::Range(0, static_cast<int>(templates.size()))];
    // d moves on even when no piece could be made, so a failed spawn ends in fewer pieces and not
    // in an endless loop; the next call tries again for the rest.
    if (ToppingConfig* piece = DropTopping(name)) pieces.push_back(piece);
  }
  // New pieces go to the back and are removed from the front, so the oldest leave first.
  for (; d > 0; --d) {
    if (pieces.front()) Despawn(*pieces.front());
    pieces.erase(pieces.begin());
  }
}

void ProductPreviewConfig::DropIce(int value) { Drop(ices, value, {IceTemplate}); }
void ProductPreviewConfig::DropMirou(int value) { Drop(mirous, value, {MirouTemplate}); }
void ProductPreviewConfig::DropJelly(int value) { Drop(jellies, value, JellyTemplate); }
void ProductPreviewConfig::DropFruit(int value) { Drop(fruits, value, FruitTemplate); }

ToppingConfig* ProductPreviewConfig::DropTopping(const std::string& toppingName) {
  // Pieces are made children of the liquid, since ToppingConfig::Initialize gives its drop point
  // and speed in the parent's units. Without a liquid the cup itself is the parent.
  Transform* liquid = WaterPhysic ? &WaterPhysic->GetTransform() : &GetTransform();
  ToppingConfig* piece =
      Lumora::FactoryObject::Spawn<ToppingConfig>(ToppingPool, toppingName, liquid);
  if (piece) piece->Initialize();
  return piece;
}

// The piece goes back to the pool it was spawned from; Drop then takes it out of its list.
void ProductPreviewConfig::Despawn(ToppingConfig& piece) {
  Lumora::FactoryObject::Despawn(ToppingPool, &piece.GetTransform(), true);
}

// Covers the decoration, the lid and the straw. CupLid_Back is not switched here.
void ProductPreviewConfig::ShowCup(bool show) {
  for (const Ref<SpriteRenderer>& part : {CupDeco, CupLid, Straw})
    if (part) part->Owner().SetActive(show);
}

void ProductPreviewConfig::SetCost(int value) {
  if (CostText) CostText->SetText(std::to_string(value));
}

void ProductPreviewConfig::SetCupDeco(std::shared_ptr<Sprite> sprite) {
  if (CupDeco) CupDeco->SetSprite(std::move(sprite));
}
void ProductPreviewConfig::SetCupLid(std::shared_ptr<Sprite> sprite) {
  if (CupLid) CupLid->SetSprite(std::move(sprite));
}
void ProductPreviewConfig::SetCupLidBase(std::shared_ptr<Sprite> sprite) {
  if (CupLid_Back) CupLid_Back->SetSprite(std::move(sprite));
}
void ProductPreviewConfig::SetStraw(std::shared_ptr<Sprite> sprite) {
  if (Straw) Straw->SetSprite(std::move(sprite));
}

void ProductPreviewConfig::Describe(TypeBuilder<ProductPreviewConfig>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("MilkTeaRenderer", &ProductPreviewConfig::MilkTeaRenderer)
      .Field("SugarRenderer", &ProductPreviewConfig::SugarRenderer)
      .Field("CostText", &ProductPreviewConfig::CostText)
      .Field("CupDeco", &ProductPreviewConfig::CupDeco)
      .Field("CupLid", &ProductPreviewConfig::CupLid)
      .Field("CupLid_Back", &ProductPreviewConfig::CupLid_Back)
      .Field("Straw", &ProductPreviewConfig::Straw)
      .Field("WaterPhysic", &ProductPreviewConfig::WaterPhysic)
      .Field("milkTeaAmount", &ProductPreviewConfig::milkTeaAmount)
      .Field("sugarAmount", &ProductPreviewConfig::sugarAmount)
      .Field("ices", &ProductPreviewConfig::ices)
      .Field("mirous", &ProductPreviewConfig::mirous)
      .Field("jellies", &ProductPreviewConfig::jellies)
      .Field("fruits", &ProductPreviewConfig::fruits)
      .Method("ShowCup", &ProductPreviewConfig::ShowCup);
}

// The view.

void ProductPreviewControllerView::OnSetup() {
  // Listens to the recipe and to the three panels that decide whether the cup's outer parts are
  // seen. The config may be missing: each handler that uses it tests for that.
  ProductController& product = Data()->ProductController();
  Subscribe(product.OnFormulaChanged, &ProductPreviewControllerView::Data_OnFormulaChanged);
  Subscribe(product.CupController->OpenCupPanel, &ProductPreviewControllerView::Data_OpenCupPanel);
  Subscribe(product.DrinkController->OpenDrinkPanel,
            &ProductPreviewControllerView::Data_OpenDrinkPanel);
  Subscribe(product.ToppingController->OpenToppingPanel,
            &ProductPreviewControllerView::Data_OpenToppingPanel);
  Subscribe(Data()->OnForcePreview, &ProductPreviewControllerView::Dat_OnForcePreview);
  if (_productPreviewConfig) _productPreviewConfig->Initialize();
}

// The outer parts are hidden while the drink or its toppings are being chosen and come back with
// the cup panel.
void ProductPreviewControllerView::Data_OpenDrinkPanel() {
  if (_productPreviewConfig) _productPreviewConfig->ShowCup(false);
}
void ProductPreviewControllerView::Data_OpenToppingPanel() {
  if (_productPreviewConfig) _productPreviewConfig->ShowCup(false);
}
void ProductPreviewControllerView::Data_OpenCupPanel() {
  if (_productPreviewConfig) _productPreviewConfig->ShowCup(true);
}

// Passes one change of the recipe to the matching part of the cup. For the liquids and pieces
// value is the new amount; for the four cup parts it is ignored and the chosen visual is read from
// the cup controller, which must therefore be up to date before the event is raised.
void ProductPreviewControllerView::Data_OnFormulaChanged(Ingredients ingredient, int value) {
  if (!_productPreviewConfig) return;
  ProductPreviewConfig& cup = *_productPreviewConfig;
  CupController& parts = *Data()->ProductController().CupController;
  // Without a chosen visual the part is given an empty sprite pointer.
  auto icon = [](VisualSO* visual) { return visual ? visual->Icon : std::shared_ptr<Sprite>(); };
  switch (ingredient) {
    case Ingredients::MilkTea:
      cup.SetMilkTea(value);
      break;
    case Ingredients::Sugar:
      cup.SetSugar(value);
      break;
    case Ingredients::Ice:
      cup.DropIce(value);
      break;
    case Ingredients::Mirou:
      cup.DropMirou(value);
      break;
    case Ingredients::Fruit:
      cup.DropFruit(value);
      break;
    case Ingredients::Jelly:
      cup.DropJelly(value);
      break;
    case Ingredients::CupLids:
      cup.SetCupLid(icon(parts.CupLidVisual()));
      break;
    case Ingredients::Cup:
      cup.SetCupDeco(icon(parts.CupVisual()));
      break;
    case Ingredients::Straw:
      cup.SetStraw(icon(parts.StrawVisual()));
      break;
    case Ingredients::CupLidBases:
      cup.SetCupLidBase(icon(parts.CupLidBaseVisual()));
      break;
  }
  // After the switch, so that each change renews the cost, also for an ingredient that has no case
  // above.
  cup.SetCost(Data()->ProductController().CostPerUnit());
}

// Sets each listed ingredient to the amount the formula already holds. Nothing is drawn here: the
// cup changes only through Data_OnFormulaChanged, the same path as a choice by the player.
void ProductPreviewControllerView::Dat_OnForcePreview() {
  ProductController& product = Data()->ProductController();
  for (Ingredients key : {Ingredients::MilkTea, Ingredients::Sugar, Ingredients::Ice,
                          Ingredients::Mirou, Ingredients::Fruit, Ingredients::Jelly,
                          Ingredients::Cup, Ingredients::CupLids, Ingredients::Straw})
    product.SetIngredient(key, Recipes::Amount(product.MyFormula(), key));
}

void ProductPreviewControllerView::Describe(TypeBuilder<ProductPreviewControllerView>& type) {
  type.Base<Lumora::View<ProductPreviewController>>()
      .Constructor<>()
      .Field("_productPreviewConfig", &ProductPreviewControllerView::_productPreviewConfig)
      .Method("Dat_OnForcePreview", &ProductPreviewControllerView::Dat_OnForcePreview);
}

}  // namespace Mirou
