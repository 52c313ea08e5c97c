#pragma once
// Puts the routine and task schedulers into the frame loop, and gives their counts to tools.
// Routines run after the update, in each physics step and at the frame's end; tasks after the
// routines that follow the update.

#include <cstddef>

namespace Engine::Schedulers {

// Adds the schedulers' passes to the frame loop's hook points. Calling it again replaces the
// hooks it added before, so it may follow every reset of the scene module.
void InstallFrameHooks();

// Ends every routine and every forgotten task, for the global reset between tests.
void Reset();

// Live work, for the playtest tool's statistics.
struct Counts {
  std::size_t routines = 0;       // started routines that have not ended
  std::size_t routineFrames = 0;  // routine frames alive, nested and unstarted ones included
  std::size_t forgottenTasks = 0;
  std::size_t waitingTasks = 0;  // tasks suspended on a wait
  std::size_t taskFrames = 0;
};
Counts Count();

}  // namespace Engine::Schedulers
