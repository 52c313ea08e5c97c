/*
 * Places a target camera between two others according to a blend value, either at once or over
 * time. UpdateBlend does the placing; _SetBlend stores a value and calls it, and the tween made by
 * BlendTo feeds _SetBlend. That one tween is kept and reused between blends, so it is paused in
 * between and killed only on destruction.
 */
#include "framework/components/camera/camera_blender.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/shortcuts.h"

using namespace Engine;

void CameraBlender::UpdateBlend() {
  CameraComponent* to = target.Get();
  CameraComponent* a = cam1.Get();
  CameraComponent* b = cam2.Get();
  if (!to || !a || !b) return;
  // Clamped for use only; the field keeps its value, so 1.5 stays stored but shows as 1. A t of 0
  // gives cam1 and 1 gives cam2; with fields of view 60 and 40, 0.25 gives 55.
  const float t = std::clamp(blend, 0.0f, 1.0f);
  const Transform& ta = a->GetTransform();
  const Transform& tb = b->GetTransform();
  // Disabled while it moves, so that nothing sees it half placed.
  const bool wasEnabled = to->Enabled();
  to->SetEnabled(false);
  to->GetTransform().SetPositionAndRotation(Vector3::LerpUnclamped(ta.position(), tb.position(), t),
                                            Quaternion::Slerp(ta.rotation(), tb.rotation(), t));
  to->fieldOfView = Mathf::LerpUnclamped(a->fieldOfView, b->fieldOfView, t);
  to->orthographicSize = Mathf::LerpUnclamped(a->orthographicSize, b->orthographicSize, t);
  to->nearClipPlane = Mathf::LerpUnclamped(a->nearClipPlane, b->nearClipPlane, t);
  to->farClipPlane = Mathf::LerpUnclamped(a->farClipPlane, b->farClipPlane, t);
  // Puts back the earlier state, so a target that was off stays off.
  to->SetEnabled(wasEnabled);
}

void CameraBlender::_SetBlend(float f) {
  blend = f;
  UpdateBlend();
}

void CameraBlender::BlendTo(float f, float duration, std::function<void()> onStep,
                            std::function<void()> onComplete) {
  tween.Pause();
  // A finished tween is still valid because auto-kill is off, so it is given new ends and
  // restarted. It starts from the present blend: stopped at 0.3, a call to 1 runs from 0.3.
  if (tween) {
    tween.ChangeValues(blend, f, duration).Restart(true);
  } else {
    tween =
        Tweens::To<float>([this] { return blend; }, [this](float v) { _SetBlend(v); }, f, duration)
            .SetAutoKill(false)
            .SetId(*this)
            .SetLink(Owner());
  }
  // Both callbacks are replaced on every call; otherwise the reused tween would keep those of the
  // previous blend.
  tween.OnUpdate(onStep ? std::move(onStep) : std::function<void()>(&CameraBlender::DoNothing));
  tween.OnComplete(onComplete ? std::move(onComplete)
                              : std::function<void()>(&CameraBlender::DoNothing));
}

// Pauses without killing, so blend stays where it is and BlendTo can reuse the tween.
void CameraBlender::ClearBlendTween() { tween.Pause(); }

void CameraBlender::ToggleTarget(bool on) {
  if (CameraComponent* camera = target.Get()) camera->SetEnabled(on);
}

// Applies the stored blend, which may have been set without moving the target.
void CameraBlender::OnEnable() { UpdateBlend(); }

// The tween's callbacks hold a bare `this`, so it must not outlive the component.
void CameraBlender::OnDestroy() { tween.Kill(); }

void CameraBlender::Describe(TypeBuilder<CameraBlender>& type) {
  using T = CameraBlender;
  type.Name("CameraBlender")
      .Base<Component>()
      .Constructor<>()
      .Field("target", &T::target)
      .Field("cam1", &T::cam1)
      .Field("cam2", &T::cam2)
      .Field("blend", &T::blend)
      .Private()
      .Property("Blend", &T::Blend, &T::SetBlend)
      .Property("SetAttempted", &T::SetAttempted, &T::SetSetAttempted)
      .Method("UpdateBlend", &T::UpdateBlend)
      .Method("BlendTo", &T::BlendTo)
      .Method("_SetBlend", &T::_SetBlend)
      .Method("ClearBlendTween", &T::ClearBlendTween)
      .Method("ToggleTarget", &T::ToggleTarget)
      .Method("DoNothing", &T::DoNothing);
}
