/*
 * Turns a list of wait entries into one coroutine that suspends on them in turn. Run starts Play,
 * which asks each entry's Yield for a wait, awaits it and raises the events around it. A run
 * leaves the entries unchanged, which lets overlapping runs share one list, each with its own
 * index and counters. The Describe functions register the types with reflection.
 */
#include "framework/components/timing/delay_runner.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"

namespace Lumora {

bool DelayRunner::WaitEntry::Yield(Wait& toYield) const {
  switch (type) {
    case Type::NextFrame:
      toYield = std::monostate();
      return true;
    case Type::EndOfFrame:
      toYield = Engine::WaitEndOfFrame();
      return true;
    case Type::NextFixedUpdate:
      toYield = Engine::WaitFixedStep();
      return true;
    case Type::FrameCount: {
      // Its own counter, one off at each check.
      auto counter = std::make_shared<float>(static_cast<float>(frameCount));
      // The getter and setter share ownership of the counter, so it outlives this call, and
      // frameCount stays whole for the next run.
      toYield = std::make_shared<WaitForCountdown>([counter] { return *counter; },
                                                   [counter](float v) { *counter = v; },
                                                   [] { return 1.0f; });
      return true;
    }
    case Type::Seconds:
      if (realtime)
        toYield = Engine::WaitRealSeconds(seconds);
      else
        toYield = Engine::WaitSeconds(seconds);
      return true;
  }
  // The same wait value as NextFrame gives, so only the result tells Play to go on without
  // suspending.
  toYield = std::monostate();
  return false;
}

void DelayRunner::Run() {
  if (!Owner().ActiveInHierarchy()) return;
  Engine::StartRoutine(*this, Play(this));
}

// With NextFrame and then Seconds the order is onBegin, one frame, onAfterEntry, the timed wait,
// onAfterEntry, onEnd. An empty list gives onBegin and onEnd with nothing between.
Engine::Routine DelayRunner::Play(DelayRunner* self) {
  self->events.onBegin.Invoke();
  // The list is read again before each entry, so entries added during a run are played.
  for (std::size_t i = 0; i < self->waits.size(); ++i) {
    // Held in the routine's own frame, since the vector may grow and move its entries while the
    // run is suspended.
    Wait wait;
    if (self->waits[i].Yield(wait)) {
      if (std::holds_alternative<std::monostate>(wait))
        co_await Engine::NextFrame();
      else if (auto* end = std::get_if<Engine::WaitEndOfFrame>(&wait))
        co_await *end;
      else if (auto* fixed = std::get_if<Engine::WaitFixedStep>(&wait))
        co_await *fixed;
      else if (auto* game = std::get_if<Engine::WaitSeconds>(&wait))
        co_await *game;
      else if (auto* real = std::get_if<Engine::WaitRealSeconds>(&wait))
        co_await *real;
      else if (auto* countdown = std::get_if<std::shared_ptr<WaitForCountdown>>(&wait))
        co_await **countdown;
    }
    // Raised also for an entry that gave no wait.
    self->events.onAfterEntry.Invoke();
  }
  self->events.onEnd.Invoke();
}

void DelayRunner::WaitEntry::Describe(Engine::TypeBuilder<WaitEntry>& type) {
  type.Name("Lumora.DelayRunner.WaitEntry")
      .Constructor<>()
      .Field("type", &WaitEntry::type)
      .Field("frameCount", &WaitEntry::frameCount)
      .Field("seconds", &WaitEntry::seconds)
      .Field("realtime", &WaitEntry::realtime);
}

void DelayRunner::Events::Describe(Engine::TypeBuilder<Events>& type) {
  type.Name("Lumora.DelayRunner.Events")
      .Constructor<>()
      .Field("onBegin", &Events::onBegin)
      .Field("onAfterEntry", &Events::onAfterEntry)
      .Field("onEnd", &Events::onEnd);
}

void DelayRunner::Describe(Engine::TypeBuilder<DelayRunner>& type) {
  type.Name("Lumora.DelayRunner")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("runOnEnable", &DelayRunner::runOnEnable)
      .Field("waits", &DelayRunner::waits)
      .Field("events", &DelayRunner::events)
      .Method("Run", &DelayRunner::Run)
      .Method("Run_2", &DelayRunner::Run_2);
}

}  // namespace Lumora
