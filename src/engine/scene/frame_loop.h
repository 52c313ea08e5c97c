#pragma once
// The frame loop: one frame advances the clock, runs the fixed steps, starts new components,
// calls the per-frame lists and, at named points, the hooks of other modules (tweens, tasks,
// routines, physics, animation, audio, UI, rendering). It ends with deferred destruction and the
// release of destroyed objects' memory.
//
// One frame, in order:
//   time advance; OnStart of new components;
//   each fixed step: OnStart of new components, OnFixedUpdate, the Fixed hooks;
//   OnStart of new components; BeforeUpdate hooks; OnUpdate; AfterUpdate hooks;
//   OnLateUpdate; AfterLateUpdate hooks;
//   EndOfFrame hooks; deferred destruction; memory release.
// An exception from a component's callback or a hook is logged and the frame goes on.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/event.h"

namespace Engine {

class FrameClock;

enum class FramePoint { BeforeUpdate, AfterUpdate, AfterLateUpdate, Fixed, EndOfFrame };

namespace FrameLoop {

using HookId = std::uint64_t;
// Hooks of one point run by ascending order, then in the order they were added. A hook added
// while its point runs waits for the next time the point comes.
HookId AddHook(FramePoint point, std::function<void()> hook, int order = 0);
// Does nothing for an id that is gone; a hook removed while its point runs is not called again.
void RemoveHook(HookId id);

// The clock that RunFrame() reads; a virtual 1/60 s clock until one is set.
void SetClock(std::unique_ptr<FrameClock> clock);
FrameClock& Clock();

// Runs one frame with the clock's delta, or with the given one. Throws std::logic_error when
// called from inside a frame.
void RunFrame();
void RunFrame(float unscaledDelta);
void RunFrames(int count);
bool InFrame();

// Calls OnPause(paused) on every active and enabled component in hierarchy order, then raises
// Paused(). Nothing happens when the state does not change.
void Pause(bool paused);
bool IsPaused();
// Calls OnQuit on every active and enabled component in hierarchy order, raises Quitting() and
// sets QuitRequested(), which the application's main loop reads. A quit because the game cannot
// go on passes the process's exit status, which the main loop returns.
void Quit(int exitStatus = 0);
bool QuitRequested();
int ExitStatus();
Event<bool>& Paused();
Event<>& Quitting();

}  // namespace FrameLoop

}  // namespace Engine
