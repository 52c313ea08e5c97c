// The home screen, the recipe's steps and the day's HUD as a player sees them at each window size:
// nothing to press or read lies under the banner ad's strip, and the feature buttons' captions
// stand on plates that keep them readable over any part of the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/texture_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_list.h"
#include "game/data/level_manager.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/data/universe_controller.h"
#include "game/day/level_controller.h"
#include "game/day/map_controller.h"
#include "game/product_views/recipe_panels.h"
#include "game/screens/home_ui_view.h"
#include "game/screens/ingame_ui.h"
#include "game_scene_fixture.h"
#include "sdk/ads/korvo_ads_sdk.h"
#include "sdk/services/house_ads.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(Engine::Color c) {
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(Engine::Color a, Engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a picture shows in its middle: its tint over the sprite's own pixel there.
Engine::Color Face(const Engine::Image& image) {
  Engine::Color face = image.color;
  if (image.sprite && image.sprite->texture) {
    const Engine::Vector2 mid = image.sprite->rect.center();
    const Engine::Color texel = image.sprite->texture->GetPixel(int(mid.x), int(mid.y));
    face = Engine::Color(face.r * texel.r, face.g * texel.g, face.b * texel.b, face.a * texel.a);
  }
  return face;
}

class ScreenLayoutTest : public ShopDayTest,
                         public testing::WithParamInterface<Engine::Vector2Int> {
 protected:
  ScreenLayoutTest() {
    screenSize = GetParam();
    development = true;
  }

  // Day 4 of the second map: every feature button shows, and the banner with them.
  void OnSecondMap() {
    LevelManagerCSO& levels = *UniverseController::Data().LevelManager();
    levels.Progression->Current = 1;
    levels.Reports->ClearReport();
    Level().MapController->InvokeOnMapChanged();
    for (int i = 0; i < 3; ++i) levels.Reports->AddReport(std::make_shared<LevelReportDetail>());
    Find<HomeUIView>().HideButtons();
    Korvo::KorvoAdsSdk::ShowBanner();
    Seconds(1);
  }

  static Engine::Rect Banner() {
    const Engine::Transform* strip = Find<Korvo::HouseAdsView>().GetTransform().Find("BannerAd");
    if (!strip || !strip->Owner().ActiveInHierarchy())
      throw std::runtime_error("the banner is not showing");
    return ScreenRect(*strip);
  }

  // Every button, switch and text of the game's own layers clear of the banner's strip.
  static void ExpectClearOfBanner(const std::string& where) {
    const Engine::Rect banner = Banner();
    const std::string ads = Engine::WidgetList::PathOf(Find<Korvo::HouseAdsView>());
    int seen = 0;
    for (const Engine::WidgetInfo& w : Engine::WidgetList::OnScreen()) {
      if ((!w.pressable && !w.hasText) || w.path.starts_with(ads)) continue;
      ++seen;
      EXPECT_GE(w.rect.yMin(), banner.yMax() - 1) << where << ": " << w.path;
    }
    EXPECT_GT(seen, 0) << where;
  }

  // The topmost opaque picture drawn before the label that covers it whole, or null.
  static const Engine::Image* PlateBehind(const Engine::Label& label) {
    const Engine::Rect text = ScreenRect(label);
    const Engine::Image* plate = nullptr;
    bool reached = false;
    Engine::CanvasWalk::Visit(label.Owner().GetComponentInParent<Engine::Canvas>()->RootCanvas(),
                              [&](Engine::Graphic& g, const Engine::WalkState& state) {
                                if (&g == &label) reached = true;
                                auto* image = dynamic_cast<Engine::Image*>(&g);
                                if (reached || !image || state.alpha < 0.99f) return;
                                if (Face(*image).a >= 0.99f && Inside(ScreenRect(*image), text))
                                  plate = image;
                              });
    return reached ? plate : nullptr;
  }
};

TEST_P(ScreenLayoutTest, NothingToPressOrReadLiesUnderTheBanner) {
  OnSecondMap();
  ExpectClearOfBanner("home");
  Shot("banner_home_" + SizeName(GetParam()));
  // The recipe's steps, by their next buttons, up to the price and restock.
  Tap(*Find<HomePanelConfig>().MakeMirouBtn);
  Seconds(1);
  ExpectClearOfBanner("tea");
  Shot("banner_recipe_" + SizeName(GetParam()));
  Tap(*Find<DrinkPanelConfig>().NextButton);
  Seconds(1);
  ExpectClearOfBanner("toppings");
  Tap(*Find<ToppingPanelConfig>().NextButton);
  Seconds(1);
  ExpectClearOfBanner("cup");
  Tap(*Find<CupPanelConfig>().NextButton);
  Seconds(1);
  ASSERT_TRUE(Find<ProductPanelConfig>().BussinessPanel->ActiveInHierarchy());
  ExpectClearOfBanner("business");
  Shot("banner_business_" + SizeName(GetParam()));
  StartDay();
  Seconds(1);
  ASSERT_TRUE(Find<IngameUIPanelConfig>().DeliveryBtn->Owner().ActiveInHierarchy());
  ExpectClearOfBanner("day");
  Shot("banner_day_" + SizeName(GetParam()));
}

// In every language: the caption fits on its plate, and the plate keeps it readable.
TEST_P(ScreenLayoutTest, TheFeatureCaptionsStandOnReadablePlates) {
  OnSecondMap();
  HomePanelConfig& home = Find<HomePanelConfig>();
  LocalizeManagerCSO& languages = *UniverseController::Data().LocalizeManager();
  for (CountryCode language : languages.GetLocalizes()) {
    languages.SetLocalize(language);
    session->RunFrame(false);
    for (Engine::Button* button :
         {home.ReportBtn.Get(), home.UpgradeBtn.Get(), home.GoalBtn.Get(), home.StaffBtn.Get(),
          home.BoosterBtn.Get(), home.CelebsBtn.Get()}) {
      ASSERT_TRUE(button->Owner().ActiveInHierarchy()) << button->Owner().Name();
      int captions = 0;
      for (const Engine::Label* label : button->Owner().GetComponentsInChildren<Engine::Label>()) {
        if (label->text().empty()) continue;
        ++captions;
        EXPECT_TRUE(InSight(*label)) << label->text();
        const Engine::Image* plate = PlateBehind(*label);
        ASSERT_NE(plate, nullptr) << label->text() << " stands on the scene with nothing behind it";
        EXPECT_GE(Contrast(label->color, Face(*plate)), 4.5) << label->text();
      }
      EXPECT_GT(captions, 0) << button->Owner().Name();
    }
    if (language == CountryCode::en) Shot("captions_" + SizeName(GetParam()));
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutTest, testing::ValuesIn(kScreenSizes),
                         [](const auto& size) { return SizeName(size.param); });

}  // namespace
}  // namespace ScreensTesting
