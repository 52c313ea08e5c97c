/*
 * Runs a transition as one routine: cover, optional wait, the caller's work, optional wait,
 * uncover. Transition turns a call away while the flag is up and otherwise starts Run, which
 * raises the flag, starts the derived class's animations as routines of their own and waits for
 * them to finish. A guard local to Run lowers the flag however the routine ends.
 */
#include "framework/components/transitions/transition_overlay.h"

#include "engine/base/color.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/runtime/super_log.h"

namespace Lumora {

namespace {
// Clears the flag when the routine ends, also when it is stopped part way (its object
// deactivated or destroyed): a cut-off transition must not refuse every later one.
struct TransitioningGuard {
  // Tested before the write, because flag points into the overlay and is gone with it.
  Engine::Ref<TransitionOverlay> overlay;
  bool* flag;
  ~TransitioningGuard() {
    if (overlay) *flag = false;
  }
};

// Polls the handle, captured by value, until its routine no longer runs.
Engine::WaitWhile Finished(Engine::RoutineHandle handle) {
  return Engine::WaitWhile([handle] { return handle.Running(); });
}
}  // namespace

void TransitionOverlay::Transition(YieldFunction yield, float inTime, float outTime, float preWait,
                                   float postWait, bool realtime) {
  if (_transitioning) {
    SuperLog::Log("Already transitioning", this, "GAME", Engine::Color(1, 0, 0, 1));
    return;
  }
  Engine::StartRoutine(*this,
                       Run(this, std::move(yield), inTime, outTime, preWait, postWait, realtime));
}

Engine::Routine TransitionOverlay::Run(TransitionOverlay* self, YieldFunction yield, float inTime,
                                       float outTime, float preWait, float postWait,
                                       bool realtime) {
  self->_transitioning = true;
  TransitioningGuard guard{self, &self->_transitioning};
  self->OnStartTransition();
  // A handle that tests false is not waited on, and the run goes straight to the next step.
  if (Engine::RoutineHandle in = Engine::StartRoutine(*self, self->TransitionIn(inTime, realtime)))
    co_await Finished(in);
  if (preWait > 0) {
    if (realtime)
      co_await Engine::WaitRealSeconds(preWait);
    else
      co_await Engine::WaitSeconds(preWait);
  }
  // An empty function skips both the work and the wait that would follow it.
  if (yield) {
    Wait wait = yield();
    if (auto* seconds = std::get_if<Engine::WaitSeconds>(&wait))
      co_await *seconds;
    else if (auto* real = std::get_if<Engine::WaitRealSeconds>(&wait))
      co_await *real;
    else if (auto* routine = std::get_if<Engine::RoutineHandle>(&wait)) {
      // A routine that has already finished adds no wait, not even a frame.
      if (routine->Running()) co_await Finished(*routine);
    } else {
      co_await Engine::NextFrame();
    }
  }
  if (postWait > 0) {
    if (realtime)
      co_await Engine::WaitRealSeconds(postWait);
    else
      co_await Engine::WaitSeconds(postWait);
  }
  if (Engine::RoutineHandle out =
          Engine::StartRoutine(*self, self->TransitionOut(outTime, realtime)))
    co_await Finished(out);
  // Called with the flag still up, so a Transition started from this hook is refused.
  self->OnEndTransition();
  self->_transitioning = false;
}

void TransitionOverlay::Describe(Engine::TypeBuilder<TransitionOverlay>& type) {
  type.Name("Lumora.TransitionOverlay")
      .Base<Engine::Component>()
      .Property("Transitioning", &TransitionOverlay::Transitioning)
      .Method("Setup", &TransitionOverlay::Setup)
      .Method("OnStartTransition", &TransitionOverlay::OnStartTransition)
      .Method("OnEndTransition", &TransitionOverlay::OnEndTransition);
}

}  // namespace Lumora
