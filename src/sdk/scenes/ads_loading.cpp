/*
 * Shows an ad-break notice, waits, hides it and then runs the caller's continuation. The notice
 * and the log marker each register themselves in a file-level pointer on creation and clear it on
 * destruction, so INSTANCE gives null while none exists.
 */
#include "sdk/scenes/ads_loading.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "sdk/ads/remote_config.h"

using namespace Engine;

namespace Korvo {

namespace {

Ref<AdsLoading> s_loading;
Ref<KorvoSdkLog> s_sdkLog;

// The hide step comes in as a function pointer because HideRects is private: this free function
// may not call it, but the lambda written inside Show may.
Routine DelayRoutine(AdsLoading* self, float seconds, std::function<void()> then,
                     void (*hide)(AdsLoading*)) {
  co_await WaitSeconds(seconds);
  // Hidden before the continuation runs, so the continuation starts with the notice already gone.
  hide(self);
  if (then) then();
}

}  // namespace

AdsLoading* AdsLoading::INSTANCE() { return s_loading.Get(); }

void AdsLoading::OnCreate() {
  // The first instance wins: a later copy, as when its scene loads again, destroys its own object
  // and never takes the pointer.
  if (s_loading && s_loading.Get() != this) {
    Destroy(&Owner());
    return;
  }
  s_loading = this;
  SceneManager::DontDestroyOnLoad(Owner());
}

void AdsLoading::OnDestroy() {
  // The check keeps a destroyed duplicate from clearing the pointer to the surviving instance.
  if (s_loading.Raw() == this) s_loading = nullptr;
}

void AdsLoading::HideRects() {
  if (fullRect) fullRect->SetActive(false);
  if (smallRect) smallRect->SetActive(false);
}

void AdsLoading::Show(std::function<void()> actionComplete) {
  // Without a remote configuration the full-screen form is used.
  bool small = RemoteConfig::CONFIG && RemoteConfig::CONFIG->IsAdsBreakSmallRect();
  if (smallRect) smallRect->SetActive(small);
  if (fullRect) fullRect->SetActive(!small);
  // Without the stop, the earlier wait would hide the new notice too soon: with a duration of 2, a
  // second Show at 1.5 seconds hides at 3.5, not at 2.
  _delayRoutine.Stop();
  _delayRoutine = StartRoutine(*this, DelayRoutine(this, displayDuration, std::move(actionComplete),
                                                   [](AdsLoading* a) { a->HideRects(); }));
}

void AdsLoading::Describe(TypeBuilder<AdsLoading>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("displayDuration", &AdsLoading::displayDuration)
      .Field("fullRect", &AdsLoading::fullRect)
      .Field("smallRect", &AdsLoading::smallRect);
}

void PersistentSceneObject::OnCreate() { SceneManager::DontDestroyOnLoad(Owner()); }

void PersistentSceneObject::Describe(TypeBuilder<PersistentSceneObject>& type) {
  type.Base<Component>().Constructor<>();
}

KorvoSdkLog* KorvoSdkLog::INSTANCE() { return s_sdkLog.Get(); }

void KorvoSdkLog::OnCreate() {
  // Unlike AdsLoading, the latest instance takes over and the earlier object stays.
  s_sdkLog = this;
  SceneManager::DontDestroyOnLoad(Owner());
}

void KorvoSdkLog::OnDestroy() {
  if (s_sdkLog.Raw() == this) s_sdkLog = nullptr;
}

void KorvoSdkLog::Describe(TypeBuilder<KorvoSdkLog>& type) {
  type.Base<Component>().Constructor<>();
}

}  // namespace Korvo
