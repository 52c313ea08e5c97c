#include "plugins/fps_counter.h"

#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/time.h"

namespace Tarnel {

void FPSCounter::OnStart() {
  timeleft = updateInterval;
  textStyle = ScreenTextStyle{Engine::Color(1, 1, 1, 1), 25, true};
}

void FPSCounter::OnUpdate() {
  // Counted on the clock's own frame time: with the game held (time scale 0) the game's frame
  // time is 0, and dividing by it would show no number at all.
  const float dt = Engine::Time::UnscaledDeltaTime();
  if (dt > 0) {
    timeleft -= dt;
    accum += 1.0f / dt;
    ++frames;
    if (timeleft <= 0) {
      fps = accum / static_cast<float>(frames);
      timeleft = updateInterval;
      accum = 0;
      frames = 0;
    }
  }
  label.Show(*this, Engine::ToString(fps, "F2", Engine::CultureInfo::Current()) + "FPS",
             Engine::Rect(15, 80, 100, 25), textStyle);
}

void FPSCounter::Describe(Engine::TypeBuilder<FPSCounter>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("updateInterval", &FPSCounter::updateInterval)
      .Property("Fps", &FPSCounter::Fps);
}

}  // namespace Tarnel
