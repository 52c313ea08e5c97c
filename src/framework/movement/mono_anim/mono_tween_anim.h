#pragma once
// The animation kinds that run on tweens: their tween settings (delay, loops, relative ends,
// time and update step, easing), and the tweens of the current run, which a revert or a stop
// kills without completing them.

#include <vector>

#include "engine/base/curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_types.h"
#include "framework/movement/mono_anim/mono_anim.h"

namespace Lumora::MonoAnim {

class AMonoTweenAnimBase : public AMonoAnimBase {
 public:
  enum class EaseType { None = 0, Ease = 1, Curve = 2 };

  struct ConfigEase {
    ConfigEase();
    Engine::Tween& Apply(Engine::Tween& tween) const;

    EaseType type = EaseType::None;
    Engine::Ease ease;
    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    static void Describe(Engine::TypeBuilder<ConfigEase>& type);
  };
  struct ConfigTween {
    ConfigTween();
    Engine::Tween& Apply(Engine::Tween& tween) const;

    float delay = 0;
    int loops = 0;
    Engine::LoopType loopType;
    bool relative = false;
    bool realTime;
    Engine::UpdateStep updateType;
    ConfigEase easing;
    static void Describe(Engine::TypeBuilder<ConfigTween>& type);
  };

  void Pause() override;
  void Resume() override;
  ConfigTween& TweenConfig() { return tweenConfig; }
  // The tweens of the current run.
  const std::vector<Engine::Tween>& Tweens() const { return tweens_; }

  static void Describe(Engine::TypeBuilder<AMonoTweenAnimBase>& type);

  ConfigTween tweenConfig;

 protected:
  // The tween's own start callback raises onStart.
  void DefaultOnRun() override {}
  void DoRevert() override;
  void DoStop() override;
  // Every tween a kind makes passes through here: settings, id, link, callbacks.
  virtual Engine::Tween SetupTween(Engine::Tween tween);

  template <class T>
  static void DescribeCommon(Engine::TypeBuilder<T>& type);

 private:
  std::vector<Engine::Tween> tweens_;
};

template <class T>
class AMonoTweenAnim : public AMonoTweenAnimBase, public IMonoAnimConfigured<T> {
 public:
  T& AnimConfig() override { return animConfig; }
  T animConfig;
};

}  // namespace Lumora::MonoAnim
