#pragma once
// The SDK's splash scene: it runs the SDK start-up at once, shows the studio's logo, cross-fades
// to a loading bar and loads the game scene (build index 1) once the bar is full and the start-up
// has returned. Also the full-screen fader it uses.

#include <memory>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Engine {
class Image;
class SceneObject;
struct Sprite;
}  // namespace Engine

namespace Korvo {

class PopupPrivacy;

class FadeView : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> fadeImage;
  float fadeDuration = 0.5f;

  // Covers, swaps the views (each when it exists), uncovers; the fader stays on, transparent.
  void FadeToView(Engine::Ref<Engine::SceneObject> currentView,
                  Engine::Ref<Engine::SceneObject> nextView);
  void SetAlpha(float a);
  // The cross-fade as a routine, for callers that wait for it.
  Engine::Routine FadeRoutine(Engine::Ref<Engine::SceneObject> currentView,
                              Engine::Ref<Engine::SceneObject> nextView);

  void OnCreate() override;

  static void Describe(Engine::TypeBuilder<FadeView>& type);
};

class SplashScene : public Engine::Component {
 public:
  // True from process start and while a splash lives; false once one is destroyed.
  static bool inSplash;

  float timeStudioLoading = 2;
  float timeGameLoading = 5;
  Engine::Ref<Engine::SceneObject> viewStudioLoading;
  Engine::Ref<PopupPrivacy> viewPrivacy;
  Engine::Ref<Engine::SceneObject> viewGameLoading;
  Engine::Ref<Engine::Image> imgLoadingFill;
  Engine::Ref<FadeView> fadeView;
  Engine::Ref<Engine::Image> iconStudio;
  Engine::Ref<Engine::Image> iconGame;
  std::shared_ptr<Engine::Sprite> iconVesk, iconPellwyn;
  float popupZoomDuration = 0.25f;  // read by nothing
  float popupStartScale = 0.8f;     // read by nothing

  // The SDK start-up; the start-up flag is set only when it returns.
  void GameInit();
  void InitSplashCompleteAndChangeToNextScene();
  void DevInitConfig() {}

  bool LoadingComplete() const { return _loadingComplete; }
  bool InitComplete() const { return _initComplete; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<SplashScene>& type);

 private:
  static Engine::Routine SplashRoutine(SplashScene* self);

  bool _loadingComplete = false;
  bool _initComplete = false;
  float _timeGameLoading = 0;
};

}  // namespace Korvo
