/*
 * Requests app-open ads on two occasions: when the app resumes, and once when a loaded ad is
 * reported through CheckShowAppOpenFirst. The component puts itself in the shared slot on
 * creation, which is where the ads manager's load handler finds it.
 */
#include "sdk/ads/app_open_manager.h"

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_manager.h"
#include "sdk/ads/korvo_ads_sdk.h"
#include "sdk/ads/remote_config.h"
#include "sdk/scenes/splash_scene.h"

using namespace Engine;

namespace Korvo {

namespace {
Ref<KorvoAppOpenManager> s_instance;
}

bool KorvoAppOpenManager::needShowAppOpenFirst = true;

KorvoAppOpenManager* KorvoAppOpenManager::INSTANCE() { return s_instance.Get(); }

void KorvoAppOpenManager::OnCreate() {
  s_instance = this;
  // The owner has to survive scene changes, or resumes in later scenes would go unheard.
  SceneManager::DontDestroyOnLoad(Owner());
}

void KorvoAppOpenManager::OnPause(bool paused) {
  if (!paused) KorvoAdsSdk::ShowAppOpen(nullptr);
}

void KorvoAppOpenManager::OnDestroy() {
  // Only the current holder empties the slot, so a newer instance stays registered.
  if (s_instance.Raw() == this) s_instance = nullptr;
}

void KorvoAppOpenManager::CheckShowAppOpenFirst() {
  Log::Info("CheckShowAppOpenFirst");
  if (!needShowAppOpenFirst) return;
  // Used up before the conditions are checked: a load that arrives after the splash scene also
  // ends the chance until Reset.
  needShowAppOpenFirst = false;
  if (RemoteConfig::CONFIG->IsShowAppOpenFirst() && SplashScene::inSplash)
    KorvoAdsSdk::ShowAppOpen(nullptr);
}

void KorvoAppOpenManager::Reset() {
  needShowAppOpenFirst = true;
  s_instance = nullptr;
}

void KorvoAppOpenManager::Describe(TypeBuilder<KorvoAppOpenManager>& type) {
  type.Base<Component>().Constructor<>().Method("CheckShowAppOpenFirst",
                                                &KorvoAppOpenManager::CheckShowAppOpenFirst);
}

}  // namespace Korvo
