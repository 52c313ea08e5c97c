#pragma once
// The drink preview beside the recipe panels: a 2D cup whose two liquid layers fill with milk tea
// and sugar, whose surface bobs, and into which ice, pearls, jelly and fruit fall as physics
// bodies and float. Under the cup panel it also shows the chosen cup, lid and straw.

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/core/views/typed_view.h"
#include "game/data/game_enums.h"
#include "game/day/product_controller.h"

namespace Engine {
class BuoyancyEffector2D;
class Collider2D;
class Label;
class Rigidbody2D;
class SpriteRenderer;
struct Sprite;
}  // namespace Engine

namespace Mirou {

class ToppingConfig : public Engine::Component {
 public:
  Engine::Ref<Engine::Collider2D> _collider2D;
  Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
  Engine::Ref<Engine::Rigidbody2D> _rigidbody2D;
  int _originalLayer = 0;
  float _mass = 1;
  Engine::Vector2 _scaleRange{8, 12};
  Engine::Vector2 _massRange{1, 100};
  Engine::Vector2Int _layerOrder{-2, 2};

  // Drops the piece from above the cup; its collider comes on 0.1 s later, so that it first
  // falls through the pieces already there.
  void Initialize();
  void EnableCollider();

  static void Describe(Engine::TypeBuilder<ToppingConfig>& type);

 protected:
  void OnValidate() override;
};

class WaterPhysic : public Engine::Component {
 public:
  float _floatingSpeed = 1;
  float _floatingRange = 1;
  float _magnitudeChangeTime = 1;
  float BaseSurfaceLevel = 0;
  float _magnitudeDuration = 0;
  Engine::Ref<Engine::BuoyancyEffector2D> _buoyancyEffector2D;

  // Amounts 1 to 10 set the base level from the table; any other leaves it.
  void SetWaterLevel(int value);

  void OnCreate() override;
  void OnFixedUpdate() override;

  static void Describe(Engine::TypeBuilder<WaterPhysic>& type);
};

class ProductPreviewConfig : public Engine::Component {
 public:
  static constexpr const char* Arc1 = "_FillAmount";
  static inline const std::string ToppingPool = "Topping";
  static inline const std::string IceTemplate = "Ice";
  static inline const std::string MirouTemplate = "Mirou";
  static inline const std::vector<std::string> JellyTemplate = {"JellyFish", "JellyLine",
                                                                "JellyStar"};
  static inline const std::vector<std::string> FruitTemplate = {"Kiwi", "Watermelon", "Orange"};

  Engine::Ref<Engine::SpriteRenderer> MilkTeaRenderer;
  Engine::Ref<Engine::SpriteRenderer> SugarRenderer;
  Engine::Ref<Engine::Label> CostText;
  Engine::Ref<Engine::SpriteRenderer> CupDeco;
  Engine::Ref<Engine::SpriteRenderer> CupLid;
  Engine::Ref<Engine::SpriteRenderer> CupLid_Back;
  Engine::Ref<Engine::SpriteRenderer> Straw;
  Engine::Ref<Mirou::WaterPhysic> WaterPhysic;
  int milkTeaAmount = 0;
  int sugarAmount = 0;
  // Pieces in the cup, oldest first.
  std::vector<Engine::Ref<ToppingConfig>> ices, mirous, jellies, fruits;

  void Initialize();
  void SetMilkTea(int value);
  void SetSugar(int value);
  void DropIce(int value);
  void DropMirou(int value);
  void DropJelly(int value);
  void DropFruit(int value);
  ToppingConfig* DropTopping(const std::string& toppingName);
  void Despawn(ToppingConfig& piece);
  void ShowCup(bool show);
  void SetCost(int value);
  void SetCupDeco(std::shared_ptr<Engine::Sprite> sprite);
  void SetCupLid(std::shared_ptr<Engine::Sprite> sprite);
  void SetCupLidBase(std::shared_ptr<Engine::Sprite> sprite);
  void SetStraw(std::shared_ptr<Engine::Sprite> sprite);

  static void Describe(Engine::TypeBuilder<ProductPreviewConfig>& type);

 private:
  // Adds pieces from above or takes the oldest away until the list holds value of them.
  void Drop(std::vector<Engine::Ref<ToppingConfig>>& pieces, int value,
            const std::vector<std::string>& templates);
  void ShowLevel();
};

class ProductPreviewControllerView : public Lumora::View<ProductPreviewController> {
 public:
  Engine::Ref<ProductPreviewConfig> _productPreviewConfig;

  void Data_OnFormulaChanged(Ingredients ingredient, int value);
  void Data_OpenCupPanel();
  void Data_OpenDrinkPanel();
  void Data_OpenToppingPanel();
  void Dat_OnForcePreview();

  static void Describe(Engine::TypeBuilder<ProductPreviewControllerView>& type);

 protected:
  void OnSetup() override;
};

}  // namespace Mirou
