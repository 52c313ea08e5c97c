// The cup beside the recipe panels on the real game scene: pieces fall into the glass and float
// bobbing in the tea, lowering an amount takes the oldest pieces away, the milk tea and sugar set
// the tea's level, the cup's parts show under the cup panel only, and each kind of piece comes to
// rest where its weight puts it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "game/data/formulas.h"
#include "game/day/level_controller.h"
#include "game/day/product_controller.h"
#include "game/product_views/drink_preview.h"
#include "game/product_views/recipe_panels.h"
#include "game/screens/home_ui_view.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

class DrinkPreviewTest : public ShopDayTest {
 protected:
  void SetUp() override {
    ShopDayTest::SetUp();
    Tap(*Find<HomePanelConfig>().MakeMirouBtn);
    Seconds(1);
    ASSERT_NE(Find<DrinkPanelConfig>().NextButton, nullptr);
  }
  ProductController& Product() { return *Level().ProductController; }
  ProductPreviewConfig& Cup() { return Find<ProductPreviewConfig>(); }
};

TEST_F(DrinkPreviewTest, PiecesFallIntoTheGlassAndBobInTheTea) {
  Product().SetIngredient(Ingredients::Ice, 0);
  Product().SetIngredient(Ingredients::Ice, 3);
  ProductPreviewConfig& cup = Cup();
  ASSERT_EQ(cup.ices.size(), 3u);
  const Engine::Transform& tea = cup.WaterPhysic->GetTransform();
  for (const auto& piece : cup.ices) {
    ASSERT_TRUE(piece && piece->Owner().ActiveInHierarchy());
    EXPECT_EQ(piece->GetTransform().parent(), &tea);
    const Engine::Vector3 at = piece->GetTransform().localPosition();
    EXPECT_GE(at.y, 34);  // above the glass, in the tea's own units
    EXPECT_LE(std::abs(at.x), 9);
    EXPECT_FALSE(piece->_collider2D->Enabled());  // falls through what lies there first
  }
  Seconds(0.2f);
  for (const auto& piece : cup.ices) EXPECT_TRUE(piece->_collider2D->Enabled());

  // The glass, in the cup's space: its walls at x = +-0.9, its rim at y = 0.85 and its foot at
  // -1.4; the tea's surface lies near y = -0.07.
  const Engine::Vector3 origin = cup.GetTransform().position();
  auto inGlass = [&](const Engine::Vector3& p) {
    const Engine::Vector3 d = p - origin;
    return std::abs(d.x) < 0.9f && d.y > -1.4f && d.y < 0.85f;
  };
  Seconds(4);
  std::vector<float> low(3, 1e9f), high(3, -1e9f);
  for (int frame = 0; frame < 240; ++frame) {
    Seconds(1.0f / 60);
    for (std::size_t i = 0; i < 3; ++i) {
      const Engine::Vector3 p = cup.ices[i]->GetTransform().position();
      ASSERT_TRUE(inGlass(p)) << "piece " << i << " at " << p.x - origin.x << ", "
                              << p.y - origin.y;
      low[i] = std::min(low[i], p.y);
      high[i] = std::max(high[i], p.y);
    }
  }
  // They came down from the rim. A light piece floats and rises and falls with the surface, by
  // less than a wave's height; a heavy one may lie at the bottom.
  int bobbing = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_LT(high[i] - origin.y, 0.5f) << i;
    EXPECT_LT(high[i] - low[i], 0.3f) << i;
    bobbing += high[i] - low[i] > 0.002f;
  }
  EXPECT_GE(bobbing, 1);
}

TEST_F(DrinkPreviewTest, LoweringAnAmountTakesTheOldestPiecesAway) {
  Product().SetIngredient(Ingredients::Mirou, 0);
  Product().SetIngredient(Ingredients::Mirou, 3);
  ProductPreviewConfig& cup = Cup();
  ASSERT_EQ(cup.mirous.size(), 3u);
  const auto pieces = cup.mirous;
  Seconds(1);
  Product().SetIngredient(Ingredients::Mirou, 1);
  ASSERT_EQ(cup.mirous.size(), 1u);
  EXPECT_EQ(cup.mirous[0], pieces[2]);
  EXPECT_TRUE(pieces[2]->Owner().ActiveInHierarchy());
  for (int i : {0, 1}) EXPECT_FALSE(pieces[i]->Owner().ActiveInHierarchy()) << i;
  // The same amount again leaves the cup as it is.
  Product().SetIngredient(Ingredients::Mirou, 1);
  EXPECT_EQ(cup.mirous, std::vector<Engine::Ref<ToppingConfig>>{pieces[2]});
}

