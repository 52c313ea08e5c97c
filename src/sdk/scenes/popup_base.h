#pragma once
// The small popup base of the SDK's own popups, apart from the game's popup framework: a root
// that is shown and hidden and a panel that eases its scale in and out, on real time by default.

#include <functional>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine_scheduler.h"

namespace Engine {
class Transform;
}

namespace Korvo {

class PopupBase : public Engine::Component {
 public:
  Engine::Ref<Engine::Transform> root;   // its object is shown and hidden
  Engine::Ref<Engine::Transform> popup;  // the panel that scales
  float animDuration = 0.25f;
  float showStartScale = 0.85f;
  float hideEndScale = 0.85f;
  bool useUnscaledTime = true;
  bool restartOnShow = true;

  bool IsShown() const { return _isShown; }

  // Shows the root and scales the panel from showStartScale to 1, then OnShown.
  virtual void Show();
  // Scales the panel to hideEndScale, then OnHidden and the root hidden.
  virtual void Hide();
  virtual void OnShown() {}
  virtual void OnHidden() {}
  // Hidden at once, without OnHidden.
  void ForceHideImmediate();
  // Stops the running animation (its completion never runs) and starts a new one.
  void StartAnim(Engine::Ref<Engine::Transform> target, float from, float to, float duration,
                 std::function<void()> onComplete);
  static float EaseOutQuad(float x) { return 1 - (1 - x) * (1 - x); }

  void OnCreate() override;

  static void Describe(Engine::TypeBuilder<PopupBase>& type);

 protected:
  void SetRootActive(bool active);
  void SetPanelScale(float scale);
  float PanelScale() const;

  Engine::RoutineHandle _animRoutine;
  bool _isShown = false;
};

}  // namespace Korvo
