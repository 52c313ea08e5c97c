/*
 * Polls the network state and shows or hides a popup when it changes. A monitor routine runs while
 * the component is enabled and calls EvaluateAndToggle, which acts only on a change; ForceCheck
 * takes the same path without waiting for the next poll. Show and Hide also start and stop the
 * spinner routine. OnCreate keeps a single instance and destroys the owner of a later duplicate.
 */
#include "sdk/scenes/popup_no_internet.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "sdk/ads/remote_config.h"
#include "sdk/services/device_services.h"

using namespace Engine;

namespace Korvo {

namespace {

Ref<PopupNoInternet> s_instance;

// The first check comes one frame after the start. The wait between checks has a floor, so a
// checkInterval of 0.1 still polls every 0.5 s.
Routine MonitorRoutine(PopupNoInternet* self) {
  co_await NextFrame{};
  while (true) {
    self->EvaluateAndToggle();
    co_await WaitRealSeconds(std::max(0.5f, self->checkInterval));
  }
}

Routine SpinRoutine(PopupNoInternet* self) {
  while (true) {
    // The turn is scaled by frame time: at rotateSpeed 180, a frame of 0.02 s turns loading by
    // -3.6 about z.
    float step = self->rotateUseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (self->loading) self->loading->Rotate(Vector3(0, 0, -self->rotateSpeed * step));
    co_await NextFrame{};
  }
}

}  // namespace

PopupNoInternet* PopupNoInternet::INSTANCE() { return s_instance.Get(); }

void PopupNoInternet::OnCreate() {
  if (s_instance && s_instance.Get() != this) {
    Destroy(&Owner());
    return;
  }
  s_instance = this;
  SceneManager::DontDestroyOnLoad(Owner());
}

void PopupNoInternet::OnEnable() {
  _monitorRoutine.Stop();
  _monitorRoutine = StartRoutine(*this, MonitorRoutine(this));
}

void PopupNoInternet::OnDisable() {
  _monitorRoutine.Stop();
  StopSpinner();
}

void PopupNoInternet::OnDestroy() {
  // A duplicate being destroyed does not match here, so the surviving instance stays registered.
  if (s_instance.Raw() == this) s_instance = nullptr;
}

void PopupNoInternet::ForceCheck() {
  if (PopupNoInternet* popup = INSTANCE()) popup->EvaluateAndToggle();
}

void PopupNoInternet::EvaluateAndToggle() {
  bool offline = !DeviceServices::IsNetworkReachable();
  // _lastOffline starts false, so a start with a network changes nothing.
  if (offline == _lastOffline) return;
  _lastOffline = offline;
  if (offline)
    Show();
  else
    Hide();
}

void PopupNoInternet::Show() {
  if (!RemoteConfig::CONFIG || !RemoteConfig::CONFIG->checkNoInternetEnable) return;
  StartSpinner();
  PopupBase::Show();
}

void PopupNoInternet::Hide() {
  StopSpinner();
  PopupBase::Hide();
}

void PopupNoInternet::StartSpinner() {
  _spinRoutine.Stop();
  _spinRoutine = StartRoutine(*this, SpinRoutine(this));
}

void PopupNoInternet::StopSpinner() { _spinRoutine.Stop(); }

void PopupNoInternet::Describe(TypeBuilder<PopupNoInternet>& type) {
  type.Base<PopupBase>()
      .Constructor<>()
      .Field("checkInterval", &PopupNoInternet::checkInterval)
      .Field("loading", &PopupNoInternet::loading)
      .Field("rotateSpeed", &PopupNoInternet::rotateSpeed)
      .Field("rotateUseUnscaledTime", &PopupNoInternet::rotateUseUnscaledTime)
      .Method("EvaluateAndToggle", &PopupNoInternet::EvaluateAndToggle);
}

}  // namespace Korvo
