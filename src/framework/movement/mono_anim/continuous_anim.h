#pragma once
// Self-running decorations that start when enabled and undo themselves when disabled: some move
// every frame (pulse, tilt, spin, back-and-forth), others start one tween (fades, glide, zoom,
// roll). The base picks the clock, carries a speed factor and the shape of the motion, and
// names the component's tweens by the component itself.

#include "engine/base/curve.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_types.h"

namespace Lumora::MonoAnim {

class AContinuousAnim : public Engine::Component {
 public:
  Engine::Transform& trans() { return target ? *target : GetTransform(); }

  // Enables the component, whose enable step begins it; nothing when it is enabled already.
  void TurnOn();
  // Reverts when asked, then disables it (which reverts in any case).
  void TurnOff(bool revert);
  virtual void SetSpeed(float f);

  static void Describe(Engine::TypeBuilder<AContinuousAnim>& type);

  Engine::Ref<Engine::Transform> target;
  bool realtime = false;
  bool usePhysicsStep = false;
  float speedScale = 1;
  Engine::AnimationCurve easeCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

 protected:
  virtual Engine::TweenId tweenID() const { return Engine::TweenId(this); }
  void OnEnable() override;
  void OnDisable() override { Revert(); }
  void OnUpdate() override;
  void OnFixedUpdate() override;
  virtual void Begin() = 0;
  virtual void Revert() = 0;
  virtual void DoAnim() = 0;

  // The step of the clock the component runs on.
  float deltaTime() const;
  void UpdateTweensTimeScale();
  // Names a tween of the component and gives it the speed factor, so that tweens of every
  // later begin keep it too.
  Engine::Tween Own(Engine::Tween tween) const;
  void KillTweens() const;

 private:
  float cachedCurrentSpeedScale = 1;
};

}  // namespace Lumora::MonoAnim
