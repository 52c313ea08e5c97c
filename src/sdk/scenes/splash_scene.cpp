/*
 * Runs the splash from the studio logo to the next scene. SplashRoutine calls GameInit, waits out
 * the logo time and swaps the studio view for the game view, through FadeView when there is one.
 * OnUpdate fills the bar once the game view is active. The two halves meet in the flags
 * _initComplete, set by GameInit, and _loadingComplete, set by the bar's timer; the scene changes
 * only when both are true.
 */
#include "sdk/scenes/splash_scene.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/korvo_config.h"
#include "sdk/korvo_sdk.h"
#include "sdk/scenes/popup_privacy.h"

using namespace Engine;

namespace Korvo {

namespace {

// Moves the alpha linearly from its present value to the target: from 0 to 1 over 0.5 s, it stands
// at 0.5 after 0.25 s. A duration of 0 skips the loop and sets the target at once. The image is
// tested again after each wait because it may be destroyed between frames.
Routine FadeTo(Ref<Image> image, float target, float duration) {
  if (!image) co_return;
  float start = image->color.a;
  float t = 0;
  while (t < duration) {
    t += Time::DeltaTime();
    if (image) image->color.a = start + (target - start) * std::clamp(t / duration, 0.0f, 1.0f);
    co_await NextFrame{};
  }
  if (image) image->color.a = target;
}

void ShowLogo(Image* image, const std::shared_ptr<Sprite>& logo) {
  if (!image) return;
  image->sprite = logo;
  // The rect takes the sprite's own size, so a 512 by 256 logo is not stretched. Without a logo
  // the old size stays.
  if (logo)
    if (auto* rect = image->Owner().GetComponent<RectTransform>())
      rect->SetSizeDelta(Vector2(logo->rect.width, logo->rect.height));
}

}  // namespace

bool SplashScene::inSplash = true;

void FadeView::OnCreate() { SetAlpha(0); }

void FadeView::SetAlpha(float a) {
  if (fadeImage) fadeImage->color.a = a;
}

// The views are swapped between the two fades, while the cover is opaque, so the change is not
// seen. Each fade takes fadeDuration, so the default 0.5 gives about one second in all.
Routine FadeView::FadeRoutine(Ref<SceneObject> currentView, Ref<SceneObject> nextView) {
  Owner().SetActive(true);
  co_await FadeTo(fadeImage, 1, fadeDuration);
  if (currentView) currentView->SetActive(false);
  if (nextView) nextView->SetActive(true);
  co_await FadeTo(fadeImage, 0, fadeDuration);
}

// Returns without waiting for the fade, so the views may still be unswapped when the caller goes
// on.
void FadeView::FadeToView(Ref<SceneObject> currentView, Ref<SceneObject> nextView) {
  Owner().SetActive(true);
  StartRoutine(*this, FadeRoutine(currentView, nextView));
}

void FadeView::Describe(TypeBuilder<FadeView>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("fadeImage", &FadeView::fadeImage)
      .Field("fadeDuration", &FadeView::fadeDuration)
      .Method("SetAlpha", &FadeView::SetAlpha);
}

void SplashScene::OnCreate() { inSplash = true; }

void SplashScene::OnDestroy() { inSplash = false; }

void SplashScene::OnStart() {
  // Any studio other than Vesk gets the Pellwyn logo, and both images show the same one.
  bool vesk = KorvoConfig::CONFIG().studio == GameStudio::Vesk;
  const std::shared_ptr<Sprite>& logo = vesk ? iconVesk : iconPellwyn;
  ShowLogo(iconStudio.Get(), logo);
  ShowLogo(iconGame.Get(), logo);
  // Content cannot name an image's own "type", so the bar is made a left-to-right fill here.
  if (imgLoadingFill && imgLoadingFill->type == Image::Type::Simple) {
    imgLoadingFill->type = Image::Type::Filled;
    imgLoadingFill->fillMethod = Image::FillMethod::Horizontal;
  }
  StartRoutine(*this, SplashRoutine(this));
}

void SplashScene::GameInit() {
  KorvoSdk::InitOnStartup();
  // An exception from InitOnStartup skips this line, which keeps the flag false and OnUpdate from
  // changing the scene.
  _initComplete = true;
}

Routine SplashScene::SplashRoutine(SplashScene* self) {
  if (self->viewStudioLoading) self->viewStudioLoading->SetActive(true);
  if (self->viewGameLoading) self->viewGameLoading->SetActive(false);
  // A missing viewPrivacy counts as no consent needed. When consent is needed, the start-up waits
  // for the continuation given to Show below.
  bool privacy = self->viewPrivacy && self->viewPrivacy->CheckNeedShow();
  if (!privacy) {
    try {
      self->GameInit();
    } catch (const std::exception& e) {
      // A build configuration error: the splash stays, and says so in the log.
      Log::Exception(e, self);
    }
  }
  // The logo time and the fade still run after a failed start-up; the bar can fill, but the scene
  // does not change.
  co_await WaitSeconds(self->timeStudioLoading);
  auto fade = [self] {
    if (self->fadeView) {
      self->fadeView->FadeToView(self->viewStudioLoading, self->viewGameLoading);
    } else {
      if (self->viewStudioLoading) self->viewStudioLoading->SetActive(false);
      if (self->viewGameLoading) self->viewGameLoading->SetActive(true);
    }
  };
  if (!privacy) {
    fade();
  } else {
    self->viewPrivacy->Show([self, fade] {
      self->GameInit();
      fade();
    });
  }
}

void SplashScene::OnUpdate() {
  // The timer stands still until the game view is active, so the logo time does not count towards
  // the bar.
  if (viewGameLoading && viewGameLoading->ActiveInHierarchy()) {
    _timeGameLoading += Time::DeltaTime();
    // The time is capped so that the fill does not pass 1: with timeGameLoading 5, 2 s gives 0.4
    // and 5.1 s gives 1.
    if (_timeGameLoading > timeGameLoading) {
      _loadingComplete = true;
      _timeGameLoading = timeGameLoading;
    }
    if (imgLoadingFill)
      imgLoadingFill->SetFillAmount(timeGameLoading > 0 ? _timeGameLoading / timeGameLoading : 1);
  }
  if (_loadingComplete && _initComplete) {
    _loadingComplete = false;
    // The full timer raises _loadingComplete again on the next frame; clearing _initComplete is
    // what keeps the scene load from being requested again.
    _initComplete = false;
    InitSplashCompleteAndChangeToNextScene();
  }
}

void SplashScene::InitSplashCompleteAndChangeToNextScene() {
  // The old scene's objects go at the frame's end, so this frame finishes safely.
  SceneManager::LoadScene(1);
}

void SplashScene::Describe(TypeBuilder<SplashScene>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("timeStudioLoading", &SplashScene::timeStudioLoading)
      .Field("timeGameLoading", &SplashScene::timeGameLoading)
      .Field("viewStudioLoading", &SplashScene::viewStudioLoading)
      .Field("viewPrivacy", &SplashScene::viewPrivacy)
      .Field("viewGameLoading", &SplashScene::viewGameLoading)
      .Field("imgLoadingFill", &SplashScene::imgLoadingFill)
      .Field("fadeView", &SplashScene::fadeView)
      .Field("iconStudio", &SplashScene::iconStudio)
      .Field("iconGame", &SplashScene::iconGame)
      .Field("iconVesk", &SplashScene::iconVesk)
      .Field("iconPellwyn", &SplashScene::iconPellwyn)
      .Field("popupZoomDuration", &SplashScene::popupZoomDuration)
      .Field("popupStartScale", &SplashScene::popupStartScale)
      .Property("LoadingComplete", &SplashScene::LoadingComplete)
      .Property("InitComplete", &SplashScene::InitComplete)
      .Method("GameInit", &SplashScene::GameInit)
      .Method("DevInitConfig", &SplashScene::DevInitConfig);
}

}  // namespace Korvo
