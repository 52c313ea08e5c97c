/*
 * Drives the game one frame at a time over the shared SceneState. RunFrame takes its delta from
 * the clock or the caller, then runs start queue, component lists and hooks in a fixed order.
 * Hooks live in a single list sorted by order, from which RunHooks picks those of one point. Pause
 * and Quit work outside that sequence: they tell the components first and then raise their event.
 */
#include "engine/scene/frame_loop.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/frame_clock.h"
#include "engine/scene/frame_demand.h"
#include "engine/scene/scene_internals.h"
#include "engine/scene/time.h"

namespace Engine::FrameLoop {

namespace {

struct HookContext : LogContext {
  std::string LogName() const override { return "frame hook"; }
};

// Collects ids first and looks each up again before its call, because a hook may add or remove
// hooks and so invalidate iterators. One removed meanwhile is no longer found and is skipped.
void RunHooks(FramePoint point) {
  SceneState& s = SceneInternals::State();
  std::vector<HookId> ids;
  for (const Hook& h : s.hooks)
    if (h.point == point) ids.push_back(h.id);
  static const HookContext context;
  for (HookId id : ids) {
    auto it =
        std::find_if(s.hooks.begin(), s.hooks.end(), [id](const Hook& h) { return h.id == id; });
    if (it == s.hooks.end()) continue;
    std::function<void()> call = it->call;  // the hook may remove itself
    try {
      call();
    } catch (const std::exception& e) {
      SceneInternals::ReportException(context, "a frame hook", e.what());
    } catch (...) {
      SceneInternals::ReportException(context, "a frame hook", "an exception of unknown type");
    }
  }
}

// Marks the frame as running for as long as it lives, also when an exception ends it. A nested
// frame throws in the constructor, so its destructor never runs and the outer frame's flag stays
// set.
struct FrameScope {
  FrameScope() {
    if (SceneInternals::State().inFrame)
      throw std::logic_error("a frame cannot run inside another frame");
    SceneInternals::State().inFrame = true;
  }
  ~FrameScope() {
    // Covers leaving the frame by an exception in the middle of a fixed step.
    Time::EndFixedStep();
    SceneInternals::State().inFrame = false;
  }
};

}  // namespace

HookId AddHook(FramePoint point, std::function<void()> hook, int order) {
  SceneState& s = SceneInternals::State();
  HookId id = s.nextHookId++;
  Hook entry{id, point, order, std::move(hook)};
  // Finds the place after all hooks of equal order: with orders 0, 0, 5 a new 0 goes in third,
  // before the 5.
  auto at = std::upper_bound(s.hooks.begin(), s.hooks.end(), order,
                             [](int o, const Hook& h) { return o < h.order; });
  s.hooks.insert(at, std::move(entry));
  return id;
}

void RemoveHook(HookId id) {
  std::erase_if(SceneInternals::State().hooks, [id](const Hook& h) { return h.id == id; });
}

void SetClock(std::unique_ptr<FrameClock> clock) {
  SceneInternals::State().clock = std::move(clock);
}

FrameClock& Clock() {
  auto& clock = SceneInternals::State().clock;
  if (!clock) clock = std::make_unique<VirtualClock>();
  return *clock;
}

void RunFrame() { RunFrame(Clock().NextDelta()); }

void RunFrame(float unscaledDelta) {
  FrameScope scope;
  FrameDemand::BeginFrame();
  // The number of fixed steps due in this frame; at 0 the loop below is skipped.
  int steps = Time::BeginFrame(unscaledDelta);
  SceneInternals::RunStartQueue();
  for (int i = 0; i < steps; ++i) {
    Time::BeginFixedStep();
    SceneInternals::RunStartQueue();
    SceneInternals::RunList(kFixedList);
    RunHooks(FramePoint::Fixed);
    Time::EndFixedStep();
  }
  // Components created during the fixed steps get their OnStart here, before the first OnUpdate.
  SceneInternals::RunStartQueue();
  RunHooks(FramePoint::BeforeUpdate);
  SceneInternals::RunList(kUpdateList);
  RunHooks(FramePoint::AfterUpdate);
  SceneInternals::RunList(kLateList);
  RunHooks(FramePoint::AfterLateUpdate);
  RunHooks(FramePoint::EndOfFrame);
  SceneInternals::RunDestroyQueue();
  // Also frees what DestroyImmediate took down earlier in the frame, so it has to come after
  // everything that may still be running in those objects.
  SceneInternals::ReleaseDestroyed();
}

void RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

bool InFrame() { return SceneInternals::State().inFrame; }

void Pause(bool paused) {
  SceneState& s = SceneInternals::State();
  if (s.paused == paused) return;
  // Stored before the callbacks, so IsPaused() already gives the new state inside OnPause.
  s.paused = paused;
  SceneInternals::Broadcast([paused](Component& c) { c.OnPause(paused); }, "OnPause");
  s.pausedEvent.Invoke(paused);
}

bool IsPaused() { return SceneInternals::State().paused; }

void Quit(int exitStatus) {
  SceneState& s = SceneInternals::State();
  if (s.quitRequested) return;
  // Set ahead of the callbacks, which can therefore read it through ExitStatus().
  s.exitStatus = exitStatus;
  SceneInternals::Broadcast([](Component& c) { c.OnQuit(); }, "OnQuit");
  s.quitting.Invoke();
  s.quitRequested = true;
}

bool QuitRequested() { return SceneInternals::State().quitRequested; }

int ExitStatus() { return SceneInternals::State().exitStatus; }

Event<bool>& Paused() { return SceneInternals::State().pausedEvent; }
Event<>& Quitting() { return SceneInternals::State().quitting; }

}  // namespace Engine::FrameLoop

namespace Engine {

float SteadyClock::NextDelta() {
  auto now = std::chrono::steady_clock::now();
  // The first call has no earlier time to measure from, so it returns 1/60 s.
  float delta = started_ ? std::chrono::duration<float>(now - last_).count() : 1.0f / 60.0f;
  started_ = true;
  last_ = now;
  return delta;
}

}  // namespace Engine
