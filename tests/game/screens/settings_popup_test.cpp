// The settings popup on the game scene: the switches change the saved settings and keep their
// state over showings, and the vibration switch governs the scene's vibration manager; choosing
// a language, also the current one, tells every text and closes the list, and a list left open
// stays open. At each window size the list opens on the current language, and every language can
// be dragged into sight and chosen by pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_screen.h"
#include "framework/core/widgets/toggle_btn.h"
#include "game/data/audio_manager.h"
#include "game/data/localization.h"
#include "game/data/universe_controller.h"
#include "game/data/user_config.h"
#include "game/popups/settings_popup.h"
#include "game/screens/topbar.h"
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

TEST_F(SettingsPopupTest, TheVibrationSwitchDecidesWhetherTheDeviceIsAskedToBuzz) {
  ASSERT_NE(VibrationManager::Current(), nullptr);
  VibrationManager& vibration = *VibrationManager::Current();
  const int before = Engine::Device::VibrationRequests();
  vibration.Vibrate();
  EXPECT_EQ(Engine::Device::VibrationRequests(), before + 1);
  SettingsPopup& popup = Open();
  popup._vibrationToggle->Toggle();
  vibration.Vibrate();
  EXPECT_EQ(Engine::Device::VibrationRequests(), before + 1);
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

class LanguageListTest : public SettingsPopupTest,
                         public testing::WithParamInterface<Engine::Vector2Int> {
 protected:
  LanguageListTest() { screenSize = GetParam(); }
  static LocalizeManagerCSO& Languages() { return *UniverseController::Data().LocalizeManager(); }

  // Drags the open list until the row's name is in sight, counting the drags.
  bool BringIntoSight(DropdownLang& list, DropdownLangItem& row, int& drags) {
    const Engine::Vector2Int size = Engine::UiScreen::Size();
    const Engine::Rect screen(0, 0, float(size.x), float(size.y));
    for (int tries = 0; tries < 8; ++tries, ++drags) {
      if (InSight(*row._text)) return true;
      Engine::Rect view =
          Engine::CanvasWalk::Intersect(ScreenRect(list._dropdownList->GetTransform()), screen);
      if (view.height <= 0) return false;
      const float wanted = view.center().y - Centre(*row._button).y;
      const float step = std::clamp(wanted, -0.6f * view.height, 0.6f * view.height);
      Drag(Engine::Vector2(view.center().x, view.center().y - step / 2), Engine::Vector2(0, step),
           20, 20);
      Seconds(1);
    }
    return InSight(*row._text);
  }
};

TEST_P(LanguageListTest, EveryLanguageCanBeChosenByPointer) {
  PastTheIntro();
  Tap(*Find<TopbarPanelConfig>().SettingBtn);
  Seconds(1);
  SettingsPopup* popup = Showing<SettingsPopup>();
  ASSERT_NE(popup, nullptr);
  DropdownLang& list = *popup->_langDropdown;
  ASSERT_EQ(list.Items().size(), 10u);
  // From one end of the list to the other and back, so that most rows lie out of sight first.
  int drags = 0;
  for (int index : {0, 9, 1, 8, 2, 7, 3, 6, 4, 5}) {
    DropdownLangItem* row = list.Items()[std::size_t(index)].Get();
    const std::string name = row->_text->text();
    Tap(*list._dropBtn);
    ASSERT_TRUE(list._dropdownList->ActiveSelf());
    const CountryCode before = Languages().CurrentCountry;
    EXPECT_TRUE(BringIntoSight(list, *row, drags)) << name << " cannot be brought into sight";
    EXPECT_EQ(Languages().CurrentCountry, before) << "dragging the list chose a language";
    ASSERT_TRUE(list._dropdownList->ActiveSelf()) << "dragging the list closed it";
    if (row->CountryCodeOf() == CountryCode::th) Shot("settings_languages_" + SizeName(GetParam()));
    Tap(*row->_button);
    EXPECT_EQ(Languages().CurrentCountry, row->CountryCodeOf()) << name;
    EXPECT_FALSE(list._dropdownList->ActiveSelf()) << name;
  }
  EXPECT_GE(drags, 5);
}

// The last language in the list, chosen on an earlier run: the list opens on it.
TEST_P(LanguageListTest, TheListOpensOnTheCurrentLanguage) {
  Languages().SetLocalize(CountryCode::ar);
  PastTheIntro();
  Tap(*Find<TopbarPanelConfig>().SettingBtn);
  Seconds(1);
  SettingsPopup* popup = Showing<SettingsPopup>();
  ASSERT_NE(popup, nullptr);
  DropdownLang& list = *popup->_langDropdown;
  Tap(*list._dropBtn);
  ASSERT_TRUE(list._dropdownList->ActiveSelf());
  const DropdownLangItem& arabic = *list.Items().back();
  ASSERT_EQ(arabic.CountryCodeOf(), CountryCode::ar);
  EXPECT_TRUE(InSight(*arabic._text));
  EXPECT_TRUE(arabic._background->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Sizes, LanguageListTest, testing::ValuesIn(kScreenSizes),
                         [](const auto& size) { return SizeName(size.param); });

}  // namespace
}  // namespace ScreensTesting
