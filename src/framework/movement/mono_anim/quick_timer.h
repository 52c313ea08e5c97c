#pragma once
// Each time it is enabled: waits a start delay, raises onStart, waits a span and raises
// onComplete. Both waits count frames, physics steps or seconds, each drawn from a range.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/persistent_call.h"
#include "engine/scene/routine.h"
#include "framework/util/ranges.h"

namespace Lumora::MonoAnim {

class QuickTimer : public Engine::Component {
 public:
  enum class WaitType {
    EndOfFrame = 0,
    PhysicsStep = 1,
    NextFrame = 2,
    NextFrames = 3,  // ceil(f) frames
    Seconds = 4,
    SecondsRealtime = 5,
  };

  // Multiplies both waits in seconds; read at every check.
  float timeScale = 1;

  static void Describe(Engine::TypeBuilder<QuickTimer>& type);

  bool playOnce = false;  // after one whole cycle, later enables do nothing
  WaitType delayType = WaitType::Seconds;
  RangeFloat delay{0, 0};
  WaitType timerType = WaitType::Seconds;
  RangeFloat time{1, 1};
  Engine::PersistentCallList onStart, onComplete;

 protected:
  void OnEnable() override;

 private:
  static Engine::Routine Cycle(QuickTimer* timer);

  bool blocked = false;
};

}  // namespace Lumora::MonoAnim
