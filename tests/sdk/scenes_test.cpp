// The splash scene, the fader, the ad-break notice and the SDK's popups.

#include <gtest/gtest.h>

#include "engine/base/preferences.h"
#include "engine/render/sprite.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/remote_config.h"
#include "sdk/app_utils.h"
#include "sdk/korvo_sdk.h"
#include "sdk/scenes/ads_loading.h"
#include "sdk/scenes/development_only.h"
#include "sdk/scenes/popup_no_internet.h"
#include "sdk/scenes/popup_privacy.h"
#include "sdk/scenes/popup_rating.h"
#include "sdk/scenes/splash_scene.h"
#include "sdk/services/device_services.h"
#include "sdk_fixture.h"

namespace SdkTesting {
namespace {

class ScenesTest : public SdkTest {
 protected:
  static SceneObject& Child(SceneObject& parent, const std::string& name, bool active = true) {
    SceneObject& o = SceneObject::Create(name);
    o.GetTransform().SetParent(&parent.GetTransform(), false);
    o.SetActive(active);
    return o;
  }
  static Image& ImageOn(SceneObject& o) {
    // The RectTransform goes on first, so the Image has one from the start.
    o.AddComponent<RectTransform>();
    return o.AddComponent<Image>();
  }
  // A popup object with a hidden root and a panel under it, as the content lays them out.
  template <class P>
  static P& MakePopup(const std::string& name) {
    SceneObject& o = SceneObject::Create(name);
    SceneObject& root = Child(o, "Root", false);
    SceneObject& panel = Child(root, "Panel");
    // Outside a LoadingScope the component wakes inside AddComponent, before root and popup are
    // set. A test whose popup needs its fields on waking holds a scope around this call.
    P& popup = o.AddComponent<P>();
    popup.root = &root.GetTransform();
    popup.popup = &panel.GetTransform();
    return popup;
  }
  static float Scale(const PopupBase& p) { return p.popup->localScale().x; }
  static bool RootShown(const PopupBase& p) { return p.root->Owner().ActiveSelf(); }
};

TEST_F(ScenesTest, SplashRunsTheStartUpThenLoadsTheGameSceneOnce) {
  int gameLoads = 0;
  SceneManager::AddScene("Splash", [](Scene&) {});
  SceneManager::AddScene("Game", [&](Scene&) { ++gameLoads; });
  // The studio decides which icon is used: with Vesk, both the logo and the game icon must take
  // iconVesk, not iconPellwyn.
  config->studio = GameStudio::Vesk;
  SceneObject& canvas = SceneObject::Create("Canvas");
  SceneObject& studio = Child(canvas, "Studio");
  SceneObject& loading = Child(canvas, "Loading", false);
  Image& logo = ImageOn(Child(studio, "Logo"));
  Image& gameIcon = ImageOn(Child(loading, "Icon"));
  Image& fill = ImageOn(Child(loading, "Fill"));
  SceneObject& fader = Child(canvas, "Fade");
  FadeView& fade = fader.AddComponent<FadeView>();
  fade.fadeImage = &ImageOn(fader);
  SplashScene& splash = canvas.AddComponent<SplashScene>();
  splash.viewStudioLoading = &studio;
  splash.viewGameLoading = &loading;
  splash.imgLoadingFill = &fill;
  splash.fadeView = &fade;
  splash.iconStudio = &logo;
  splash.iconGame = &gameIcon;
  splash.iconVesk = std::make_shared<Sprite>();
  splash.iconVesk->rect = Rect(0, 0, 300, 200);
  splash.iconPellwyn = std::make_shared<Sprite>();
  // The flag is up as soon as the component is added, before a frame has run.
  EXPECT_TRUE(SplashScene::inSplash);

  Frame(0.05f);
  EXPECT_TRUE(KorvoSdk::isInitialized);  // at the very start
  EXPECT_EQ(logo.sprite, splash.iconVesk);
  EXPECT_EQ(gameIcon.sprite, splash.iconVesk);
  // The logo's rectangle takes the sprite's own size, 300 by 200.
  EXPECT_EQ(logo.rectTransform().sizeDelta(), Vector2(300, 200));
  // With the first frame this makes 1.95 s, when the studio view must still be showing. The next
  // step ends at 2.75 s, with the fade's swap behind it.
  Run(1.9f, 0.05f);
  EXPECT_TRUE(studio.ActiveSelf());
  EXPECT_FALSE(loading.ActiveSelf());
  Run(0.8f, 0.05f);  // covered, views swapped
  EXPECT_FALSE(studio.ActiveSelf());
  EXPECT_TRUE(loading.ActiveSelf());
  // At 7.15 s the bar is nearly full but the game scene has not been asked for; that happens by
  // 7.75 s.
  Run(4.4f, 0.05f);
  EXPECT_EQ(gameLoads, 0);
  EXPECT_GT(fill.fillAmount(), 0.85f);
  Run(0.6f, 0.05f);
  EXPECT_EQ(gameLoads, 1);
  // Another second of frames shows that the load is not started again.
  Run(1, 0.05f);
  EXPECT_EQ(gameLoads, 1);
  EXPECT_FALSE(SplashScene::inSplash);  // the splash went with its scene
}

TEST_F(ScenesTest, FadeStartsFromTheCurrentAlpha) {
  SceneObject& fader = SceneObject::Create("Fade");
  FadeView& fade = fader.AddComponent<FadeView>();
  Image& image = ImageOn(fader);
  fade.fadeImage = &image;
  fade.SetAlpha(0.4f);
  SceneObject& a = SceneObject::Create("A");
  SceneObject& b = SceneObject::Create("B");
  b.SetActive(false);
  fade.FadeToView(&a, &b);
  Frame(0.25f);  // a routine's first frame does not count
  EXPECT_FLOAT_EQ(image.color.a, 0.4f);
  // The first frame only starts the routine, so this one brings 0.25 s of a 0.5 s fade to full
  // cover: 0.4 + 0.6 * 0.5 = 0.7. A fade that started from zero would be at 0.5.
  Frame(0.25f);
  EXPECT_NEAR(image.color.a, 0.4f + 0.6f * 0.5f, 1e-4);
  Run(1);
  EXPECT_FALSE(a.ActiveSelf());
  EXPECT_TRUE(b.ActiveSelf());
  EXPECT_FLOAT_EQ(image.color.a, 0);
  // The fader ends clear but active; only the two views are switched on and off.
  EXPECT_TRUE(fader.ActiveSelf());
}

TEST_F(ScenesTest, AdBreakKeepsTheLastContinuationAndOneInstance) {
  SceneObject& o = SceneObject::Create("AdsLoading");
  AdsLoading& loading = o.AddComponent<AdsLoading>();
  SceneObject& full = SceneObject::Create("Full");
  SceneObject& small = SceneObject::Create("Small");
  loading.fullRect = &full;
  loading.smallRect = &small;
  std::vector<int> ran;
  loading.Show([&] { ran.push_back(1); });
  EXPECT_TRUE(full.ActiveSelf());
  EXPECT_FALSE(small.ActiveSelf());
  Run(1);
  // A second Show replaces the waiting continuation and starts the wait over. After another 1.9 s,
  // 2.9 s from the first Show, nothing has run; at 2.1 s from the second, only its own
  // continuation has.
  loading.Show([&] { ran.push_back(2); });
  Run(1.9f);
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(full.ActiveSelf());
  Run(0.2f);
  EXPECT_EQ(ran, std::vector<int>{2});
  EXPECT_FALSE(full.ActiveSelf());

  // The setting is read when Show is called, so it takes effect with the next break. Show also
  // accepts a null continuation.
  RemoteConfig::CONFIG->adsConfig->isAdsBreakSmallRect = true;
  loading.Show(nullptr);
  EXPECT_TRUE(small.ActiveSelf());
  EXPECT_FALSE(full.ActiveSelf());

  SceneObject& second = SceneObject::Create("AdsLoading2");
  second.AddComponent<AdsLoading>();
  // The later instance takes its whole object down with it. A Ref turns false once its object is
  // gone, where a plain pointer could not be checked.
  Ref<SceneObject> secondRef(&second);  // its memory goes at the frame's end
  Frame();
  EXPECT_EQ(AdsLoading::INSTANCE(), &loading);
  EXPECT_FALSE(secondRef);
}

TEST_F(ScenesTest, RatingAsksAtMostEveryFiveMinutesAndNeverAfterFiveStars) {
  std::optional<LoadingScope> wakeLater(std::in_place);  // the fields are set before it wakes
  PopupRating& rating = MakePopup<PopupRating>("Rating");
  for (int i = 0; i < 5; ++i) {
    // The two lists run in parallel: entry i of both belongs to the same star, so they must be
    // filled in the same order.
    SceneObject& star = Child(rating.popup->Owner(), "Star" + std::to_string(i));
    rating.listImgStar.push_back(&ImageOn(star));
    rating.listBtnStar.push_back(&star.AddComponent<Button>());
  }
  rating.starOn = std::make_shared<Sprite>();
  rating.starOff = std::make_shared<Sprite>();
  rating.urlGameBase = "https://store.test/details?id=";
  // Ending the scope wakes the popup with its lists filled. It wakes before the one on Host, and
  // so is the one that stays.
  wakeLater.reset();
  std::vector<std::string> opened;
  DeviceServices::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  SceneObject& host = SceneObject::Create("Host");
  host.AddComponent<PopupRating>();  // a second one goes
  Ref<SceneObject> hostRef(&host);
  Frame();

  PopupRating::ShowRate();
  EXPECT_TRUE(rating.IsShown());
  // The time is stored when the popup shows, not when it is answered, so the five minutes count
  // from here.
  EXPECT_EQ(Preferences::GetInt(PopupRating::PrefLastShowKey), int(wallSeconds));
  Time::SetTimeScale(0);  // its waits run on real time
  Run(0.5f);
  // Index 2 is the third star: stars 0 to 2 light up, 3 and 4 stay off. With fewer than five stars
  // the store is not opened and the rating is not marked as given, so the popup may ask again.
  rating.listBtnStar[2]->Press();
  EXPECT_EQ(rating.listImgStar[2]->sprite, rating.starOn);
  EXPECT_EQ(rating.listImgStar[3]->sprite, rating.starOff);
  Run(0.5f);
  EXPECT_TRUE(rating.IsShown());
  Run(0.5f);
  // IsShown turns false when the hiding begins; the root is switched off only after the panel's
  // animation.
  EXPECT_FALSE(rating.IsShown());
  Run(0.5f);  // the panel scales away
  EXPECT_FALSE(RootShown(rating));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Preferences::GetInt(PopupRating::PREF_RATED), 0);

