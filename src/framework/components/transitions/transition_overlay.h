#pragma once
// The base of full-screen transitions such as a fade to black and back: it covers the screen,
// waits while the caller does its work, and uncovers it again, refusing a second transition while
// one runs. Derived overlays give the covering and uncovering animations.

#include <functional>
#include <variant>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scheduler.h"

namespace Lumora {

class TransitionOverlay : public Engine::Component {
 public:
  // What the caller's work gives to wait on while the screen is covered: one frame (none), a
  // timed wait, or a routine it started.
  using Wait = std::variant<std::monostate, Engine::WaitSeconds, Engine::WaitRealSeconds,
                            Engine::RoutineHandle>;
  using YieldFunction = std::function<Wait()>;

  bool Transitioning() const { return _transitioning; }

  virtual void Setup() {}
  virtual void OnStartTransition() {}
  virtual Engine::Routine TransitionIn(float time, bool realtime) = 0;
  virtual Engine::Routine TransitionOut(float time, bool realtime) = 0;
  virtual void OnEndTransition() {}

  // Starts a transition and returns at once; refused with a log line while one runs.
  void Transition(YieldFunction yield, float inTime, float outTime, float preWait = 0,
                  float postWait = 0, bool realtime = false);

  static void Describe(Engine::TypeBuilder<TransitionOverlay>& type);

 private:
  static Engine::Routine Run(TransitionOverlay* self, YieldFunction yield, float inTime,
                             float outTime, float preWait, float postWait, bool realtime);
  bool _transitioning = false;
};

}  // namespace Lumora
