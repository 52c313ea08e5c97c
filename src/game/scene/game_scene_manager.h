#pragma once
// Starts the game scene: fixes the frame rate, starts the studio SDK, keeps the screen awake and
// plays the loading overlay (a cover that fades out, then a bar that fills while a label counts
// the percent), after which the banner shows unless the early game holds it back. The overlay
// plays again when the shop moves to the next map. AdsManagerView shows the banner again on
// every return home under the same gate.

#include "engine/base/date_time.h"
#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/task.h"
#include "framework/core/runtime/singleton_mono.h"
#include "framework/core/views/typed_view.h"
#include "game/day/ui_controller.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class SceneObject;
}  // namespace Engine

namespace Mirou {

class GameSceneManager : public Lumora::SingletonMono<GameSceneManager> {
 public:
  float _fakeTimer = 2;  // seconds the bar takes to fill
  Engine::Ref<Engine::CanvasGroup> _overlayPanel;
  Engine::Ref<Engine::SceneObject> _bgPanel;
  Engine::Ref<Engine::Image> _loadingImg;
  Engine::Ref<Engine::Label> _loadingTxt;
  Engine::Ref<Engine::SceneObject> _loadingPanel;
  Engine::DateTime startLoadTime;

  void OnEnable() override;
  void OnStart() override;
  Engine::Task<> FirstLoadScene();

  static void Describe(Engine::TypeBuilder<GameSceneManager>& type);

 private:
  void ShowPercent(float fill);
};

class AdsManagerView : public Lumora::View<UIController> {
 public:
  void Data_OnBackToHome();

  static void Describe(Engine::TypeBuilder<AdsManagerView>& type);

 protected:
  void OnSetup() override;
};

}  // namespace Mirou
