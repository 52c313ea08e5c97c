#pragma once
// A notice that watches connectivity and covers the screen while the device is offline, with a
// turning spinner; the remote switch checkNoInternetEnable lets it show. One instance lives
// across scene loads.

#include "sdk/scenes/popup_base.h"

namespace Korvo {

class PopupNoInternet : public PopupBase {
 public:
  static PopupNoInternet* INSTANCE();

  float checkInterval = 1;
  Engine::Ref<Engine::Transform> loading;
  float rotateSpeed = 180;
  bool rotateUseUnscaledTime = true;

  void Show() override;
  void Hide() override;
  // Evaluates at once when an instance exists.
  static void ForceCheck();
  void EvaluateAndToggle();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<PopupNoInternet>& type);

 private:
  void StartSpinner();
  void StopSpinner();

  bool _lastOffline = false;
  Engine::RoutineHandle _monitorRoutine, _spinRoutine;
};

}  // namespace Korvo
