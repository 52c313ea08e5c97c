/*
 * Hooks both schedulers into the frame loop's update, fixed and end-of-frame points, and clears or
 * counts their work on request.
 */
#include "engine/scene/scheduler_hooks.h"

#include <limits>

#include "engine/scene/frame_loop.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/task.h"
#include "engine/scene/time.h"

namespace Engine::Schedulers {
namespace {
// Kept so that a later install can take out the hooks of the one before.
FrameLoop::HookId hooks[3] = {0, 0, 0};
}

void InstallFrameHooks() {
  // Without this, a second install would step every routine and task twice per frame.
  for (FrameLoop::HookId id : hooks) FrameLoop::RemoveHook(id);
  hooks[0] = FrameLoop::AddHook(FramePoint::AfterUpdate, [] {
    RoutineScheduler::Current().Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
    TaskScheduler::Current().Step(Time::DeltaTime(), Time::UnscaledDeltaTime());
  });
  hooks[1] = FrameLoop::AddHook(
      FramePoint::Fixed, [] { RoutineScheduler::Current().StepFixed(Time::FixedDeltaTime()); });
  // Last of the frame's end, so that whatever the other hooks start there counts as this frame's.
  hooks[2] = FrameLoop::AddHook(
      FramePoint::EndOfFrame,
      [] {
        // This pass may resume routines that begin new waits, so it comes before the marks that
        // close the frame. Demand is reported last, when the lists hold what the next frame will
        // find.
        RoutineScheduler::Current().StepEndOfFrame();
        RoutineScheduler::Current().EndFrame();
        TaskScheduler::Current().EndFrame();
        RoutineScheduler::Current().ReportDemand();
        TaskScheduler::Current().ReportDemand();
      },
      std::numeric_limits<int>::max());
}

void Reset() {
  // Only the work ends here; the hooks stay installed.
  RoutineScheduler::Current().Clear();
  TaskScheduler::Current().Clear();
}

Counts Count() {
  Counts c;
  c.routines = RoutineScheduler::Current().Count();
  c.routineFrames = Routine::LiveCount();
  c.forgottenTasks = TaskScheduler::Current().ForgottenCount();
  c.waitingTasks = TaskScheduler::Current().WaitingCount();
  c.taskFrames = LiveTaskCount();
  return c;
}

}  // namespace Engine::Schedulers
