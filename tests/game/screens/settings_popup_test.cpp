// The settings popup on the game scene: the switches change the saved settings and keep their
// state over showings; choosing a language, also the current one, tells every text and closes
// the list, and a list left open stays open.
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/core/widgets/toggle_btn.h"
#include "game/data/localization.h"
#include "game/data/universe_controller.h"
#include "game/data/user_config.h"
#include "game/popups/settings_popup.h"
#include "game_scene_fixture.h"

namespace ScreensTesting {
namespace {

using namespace Mirou;

class SettingsPopupTest : public GameSceneTest {
 protected:
  SettingsPopup& Open() {
    return *Lumora::PopupManager::PopupManager::Current()->ShowImmediately<SettingsPopup>({});
  }
  void Close(SettingsPopup& popup) {
    popup.HidePopup();
    Seconds(1);
  }
  static UserConfigManagerCSO& Settings() {
    return *UniverseController::Data().UserConfigManager();
  }
};

TEST_F(SettingsPopupTest, TheSwitchesChangeTheSettingsAndKeepTheirState) {
  SettingsPopup& popup = Open();
  EXPECT_TRUE(popup._soundToggle->IsOn());
  popup._soundToggle->Toggle();
  popup._musicToggle->Toggle();
  popup._vibrationToggle->Toggle();
  EXPECT_FALSE(Settings().HasSound);
  EXPECT_FALSE(Settings().HasMusic);
  EXPECT_FALSE(Settings().HasVibration);
  Close(popup);
  Open();
  EXPECT_FALSE(popup._soundToggle->IsOn());
  popup._soundToggle->Toggle();
  EXPECT_TRUE(Settings().HasSound);
}

TEST_F(SettingsPopupTest, ChoosingALanguageTellsEveryTextAndClosesTheList) {
  SettingsPopup& popup = Open();
  DropdownLang& list = *popup._langDropdown;
  ASSERT_FALSE(list.Items().empty());
  EXPECT_EQ(list._dropdownText->text(), "English");
  EXPECT_FALSE(list._dropdownList->ActiveSelf());
  list._dropBtn->onClick.Invoke();
  EXPECT_TRUE(list._dropdownList->ActiveSelf());
  // A list left open stays open over a second showing.
  Close(popup);
  Open();
  EXPECT_TRUE(list._dropdownList->ActiveSelf());

  int told = 0;
  LocalizeManagerExtensions::OnLanguageChanged().Add([&] { ++told; });
  DropdownLangItem& english = *list.Items()[0];
  english._button->onClick.Invoke();  // the language already chosen
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(list._dropdownList->ActiveSelf());
  EXPECT_TRUE(english._background->ActiveSelf());
  LocalizeManagerExtensions::OnLanguageChanged().Clear();
}

}  // namespace
}  // namespace ScreensTesting
