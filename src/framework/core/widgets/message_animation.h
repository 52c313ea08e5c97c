#pragma once
// The animations of floating messages, on unscaled time so that they run while the game is held:
// a rise then fade, a fade-and-grow then drift, or a scale-up. Each calls back when it ends.

#include <functional>

#include "engine/base/object.h"
#include "engine/base/vector.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"

namespace Engine {
class Label;
class RectTransform;
}  // namespace Engine

namespace Lumora {

class MessageAnimationBase : public Engine::Component {
 public:
  // Runs the callback when the sequence completes; the animations build it first.
  virtual void PlayAnimation(std::function<void()> callback);
  void OnDestroy() override { _animSequence.Kill(); }

  static void Describe(Engine::TypeBuilder<MessageAnimationBase>& type);

 protected:
  Engine::Sequence _animSequence;
};

enum class FloatType { Type1 = 0, Type2 = 1 };

class FloatingAnimation : public MessageAnimationBase {
 public:
  Engine::Ref<Engine::Label> _messageTxt;
  Engine::Vector2 _rectPosition;
  Engine::Ref<Engine::RectTransform> _uiRect;
  float _duration = 0.5f;
  FloatType _type = FloatType::Type1;

  void PlayAnimation(std::function<void()> callback) override;

  static void Describe(Engine::TypeBuilder<FloatingAnimation>& type);
};

class ScalingAnimation : public MessageAnimationBase {
 public:
  Engine::Ref<Engine::RectTransform> _uiRect;
  Engine::Vector2 _rectPosition;
  float _duration = 5;
  Engine::Ease _easeType = Engine::Ease::OutBack;

  void PlayAnimation(std::function<void()> callback) override;

  static void Describe(Engine::TypeBuilder<ScalingAnimation>& type);
};

}  // namespace Lumora
