#pragma once
// A transition overlay that fades a canvas group in over the screen and out again, and raises
// its content event while the screen is covered: a scene file can switch scenes behind it with
// no code of its own.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/persistent_call.h"
#include "engine/ui/canvas_group.h"
#include "framework/components/transitions/transition_overlay.h"

namespace Lumora {

class FadeOverlay : public TransitionOverlay {
 public:
  Engine::Ref<Engine::CanvasGroup> group;  // the cover; its alpha goes from 0 to 1 and back
  float inTime = 0.3f;
  float outTime = 0.3f;
  float preWait = 0;
  float postWait = 0;
  bool realtime = false;
  Engine::PersistentCallList onCovered;  // the work done behind the cover

  // Runs one transition with the settings above; refused while one runs.
  void Play();

  void OnStartTransition() override;
  Engine::Routine TransitionIn(float time, bool realtime) override;
  Engine::Routine TransitionOut(float time, bool realtime) override;

  static void Describe(Engine::TypeBuilder<FadeOverlay>& type);

 private:
  static Engine::Routine Fade(Engine::Ref<FadeOverlay> self, float from, float to, float time,
                              bool realtime);
  void SetAlpha(float alpha) const;
};

}  // namespace Lumora
