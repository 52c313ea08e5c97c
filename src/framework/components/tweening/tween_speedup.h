#pragma once
// Gives one scene object its own speed for tweens: a change of the speed rescales the live tweens
// of a chosen identity, and movers read it when they make their tweens.

#include <optional>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_types.h"

namespace Engine {
class Tween;
}  // namespace Engine

namespace Lumora {

class TweenSpeedup : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> tweenID;
  bool UseCustomTweenID = false;
  std::optional<Engine::TweenId> CustomTweenID;  // none by default

  float TimeScale() const { return _timeScale; }
  // A different value rescales the tweens of the identity at once; the same one does nothing.
  void SetTimeScale(float value);
  void UpdateTweensTimeScale();

  // The speed of the tween speed-up on this very object (a component stands for its object), or
  // 1 when there is none or obj is no scene object or component.
  static float GetTweenSpeed(const Engine::Object* obj);

  // The one scratch list that every rescale fills and empties again, keeping its room.
  static const std::vector<Engine::Tween>& CachedTweens();

  static void Describe(Engine::TypeBuilder<TweenSpeedup>& type);

 private:
  float _timeScale = 1.0f;
};

}  // namespace Lumora
