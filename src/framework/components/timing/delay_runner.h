#pragma once
// Plays a sequence of waits set in content and raises an event before it, after each wait and at
// its end, so that timed reactions can be chained without code. Each run is a routine of the
// component; runs may overlap, and they end (without the end event) with the component's
// routines.

#include <memory>
#include <variant>
#include <vector>

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/persistent_call.h"
#include "engine/scene/routine.h"
#include "framework/core/runtime/scaled_waits.h"

namespace Lumora {

class DelayRunner : public Engine::Component {
 public:
  enum class Type : int {
    NextFrame = 0,
    EndOfFrame = 10,
    NextFixedUpdate = 20,
    FrameCount = 30,
    Seconds = 40,
  };

  // What one entry waits on: nothing (one frame) or one of the engine's waits.
  using Wait =
      std::variant<std::monostate, Engine::WaitEndOfFrame, Engine::WaitFixedStep,
                   Engine::WaitSeconds, Engine::WaitRealSeconds, std::shared_ptr<WaitForCountdown>>;

  struct WaitEntry {
    Type type = Type::NextFrame;
    int frameCount = 10;
    float seconds = 1.0f;
    bool realtime = false;

    // The entry's wait; false, and no wait at all, for a type outside the table.
    bool Yield(Wait& toYield) const;
    static void Describe(Engine::TypeBuilder<WaitEntry>& type);
  };

  struct Events {
    Engine::PersistentCallList onBegin;
    Engine::PersistentCallList onAfterEntry;
    Engine::PersistentCallList onEnd;
    static void Describe(Engine::TypeBuilder<Events>& type);
  };

  bool runOnEnable = false;
  std::vector<WaitEntry> waits;
  Events events;

  // Starts a run when the object is active in the hierarchy; otherwise nothing.
  void Run();
  void Run_2(const Engine::Value&) { Run(); }

  void OnEnable() override {
    if (runOnEnable) Run();
  }

  static void Describe(Engine::TypeBuilder<DelayRunner>& type);

 private:
  static Engine::Routine Play(DelayRunner* self);
};

}  // namespace Lumora
