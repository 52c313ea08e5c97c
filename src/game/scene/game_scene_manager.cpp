/*
 * Runs the scene's opening as one chain: OnEnable sets the frame rate, OnStart prepares the SDK
 * and the device, then launches FirstLoadScene as a detached task. That coroutine turns its own
 * object on, awaits two tweens in turn and turns the object off again, so it can start from a
 * hidden state. The fill tween reports through ShowPercent, which keeps the label in step with the
 * bar.
 */
#include "game/scene/game_scene_manager.h"

#include <algorithm>

#include "engine/base/mathf.h"
#include "engine/base/number_text.h"
#include "engine/platform/device.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_awaiter.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"
#include "sdk/ads/korvo_ads_sdk.h"
#include "sdk/korvo_sdk.h"

using namespace Engine;

namespace Mirou {

void GameSceneManager::OnEnable() { Time::SetTargetFrameRate(60); }

void GameSceneManager::OnStart() {
  Korvo::KorvoSdk::InitOnStartup();
  Korvo::KorvoAdsSdk::HideBanner();
  Device::SetKeepAwake(true);
  FirstLoadScene().Forget(this);
}

void GameSceneManager::ShowPercent(float fill) {
  if (!_loadingTxt) return;
  // Half-even rounding sends a tie to the even neighbour: a fill of 0.125 gives 12.5 and shows 12,
  // while 0.375 gives 37.5 and shows 38. The clamp holds the label within 0 to 100.
  const int percent = std::clamp(static_cast<int>(Mathf::RoundHalfEven(fill * 100.0)), 0, 100);
  _loadingTxt->SetText(
      Format("{0} {1}%", LocalizeManagerExtensions::GetLocalizeValue("loading"), percent));
}

Task<> GameSceneManager::FirstLoadScene() {
  // A replay enters here without passing through OnStart, so the banner has to be hidden again.
  Korvo::KorvoAdsSdk::HideBanner();
  // The end of the previous run switched this object off, so a replay must switch it on before
  // anything can be seen.
  Owner().SetActive(true);
  if (_bgPanel) _bgPanel->SetActive(true);
  if (_overlayPanel) {
    _overlayPanel->Owner().SetActive(true);
    Ref<CanvasGroup> cover = _overlayPanel;
    cover->alpha = 1;
    co_await Tweens::Float(1, 0, 0.5f,
                           [cover](float a) {
                             if (cover) cover->alpha = a;
                           })
        .SetLink(Owner())
        .AwaitCompletion();
  }
  Ref<Image> bar = _loadingImg;
  if (bar) bar->SetFillAmount(0);
  ShowPercent(0);
  // The tween callback outlives this statement, so it holds references that it tests on every step
  // instead of a bare this.
  Ref<GameSceneManager> self(this);
  co_await Tweens::Float(0, 1, _fakeTimer,
                         [bar, self](float fill) {
                           if (bar) bar->SetFillAmount(fill);
                           if (self) self->ShowPercent(fill);
                         })
      .SetLink(Owner())
      .AwaitCompletion();
  if (_bgPanel) _bgPanel->SetActive(false);
  Owner().SetActive(false);
  if (!LevelUtils::IsDisableBannerAds()) Korvo::KorvoAdsSdk::ShowBanner();
}

void GameSceneManager::Describe(TypeBuilder<GameSceneManager>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("_fakeTimer", &GameSceneManager::_fakeTimer)
      .Field("_overlayPanel", &GameSceneManager::_overlayPanel)
      .Field("_bgPanel", &GameSceneManager::_bgPanel)
      .Field("_loadingImg", &GameSceneManager::_loadingImg)
      .Field("_loadingTxt", &GameSceneManager::_loadingTxt)
      .Field("_loadingPanel", &GameSceneManager::_loadingPanel)
      .Field("startLoadTime", &GameSceneManager::startLoadTime)
      .Method("FirstLoadScene", &GameSceneManager::FirstLoadScene);
}

void AdsManagerView::OnSetup() {
  Subscribe(Data()->OnBackToHome, &AdsManagerView::Data_OnBackToHome);
}

// Returning home does not run FirstLoadScene, so the banner gate is asked again here.
void AdsManagerView::Data_OnBackToHome() {
  if (!LevelUtils::IsDisableBannerAds()) Korvo::KorvoAdsSdk::ShowBanner();
}

void AdsManagerView::Describe(TypeBuilder<AdsManagerView>& type) {
  type.Base<Lumora::View<UIController>>().Constructor<>();
}

}  // namespace Mirou
