/*
 * Fades a canvas group by stepping its alpha once a frame. Play hands the base class's Transition
 * a callback and the timing fields; the base then calls the overrides here, and the in and out
 * halves run the same Fade with opposite ends.
 */
#include "framework/components/transitions/fade_overlay.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/time.h"
#include "engine/scene/wait.h"

namespace Lumora {

void FadeOverlay::Play() {
  Transition(
      [this]() -> Wait {
        onCovered.Invoke();
        // An empty Wait holds monostate, for which the base waits one frame.
        return {};
      },
      inTime, outTime, preWait, postWait, realtime);
}

void FadeOverlay::OnStartTransition() { SetAlpha(0); }

Engine::Routine FadeOverlay::TransitionIn(float time, bool realtime) {
  return Fade(Engine::Ref<FadeOverlay>(this), 0, 1, time, realtime);
}

Engine::Routine FadeOverlay::TransitionOut(float time, bool realtime) {
  return Fade(Engine::Ref<FadeOverlay>(this), 1, 0, time, realtime);
}

Engine::Routine FadeOverlay::Fade(Engine::Ref<FadeOverlay> self, float from, float to, float time,
                                  bool realtime) {
  float elapsed = 0;
  // With a time of 1 and frames of 0.25 the alpha goes 0, 0.25, 0.5, 0.75, and the line after the
  // loop sets 1. A time of 0 skips the loop, so nothing is divided by it and the end value is set
  // at once.
  while (elapsed < time) {
    self->SetAlpha(from + (to - from) * (elapsed / time));
    co_await Engine::NextFrame();
    elapsed += realtime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
  }
  self->SetAlpha(to);
}

void FadeOverlay::SetAlpha(float alpha) const {
  // Without a group the fade still takes its full time.
  if (Engine::CanvasGroup* cover = group.Get()) cover->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void FadeOverlay::Describe(Engine::TypeBuilder<FadeOverlay>& type) {
  type.Name("Lumora.FadeOverlay")
      .Base<TransitionOverlay>()
      .Constructor<>()
      .Field("group", &FadeOverlay::group)
      .Field("inTime", &FadeOverlay::inTime)
      .Field("outTime", &FadeOverlay::outTime)
      .Field("preWait", &FadeOverlay::preWait)
      .Field("postWait", &FadeOverlay::postWait)
      .Field("realtime", &FadeOverlay::realtime)
      .Field("onCovered", &FadeOverlay::onCovered)
      .Method("Play", &FadeOverlay::Play);
}

}  // namespace Lumora