  // The limit includes its end: 299 s after the last showing is too early, 300 s is enough.
  wallSeconds += 299;
  PopupRating::ShowRate();
  EXPECT_FALSE(rating.IsShown());
  wallSeconds += 1;
  PopupRating::ShowRate();
  EXPECT_TRUE(rating.IsShown());
  Run(0.5f);
  // The fifth star opens the store page within the press itself, with the app's identifier added
  // to the base address.
  rating.listBtnStar[4]->Press();
  EXPECT_EQ(opened,
            std::vector<std::string>{"https://store.test/details?id=" + AppUtils::Identifier()});
  EXPECT_EQ(Preferences::GetInt(PopupRating::PREF_RATED), 1);
  Run(1);
  // 1000 s is well past the five minutes, so only the stored rating can hold the popup back.
  wallSeconds += 1000;
  PopupRating::ShowRate();
  EXPECT_FALSE(rating.IsShown());
  EXPECT_FALSE(hostRef);
}

TEST_F(ScenesTest, NoInternetNoticeFollowsTheNetworkWhenSwitchedOn) {
  bool online = true;
  DeviceServices::SetReachability([&] { return online; });
  PopupNoInternet& notice = MakePopup<PopupNoInternet>("NoInternet");
  SceneObject& spinner = Child(notice.popup->Owner(), "Spinner");
  notice.loading = &spinner.GetTransform();
  Time::SetTimeScale(0);
  Run(2);
  EXPECT_FALSE(notice.IsShown());

  // Switched off: the change is noted, and nothing shows until the next one.
  online = false;
  // The network is looked at about once a second, so 1.1 s is enough for a change to be seen.
  Run(1.1f);
  EXPECT_FALSE(notice.IsShown());
  // The loss was already noted while the notice was off. The network has to come back first, so
  // that going offline again counts as a change.
  online = true;
  Run(1.1f);
  RemoteConfig::CONFIG->checkNoInternetEnable = true;
  online = false;
  Run(1.1f);
  EXPECT_TRUE(notice.IsShown());
  EXPECT_TRUE(RootShown(notice));
  float before = spinner.GetTransform().localEulerAngles().z;
  Run(0.5f);
  // Turning clockwise lowers z, which wraps at 360. From 30 to 300 the difference is -270, and
  // adding 360 gives the 90 degrees really turned.
  float turned = before - spinner.GetTransform().localEulerAngles().z;
  if (turned < 0) turned += 360;
  EXPECT_NEAR(turned, 90, 1);  // clockwise, 180 degrees a second of real time
  online = true;
  Run(1.1f);
  EXPECT_FALSE(notice.IsShown());
  Run(0.5f);
  EXPECT_FALSE(RootShown(notice));
}

TEST_F(ScenesTest, PrivacyIsSwitchedOffAndPopupBaseAnimates) {
  std::optional<LoadingScope> wakeLater(std::in_place);
  PopupPrivacy& privacy = MakePopup<PopupPrivacy>("Privacy");
  SceneObject& cont = Child(privacy.Owner(), "Continue");
  privacy.btnContinue = &cont.AddComponent<Button>();
  wakeLater.reset();
  Frame();
  EXPECT_FALSE(privacy.CheckNeedShow());
  int continued = 0;
  // With the popup switched off, Show runs the continuation at once and leaves the root hidden.
  privacy.Show([&] { ++continued; });
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(RootShown(privacy));
  // The continuation is kept after Show, so the button runs it a second time and stores that the
  // notice was accepted.
  privacy.btnContinue->Press();
  EXPECT_EQ(continued, 2);
  EXPECT_EQ(Preferences::GetInt(PopupPrivacy::PREF_SHOW_PRIVACY), 1);

  // The base: a hide of a popup that is not shown does nothing, even with its root visible.
  PopupBase& base = privacy;
  base.root->Owner().SetActive(true);
  base.Hide();
  EXPECT_TRUE(RootShown(base));
  base.Show();
  // Show takes the first step itself, before a frame has run: 0.1 s of 0.25 s is 0.4 of the way,
  // which eases to 0.64, so the scale is 0.85 + 0.15 * 0.64 = 0.946.
  EXPECT_FLOAT_EQ(Scale(base), 0.85f + 0.15f * PopupBase::EaseOutQuad(0.1f / 0.25f));
  Run(0.3f);
  EXPECT_FLOAT_EQ(Scale(base), 1);
  base.Show();  // restarts from the start scale
  EXPECT_LT(Scale(base), 0.95f);
  Run(0.3f);
  // With restartOnShow off, showing a popup that is already up leaves it at full scale.
  base.restartOnShow = false;
  base.Show();
  EXPECT_FLOAT_EQ(Scale(base), 1);
  base.Hide();
  Run(0.5f);
  EXPECT_FALSE(RootShown(base));
  // Hiding ends at the start scale, ready for the next Show.
  EXPECT_FLOAT_EQ(Scale(base), 0.85f);
}

TEST_F(ScenesTest, TheWayToTheTestSceneShowsInDevelopmentBuildsOnly) {
  // The flag is global to the process, so its old value is put back for the tests that follow.
  bool was = ContentFlags::IsDevelopment();
  for (bool development : {false, true}) {
    ContentFlags::SetDevelopment(development);
    SceneObject& button = SceneObject::Create("SdkTest");
    button.AddComponent<DevelopmentOnly>();
    // The object is switched off while the component is being added, so no frame is needed before
    // the check.
    EXPECT_EQ(button.ActiveSelf(), development);
  }
  ContentFlags::SetDevelopment(was);
}

}  // namespace
}  // namespace SdkTesting
