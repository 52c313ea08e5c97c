#pragma once
// Wired-event calls on the animator of its object or below it, by name with cached hashes:
// play a state, set a trigger or float, tween a float, ask which state plays, and play a clip
// straight onto the object without the state machine.

#include <map>
#include <optional>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "framework/core/scene/object_lookups.h"

namespace Lumora {

class AnimatorWrapper : public Engine::Component {
 public:
  struct DirectPlayParams {
    enum class PlayLoopType { Restart = 0, Yoyo = 1 };
    std::optional<int> overrideLoops;  // absent: endless for a looping clip, else once
    Engine::Ease ease = Engine::Ease::Linear;
    PlayLoopType loopType = PlayLoopType::Restart;
    float speed = 1;
    static void Describe(Engine::TypeBuilder<DirectPlayParams>& type);
  };

  // Computed once per name.
  int GetHash(const std::string& s);
  void Play(const std::string& state);
  void SetTrigger(const std::string& trig);
  void SetFloat(const std::string& fl, float val);
  // From `from` (the parameter's value when absent) to `to`; none without an animator.
  Engine::Tween DoFloat(const std::string& name, std::optional<float> from, float to,
                        float duration);
  // Layer 0's current state, by tag or by name; IsBeforeState asks of the state it fades to.
  bool IsAtState(const std::string& str, bool checkTag);
  bool IsBeforeState(const std::string& str, bool checkTag);
  // Samples the clip onto the animator's object (this object without one) over its length at
  // the given speed, replacing the previous direct play there; none for an absent clip.
  Engine::Tween DirectPlay(const Engine::AnimationClip* clip,
                           std::optional<DirectPlayParams> playParams = std::nullopt);

  void OnDestroy() override;
  static void Describe(Engine::TypeBuilder<AnimatorWrapper>& type);

 private:
  Engine::Animator* Found();
  static bool StateIs(const Engine::AnimatorStateInfo& info, const std::string& str, bool checkTag);

  ObjectExtensions::Slot<Engine::Animator> animator;
  std::map<std::string, int> animHashDict;
};

}  // namespace Lumora
