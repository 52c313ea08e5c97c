// The developers' panel on the game scene: its opener shows only in a development build, a map
// jump starts the map afresh and clamps the index, coins are added or refused, and the whole
// interface hides and shows again.
#include <gtest/gtest.h>

#include "engine/scene/content_flags.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/widget_list.h"
#include "game/cheats/cheat_popup.h"
#include "game/data/currency.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/reports.h"
#include "game/data/universe_controller.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

class CheatPopupTest : public GameSceneTest {
 protected:
  static double Coins() { return CurrencyExtensions::GetValue(CurrencyType::Coin); }
};

TEST_F(CheatPopupTest, TheOpenerShowsOnlyInADevelopmentBuild) {
  const bool development = Engine::ContentFlags::IsDevelopment();
  CheatButton& opener = Find<CheatButton>();
  for (bool on : {false, true}) {
    Engine::ContentFlags::SetDevelopment(on);
    opener.Owner().SetActive(false);
    opener.Owner().SetActive(true);
    EXPECT_EQ(opener._button->Owner().ActiveSelf(), on);
  }
  opener._button->onClick.Invoke();
  EXPECT_NE(Showing<CheatPopup>(), nullptr);
  Engine::ContentFlags::SetDevelopment(development);
}

TEST_F(CheatPopupTest, AMapJumpStartsAfreshAndCoinsAreAddedOrRefused) {
  auto& popup = *Lumora::PopupManager::PopupManager::Current()->ShowImmediately<CheatPopup>({});
  LevelManagerCSO& levels = *UniverseController::Data().LevelManager();
  popup.inputFieldCoin->SetText("250");
  popup.IncreaseCoin();
  EXPECT_EQ(Coins(), 750);
  popup.inputFieldCoin->SetText("1000");
  popup.MinusCoin();
  EXPECT_EQ(Coins(), 750);
  popup.inputFieldCoin->SetText("abc");
  popup.IncreaseCoin();
  EXPECT_EQ(Coins(), 750);

  levels.Reports->AddReport(std::make_shared<LevelReportDetail>());
  popup.inputFieldMap->SetText("99");
  popup.TestMap();
  EXPECT_EQ(levels.Progression->Current, static_cast<int>(levels.Configs->Maps.size()) - 1);
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(levels.Reports->CurrentDay(), 1);
  popup.inputFieldMap->SetText("-3");
  popup.TestMap();
  EXPECT_EQ(levels.Progression->Current, 0);
  Seconds(4);
}

// The widgets on screen that belong to the game's own canvas.
std::size_t GameWidgets() {
  std::size_t count = 0;
  for (const Engine::WidgetInfo& widget : Engine::WidgetList::OnScreen())
    count += widget.path.starts_with("Canvas/");
  return count;
}

// Hidden, the interface still answers taps: the show button works where it was seen.
TEST_F(CheatPopupTest, HideUIClearsTheScreenAndShowUIBringsItBack) {
  auto& popup = *Lumora::PopupManager::PopupManager::Current()->ShowImmediately<CheatPopup>({});
  Seconds(1);
  const Engine::Transform& body = popup.GetTransform();
  const Engine::Transform* hide = body.Find("Body/HideBtn");
  const Engine::Transform* show = body.Find("Body/ShowBtn");
  ASSERT_TRUE(hide && show);
  const std::size_t shown = GameWidgets();
  ASSERT_GT(shown, 0u);
  Tap(*hide);
  Seconds(0.1f);
  Shot("ui-hidden");
  EXPECT_EQ(GameWidgets(), 0u);
  Tap(*show);
  Seconds(0.1f);
  EXPECT_EQ(GameWidgets(), shown);
}

}  // namespace
}  // namespace ScreensTesting