TEST_F(DrinkPreviewTest, TheLargerOfMilkTeaAndSugarSetsTheTeasLevel) {
  ProductPreviewConfig& cup = Cup();
  Product().SetIngredient(Ingredients::MilkTea, 7);
  Product().SetIngredient(Ingredients::Sugar, 3);
  EXPECT_EQ(cup.WaterPhysic->BaseSurfaceLevel, 9);
  Product().SetIngredient(Ingredients::Sugar, 10);
  EXPECT_EQ(cup.WaterPhysic->BaseSurfaceLevel, 18);
  Product().SetIngredient(Ingredients::MilkTea, 0);
  Product().SetIngredient(Ingredients::Sugar, 0);
  EXPECT_EQ(cup.WaterPhysic->BaseSurfaceLevel, 18);  // left where it was
}

// The amounts are kept on the layers' own materials, and each layer is drawn up to its amount.
TEST_F(DrinkPreviewTest, TheLayersFillWithTheirAmounts) {
  ProductPreviewConfig& cup = Cup();
  ASSERT_TRUE(cup.MilkTeaRenderer->sharedMaterial() && cup.SugarRenderer->sharedMaterial());
  auto fill = [](const Engine::Ref<Engine::SpriteRenderer>& layer) {
    return layer->sharedMaterial()->GetFloat(ProductPreviewConfig::Arc1);
  };
  auto drawnHeight = [](const Engine::Ref<Engine::SpriteRenderer>& layer) {
    float low = 1e9f, high = -1e9f;
    for (const Engine::Vector3& v : layer->GetMesh().Vertices())
      low = std::min(low, v.y), high = std::max(high, v.y);
    return (high - low) / layer->sprite()->Size().y;
  };
  Product().SetIngredient(Ingredients::MilkTea, 7);
  Product().SetIngredient(Ingredients::Sugar, 3);
  EXPECT_FLOAT_EQ(fill(cup.MilkTeaRenderer), 0.7f);
  EXPECT_FLOAT_EQ(fill(cup.SugarRenderer), 0.3f);
  EXPECT_NEAR(drawnHeight(cup.MilkTeaRenderer), 0.7f, 1e-4f);
  EXPECT_NEAR(drawnHeight(cup.SugarRenderer), 0.3f, 1e-4f);
  Product().SetIngredient(Ingredients::MilkTea, 0);
  EXPECT_FLOAT_EQ(fill(cup.MilkTeaRenderer), 0);
  EXPECT_NEAR(drawnHeight(cup.MilkTeaRenderer), 0, 1e-4f);
}

TEST_F(DrinkPreviewTest, TheCupsPartsShowUnderTheCupPanelOnly) {
  ProductPreviewConfig& cup = Cup();
  auto shown = [&] {
    return cup.CupDeco->Owner().ActiveSelf() && cup.CupLid->Owner().ActiveSelf() &&
           cup.Straw->Owner().ActiveSelf();
  };
  EXPECT_FALSE(cup.CupDeco->Owner().ActiveSelf());
  Tap(*Find<DrinkPanelConfig>().NextButton);
  Seconds(1);
  EXPECT_FALSE(cup.Straw->Owner().ActiveSelf());
  Tap(*Find<ToppingPanelConfig>().NextButton);
  Seconds(1);
  EXPECT_TRUE(shown());
  EXPECT_TRUE(cup.CupLid_Back->Owner().ActiveSelf());
}

TEST_F(GameSceneTest, DroppedPiecesSettleInTheCupByTheirWeight) {
  ProductPreviewConfig& preview = Find<ProductPreviewConfig>();
  preview.Owner().SetActive(true);  // as the recipe screen shows it
  preview.SetMilkTea(7);
  preview.DropIce(4);
  preview.DropMirou(4);
  preview.DropFruit(3);
  Seconds(3);
  // In the liquid's space: its box runs from -45 to 45 across and from -62 up to 38.
  auto heights = [](const std::vector<Engine::Ref<ToppingConfig>>& pieces) {
    std::vector<float> ys;
    for (const Engine::Ref<ToppingConfig>& piece : pieces) {
      const Engine::Vector3 at = piece->GetTransform().localPosition();
      EXPECT_LT(std::abs(at.x), 45) << piece->Owner().Name();
      EXPECT_GT(at.y, -62) << piece->Owner().Name();
      EXPECT_LT(at.y, 38) << piece->Owner().Name();
      ys.push_back(at.y);
    }
    return ys;
  };
  // Ice floats at the top, the pearls lie on the bottom.
  for (float y : heights(preview.ices)) EXPECT_GT(y, 5);
  for (float y : heights(preview.mirous)) EXPECT_LT(y, -40);
  heights(preview.fruits);
}

}  // namespace
}  // namespace ScreensTesting
