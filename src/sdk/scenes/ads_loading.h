#pragma once
// The ad-break notice that the ads facade shows for a moment before an interstitial, full-screen
// or small; and two markers that only keep their objects across scene loads.

#include <functional>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_scheduler.h"

namespace Engine {
class SceneObject;
}

namespace Korvo {

class AdsLoading : public Engine::Component {
 public:
  static AdsLoading* INSTANCE();

  float displayDuration = 2;
  Engine::Ref<Engine::SceneObject> fullRect, smallRect;

  // Shows the notice, then after displayDuration seconds of game time hides it and runs
  // actionComplete. A second Show replaces a running wait: the first continuation never runs.
  void Show(std::function<void()> actionComplete);
  bool Waiting() const { return _delayRoutine.Running(); }

  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<AdsLoading>& type);

 private:
  void HideRects();

  Engine::RoutineHandle _delayRoutine;
};

class PersistentSceneObject : public Engine::Component {
 public:
  void OnCreate() override;
  static void Describe(Engine::TypeBuilder<PersistentSceneObject>& type);
};

class KorvoSdkLog : public Engine::Component {
 public:
  static KorvoSdkLog* INSTANCE();
  void OnCreate() override;
  void OnDestroy() override;
  static void Describe(Engine::TypeBuilder<KorvoSdkLog>& type);
};

}  // namespace Korvo
