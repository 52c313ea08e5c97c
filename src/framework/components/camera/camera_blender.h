#pragma once
// Glides a target camera between two reference cameras (usually disabled, kept only for their
// framing) by a blend factor: position, rotation, field of view, size and clip planes.

#include <functional>

#include "engine/graphics/camera_component.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_of.h"

class CameraBlender : public Engine::Component {
 public:
  Engine::Ref<Engine::CameraComponent> target;
  Engine::Ref<Engine::CameraComponent> cam1;  // the framing at blend 0
  Engine::Ref<Engine::CameraComponent> cam2;  // and at blend 1

  float Blend() const { return blend; }
  void SetBlend(float value) { _SetBlend(value); }
  // Not read by the blender itself; kept for callers that note a blend was asked for.
  bool SetAttempted() const { return setAttempted_; }
  void SetSetAttempted(bool value) { setAttempted_ = value; }

  // Places the target at the blend, clamped to 0..1; nothing while a camera is missing.
  void UpdateBlend();
  // Animates the blend to f, reusing one tween across calls: a later call starts from where the
  // blend stands and replaces the callbacks of the one before.
  void BlendTo(float f, float duration, std::function<void()> onStep = nullptr,
               std::function<void()> onComplete = nullptr);
  void _SetBlend(float f);
  void ClearBlendTween();
  void ToggleTarget(bool on);
  static void DoNothing() {}

  void OnEnable() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<CameraBlender>& type);

 private:
  float blend = 0;
  bool setAttempted_ = false;
  Engine::TweenOf<float> tween;
};
