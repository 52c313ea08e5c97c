/*
 * Computes a camera's orthographic size or vertical field of view from its aspect and the stored
 * framing. MaintainCamera is the one place here that writes to the camera; SetScale, Apply and
 * OnUpdate all lead to it. CopyAnother changes the framing fields themselves and reaches the
 * camera through Apply when asked to.
 */
#include "framework/components/camera/camera_maintainer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/shortcuts.h"

namespace Lumora {

using Engine::Vector2;

void CameraMaintainer::SetScale(float value) {
  _scale = value;
  MaintainCamera();
}

Engine::CameraComponent* CameraMaintainer::Cam() {
  return ObjectExtensions::AutoGetAndCache(this, _cam, false);
}

void CameraMaintainer::MaintainCamera() {
  Engine::CameraComponent* cam = Cam();
  if (!cam) return;
  const float aspect = cam->Aspect();
  // A zero aspect would divide by zero below, and NaN would spread into the camera, so the last
  // fitted values stay.
  if (aspect == 0 || std::isnan(aspect)) return;
  // With orthoSize (9, 16), scale 1 and aspect 0.45 the candidates are 9 / 0.45 = 20 and 16: 20 is
  // used normally, 16 when isMax is set.
  auto pick = [this](float a, float b) {
    return _scale * (isMax ? std::min(a, b) : std::max(a, b));
  };
  if (cam->orthographic) {
    cam->orthographicSize = pick(orthoSize.x / aspect, orthoSize.y);
  } else {
    // The aspect relates the tangents of the half angles, not the angles: 40 degrees across at
    // aspect 0.5 needs about 72.1 degrees vertically.
    const float halfWidth = perspFOV.x * 0.5f * Engine::Mathf::Deg2Rad;
    const float vertical = 2 * std::atan(std::tan(halfWidth) / aspect) * Engine::Mathf::Rad2Deg;
    cam->fieldOfView = pick(vertical, perspFOV.y);
  }
}

// post runs even when MaintainCamera found no camera or no usable aspect.
void CameraMaintainer::Apply(const std::function<void()>& pre, const std::function<void()>& post) {
  if (pre) pre();
  MaintainCamera();
  if (post) post();
}

Engine::Tween CameraMaintainer::CopyAnother(CameraMaintainer* cm, float time, bool apply,
                                            std::function<void()> preMaintain,
                                            std::function<void()> postMaintain) {
  // Comes before the check of cm, so even a call without a source stops the running copy; two
  // copies would otherwise write the same fields.
  Engine::Tweens::Kill(Engine::TweenId(*this));
  if (!cm || !cm->Alive()) return {};
  // Written as a negation so that a NaN time also takes the framing at once.
  if (!(time > 0)) {
    orthoSize = cm->orthoSize;
    perspFOV = cm->perspFOV;
    isMax = cm->isMax;
    if (apply) Apply(preMaintain, postMaintain);
    return {};
  }
  // The tweens may outlive this component alone (its object can stay), so they reach it and the
  // source through handles and stop writing once either is gone.
  Engine::Ref<CameraMaintainer> self = this;
  Engine::Ref<CameraMaintainer> source = cm;
  auto ortho = Engine::Tweens::To<Vector2>([self] { return self ? self->orthoSize : Vector2(); },
                                           [self](Vector2 v) {
                                             if (self) self->orthoSize = v;
                                           },
                                           cm->orthoSize, time);
  auto fov = Engine::Tweens::To<Vector2>([self] { return self ? self->perspFOV : Vector2(); },
                                         [self](Vector2 v) {
                                           if (self) self->perspFOV = v;
                                         },
                                         cm->perspFOV, time);
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  sequence.SetId(*this).SetLink(*this);
  // isMax cannot be blended, so it switches ahead of the tweens, which then run side by side.
  sequence
      .AppendCallback([self, source] {
        if (self && source) self->isMax = source->isMax;
      })
      .Append(ortho)
      .Join(fov);
  // Without apply the fields still animate, but no step here re-fits the camera.
  sequence.OnUpdate([self, apply, preMaintain, postMaintain] {
    if (self && apply) self->Apply(preMaintain, postMaintain);
  });
  return sequence;
}

void CameraMaintainer::OnUpdate() {
  if (!Engine::ContentFlags::IsPlaying()) MaintainCamera();
}

void CameraMaintainer::Describe(Engine::TypeBuilder<CameraMaintainer>& type) {
  using T = CameraMaintainer;
  type.Name("Lumora.CameraMaintainer")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("orthoSize", &T::orthoSize)
      .Field("perspFOV", &T::perspFOV)
      .Field("isMax", &T::isMax)
      .Field("_scale", &T::_scale)
      .Private()
      .Property("Scale", &T::Scale, &T::SetScale)
      .Property("Cam", &T::Cam)
      .Method("MaintainCamera", &T::MaintainCamera)
      .Method("CopyAnother", &T::CopyAnother);
}

}  // namespace Lumora
